#ifndef DATATABLEWIDGET_H
#define DATATABLEWIDGET_H

#include <QStringList>
#include <QTableWidget>
#include <QVector>

class QAbstractButton;

// The measurement table of all three data kinds: one row per measuring point
// (or test region), the first header label shown on the corner button.
class DataTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit DataTableWidget(QWidget *parent = nullptr);
    // headerLabels: element 0 is the corner label, the others the column titles.
    DataTableWidget(int rows, int columns, const QStringList &headerLabels, QWidget *parent = nullptr);

    void clearTable();
    QStringList headerLabels() const;
    // Rows of the first selected range, which is then deselected. Without a
    // selection both are the current row, or -1 when there is none.
    void getSelectedRange(int *top, int *bottom);
    // One string list per row; a marked cell is row * 65536 + column and gets
    // a red background. Columns 0, 1, 3, 5 and 6 are read-only.
    void setTableData(const QVector<QStringList> &rows, const QVector<uint> &marked);
    void setLabels(const QStringList &labels);
    void setColumns(int columns, const QStringList &labels);
    void setCornerText(const QString &text);
    // index counts in the label list: 1 is the title of column 0.
    void setHeaderLabel(int index, const QString &label);

public slots:
    // Makes (row, 0) current unless row is already the current row.
    void selectRow(int row);

signals:
    void selectedChanged(int selectedIndex);
    void selectedCellChanged(int row, int col);
    void measurePointDataChanged(int index, int dataType, float fValue);

protected slots:
    void onSelected(QTableWidgetItem *item);
    void onCellChanged(int row, int column);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void connectSignals();
    void setUpCornerButton();
    QAbstractButton *cornerButton() const;
    void paintCornerButton(QAbstractButton *button);

    QStringList m_strHeaderLabels;
};

#endif // DATATABLEWIDGET_H
