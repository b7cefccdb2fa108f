#include "hvrwavelistrulertwidget.h"

#include "waveplotscale.h"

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
    if (m_fStartTime == m_fEndTime)
        return;
    QPainter painter(this);
    const double left = m_iLeftMargin;
    const double top = m_iTopMargin;
    const double width = double(this->width() - m_iLeftMargin - m_iRightMargin);
    const double height = double(this->height() - m_iTopMargin - m_iBottomMargin);
    const double scaleRight = left + width;
    const int boxHeight = truncatedToInt(height);

    painter.save();
    painter.fillRect(painter.window(), Qt::white);
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setWeight(50);
    painter.setFont(font);

    painter.drawLine(QPointF(left, top), QPointF(scaleRight, top));
    painter.drawLine(QPointF(left, top), QPointF(left, top + height));
    painter.setPen(Qt::blue);
    painter.drawText(QRect(0, 2, truncatedToInt(left), boxHeight), Qt::AlignHCenter | Qt::AlignTop, tr("μs"));

    painter.setPen(Qt::black);
    const double t0 = m_fStartTime;
    const double span = double(m_fEndTime) - t0;
    for (const TimeTick &tick : timeRulerTicks(t0, m_fEndTime)) {
        const double x = (double(tick.time) - t0) * width / span + left;
        if (!tick.major) {
            painter.drawLine(QPointF(x, top + 5.0), QPointF(x, top));
            continue;
        }
        painter.drawLine(QPointF(x, top + 10.0), QPointF(x, top));
        const QString label = QString::asprintf("%d", int(tick.time));
        const int labelLeft = timeLabelLeft(x, painter.fontMetrics().horizontalAdvance(label), scaleRight);
        painter.drawText(QRect(labelLeft, 0, 40, boxHeight), Qt::AlignHCenter | Qt::AlignBottom, label);
    }
    painter.drawText(QRect(truncatedToInt(left), 0, 40, boxHeight), Qt::AlignLeft | Qt::AlignTop,
                     QString::asprintf("%.0f", t0));
    painter.restore();
}
