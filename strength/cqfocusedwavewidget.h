#ifndef CQFOCUSEDWAVEWIDGET_H
#define CQFOCUSEDWAVEWIDGET_H

#include "fileheader.h"
#include "focusedwavepane.h"
#include "waveanalyzeinfo.h"

class CqSingleWaveHelperWidget;
class QScrollArea;

// The wave plot of the focused measuring point in its scroll area.
class CqFocusedWaveWidget : public FocusedWavePane
{
    Q_OBJECT

public:
    explicit CqFocusedWaveWidget(QWidget *parent = nullptr);

    CqSingleWaveHelperWidget *waveWidget() const { return m_pWaveWidget; }
    // reset, or a focus that names nothing, puts the focus on region 0, point 0.
    void updateWaveWidget(bool reset);

signals:
    void customFirstPoint(int timePos, int ampPos);

public slots:
    void onCustomFirstPoint(int timePos, int ampPos);

private:
    QScrollArea *m_pScrollArea;
    CqSingleWaveHelperWidget *m_pWaveWidget;
};

#endif // CQFOCUSEDWAVEWIDGET_H
