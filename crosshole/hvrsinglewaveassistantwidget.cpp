/*
 * Paints one wave record, either as a curve over time or as its spectrum, and turns mouse input
 * into picks and threshold changes. Each paint first works out the plot rectangle and time range,
 * which the axis, readout, curve and cross-hair code then read back from the base class. The focus
 * index selects the record and its section; without a valid one only the axis and the cross-hair
 * appear. Hand picks and display changes leave as signals and aren't stored here, whereas a new
 * threshold is written straight into the file header before its signal.
 */
#include "hvrsinglewaveassistantwidget.h"

#include "nametables.h"
#include "pointquantities.h"
#include "readoutline.h"
#include "storechanged.h"
#include "timeruler.h"
#include "viewstate.h"
#include "waveplotscale.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

constexpr int ReadoutHeight = 30;
// The spectrum is drawn lowered by this many of its own units.
constexpr double SpectrumShift = 45.5;

// y within top..bottom; NaN goes to the bottom edge.
double limitedTo(double y, double top, double bottom)
{
    // NaN is tested first because it compares false with both limits, so qBound could not place it
    // reliably.
    return std::isnan(y) ? bottom : qBound(top, y, bottom);
}

void setPixelFont(QPainter *painter, int pixelSize)
{
    QFont font = painter->font();
    font.setPixelSize(pixelSize);
    font.setWeight(50);
    painter->setFont(font);
}

// The unit goes through fromUtf8 because "μs" is not plain ASCII. The share is the entry's part of
// the band relative to the other entries' shares.
ReadoutEntry readoutEntry(const QString &label, double value, int decimals, const char *unit, int share)
{
    return {label + QString::number(value, 'f', decimals), QString::fromUtf8(unit), share};
}

} // namespace

HvrSingleWaveAssistantWidget::HvrSingleWaveAssistantWidget(QWidget *parent)
    : ShowHvrWaveWidgetBase(parent)
{
    setMargins(40, 2, 2, 30);
    storeFocusWaveIndex(-1); // no point focused
}

void HvrSingleWaveAssistantWidget::setWaveDispType(qint16 type)
{
    if (storeChanged(&m_nWaveDispType, type))
        update();
}

void HvrSingleWaveAssistantWidget::setAmpLineVisible(bool visible)
{
    if (storeChanged(&m_bAmpLineVisible, visible))
        update();
}

void HvrSingleWaveAssistantWidget::setThresholdLineVisible(bool visible)
{
    if (storeChanged(&m_bThresholdLineVisible, visible))
        update();
}

// Any type other than SpectrumDisplay counts as the curve here, so the spectrum is then requested.
void HvrSingleWaveAssistantWidget::onMenuDispTypeTriggered()
{
    if (m_nWaveDispType == SpectrumDisplay)
        emit menuSingleWaveTriggered();
    else
        emit menuSingleFreqTriggered();
}

void HvrSingleWaveAssistantWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (isEmpty())
        return;
    // This has to run first, since the drawing steps read the rectangle and time range it stores.
    // The axis comes next because it fills the whole window white and would wipe out anything
    // drawn earlier; the cross-hair comes last to lie on top.
    calcDrawArea(&painter);
    drawAxis(&painter);
    drawInfoText(&painter);
    drawData(&painter);
    drawMouseCursor(&painter);
}

// The stored index packs section and point together. The global functions, written with :: because
// the member of the same name hides one of them, take the two apart. The negative test comes
// first, so that an unset focus never reaches the list.
const WaveAnalyzeInfo *HvrSingleWaveAssistantWidget::focusedPoint() const
{
    if (focusWaveIndex() < 0 || focusedSection() >= MAX_SECTIONS)
        return nullptr;
    return waveDataAt(::focusWaveIndex(focusWaveIndex())).data();
}

int HvrSingleWaveAssistantWidget::focusedSection() const
{
    return ::focusSection(focusWaveIndex());
}

const FileHeader *HvrSingleWaveAssistantWidget::header()
{
    return fileHeader()->data();
}

