/*
 * Draws one channel of all points as traces beside a depth axis, joins their picks with coloured
 * lines and lets the user drag an assist line. With the picture cache on, the axis and the black
 * traces are kept in an image; a paint copies the exposed part and draws the focused trace and the
 * pick lines over it. With the cache off, painting goes to PointViewBase. Row geometry is kept
 * from the last layout and also serves the mouse handlers. Changes to traces or geometry must
 * invalidate the picture, or the old one is copied again.
 */
#include "dkwavelistassistantwidget.h"

#include "curvetools.h"
#include "manualassist.h"
#include "viewstate.h"
#include "waveplotscale.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QtDebug>

#include <cmath>

namespace {

// Pen widths reach this far beyond a trace's band.
constexpr double PenReach = 2.0;
constexpr int PickLineWidth = 2;

} // namespace

// The pen cursor's hot spot is its top-left pixel, so the stroke follows that corner of the image.
DkWaveListAssistantWidget::DkWaveListAssistantWidget(QWidget *parent)
    : ShowDkWaveWidgetBase(parent)
    , m_penCursor(QPixmap(":/images/Resources/png/draw_pen_ali.png"), 0, 0)
{
    storeFocusWaveIndex(-1);
    setMargins(40, 0, 0, 0);
}

void DkWaveListAssistantWidget::refresh()
{
    // update() alone would only copy the old picture again.
    invalidatePicture();
    update();
}

void DkWaveListAssistantWidget::setManualAssistLineVisible(bool visible)
{
    if (visible == m_bAssistLineVisible)
        return;
    m_bAssistLineVisible = visible;
    refresh();
}

int DkWaveListAssistantWidget::rowPitch() const
{
    if (isEmpty())
        return 0;
    const QMargins margin = margins();
    // Depths are handed over in metres, 12500 becoming 12.5, and the pitch is cut to whole pixels.
    return truncatedToInt(rowPitchFor(height() - margin.top() - margin.bottom(), firstWaveData()->depth / 1000.0f,
                                      lastWaveData()->depth / 1000.0f, pointSpacing()));
}

void DkWaveListAssistantWidget::addAssistPoint(int x, int y, bool restart)
{
    if (isEmpty())
        return;
    const QRectF plot = drawRect();
    // A vertex that is not accepted ends the call before any record is touched or any signal sent.
    if (!addAssistVertex(&m_assistLine, QPoint(x, qMax(y, roundedToPixel(plot.top()))), restart))
        return;
    interpolateAssistLine(&m_assistLine);
    const int rowWidth = m_geometry.rowRects.isEmpty() ? 0 : roundedToPixel(m_geometry.rowRects.first().width());
    // 0 to -1 describes an empty range.
    int first = 0;
    int last = -1;
    assistPointSpan(m_assistLine, plot, waveDataList().size(), &first, &last);
    // Must come before the write, so that listeners can still see the old positions of the points
    // in the range; manualAssistChanged follows once the new ones are in place.
    emit pointsAboutToChange(first, last);
    writeAssistPositions(m_assistLine, waveDataList(), channel(), plot, rowWidth);
    invalidatePicture();
    emit manualAssistChanged();
}

void DkWaveListAssistantWidget::viewInputChanged(ViewInput input)
{
    // A stroke belongs to the list and channel it was drawn on.
    if (input == ViewInput::Records || input == ViewInput::Channel)
        m_assistLine.clear();
    // The channel bits of the focus change nothing drawn here.
    if (input != ViewInput::Section)
        invalidatePicture();
}

void DkWaveListAssistantWidget::focusChosen(qint64 dwWaveIndex)
{
    emit focusWaveIndexChanged(channel(), int(dwWaveIndex));
}

void DkWaveListAssistantWidget::paintEvent(QPaintEvent *event)
{
    if (!isPictureCacheEnabled()) {
        PointViewBase::paintEvent(event);
        return;
    }
    if (isEmpty())
        return;
    const QRect paintRect = event->rect();
    // Reused only if it covers the whole exposed area. A rebuild takes in the visible region as
    // well, so that smaller exposures afterwards need no further rebuild.
    if (!m_bPictureValid || !m_pictureRect.contains(paintRect))
        rebuildPicture(paintRect | visibleRegion().boundingRect());
    QPainter painter(this);
    // Pixel (0, 0) of the picture stands for the top-left corner of m_pictureRect. If that lies at
    // y 500, an exposed strip at y 620 is copied from y 120.
    painter.drawImage(paintRect, m_picture, paintRect.translated(-m_pictureRect.topLeft()));
    if (!hasPlot())
        return;
    painter.save();
    drawFocusedTraceOver(&painter);
    drawPickLines(&painter);
    painter.restore();
}

