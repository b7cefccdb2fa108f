/*
 * Draws one channel of the focused point as a wave or a spectrum, and turns mouse presses into
 * picks, threshold changes and a display menu. Each paint first stores the plot rectangle and the
 * time range, which the axis, the readout band, the data and the cursor lines then read back. The
 * mouse handlers use the same stored rectangle, so they work on the geometry of the last paint.
 * Picks and display changes leave as signals for others to carry out, while a new threshold is
 * written to header() first and then announced.
 */
#include "dksinglewaveassistantwidget.h"

#include "nametables.h"
#include "pointquantities.h"
#include "storechanged.h"
#include "timeruler.h"
#include "viewstate.h"
#include "waveplotscale.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QtDebug>

#include <cmath>

namespace {

// Equals the top margin of 30 set in the constructor, so the readout band, which starts at y 0,
// ends where the plot begins.
constexpr int BandHeight = 30;
// Spectrum values: 145.5 lies on the centre line, 100 units fill half the plot.
constexpr double SpectrumCentre = 145.5;
// Units per full plot height: 245.5 lands on the top edge and 45.5 on the bottom one, and
// drawSpectrum clips what lies beyond.
constexpr double SpectrumSpan = 200.0;

constexpr int ReadoutPixelSize = 15;

ReadoutEntry readoutEntry(const QString &label, double value, int decimals, const char *unit, int share)
{
    return {label + QString::number(value, 'f', decimals), QString::fromUtf8(unit), share};
}

} // namespace

DkSingleWaveAssistantWidget::DkSingleWaveAssistantWidget(QWidget *parent)
    : ShowDkWaveWidgetBase(parent)
{
    storeFocusWaveIndex(-1);
    setMargins(40, 30, 2, 30);
}

void DkSingleWaveAssistantWidget::setWaveDispType(short type)
{
    if (storeChanged(&m_nWaveDispType, type))
        update();
}

void DkSingleWaveAssistantWidget::setAmpLineVisible(bool visible)
{
    if (storeChanged(&m_bAmpLineVisible, visible))
        update();
}

void DkSingleWaveAssistantWidget::setThresholdLineVisible(bool visible)
{
    if (storeChanged(&m_bThresholdLineVisible, visible))
        update();
}

void DkSingleWaveAssistantWidget::setHStretch(bool stretch)
{
    m_bHStretch = stretch;
    // An empty view takes the parent's width even with stretch on, as it has no sample count to go
    // by. With 1024 samples the widget is 1024 pixels wide, and the plot 1024 - 40 - 2 = 982.
    const int width = stretch && !isEmpty() ? getWaveSampleCount()
                      : parentWidget()           ? parentWidget()->width()
                                                 : this->width();
    // Minimum and maximum width differ until a width has been fixed, so the first call fixes it
    // even when the current width already matches. Later calls with the same width cause no new
    // layout.
    if (this->width() != width || minimumWidth() != maximumWidth())
        setFixedWidth(width);
    m_iHScrollValue = 0;
    update();
}

void DkSingleWaveAssistantWidget::setHScrollValue(int value)
{
    if (value == m_iHScrollValue)
        return;
    m_iHScrollValue = value;
    // The scroll value only moves the readout band, and only in stretch mode, so otherwise it is
    // stored without a repaint.
    if (m_bHStretch && !isEmpty())
        update();
}

// Names the display the entry leads to, not the current one. The test must stay the same as in
// onMenuDispTypeTriggered, or text and action part ways.
QString DkSingleWaveAssistantWidget::dispTypeMenuText() const
{
    return m_nWaveDispType == SpectrumDisplay ? tr("显示曲线波形") : tr("显示频谱波形");
}

// Only asks for the other display; m_nWaveDispType keeps its value until setWaveDispType is
// called.
void DkSingleWaveAssistantWidget::onMenuDispTypeTriggered()
{
    if (m_nWaveDispType == SpectrumDisplay)
        emit menuSingleWaveTriggered();
    else
        emit menuSingleFreqTriggered();
}

