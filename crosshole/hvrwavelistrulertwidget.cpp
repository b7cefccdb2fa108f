/*
 * Holds four margins and a time window and hands both to the shared ruler painter; the setters
 * only store and schedule a repaint, so calling both in a row costs one paint.
 */
#include "hvrwavelistrulertwidget.h"

#include "timeruler.h"

#include <QPainter>

HvrWaveListRulertWidget::HvrWaveListRulertWidget(QWidget *parent)
    : QWidget(parent)
{
}

void HvrWaveListRulertWidget::setMargins(int left, int top, int right, int bottom)
{
    m_iLeftMargin = left;
    m_iTopMargin = top;
    m_iRightMargin = right;
    m_iBottomMargin = bottom;
    update();
}

void HvrWaveListRulertWidget::setTimeRange(float t0, float t1)
{
    m_fStartTime = t0;
    m_fEndTime = t1;
    update();
}

QMargins HvrWaveListRulertWidget::margins() const
{
    return QMargins(m_iLeftMargin, m_iTopMargin, m_iRightMargin, m_iBottomMargin);
}

void HvrWaveListRulertWidget::timeRange(float *t0, float *t1) const
{
    *t0 = m_fStartTime;
    *t1 = m_fEndTime;
}

void HvrWaveListRulertWidget::paintEvent(QPaintEvent *)
{
    // The window starts as 0 to 0, which counts as empty, so the ruler stays blank until
    // setTimeRange gives it two different times.
    if (m_fStartTime == m_fEndTime)
        return;
    QPainter painter(this);
    paintTimeRuler(&painter, size(), margins(), m_fStartTime, m_fEndTime, tr("μs"));
}