void DkWaveListAssistantWidget::resizeEvent(QResizeEvent *event)
{
    // The row geometry depends on the widget's size, so the picture would no longer fit.
    invalidatePicture();
    ShowDkWaveWidgetBase::resizeEvent(event);
}

void DkWaveListAssistantWidget::mousePressEvent(QMouseEvent *event)
{
    if (!focusRowAtPress(event, m_geometry.rowRects))
        return;
    // true starts a new stroke; the moves that follow pass false and extend it.
    if (isManualAssist())
        addAssistPoint(mousePos().x(), mousePos().y(), true);
    update();
}

void DkWaveListAssistantWidget::mouseMoveEvent(QMouseEvent *event)
{
    setMousePos(roundedToPixel(event->localPos().x()), roundedToPixel(event->localPos().y()));
    if (!isEmpty() && isManualAssist())
        addAssistPoint(mousePos().x(), mousePos().y(), false);
    update();
}

void DkWaveListAssistantWidget::mouseReleaseEvent(QMouseEvent *)
{
    // Assist mode lasts for one stroke and has to be switched on again for the next.
    setManualAssist(false);
    setCursor(Qt::ArrowCursor);
    update();
}

void DkWaveListAssistantWidget::enterEvent(QEvent *)
{
    setCursor(isManualAssist() ? m_penCursor : QCursor(Qt::ArrowCursor));
}

void DkWaveListAssistantWidget::calcDrawArea(QPainter *painter)
{
    m_geometry = calcChannelRows(painter);
}

void DkWaveListAssistantWidget::drawAxis(QPainter *painter)
{
    drawDepthAxis(painter, m_geometry);
}

void DkWaveListAssistantWidget::drawData(QPainter *painter)
{
    if (!hasPlot())
        return;
    painter->save();
    drawTraces(painter, redPoint());
    drawPickLines(painter);
    painter->restore();
}

int DkWaveListAssistantWidget::redPoint() const
{
    // The low 16 bits of the focus hold the point and the bits above them are dropped: 0x20005
    // gives 5. Without a focus the result is -1, which matches no trace.
    return focusWaveIndex() < 0 ? -1 : int(quint16(focusWaveIndex() & 0xFFFF));
}

bool DkWaveListAssistantWidget::hasPlot() const
{
    // The drawing methods rely on these checks: sampleVertex divides by the sample count, rows are
    // looked up by point, and the channel is an array index. If the number of points has changed
    // since the last layout, nothing is drawn until the rows are laid out again.
    const QRectF plot = drawRect();
    return truncatedToInt(plot.width()) != 0 && truncatedToInt(plot.height()) != 0 && getWaveSampleCount() > 0
        && m_geometry.rowRects.size() == waveCount() && channel() >= 0 && channel() < MAX_SECTIONS;
}

int DkWaveListAssistantWidget::traceSampleCount(int point) const
{
    const WaveAnalyzeInfo &record = *waveDataAt(point);
    // A skipped channel counts as 0 and so loses its trace and its picks. The upper limit keeps a
    // longer record within m_traceBuffer, which is sized for the view's sample count.
    return record.sectionSkip[channel()] ? 0 : qMin(record.usableSampleCount(), getWaveSampleCount());
}

double DkWaveListAssistantWidget::rowCentre(int point) const
{
    return m_geometry.rowCentres.at(point);
}

QPointF DkWaveListAssistantWidget::sampleVertex(int point, int sample) const
{
    const QRectF plot = drawRect();
    const double height = m_geometry.waveHeight;
    const double centre = rowCentre(point);
    // With 400 samples in 800 pixels dx is 2, so sample 100 lies 200 pixels right of the plot's
    // edge. At a wave height of 60 a value of half WaveFullScale sits 15 pixels above the row
    // centre, and 30 is the limit either way. drawFocusedTraceOver counts on that limit.
    const double dx = double(truncatedToInt(plot.width())) / getWaveSampleCount();
    const double value = waveDataAt(point)->wave[channel()][sample];
    const double y =
        qBound(centre - height / 2.0, centre - value * height / (2.0 * WaveFullScale), centre + height / 2.0);
    return QPointF(plot.left() + sample * dx, y);
}