void DkSingleWaveAssistantWidget::mousePressEvent(QMouseEvent *event)
{
    setMousePos(roundedToPixel(event->localPos().x()), roundedToPixel(event->localPos().y()));
    if (isEmpty())
        return;
    const QPoint mouse = mousePos();
    // Modifiers are compared for equality, so Control and Shift together match no branch. The menu
    // gets the screen position because QMenu::exec expects global coordinates.
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier)
        pickAt(mouse.x(), mouse.y());
    else if (event->button() == Qt::LeftButton && event->modifiers() == Qt::ControlModifier)
        setThresholdAt(mouse.y());
    else if (event->button() == Qt::RightButton && event->modifiers() == Qt::NoModifier)
        showDispTypeMenu(QPoint(roundedToPixel(event->screenPos().x()), roundedToPixel(event->screenPos().y())));
}

void DkSingleWaveAssistantWidget::mouseMoveEvent(QMouseEvent *event)
{
    setMousePos(roundedToPixel(event->localPos().x()), roundedToPixel(event->localPos().y()));
    update();
}

// The base handler is not called, so the event stays accepted and the key press does not travel on
// to the parent widget.
void DkSingleWaveAssistantWidget::keyPressEvent(QKeyEvent *)
{
    qDebug("按键事件触发!");
}

void DkSingleWaveAssistantWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (isEmpty())
        return;
    // The order matters: calcDrawArea stores the rectangle and time range that the later steps
    // read, and drawAxis fills the whole window white, which would wipe out anything painted
    // before it.
    calcDrawArea(&painter);
    drawAxis(&painter);
    drawInfoBar(&painter);
    drawData(&painter);
    drawMouseCursor(&painter);
}

void DkSingleWaveAssistantWidget::calcDrawArea(QPainter *painter)
{
    const QRect window = painter->window();
    const QMargins margin = margins();
    // With a window of 842 by 360 the plot starts at (40, 30) and measures 800 by 300.
    setDrawRect(QRectF(margin.left(), margin.top(), window.width() - margin.left() - margin.right(),
                       window.height() - margin.top() - margin.bottom()));
    float t0 = 0.0f;
    float t1 = 0.0f;
    channelTimeRange(&t0, &t1);
    setTimeRange(t0, t1);
}

void DkSingleWaveAssistantWidget::drawAxis(QPainter *painter)
{
    const QRectF plot = drawRect();
    painter->fillRect(painter->window(), Qt::white);
    QFont font = painter->font();
    font.setPixelSize(12);
    font.setWeight(50);
    painter->setFont(font);
    painter->setPen(Qt::black);
    painter->drawLine(QPointF(plot.left(), 0.0), QPointF(plot.left(), plot.bottom() + margins().bottom()));
    if (m_nWaveDispType == CurveDisplay)
        drawTimeAxis(painter);
}

void DkSingleWaveAssistantWidget::drawTimeAxis(QPainter *painter)
{
    const QRectF plot = drawRect();
    const double right = plot.right() + margins().right();
    // Two pixels below the plot, so that a curve clipped at the lower edge does not run into the
    // axis.
    const double axis = plot.bottom() + 2.0;
    const int bottomMargin = margins().bottom();
    painter->setPen(QColor(173, 216, 230));
    painter->drawLine(QPointF(plot.left(), centreLine()), QPointF(right, centreLine()));
    painter->setPen(Qt::black);
    painter->drawLine(QPointF(plot.left(), axis), QPointF(right, axis));

    float t0 = 0.0f;
    float t1 = 0.0f;
    timeRange(&t0, &t1);
    const double span = double(t1) - double(t0);
    for (const TimeTick &tick : timeRulerTicks(t0, t1)) {
        // Maps time linearly to x. In a plot 800 wide from x 40, with times 100 to 300, a tick at
        // 150 lands at 50 * 800 / 200 + 40 = 240.
        const double x = (double(tick.time) - t0) * plot.width() / span + plot.left();
        painter->drawLine(QPointF(x, axis + (tick.major ? 10.0 : 5.0)), QPointF(x, axis));
    }
    // The labels start where the major ticks end, so the tick length of 10 and the two 10s here
    // must change together.
    paintTimeScaleLabels(painter, t0, t1, plot.left(), plot.right(), truncatedToInt(axis + 10.0), bottomMargin - 10,
                         Qt::AlignVCenter);
}

