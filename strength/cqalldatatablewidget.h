#ifndef CQALLDATATABLEWIDGET_H
#define CQALLDATATABLEWIDGET_H

#include "showcqwavewidgetbase.h"

#include <QStringList>

class DataTableWidget;
class QComboBox;
class QVBoxLayout;

// The rebound readings of every test region, two rows per region, with the
// test angle, method and face chosen in combo boxes and the mean rebound with
// its corrections. CECS02-2005 shows 16 readings per region, CECS02-2020 10.
// Typed readings and combo choices are reported as signals; the table is
// rebuilt from the records at every refresh, which keeps the current cell.
// Tab and Enter go on to the next reading of the region, then to the first of
// the next region, Shift+Tab back, where a typed number starts editing.
class CqAllDataTableWidget : public ShowCqWaveWidgetBase
{
    Q_OBJECT

public:
    explicit CqAllDataTableWidget(QWidget *parent = nullptr);

    // Also selects the first row of the region.
    void setFocusRegion(qint16 region) override;
    void updateTable(bool reset);
    void updateTable();
    void clearData() override;
    DataTableWidget *table() const { return m_pTable; }

signals:
    // Declared for the packed focus of the other data kinds; never emitted.
    void focusWaveIndexChanged(qlonglong focus);
    void strReboundDataChanged(int region, int index, float value);
    void strTestAngleChanged(int region, int index);
    void strTestMethodChanged(int region, int index);
    void strTestSideChanged(int region, int index);

public slots:
    void onCellChanged(int row, int column);
    void onTestMethodChanged(int index);
    void onSelectedChanged(int row);

protected:
    void changeEvent(QEvent *event) override;

private:
    // Readings per region under the header's standard.
    int readingCount() const;
    // Readings are counted across the regions: region * readingCount() +
    // index. -1 for a cell that holds no reading.
    int readingAt(int row, int column) const;
    void cellOfReading(int reading, int *row, int *column) const;
    void fitColumns();
    void fillRegion(int regionIndex, const WaveAnalyzeInfo &region);
    void fillReadings(int regionIndex, const WaveAnalyzeInfo &region);
    QComboBox *addCombo(int row, int column, const QStringList &items, int current);
    void addValue(int row, int column, const QString &text);
    // The cell of a combo of the table; false when it is none of them.
    bool findCombo(const QObject *combo, int *row, int *column) const;

    QVBoxLayout *m_pLayout;
    DataTableWidget *m_pTable;
};

#endif // CQALLDATATABLEWIDGET_H
