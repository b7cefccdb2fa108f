/*
 * Draws the speed profile afresh on every paint and turns clicks into focus requests. paintEvent
 * first has calcDrawArea set the plot rectangle and copy the speeds, then drawAxis clears the
 * window and draws the scale, then drawCurve adds the curve and the focus mark; this order
 * matters, as each step builds on the one before. Mouse presses are read against the rectangle of
 * the last paint. The slots emit signals and change no data here.
 */
#include "dkanalysiscurvewidget.h"

#include "curveplotscale.h"
#include "curvetools.h"
#include "downwardlabel.h"
#include "viewstate.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Indexes m_iMargins, so the order must match its initialiser: the 30 belongs to Top, where the
// ticks and values stand.
enum Margin { Left, Top, Right, Bottom };

} // namespace

DkAnalysisCurveWidget::DkAnalysisCurveWidget(QWidget *parent)
    : DkAnalysisWidgetBse(parent)
{
}

void DkAnalysisCurveWidget::clearData()
{
    m_speeds.clear();
    clearWaveData();
}

// The section and the focused point are read when the slot runs, so receivers get the state of
// that moment.
void DkAnalysisCurveWidget::onFlawTypeTriggered()
{
    emit flawTypeTriggered(section(), focusWaveIndex());
}

void DkAnalysisCurveWidget::onUndoAllFlawTriggered()
{
    emit undoAllFlawTriggered(section());
}

void DkAnalysisCurveWidget::onPileLeanBeginTriggered()
{
    emit pileLeanBeginTriggered(section(), focusWaveIndex());
}

void DkAnalysisCurveWidget::onPileLeanEndTriggered()
{
    emit pileLeanEndTriggered(section(), focusWaveIndex());
}

void DkAnalysisCurveWidget::onPileLeanStartTriggered()
{
    emit pileLeanAmendStart();
}

void DkAnalysisCurveWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    if (isEmpty())
        return;
    QPainter painter(this);
    calcDrawArea(&painter);
    drawAxis(&painter);
    drawCurve(&painter);
}

// Must run before the other drawing steps and before a click can hit anything. A window of 500 x
// 336 gives a plot at (0, 30) of 494 x 300.
void DkAnalysisCurveWidget::calcDrawArea(QPainter *painter)
{
    const QRect window = painter->window();
    m_drawRect = QRectF(m_iMargins[Left], m_iMargins[Top], window.width() - m_iMargins[Left] - m_iMargins[Right],
                        window.height() - m_iMargins[Top] - m_iMargins[Bottom]);
    m_fMinSpeed = 0.0f;
    m_fMaxSpeed = 10.0f;
    m_speeds.clear();
    // One entry per point, zeros included, so that an index into m_speeds is also the list index
    // and the row. The division by 1000 brings the values to the km/s of the scale.
    for (const WaveAnalyzeInfoPtr &point : waveDataList())
        m_speeds.append(point->sectionResult[0][6] / 1000.0f);
}

void DkAnalysisCurveWidget::drawAxis(QPainter *painter)
{
    const qreal x = m_drawRect.x();
    const qreal y = m_drawRect.y();
    const qreal w = m_drawRect.width();
    const qreal h = m_drawRect.height();
    const int top = m_iMargins[Top];

    QFont font = painter->font();
    // The font stays set on the painter for drawCurve, which measures the depth text with it and
    // gives that text a box 12 px high.
    font.setPixelSize(12);
    font.setWeight(50);
    painter->setFont(font);
    // Covers the whole window, so it has to come before any line or text.
    painter->fillRect(painter->window(), Qt::white);
    painter->drawLine(QPointF(x, top), QPointF(x, top + h));
    painter->drawLine(QPointF(x + w, top), QPointF(x + w, top + h));
    painter->drawLine(QPointF(x, top), QPointF(x + w, top));

    painter->setPen(Qt::black);
    // The step is held in single precision, so 0..10 km/s gives 49 steps and
    // the right edge stays without a tick.
    const float step = 0.2f;
    const float span = m_fMaxSpeed - m_fMinSpeed;
    const int count = int(span / step);
    const double spacing = step * w / span;
    QVector<AxisTick> ticks;
    for (int i = 0; i <= count; ++i) {
        // Five steps of 0.2 make 1 km/s, so the major ticks stand at whole speeds.
        const bool major = i % 5 == 0;
        const double xi = i * spacing + x;
        // Ticks rise from the plot's top edge into the margin; the longest takes 10 of its 30 px
        // and leaves 20 to the values.
        painter->drawLine(QPointF(xi, y - (major ? 10 : 5)), QPointF(xi, y));
        // The position is kept relative to the axis; axisLabels is given the axis's x separately.
        ticks.append({i * spacing, double(i * step + m_fMinSpeed), major});
    }
    // No value reaches past the right end of the axis.
    for (const RowLabel &label : axisLabels(ticks, QString(), x, w, painter->fontMetrics()))
        painter->drawText(QRect(label.left, 0, label.width, int(y - 10)), Qt::AlignTop | Qt::AlignLeft, label.text);
}