ReadoutLine DkSingleWaveAssistantWidget::readout(const QRect &band) const
{
    const WaveAnalyzeInfo *record = focusedRecord();
    QVector<ReadoutEntry> entries;
    if (record && m_nWaveDispType == CurveDisplay)
        entries = curveReadout(*record);
    else if (record && m_nWaveDispType == SpectrumDisplay)
        entries = spectrumReadout(*record);
    // Based on the widget's font and not on a painter's, so the readout can also be asked for
    // outside a paint.
    QFont readoutFont = font();
    readoutFont.setPixelSize(ReadoutPixelSize);
    readoutFont.setWeight(QFont::Normal);
    return placeReadout(entries, band, readoutFont);
}

void DkSingleWaveAssistantWidget::drawInfoBar(QPainter *painter)
{
    const QRectF plot = drawRect();
    int left = truncatedToInt(plot.left());
    int width = truncatedToInt(plot.width());
    // A stretched widget is wider than its visible part. The band therefore moves with the scroll
    // value and takes its width from the parent: scrolled by 200 in a parent 600 wide, it starts
    // at 240 and is 558 wide.
    if (m_bHStretch) {
        const QMargins margin = margins();
        left += m_iHScrollValue;
        width = (parentWidget() ? parentWidget()->width() : this->width()) - margin.left() - margin.right();
    }
    paintReadout(painter, readout(QRect(left, 0, width, BandHeight)));
}

QVector<ReadoutEntry> DkSingleWaveAssistantWidget::curveReadout(const WaveAnalyzeInfo &record) const
{
    const QRectF plot = drawRect();
    const int c = channel();
    const double mouseX = mousePos().x();
    float t0 = 0.0f;
    float t1 = 0.0f;
    timeRange(&t0, &t1);
    // The inverse of the tick mapping: x 240 in that 800-pixel plot gives 100 + 200 * 200 / 800 =
    // 150. The time is not clamped, so a mouse in the margins reads a time outside the range. A
    // plot without width gives t0.
    const double time = plot.width() > 0.0 ? t0 + (mouseX - plot.left()) * (double(t1) - t0) / plot.width() : t0;
    const int count = record.usableSampleCount();
    // The view's sample count can exceed this record's, so the index is clamped to the record.
    // With no samples it becomes 0, and the amplitude below is then not read from the wave at all.
    const int sample = qBound(0, sampleUnderX(mouseX, plot.left(), plot.width(), getWaveSampleCount()),
                              qMax(0, count - 1));
    // The amendment is taken off before the velocity is formed. A remaining 500 over 125 μs reads
    // 4.000 km/s; a time of zero or less shows 0 and avoids the division.
    const double distance = record.holeDistance[c] - record.holeDistanceAmend[c];
    const float amplitude = count > 0 ? calcAmpDb(record.wave[c][sample]) : 0.0f;
    return {readoutEntry(tr("H:"), record.depth / 1000.0, 2, "m", 2),
            readoutEntry(tr("V:"), time > 0.0 ? distance / time : 0.0, 3, "km/s", 3),
            readoutEntry(tr("A:"), amplitude, 1, "dB", 2), readoutEntry(tr("T:"), time, 1, "μs", 2),
            readoutEntry(tr("G:"), gainFromCode(record.sectionExtra3[c]), 0, "x", 1)};
}