// The y coordinate of amplitude zero. It also divides the plot for clicks: first arrival above,
// amplitude below.
double HvrSingleWaveAssistantWidget::centreLine() const
{
    const QRectF plot = drawRect();
    return plot.top() + plot.height() / 2.0;
}

double HvrSingleWaveAssistantWidget::ampFactor() const
{
    return amplitudeFactor(waveAmpScale());
}

void HvrSingleWaveAssistantWidget::calcDrawArea(QPainter *painter)
{
    const QMargins margin = margins();
    const QRect window = painter->window();
    // With margins of 40 left, 2 right, 2 above and 30 below, a 640 x 480 window gives a plot 598
    // wide and 448 high.
    setDrawRect(QRectF(margin.left(), margin.top(), window.width() - margin.left() - margin.right(),
                       window.height() - margin.top() - margin.bottom()));
    float t0 = 0.0f;
    float t1 = 0.0f;
    sectionTimeRange(header(), focusedSection(), getWaveSampleCount(), &t0, &t1);
    setTimeRange(t0, t1);
}

void HvrSingleWaveAssistantWidget::drawAxis(QPainter *painter)
{
    painter->save();
    painter->fillRect(painter->window(), Qt::white);
    setPixelFont(painter, 12);
    painter->setPen(Qt::black);
    const QRectF plot = drawRect();
    // The line runs from the top of the window through the bottom margin, so it also borders the
    // time ruler.
    painter->drawLine(QPointF(plot.left(), 0.0), QPointF(plot.left(), plot.bottom() + margins().bottom()));
    if (m_nWaveDispType == CurveDisplay)
        drawTimeAxis(painter);
    painter->restore();
}

void HvrSingleWaveAssistantWidget::drawTimeAxis(QPainter *painter)
{
    const QRectF plot = drawRect();
    const QMargins margin = margins();
    const double right = plot.right() + margin.right();
    painter->setPen(m_clrThresholdLine);
    painter->drawLine(QPointF(plot.left(), centreLine()), QPointF(right, centreLine()));

    painter->setPen(Qt::black);
    const double axisY = plot.bottom() + 2.0;
    painter->drawLine(QPointF(plot.left(), axisY), QPointF(right, axisY));
    float t0 = 0.0f;
    float t1 = 0.0f;
    timeRange(&t0, &t1);
    for (const TimeTick &tick : timeRulerTicks(t0, t1)) {
        // Linear mapping of time to pixels: with a range of 100 to 300, a plot 600 wide and its
        // left edge at 40, a tick at 150 lands at 50 * 600 / 200 + 40 = 190.
        const double x = (tick.time - double(t0)) * plot.width() / (double(t1) - t0) + plot.left();
        painter->drawLine(QPointF(x, axisY + (tick.major ? 10.0 : 5.0)), QPointF(x, axisY));
    }
    // The labels begin where the 10 pixel major ticks end, which is why 10 is taken off the margin
    // for their height.
    paintTimeScaleLabels(painter, t0, t1, plot.left(), plot.right(), truncatedToInt(axisY + 10.0), margin.bottom() - 10,
                         Qt::AlignVCenter);
}

void HvrSingleWaveAssistantWidget::drawInfoText(QPainter *painter)
{
    const WaveAnalyzeInfo *point = focusedPoint();
    const FileHeader *currentHeader = header();
    if (!point || !currentHeader)
        return;
    painter->save();
    // The font must be set before the readouts are laid out, because drawReadout measures the
    // texts with the painter's current font.
    setPixelFont(painter, 11);
    if (m_nWaveDispType == SpectrumDisplay)
        drawSpectrumReadout(painter, *point);
    else if (m_nWaveDispType == CurveDisplay)
        drawCurveReadout(painter, *point, *currentHeader);
    painter->restore();
}

// The values stand in the right third of the view, reaching further left
// where they need it.
void HvrSingleWaveAssistantWidget::drawReadout(QPainter *painter, const QVector<ReadoutEntry> &entries)
{
    const int third = width() / 3;
    // In a view 600 wide with a left margin of 40 the band lies between 200 and 560: texts needing
    // 320 get 320, texts needing 150 get 200. The qMax keeps the upper limit from falling below
    // the lower one in a very narrow view.
    const int bandWidth = qBound(third, readoutWidth(entries, painter->font()), qMax(width() - margins().left(), third));
    const QRect band(width() - bandWidth, 0, bandWidth, ReadoutHeight);
    paintReadout(painter, placeReadout(entries, band, painter->font()));
}

