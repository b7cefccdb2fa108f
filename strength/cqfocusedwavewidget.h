#ifndef CQFOCUSEDWAVEWIDGET_H
#define CQFOCUSEDWAVEWIDGET_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"

#include <QWidget>

class CqSingleWaveHelperWidget;
class QGridLayout;
class QScrollArea;

// The wave plot of the focused measuring point in its scroll area.
class CqFocusedWaveWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CqFocusedWaveWidget(QWidget *parent = nullptr);

    CqSingleWaveHelperWidget *waveWidget() const { return m_pWaveWidget; }
    // reset, or a focus that names nothing, puts the focus on region 0, point 0.
    void updateWaveWidget(bool reset);

signals:
    void customFirstPoint(int timePos, int ampPos);
    void firstLimenChanged();
    void menuSingleWaveTriggered();
    void menuSingleFreqTriggered();

public slots:
    void onCustomFirstPoint(int timePos, int ampPos);
    void onFirstLimenChanged();
    void onMenuSingleWaveTriggered();
    void onMenuSingleFreqTriggered();

private:
    QGridLayout *m_pGridLayout;
    QScrollArea *m_pScrollArea;
    CqSingleWaveHelperWidget *m_pWaveWidget;
};

#endif // CQFOCUSEDWAVEWIDGET_H