QVector<ReadoutEntry> DkSingleWaveAssistantWidget::spectrumReadout(const WaveAnalyzeInfo &record) const
{
    const QRectF plot = drawRect();
    const int c = channel();
    // The highest bin index, not the number of bins: 1024 samples give 511. Fewer than four
    // samples give 0.
    const int bins = qMax(0, record.usableSampleCount() / 2 - 1);
    const int bin = qBound(0, sampleUnderX(mousePos().x(), plot.left(), plot.width(), getWaveSampleCount() / 2), bins);
    const bool spaced = record.sampleInterval > 0.0f && record.sampleCount > 1;
    // The sampling rate in kHz divided by the number of intervals is the width of a bin. An
    // interval of 1 and 1001 samples make 1 kHz per bin, so bin 50 reads 50 kHz. The check before
    // it keeps both divisors above zero.
    const double frequency = spaced ? bin * (1000.0 / record.sampleInterval) / (record.sampleCount - 1) : 0.0;
    // Two thirds of the band; the last third stays empty.
    return {readoutEntry(tr("Fmax:"), record.sectionResult[c][4] / 1000.0, 1, "kHz", 1),
            readoutEntry(tr("F:"), frequency, 1, "kHz", 1), {QString(), QString(), 1}};
}

void DkSingleWaveAssistantWidget::drawData(QPainter *painter)
{
    const WaveAnalyzeInfo *record = focusedRecord();
    // Both drawing methods divide by the sample count and index by channel, and rely on this check
    // for a count above zero and a valid channel.
    if (!record || record->usableSampleCount() == 0)
        return;
    painter->save();
    if (m_nWaveDispType == CurveDisplay)
        drawCurve(painter, *record);
    else if (m_nWaveDispType == SpectrumDisplay)
        drawSpectrum(painter, *record);
    painter->restore();
}

void DkSingleWaveAssistantWidget::drawCurve(QPainter *painter, const WaveAnalyzeInfo &record)
{
    const QRectF plot = drawRect();
    const int c = channel();
    const int count = record.usableSampleCount();
    const float dx = float(plot.width()) / float(count);
    // At factor 1 a sample of WaveFullScale lies half a plot height from the centre, 150 pixels in
    // a plot of 300. At factor 2 half that value already reaches the edge, and larger ones are
    // clipped to it. Subtracting from mid puts positive samples above the line.
    const double scale = plot.height() * ampFactor() / (2.0 * WaveFullScale);
    const double mid = centreLine();
    QPolygonF curve(count);
    for (int j = 0; j < count; ++j)
        curve[j] = QPointF(plot.left() + j * dx, qBound(plot.top(), mid - record.wave[c][j] * scale, plot.bottom()));

    // Uses the same scale as the curve, so the lines show where the wave crosses the threshold in
    // either direction. They are drawn first to keep the curve on top.
    if (m_bThresholdLineVisible && header()) {
        painter->setPen(QPen(m_thresholdColor, 1, Qt::DashLine));
        const double distance = header()->firstArrivalThreshold() * scale;
        painter->drawLine(QPointF(plot.left(), mid - distance), QPointF(plot.right(), mid - distance));
        painter->drawLine(QPointF(plot.left(), mid + distance), QPointF(plot.right(), mid + distance));
    }
    painter->setPen(QPen(Qt::black, 1));
    painter->drawPolyline(curve);
    // A pick that is negative or past the last sample draws nothing, which also keeps curve.at()
    // within its bounds.
    const auto drawMarker = [&](qint32 pick, const QColor &colour) {
        if (pick < 0 || pick >= count)
            return;
        painter->setPen(QPen(colour, 2));
        const double x = curve.at(pick).x();
        painter->drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    };
    // If both picks fall on the same sample, the blue marker drawn later covers the red one.
    drawMarker(record.timePos[c], Qt::red);
    if (m_bAmpLineVisible)
        drawMarker(record.ampPos[c], Qt::blue);
}

void DkSingleWaveAssistantWidget::drawSpectrum(QPainter *painter, const WaveAnalyzeInfo &record)
{
    const QRectF plot = drawRect();
    const int c = channel();
    const int count = record.usableSampleCount();
    const float dx = float(plot.width()) / float(count);
    const double mid = centreLine();
    // There are half as many bins as samples, so each bin takes two sample widths and the spectrum
    // still spans the plot. With 400 samples in 800 pixels dx is 2, and bin 100 of 200 lands at 40
    // + 2 * 100 * 2 = 440, the middle.
    QPolygonF spectrum(count / 2);
    for (int j = 0; j < count / 2; ++j) {
        const double y = mid - (record.spectrum[c][j] - SpectrumCentre) * plot.height() / SpectrumSpan;
        spectrum[j] = QPointF(plot.left() + 2 * j * dx, qBound(plot.top(), y, plot.bottom()));
    }
    painter->setPen(QPen(Qt::black, 1));
    painter->drawPolyline(spectrum);
}