void HvrSingleWaveAssistantWidget::drawSpectrumReadout(QPainter *painter, const WaveAnalyzeInfo &point)
{
    const QRectF plot = drawRect();
    // The spectrum has half as many bins as the wave has samples, and they span the full plot
    // width.
    const int halfCount = getWaveSampleCount() / 2;
    const int bin = sampleUnderX(mousePos().x(), plot.left(), plot.width(), halfCount);
    const bool hasBinWidth = point.sampleInterval != 0.0f && point.sampleCount > 1;
    // An interval of 0.5 with 1001 samples puts the bins 2000 / 1000 = 2 kHz apart, so bin 50
    // reads 100.0 kHz. Without a usable interval or with fewer than two samples the readout shows
    // 0 instead of dividing by zero.
    const double binFrequency = hasBinWidth ? bin * (1000.0 / point.sampleInterval) / (point.sampleCount - 1.0) : 0.0;
    const double mainFrequency = point.sectionResult[focusedSection()][QuantityFrequency] / 1000.0;
    // Two thirds of the band; the last third stays empty.
    drawReadout(painter, {readoutEntry(tr("Fmax:"), mainFrequency, 1, "kHz", 1),
                          readoutEntry(tr("F:"), binFrequency, 1, "kHz", 1), {QString(), QString(), 1}});
}

void HvrSingleWaveAssistantWidget::drawCurveReadout(QPainter *painter, const WaveAnalyzeInfo &point,
                                                    const FileHeader &currentHeader)
{
    const int section = focusedSection();
    const QRectF plot = drawRect();
    float t0 = 0.0f;
    float t1 = 0.0f;
    timeRange(&t0, &t1);
    // The offset is 0 at the left edge of the plot and 1 at the right; a plot without width counts
    // as 0 to avoid the division.
    const double offset = plot.width() > 0.0 ? (mousePos().x() - plot.left()) / plot.width() : 0.0;
    const double mouseTime = offset * (double(t1) - t0) + t0;
    // This is -1 for a record without usable samples. The qMax below then keeps the bounds in
    // order, and the amplitude is taken as 0 without reading the wave.
    const int lastSample = point.usableSampleCount() - 1;
    const int sample = qBound(0, sampleUnderX(mousePos().x(), plot.left(), plot.width(), getWaveSampleCount()),
                              qMax(lastSample, 0));
    const int amplitudeSample = lastSample >= 0 ? point.wave[section][sample] : 0;
    const double distance = double(point.holeDistance[section]) - point.holeDistanceAmend[section];
    // One millimetre per microsecond is one km/s, so a corrected distance of 960 at 240 μs reads
    // 4.000. Times at or before zero give 0.
    const double speed = mouseTime > 0.0 ? distance / mouseTime : 0.0;

    // The shares add up to 10, and the speed gets the widest part with 3.
    drawReadout(painter, {readoutEntry(tr("H:"), point.depth / 1000.0, 2, "m", 2),
                          readoutEntry(tr("A:"), calcAmpDb(amplitudeSample), 1, "dB", 2),
                          readoutEntry(tr("V:"), speed, 3, "km/s", 3), readoutEntry(tr("T:"), mouseTime, 1, "μs", 2),
                          readoutEntry(tr("G:"), gainFromCode(currentHeader.gain(section)), 0, "x", 1)});
}

void HvrSingleWaveAssistantWidget::drawData(QPainter *painter)
{
    const WaveAnalyzeInfo *point = focusedPoint();
    // A skipped section loses its curve and pick lines, while drawInfoText still shows its
    // readout.
    if (!point || point->sectionSkip[focusedSection()])
        return;
    painter->save();
    if (m_nWaveDispType == CurveDisplay)
        drawCurve(painter, *point);
    else if (m_nWaveDispType == SpectrumDisplay)
        drawSpectrum(painter, *point);
    painter->restore();
}

