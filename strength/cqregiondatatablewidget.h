#ifndef CQREGIONDATATABLEWIDGET_H
#define CQREGIONDATATABLEWIDGET_H

#include "showcqwavewidgetbase.h"

class CellEntryRule;
class DataTableWidget;
class QVBoxLayout;

// The ultrasonic part of every test region, one row each: distance L and
// sound time T of the three measuring points, the speed before and after
// correction and the strength before and after correction. L and T are edited
// here and reported as signals; a click on an L or T cell asks for that region
// and point as the focus of the page. A time is taken only within the wave of
// a point measured. The keys go on from a typed value as in
// a spreadsheet: Tab to the next of L1 T1 L2 T2 L3 T3, then to the next
// region's L1, Return to the same column of the next region.
class CqRegionDataTableWidget : public ShowCqWaveWidgetBase
{
    Q_OBJECT

public:
    explicit CqRegionDataTableWidget(QWidget *parent = nullptr);

    // Also makes the region's row current.
    void setFocusRegion(qint16 region) override;
    // reset puts the focus back on region 0, point 0 and leaves no cell
    // current; otherwise the current cell stays.
    void updateTable(bool reset);
    void clearData() override;

    QStringList headerLabels() const;
    void selectRow(int row);
    void selectedRange(int *top, int *bottom);
    DataTableWidget *table() const { return m_pTable; }

signals:
    void focusWaveIndexChanged(int region, int point);
    void sonicTimeChanged(int region, int point, float value);
    void holeDistanceChanged(int region, int point, float value);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onSelectedCellChanged(int row, int column);
    void onCellChanged(int row, int column);

private:
    void fillRow(int row, const WaveAnalyzeInfo &region);
    CellEntryRule entryRule(int row, int column) const;
    void setCell(int row, int column, const QString &text);

    QVBoxLayout *m_pLayout;
    DataTableWidget *m_pTable;
};

#endif // CQREGIONDATATABLEWIDGET_H