void DkAnalysisCurveWidget::drawCurve(QPainter *painter)
{
    const qreal x = m_drawRect.x();
    const qreal y = m_drawRect.y();
    const qreal w = m_drawRect.width();
    const qreal h = m_drawRect.height();
    const int n = m_speeds.size();
    const double rowHeight = h / n;
    const double span = m_fMaxSpeed - m_fMinSpeed;

    QVector<QPointF> points;
    for (int i = 0; i < n; ++i) {
        // A zero speed adds no point but keeps its row. With rows 100 px high, speeds 4.0, 0 and
        // 4.2 give points at 0 and 200 px below the top, joined by a straight line.
        if (m_speeds[i] != 0.0f)
            points.append(QPointF(w * m_speeds[i] / span, i * rowHeight + y));
    }
    // Only the drawn line is smoothed; the focus label below still takes its place and text from
    // m_speeds.
    if (isCurveSmooth())
        points = smoothCurve(points);
    painter->setPen(Qt::blue);
    painter->drawPolyline(points.constData(), points.size());

    // A negative index means that no point is focused, and the curve stays without a mark. Any
    // other must be a valid index into m_speeds.
    const int focus = focusedListIndex();
    if (focus < 0)
        return;
    const double yF = focus * rowHeight + y;
    painter->setPen(Qt::red);
    painter->drawLine(QPointF(0, yF), QPointF(w, yF));

    // Last but the depth, over the curve it would cross, clear of the red line.
    painter->setPen(Qt::blue);
    const QPointF start(m_speeds[focus] * w / span + x + 4, yF + 2);
    drawDownwardLabel(painter, start, QString::asprintf("%.3fkm/s", m_speeds[focus]));

    painter->setPen(Qt::red);
    const QString depth = QString::asprintf("%.2fm", waveDataAt(focus)->depth / 1000.0);
    const int textWidth = painter->fontMetrics().horizontalAdvance(depth);
    // The 12 px box goes above the red line if it fits in the plot, otherwise below. With the
    // plot's top at 30, a line at 50 puts it at 36 to 48, and a line at 40 puts it at 42.
    const int boxTop = yF - y - 2 > 12 ? int(yF - 14) : int(yF + 2);
    // The last pixel column of the text box, hence the + 1 below: with right 493 and a box 50
    // wide, it starts at 444 and fills 444 to 493.
    const int right = int(x + w - 1);
    painter->drawText(QRect(right - (textWidth + 10) + 1, boxTop, textWidth + 10, 12), Qt::AlignCenter, depth);
}

void DkAnalysisCurveWidget::mousePressEvent(QMouseEvent *event)
{
    if (isEmpty() || event->button() != Qt::LeftButton || event->modifiers() != Qt::NoModifier)
        return;
    const int my = qRound(event->localPos().y());
    const qreal y = m_drawRect.y();
    const qreal h = m_drawRect.height();
    // Before the first paint the rectangle is empty and no click passes. Passing also proves h
    // above 0, which the division below needs.
    if (!(my > y && my < y + h))
        return;
    // With 100 points in 300 px a row is 3 px high, so a click 15 px below the top gives index 5.
    // The bound holds rounding at the bottom edge within the list.
    const int index = qBound(0, int((my - y) / (h / waveCount())), waveCount() - 1);
    // The focus is not changed here; whoever receives the signal has to set it.
    if (index != focusWaveIndex())
        emit focusWaveIndexChanged(short(index));
}
