#ifndef READINGCELLDELEGATE_H
#define READINGCELLDELEGATE_H

#include <QStyledItemDelegate>

// The editor of a rebound reading. Tab and Enter hand the typed reading to
// the table and ask for the next reading, Shift+Tab for the previous one.
// The table moves there itself: handing the reading over rebuilds the table
// under the editor, so the view's own move would start from a cell that is
// gone and the next reading would be typed into nothing.
class ReadingCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

signals:
    // The reading of the cell at (row, column) was handed over; step is 1 for
    // the next reading, -1 for the previous one.
    void stepRequested(int row, int column, int step);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
};

#endif // READINGCELLDELEGATE_H