void HvrSingleWaveAssistantWidget::drawCurve(QPainter *painter, const WaveAnalyzeInfo &point)
{
    const int section = focusedSection();
    const QRectF plot = drawRect();
    const double centre = centreLine();
    // At an amplitude factor of 1 a sample of WaveFullScale reaches exactly from the centre line
    // to the plot's edge. Larger factors push samples past it, and limitedTo flattens them there.
    const double scale = plot.height() * ampFactor() / (2.0 * WaveFullScale);
    const int count = point.usableSampleCount();
    QPolygonF vertices(count);
    for (int j = 0; j < count; ++j) {
        const double y = centre - point.wave[section][j] * scale;
        // drawPickLine divides by the same usable count, which keeps a pick on the vertex of its
        // sample. With a count of 0 the loop never gets here, so nothing is divided by zero.
        vertices[j] = QPointF(plot.left() + j * plot.width() / count, limitedTo(y, plot.top(), plot.bottom()));
    }
    // The threshold lines go under the wave and the pick lines over it.
    if (m_bThresholdLineVisible)
        drawThresholdLines(painter);
    painter->setPen(QPen(Qt::black, 1));
    painter->drawPolyline(vertices);
    drawPickLine(painter, point, point.timePos[section], Qt::red);
    if (m_bAmpLineVisible)
        drawPickLine(painter, point, point.ampPos[section], Qt::blue);
}

void HvrSingleWaveAssistantWidget::drawThresholdLines(QPainter *painter)
{
    const FileHeader *currentHeader = header();
    if (!currentHeader)
        return;
    const QRectF plot = drawRect();
    // The same scale as in drawCurve, so a sample equal to the threshold touches the line. Both
    // must change together.
    const double distance =
        currentHeader->firstArrivalThreshold() * plot.height() * ampFactor() / (2.0 * WaveFullScale);
    painter->setPen(QPen(m_clrThresholdLine, 1, Qt::DashLine));
    for (const double y : {centreLine() - distance, centreLine() + distance})
        painter->drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
}

void HvrSingleWaveAssistantWidget::drawPickLine(QPainter *painter, const WaveAnalyzeInfo &point, qint32 pick,
                                                const QColor &color)
{
    const int count = point.usableSampleCount();
    // A count of 0 would leave an empty range for qBound and a division by zero below.
    if (pick == NO_VALUE || count == 0)
        return;
    const QRectF plot = drawRect();
    // A pick past the end is shown at the last usable sample: with 512 samples, pick 600 is drawn
    // at 511.
    const double x = plot.left() + qBound(0, pick, count - 1) * plot.width() / count;
    painter->setPen(QPen(color, 2));
    painter->drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
}

void HvrSingleWaveAssistantWidget::drawSpectrum(QPainter *painter, const WaveAnalyzeInfo &point)
{
    const int count = point.usableSampleCount();
    const int bins = count / 2;
    // Without bins minmax_element returns the end pointer, which must not be read.
    if (bins == 0)
        return;
    const float *spectrum = point.spectrum[focusedSection()];
    const auto limits = std::minmax_element(spectrum, spectrum + bins);
    const double low = *limits.first;
    const double high = *limits.second;
    const double middle = (low + high) / 2.0;
    const QRectF plot = drawRect();
    // The scale stretches the range of the bins to the plot height. For bins from 0 to 91 and a
    // plot 182 high it is 2; lowered by SpectrumShift, the peak then lies on the centre line, and
    // bins of 45.5 or less lie along the bottom edge.
    const double scale = high > low ? plot.height() / (high - low) : 0.0;
    QPolygonF vertices(bins);
    for (int i = 0; i < bins; ++i) {
        // Equal bins have no scale: the curve lies along the bottom edge.
        const double y = scale > 0.0 ? centreLine() - (spectrum[i] - SpectrumShift - middle) * scale : plot.bottom();
        vertices[i] = QPointF(plot.left() + 2.0 * i * plot.width() / count, limitedTo(y, plot.top(), plot.bottom()));
    }
    painter->setPen(QPen(Qt::black, 1.0));
    painter->drawPolyline(vertices);
}