void DkWaveListAssistantWidget::drawTrace(QPainter *painter, int point, const QColor &colour)
{
    const int count = traceSampleCount(point);
    if (count == 0)
        return;
    // The buffer is kept between traces to save allocations; only its first count points are
    // drawn.
    m_traceBuffer.resize(getWaveSampleCount());
    for (int j = 0; j < count; ++j)
        m_traceBuffer[j] = sampleVertex(point, j);
    QPen pen = painter->pen();
    pen.setColor(colour);
    pen.setWidth(1);
    painter->setPen(pen);
    painter->drawPolyline(m_traceBuffer.constData(), count);
}

void DkWaveListAssistantWidget::drawTraces(QPainter *painter, int redPoint)
{
    // Later points paint over earlier ones, an order that drawFocusedTraceOver has to reproduce.
    for (int i = 0; i < waveCount(); ++i) {
        const WaveAnalyzeInfo &record = *waveDataAt(i);
        if (!record.sectionSkip[channel()] && record.sampleCount == 0)
            qDebug("没有数据");
        drawTrace(painter, i, i == redPoint ? Qt::red : Qt::black);
    }
}

void DkWaveListAssistantWidget::drawFocusedTraceOver(QPainter *painter)
{
    const int focused = redPoint();
    if (focused < 0 || focused >= waveCount())
        return;
    drawTrace(painter, focused, Qt::red);
    // Traces whose centres lie within a wave height (and the pen's reach on
    // both sides) may cover pixels of the focused one.
    const double reach = m_geometry.waveHeight + 2.0 * PenReach;
    // The red trace now also covers later neighbours that belong on top of it, so these are drawn
    // again; earlier ones lie beneath it anyway. At a wave height of 60 the reach is 64: with rows
    // 20 apart the next three traces are repeated.
    for (int i = focused + 1; i < waveCount(); ++i) {
        if (std::abs(rowCentre(i) - rowCentre(focused)) <= reach)
            drawTrace(painter, i, Qt::black);
    }
}

QPolygonF DkWaveListAssistantWidget::pickLine(Pick pick) const
{
    const int c = channel();
    QPolygonF line;
    line.reserve(waveCount());
    for (int i = 0; i < waveCount(); ++i) {
        const int count = traceSampleCount(i);
        const WaveAnalyzeInfo &record = *waveDataAt(i);
        const int sample = pickSampleOrFirst(pick == Pick::FirstArrival ? record.timePos[c]
                                             : pick == Pick::Amplitude  ? record.ampPos[c]
                                                                        : record.assistPos[c]);
        // A point without a usable pick is left out, and the line runs straight between its
        // neighbours.
        if (sample >= 0 && sample < count)
            line.append(sampleVertex(i, sample));
    }
    return line;
}

void DkWaveListAssistantWidget::drawPickLines(QPainter *painter)
{
    painter->setPen(QPen(Qt::red, PickLineWidth));
    painter->drawPolyline(pickLine(Pick::FirstArrival));
    painter->setPen(QPen(Qt::blue, PickLineWidth));
    painter->drawPolyline(pickLine(Pick::Amplitude));
    if (m_bAssistLineVisible) {
        painter->setPen(QPen(Qt::darkGreen, PickLineWidth));
        painter->drawPolyline(pickLine(Pick::Assist));
    }
}

void DkWaveListAssistantWidget::rebuildPicture(const QRect &area)
{
    m_pictureRect = area;
    m_picture = QImage(area.size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it must be filled before anything is drawn.
    m_picture.fill(palette().color(backgroundRole()));
    QPainter painter;
    beginOnImage(&painter, &m_picture, area.topLeft());
    // Renews m_geometry, which hasPlot and the traces below read, and which later paints from the
    // picture use too.
    calcDrawArea(&painter);
    drawAxis(&painter);
    if (hasPlot()) {
        painter.save();
        // -1 keeps every trace black. The focused one is added at paint time, so the picture does
        // not depend on the focus.
        drawTraces(&painter, -1);
        painter.restore();
    }
    m_bPictureValid = true;
}