void DkSingleWaveAssistantWidget::drawMouseCursor(QPainter *painter)
{
    // Without tracking Qt reports moves only while a button is held, and the cursor lines and
    // readout would not follow the mouse.
    if (!hasMouseTracking())
        setMouseTracking(true);
    const QRectF plot = drawRect();
    const QPoint mouse = mousePos();
    if (!plot.contains(mouse))
        return;
    const QMargins margin = margins();
    painter->setPen(Qt::green);
    painter->drawLine(QPointF(margin.left(), mouse.y()), QPointF(margin.left() + plot.width(), mouse.y()));
    painter->drawLine(QPointF(mouse.x(), margin.top()), QPointF(mouse.x(), margin.top() + plot.height()));
}

const WaveAnalyzeInfo *DkSingleWaveAssistantWidget::focusedRecord() const
{
    // The channel is checked here because callers use it unchecked as an array index. The returned
    // pointer is borrowed: use it within the call and do not delete it.
    const int index = focusedListIndex();
    return index < 0 || channel() < 0 || channel() >= MAX_SECTIONS ? nullptr : waveDataAt(index).data();
}

double DkSingleWaveAssistantWidget::ampFactor() const
{
    return amplitudeFactor(waveAmpScale());
}

// Drawing, picking and threshold setting share this value, so a click is judged against the line
// the user sees.
double DkSingleWaveAssistantWidget::centreLine() const
{
    const QRectF plot = drawRect();
    return plot.top() + plot.height() / 2.0;
}

void DkSingleWaveAssistantWidget::pickAt(int x, int y)
{
    const WaveAnalyzeInfo *record = focusedRecord();
    // A position in the spectrum is a frequency and not a sample, so it cannot become a pick.
    if (m_nWaveDispType == SpectrumDisplay || !record || record->usableSampleCount() == 0)
        return;
    const QRectF plot = drawRect();
    // Presses in the margins pick the nearest sample of the wave.
    const int sample = qBound(0, sampleUnderX(x, plot.left(), plot.width(), getWaveSampleCount()),
                              record->usableSampleCount() - 1);
    // A press exactly on the centre line counts as the upper half. The side that was not picked
    // carries NO_VALUE, and the record itself is left unchanged here.
    if (y <= centreLine())
        emit customFirstPoint(channel(), sample, NO_VALUE);
    else
        emit customFirstPoint(channel(), NO_VALUE, sample);
}

void DkSingleWaveAssistantWidget::setThresholdAt(int y)
{
    const double mid = centreLine();
    // Comparing with the truncated centre leaves at least one pixel of height: for a centre of
    // 180.5 the lowest accepted y is 179.
    if (!header() || y >= truncatedToInt(mid))
        return;
    // Takes the plot height and factor that drawCurve scales with, so the new line can appear at
    // the height of the click.
    const int threshold = thresholdForHeight(mid - y, drawRect().height(), ampFactor());
    // Small mouse differences can give the same threshold; returning here spares the listeners a
    // needless signal.
    if (threshold == header()->firstArrivalThreshold())
        return;
    header()->setFirstArrivalThreshold(threshold);
    qDebug("阈值改变 ... %d", threshold);
    emit firstLimenChanged();
}

void DkSingleWaveAssistantWidget::showDispTypeMenu(const QPoint &globalPos)
{
    auto *menu = new QMenu(this);
    auto *action = new QAction(dispTypeMenuText(), menu);
    connect(action, SIGNAL(triggered()), this, SLOT(onMenuDispTypeTriggered()));
    menu->addAction(action);
    // Blocks until the menu closes, and the slot runs before it returns, so the action and the
    // menu can be deleted right after. A deleted action leaves its parent's child list, so the
    // menu does not delete it again.
    menu->exec(globalPos);
    qDeleteAll(menu->actions());
    delete menu;
}