void HvrSingleWaveAssistantWidget::drawMouseCursor(QPainter *painter)
{
    // Without tracking Qt reports moves only while a button is held, and the cross-hair and
    // readout would stand still.
    if (!hasMouseTracking())
        setMouseTracking(true);
    const QRectF plot = drawRect();
    const QPoint mouse = mousePos();
    if (!plot.contains(mouse))
        return;
    const QMargins margin = margins();
    painter->save();
    painter->setPen(Qt::green);
    painter->drawLine(QPointF(margin.left(), mouse.y()), QPointF(margin.left() + plot.width(), mouse.y()));
    painter->drawLine(QPointF(mouse.x(), margin.top()), QPointF(mouse.x(), margin.top() + plot.height()));
    painter->restore();
}

void HvrSingleWaveAssistantWidget::mouseMoveEvent(QMouseEvent *event)
{
    setMousePos(roundedToPixel(event->localPos().x()), roundedToPixel(event->localPos().y()));
    update();
}

void HvrSingleWaveAssistantWidget::mousePressEvent(QMouseEvent *event)
{
    const int x = roundedToPixel(event->localPos().x());
    const int y = roundedToPixel(event->localPos().y());
    setMousePos(x, y);
    if (isEmpty())
        return;
    // The modifiers are compared for equality, so a click with Shift or with several keys held
    // does nothing.
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier)
        pickSample(x, y);
    else if (event->button() == Qt::LeftButton && event->modifiers() == Qt::ControlModifier)
        setThresholdAt(y);
    else if (event->button() == Qt::RightButton && event->modifiers() == Qt::NoModifier)
        showDisplayMenu(event->globalPos());
}

void HvrSingleWaveAssistantWidget::pickSample(int x, int y)
{
    const WaveAnalyzeInfo *point = focusedPoint();
    // A position in the spectrum is a frequency bin, not a sample in time, so it can't be picked.
    if (m_nWaveDispType == SpectrumDisplay || !point || point->usableSampleCount() == 0)
        return;
    const QRectF plot = drawRect();
    // Presses in the margins pick the nearest sample of the wave.
    const int sample = qBound(0, sampleUnderX(x, plot.left(), plot.width(), getWaveSampleCount()),
                              point->usableSampleCount() - 1);
    // A press exactly on the centre line counts as a first arrival.
    if (y <= centreLine())
        emit customFirstPoint(sample, NO_VALUE);
    else
        emit customFirstPoint(NO_VALUE, sample);
}

void HvrSingleWaveAssistantWidget::setThresholdAt(int y)
{
    FileHeader *currentHeader = fileHeader()->data();
    const double centre = centreLine();
    // Only presses above the centre line set a threshold, which keeps the height passed on
    // positive.
    if (!currentHeader || y >= truncatedToInt(centre))
        return;
    const int threshold = thresholdForHeight(centre - y, drawRect().height(), ampFactor());
    // An unchanged threshold is neither written nor announced. Otherwise the header is updated
    // before the signal, so receivers already read the new value.
    if (threshold == currentHeader->firstArrivalThreshold())
        return;
    currentHeader->setFirstArrivalThreshold(threshold);
    emit firstLimenChanged();
}

// The runner is used without a null check when the menu opens, so it must be valid and outlive its
// use here.
void HvrSingleWaveAssistantWidget::setMenuRunner(MenuRunner *menus)
{
    m_menus = menus;
}

void HvrSingleWaveAssistantWidget::showDisplayMenu(const QPoint &globalPos)
{
    // Menu and action live on the stack, so runMenu must be finished with both before it returns.
    QMenu menu(this);
    QAction action(m_nWaveDispType == CurveDisplay ? tr("显示频谱波形") : tr("显示曲线波形"), this);
    connect(&action, SIGNAL(triggered()), this, SLOT(onMenuDispTypeTriggered()));
    menu.addAction(&action);
    m_menus->runMenu(&menu, globalPos);
}
