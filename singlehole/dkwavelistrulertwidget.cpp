/*
 * Paints the time scale for a stored range and margins: the setters keep their values and schedule
 * a repaint, and paintEvent hands those values to paintTimeRuler.
 */
#include "dkwavelistrulertwidget.h"

#include "timeruler.h"

#include <QPainter>

DkWaveListRulertWidget::DkWaveListRulertWidget(QWidget *parent)
    : QWidget(parent)
{
    update();
}

void DkWaveListRulertWidget::setMargins(int left, int top, int right, int bottom)
{
    m_margins = QMargins(left, top, right, bottom);
    update();
}

void DkWaveListRulertWidget::setTimeRange(float t0, float t1)
{
    m_fStartTime = t0;
    m_fEndTime = t1;
    update();
}

void DkWaveListRulertWidget::timeRange(float *t0, float *t1) const
{
    *t0 = m_fStartTime;
    *t1 = m_fEndTime;
}

void DkWaveListRulertWidget::paintEvent(QPaintEvent *)
{
    // Both ends start at 0, so the widget stays blank until setTimeRange gets two different ends.
    if (m_fStartTime == m_fEndTime)
        return;
    QPainter painter(this);
    paintTimeRuler(&painter, size(), m_margins, m_fStartTime, m_fEndTime, tr("μs"));
}
