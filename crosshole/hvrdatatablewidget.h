#ifndef HVRDATATABLEWIDGET_H
#define HVRDATATABLEWIDGET_H

#include "crossholetablerows.h"
#include "showhvrwavewidgetbase.h"

#include <QStringList>
#include <QVector>

class CellEntryRule;
class DataTableWidget;
class QVBoxLayout;

// The table view of a cross-hole file: one row per point of the focused
// section with its depth, tube distance, time, speed, amplitude, main
// frequency and PSD; speeds and amplitudes below the section's critical
// values are red. Time and amplitude can be edited: a time only within the
// point's wave, and no value of a point skipped in the section. Return goes
// down to the same column of the next point, Tab to the next of time and
// amplitude.
class HvrDataTableWidget : public ShowHvrWaveWidgetBase
{
    Q_OBJECT

public:
    explicit HvrDataTableWidget(QWidget *parent = nullptr);

    // Refills the table with the focused section; reset starts at section 0, point 0.
    void updateWaveWidget(bool reset);
    // Within the section only the row selection moves; another section refills.
    void setFocusWaveIndex(qint64 dwWaveIndex) override;
    void clearData();
    // The first selected row range as list indexes; it is deselected.
    void selectedRange(int *top, int *bottom);

signals:
    void measurePointDataChanged(int index, int dataType, float fValue);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onSelectedChanged(int row);
    void onMeasurePointDataChanged(int row, int col, float value);

private:
    bool isSkippedInSection(int row) const;
    CellEntryRule entryRule(int row, int column) const;
    void restoreCell(int row, int col);

    QVBoxLayout *m_pLayout;
    DataTableWidget *m_pDataTableWidget;
    CrossHoleTable m_table;
};

#endif // HVRDATATABLEWIDGET_H
