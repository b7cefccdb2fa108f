/*
 * Declares a panel that joins a wave plot and a region table, so that its user can connect to one
 * widget instead of two.
 */
#ifndef CQFOCUSEDDATAWIDGET_H
#define CQFOCUSEDDATAWIDGET_H

#include <QWidget>

// Pointers are all this header needs; code that calls into the parts must include their headers.
class CqFocusedWaveWidget;
class CqRegionDataTableWidget;
class CqSingleWaveHelperWidget;
class QVBoxLayout;

// The wave plot of the focused point above the ultrasonic table of the regions.
class CqFocusedDataWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CqFocusedDataWidget(QWidget *parent = nullptr);

    CqFocusedWaveWidget *focusedWaveWidget() const { return m_pFocusedWave; }
    // Not inline like its neighbours, because it calls into a class that is only declared here.
    CqSingleWaveHelperWidget *waveWidget() const;
    CqRegionDataTableWidget *regionTable() const { return m_pRegionTable; }
    void setHorizontalStretch(bool stretch);

signals:
    void focusWaveIndexChanged(int region, int point);
    void customFirstPoint(int timePos, int ampPos);
    void firstLimenChanged();
    void menuSingleWaveTriggered();
    void menuSingleFreqTriggered();
    void holeDistanceChanged(int region, int point, float value);
    void sonicTimeChanged(int region, int point, float value);

private:
    // Created with this widget as parent, so Qt deletes them along with it.
    QVBoxLayout *m_pLayout;
    CqFocusedWaveWidget *m_pFocusedWave;
    CqRegionDataTableWidget *m_pRegionTable;
};

#endif // CQFOCUSEDDATAWIDGET_H
