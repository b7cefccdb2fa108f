/*
 * Draws the focused point as a wave or a spectrum, with axis, readout line and mouse cross, and
 * turns clicks into a threshold or a picked sample. paintEvent first has calcDrawArea set the plot
 * rectangle and the time range, which the drawing methods then read back from the base class. The
 * mouse handlers use the same rectangle, so they work with the geometry of the last paint.
 * m_display decides between wave and spectrum and draws the threshold and pick lines.
 */
#include "cqsinglewavehelperwidget.h"

#include "nametables.h"
#include "pointquantities.h"
#include "readoutline.h"
#include "sampletimes.h"
#include "storechanged.h"
#include "timeruler.h"
#include "viewstate.h"
#include "waveplotscale.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>

namespace {

// The margins hold more than empty space: the readout line fills the top one, and the ticks and
// labels of the time ruler stand in the bottom one.
constexpr int LeftMargin = 40;
constexpr int TopMargin = 30;
constexpr int RightMargin = 2;
constexpr int BottomMargin = 30;
// Spectrum values in dB: 145.5 lies on the middle line, the plot spans 200.
constexpr double SpectrumMiddle = 145.5;
// With the middle at 145.5, the plot runs from 45.5 at the bottom to 245.5 at the top.
constexpr double SpectrumSpan = 200.0;
// Threshold lines and clicks keep to the wave's scale at the first zoom level.
constexpr double ThresholdAmpFactor = 1.0;

// Holds a curve at the plot's edge instead of letting it run into the margins. y grows downwards,
// so top is the smaller bound.
double limited(double y, const QRectF &plot)
{
    return std::min(std::max(y, plot.top()), plot.bottom());
}

QString numberText(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

CqSingleWaveHelperWidget::CqSingleWaveHelperWidget(QWidget *parent)
    : ShowCqWaveWidgetBase(parent)
    , m_display(new SingleWaveDisplay(this))
{
    m_display->relayTo(this);
    setMargins(LeftMargin, TopMargin, RightMargin, BottomMargin);
}

void CqSingleWaveHelperWidget::setManualAssistLineVisible(bool visible)
{
    if (storeChanged(&m_blManualAssistLineVisible, visible))
        refresh();
}

void CqSingleWaveHelperWidget::setHorizontalStretch(bool stretch)
{
    // Reset before the comparison, so that the offset returns to 0 even when the stretch stays the
    // same.
    m_iScrollOffset = 0;
    if (stretch == m_blHStretch)
        return;
    m_blHStretch = stretch;
    // Stretched, the widget is as many pixels wide as the wave has samples; the plot itself is 42
    // narrower because of the side margins. Without data a stretch falls through to the parent's
    // width.
    if (m_blHStretch && !isEmpty()) {
        if (width() != getWaveSampleCount())
            setFixedWidth(getWaveSampleCount());
    } else if (parentWidget() && width() != parentWidget()->width()) {
        setFixedWidth(parentWidget()->width());
    }
    refresh();
}

void CqSingleWaveHelperWidget::setScrollOffset(int offset)
{
    if (offset == m_iScrollOffset)
        return;
    m_iScrollOffset = offset;
    // The offset only moves the readout line of a stretched wave, so otherwise it is stored
    // without a repaint.
    if (m_blHStretch && !isEmpty())
        refresh();
}

// Returns 0 for a missing region and for a count outside 1 to MAX_WAVE_SAMPLES, which callers take
// as nothing to draw. The upper bound also keeps the fixed point arrays of the two curve methods
// from overflowing.
int CqSingleWaveHelperWidget::focusedSampleCount() const
{
    const WaveAnalyzeInfoPtr region = focusedRegion();
    if (!region || region->sampleCount < 1 || region->sampleCount > MAX_WAVE_SAMPLES)
        return 0;
    return region->sampleCount;
}

// The edges count as inside. A plot without area contains nothing, which also keeps the divisions
// by its width in drawTextLine from being reached with 0.
bool CqSingleWaveHelperWidget::isMouseInPlot() const
{
    int x = 0;
    int y = 0;
    mousePos(&x, &y);
    const QRectF plot = drawRect();
    return plot.width() > 0 && plot.height() > 0 && x >= plot.left() && x <= plot.right() && y >= plot.top()
        && y <= plot.bottom();
}

// count has to be at least 1; the result is then held within 0 to count - 1, so it can index the
// wave directly.
int CqSingleWaveHelperWidget::sampleAt(int x, int count) const
{
    const QRectF plot = drawRect();
    return std::min(std::max(sampleUnderX(x, plot.x(), plot.width(), count), 0), count - 1);
}

void CqSingleWaveHelperWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(painter.window(), Qt::white);
    if (isEmpty())
        return;
    // Has to come first, since the axis, the readout and the curves all read the rectangle and
    // time range set here.
    calcDrawArea(&painter);
    const QRectF plot = drawRect();
    if (plot.width() <= 0 || plot.height() <= 0)
        return;
    drawAxis(&painter);
    // The steps below dereference the focused region without a test, so they need this return. The
    // axis is still drawn for a point without a wave.
    if (focusedSampleCount() == 0)
        return;
    drawTextLine(&painter);
    drawData(&painter);
    drawMouseCursor(&painter);
}

void CqSingleWaveHelperWidget::calcDrawArea(QPainter *painter)
{
    const QRect window = painter->window();
    const QMargins margin = margins();
    setDrawRect(margin.left(), margin.top(), window.width() - margin.left() - margin.right(),
                window.height() - margin.top() - margin.bottom());
    const WaveAnalyzeInfoPtr region = focusedRegion();
    const int count = focusedSampleCount();
    if (count == 0) {
        setTimeRange(0.0f, 0.0f);
        return;
    }
    const int point = focusPoint();
    const float first = strengthFirstSampleTime(*region, point);
    // The range ends one interval past the last sample: 512 samples of 0.4 from 10 give 10 to
    // 214.8. That matches the curve, where a sample takes 1/count of the width.
    setTimeRange(first, first + float(count) * region->sampleInterval);
}

void CqSingleWaveHelperWidget::drawAxis(QPainter *painter)
{
    // Saved and restored so that the font and pens chosen here do not carry over to the later
    // steps.
    painter->save();
    painter->fillRect(painter->window(), Qt::white);
    QFont font = painter->font();
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    painter->setFont(font);
    painter->setPen(Qt::black);
    const QRectF plot = drawRect();
    const double bottom = plot.bottom();
    painter->drawLine(QPointF(plot.x(), 0), QPointF(plot.x(), bottom + margins().bottom()));
    // A spectrum gets only the vertical line at the left; the middle line and the time ruler
    // belong to the wave.
    if (m_display->isCurve()) {
        const double right = plot.right() + margins().right();
        painter->setPen(m_display->thresholdColor());
        painter->drawLine(QPointF(plot.x(), plot.center().y()), QPointF(right, plot.center().y()));
        painter->setPen(Qt::black);
        const double axisY = bottom + 2;
        painter->drawLine(QPointF(plot.x(), axisY), QPointF(right, axisY));
        drawTimeTicks(painter, axisY);
    }
    painter->restore();
}

void CqSingleWaveHelperWidget::drawTimeTicks(QPainter *painter, double axisY)
{
    float t0 = 0.0f;
    float t1 = 0.0f;
    timeRange(&t0, &t1);
    const QRectF plot = drawRect();
    const double span = double(t1) - double(t0);
    const int bottomMargin = margins().bottom();
    for (const TimeTick &tick : timeRulerTicks(t0, t1)) {
        // Linear over the plot: in a range of 10 to 110 on 500 pixels, time 60 lies 250 pixels
        // right of the plot's left edge.
        const double x = (double(tick.time) - t0) * plot.width() / span + plot.x();
        painter->drawLine(QPointF(x, axisY + (tick.major ? 10 : 5)), QPointF(x, axisY));
    }
    // The labels begin 10 pixels under the axis, where the major ticks end, and take the remaining
    // 20 of the bottom margin.
    paintTimeScaleLabels(painter, t0, t1, plot.x(), plot.right(), int(axisY + 10), bottomMargin - 10, Qt::AlignVCenter);
}

void CqSingleWaveHelperWidget::drawTextLine(QPainter *painter)
{
    QFont font = painter->font();
    font.setPixelSize(15);
    font.setWeight(QFont::Normal);
    const QRectF plot = drawRect();
    int x0 = int(plot.x());
    int w0 = int(plot.width());
    // A stretched widget is wider than its parent shows, so the readout is laid out for the
    // parent's width and moved along with the scrolling. With a parent of 800 and an offset of 300
    // it starts at 340 and is 758 wide.
    if (m_blHStretch && parentWidget()) {
        w0 = parentWidget()->width() - margins().left() - margins().right();
        x0 += m_iScrollOffset;
    }
    const WaveAnalyzeInfo &region = *focusedRegion();
    const int point = focusPoint();
    const int count = region.sampleCount;
    const bool inPlot = isMouseInPlot();
    int mx = 0;
    int my = 0;
    mousePos(&mx, &my);
    const bool timed = region.sampleInterval > 0.0f;
    QVector<ReadoutEntry> entries;
    if (m_display->isCurve()) {
        float t0 = 0.0f;
        float t1 = 0.0f;
        timeRange(&t0, &t1);
        // The inverse of the mapping in drawTimeTicks, so the time shown agrees with the ruler
        // under the cursor.
        const double tm = (mx - plot.x()) * (double(t1) - double(t0)) / plot.width() + t0;
        // Millimetres per microsecond are km/s: 500 mm in 125 μs give 4.000. Times of 0 or less
        // show a speed of 0 instead of dividing.
        const double speed = tm > 0.0 ? double(region.measureDistance(point)) / tm : 0.0;
        const bool timeShown = inPlot && timed;
        // A hidden value becomes an empty entry with the same share, so the other entries stay in
        // place when the mouse leaves the plot.
        const auto shown = [](bool show, const QString &text, const char *unit, int share) {
            return show ? ReadoutEntry{text, QString::fromUtf8(unit), share} : ReadoutEntry{QString(), QString(), share};
        };
        entries = {{tr("当前测区/测点：") + QStringLiteral("%1(%2)").arg(focusRegion() + 1).arg(point + 1), QString(), 2},
                   shown(timeShown, tr("V:") + numberText(speed, 3), "km/s", 3),
                   shown(inPlot, tr("A:") + numberText(calcAmpDb(region.wave[point][sampleAt(mx, count)]), 1), "dB", 2),
                   shown(timeShown, tr("T:") + numberText(tm, 1), "μs", 2),
                   // The gain code of a strength point is kept in the third extra slot.
                   {tr("G:") + QString::number(gainFromCode(region.sectionExtra3[point])), QStringLiteral("x"), 1}};
    } else if (m_display->isSpectrum()) {
        entries = {{tr("Fmax:") + numberText(region.sectionResult[point][QuantityFrequency] / 1000.0, 1),
                    QStringLiteral("kHz"), 1},
                   {QString(), QString(), 1},
                   {QString(), QString(), 1}}; // two thirds of the band; the last third stays empty
        // Without an interval or with a single sample the frequency below would divide by 0.
        if (inPlot && timed && count > 1) {
            // There are half as many bins as samples, and 0.5 rounds to the nearest. In the middle
            // of the plot, 1024 samples give bin 256; at an interval of 0.4 μs that is 256 * 2500
            // / 1023 = 625.6 kHz.
            const int bin = int((mx - plot.x()) * (count / 2) / plot.width() + 0.5);
            const double frequency = bin * (1000.0 / region.sampleInterval) / (count - 1);
            entries[1] = {tr("F:") + numberText(frequency, 1), QStringLiteral("kHz"), 1};
        }
    }
    paintReadout(painter, placeReadout(entries, QRect(x0, 0, w0, TopMargin), font));
}

void CqSingleWaveHelperWidget::drawData(QPainter *painter)
{
    const int count = focusedSampleCount();
    if (count == 0)
        return;
    const WaveAnalyzeInfo &region = *focusedRegion();
    painter->save();
    if (m_display->isCurve())
        drawWaveLine(painter, region, count);
    else if (m_display->isSpectrum())
        drawSpectrumLine(painter, region, count);
    painter->restore();
}

void CqSingleWaveHelperWidget::drawWaveLine(QPainter *painter, const WaveAnalyzeInfo &region, int count)
{
    const QRectF plot = drawRect();
    const double midY = plot.center().y();
    const double dx = plot.width() / count;
    // At a factor of 1 a sample of WaveFullScale reaches exactly the edge of the plot, half its
    // height from the middle. Larger factors push peaks past it, where limited() flattens them.
    const double scale = plot.height() * amplitudeFactor(waveAmpScale()) / (2.0 * WaveFullScale);
    const int point = focusPoint();
    std::array<QPointF, MAX_WAVE_SAMPLES> points{};
    for (int i = 0; i < count; ++i)
        points[size_t(i)] = QPointF(plot.x() + i * dx, limited(midY - region.wave[point][i] * scale, plot));
    // Painted in this order, the threshold lines lie under the wave and the pick lines over it.
    m_display->drawThresholdLines(painter, plot, fileHeader().data(), ThresholdAmpFactor);
    painter->setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter->drawPolyline(points.data(), count);
    m_display->drawPickLines(painter, plot, count, region.timePos[point], region.ampPos[point]);
}

void CqSingleWaveHelperWidget::drawSpectrumLine(QPainter *painter, const WaveAnalyzeInfo &region, int count)
{
    const QRectF plot = drawRect();
    const double midY = plot.center().y();
    const double dx = plot.width() / count;
    const float *spectrum = region.pointSpectrum(focusPoint());
    const int bins = count / 2;
    std::array<QPointF, MAX_WAVE_SAMPLES / 2> points{};
    for (int i = 0; i < bins; ++i) {
        // A value of 195.5 is 50 above the middle and is drawn a quarter of the plot's height over
        // it.
        const double y = midY - (double(spectrum[i]) - SpectrumMiddle) * plot.height() / SpectrumSpan;
        // Half as many points at twice the spacing, so the spectrum spans the same width as the
        // wave.
        points[size_t(i)] = QPointF(plot.x() + 2 * i * dx, limited(y, plot));
    }
    painter->setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter->drawPolyline(points.data(), bins);
}

void CqSingleWaveHelperWidget::drawMouseCursor(QPainter *painter)
{
    // Without tracking, Qt reports mouse moves only while a button is held, and the cross and
    // readout would not follow the mouse.
    if (!hasMouseTracking())
        setMouseTracking(true);
    if (!isMouseInPlot())
        return;
    int mx = 0;
    int my = 0;
    mousePos(&mx, &my);
    const QRectF plot = drawRect();
    painter->setPen(Qt::green);
    painter->drawLine(QPointF(margins().left(), my), QPointF(margins().left() + plot.width(), my));
    painter->drawLine(QPointF(mx, margins().top()), QPointF(mx, margins().top() + plot.height()));
}

void CqSingleWaveHelperWidget::mouseMoveEvent(QMouseEvent *event)
{
    setMousePos(event->pos().x(), event->pos().y());
    refresh();
}

void CqSingleWaveHelperWidget::mousePressEvent(QMouseEvent *event)
{
    // Stored before anything else, because isMouseInPlot and pickMarker read the position back
    // instead of taking it from the event.
    setMousePos(event->pos().x(), event->pos().y());
    if (isEmpty())
        return;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // The menu opens anywhere in the widget, margins included; the left button counts only inside
    // the plot.
    if (event->button() == Qt::RightButton && modifiers == Qt::NoModifier) {
        m_display->showMenu(event->globalPos());
        return;
    }
    if (event->button() != Qt::LeftButton || !isMouseInPlot())
        return;
    // The modifiers are compared as a whole, so Ctrl with Shift does nothing. Ctrl sets the
    // threshold in either display, while a plain click picks only on a wave.
    if (modifiers == Qt::ControlModifier)
        m_display->setThresholdAt(fileHeader().data(), drawRect(), event->pos().y(), ThresholdAmpFactor);
    else if (modifiers == Qt::NoModifier && m_display->isCurve())
        pickMarker(focusedSampleCount());
}

void CqSingleWaveHelperWidget::pickMarker(int count)
{
    if (count == 0)
        return;
    int mx = 0;
    int my = 0;
    mousePos(&mx, &my);
    const int sample = sampleAt(mx, count);
    // The half of the plot clicked decides which value is sent: the upper half with the middle
    // line sets the first argument, the lower half the second. NO_VALUE stands for the one not
    // picked.
    if (my <= drawRect().center().y())
        emit customFirstPoint(sample, NO_VALUE);
    else
        emit customFirstPoint(NO_VALUE, sample);
}

// The base handler is not called, so the event stays accepted and does not go on to the parent
// widget.
void CqSingleWaveHelperWidget::keyPressEvent(QKeyEvent *)
{
    qDebug("按键事件触发!");
}
