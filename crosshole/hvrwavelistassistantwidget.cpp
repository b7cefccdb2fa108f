/*
 * Draws one section of all wave records as traces stacked along a depth axis, with lines joining
 * their picks, and lets the user draw an assist line by mouse. With the cache on, painting works
 * in layers: axis and black traces are kept until their key changes, the two pick lines are added
 * to form the picture, and the red focused trace and the assist line are laid over it at each
 * paint. Focus moves and assist strokes therefore need no new picture. Whatever alters the picture
 * itself has to invalidate it before the repaint. Row geometry is computed by calcDrawArea, and
 * the trace and pick functions rely on it.
 */
#include "hvrwavelistassistantwidget.h"

#include "curvetools.h"
#include "focusindex.h"
#include "manualassist.h"
#include "viewstate.h"
#include "waveplotscale.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QtDebug>

#include <cmath>

namespace {

constexpr double FullScale = 2.0 * WaveFullScale;
// Pen widths reach this far beyond a trace's band.
constexpr double PenReach = 2.0;

constexpr int LineWidth = 2;
constexpr Qt::GlobalColor FirstArrivalColour = Qt::red;
constexpr Qt::GlobalColor AmplitudeColour = Qt::blue;
constexpr Qt::GlobalColor AssistColour = Qt::darkGreen;

// Draws the runs of segments of line that come within the pen's reach of the
// rows top..bottom. Each run ends at a vertex beyond that reach, so that the
// pixels in those rows equal those of the whole line.
void drawPolylineAcross(QPainter *painter, const QPolygonF &line, double top, double bottom)
{
    // Fewer than two vertices make no segment to test, so the line is passed on whole.
    if (line.size() < 2) {
        painter->drawPolyline(line);
        return;
    }
    // Segment i joins vertices i and i + 1. It counts when its vertical span, widened by the pen,
    // touches the rows.
    const auto reaches = [&line, top, bottom](int segment) {
        const double y1 = line.at(segment).y();
        const double y2 = line.at(segment + 1).y();
        return qMin(y1, y2) - PenReach <= bottom && qMax(y1, y2) + PenReach >= top;
    };
    const int segments = line.size() - 1;
    int segment = 0;
    while (segment < segments) {
        if (!reaches(segment)) {
            ++segment;
            continue;
        }
        const int first = segment;
        while (segment < segments && reaches(segment))
            ++segment;
        // A run has one vertex more than it has segments: segments 3 to 5 stop the scan at 6 and
        // give 6 - 3 + 1 = 4 vertices. Drawing the run in one call keeps the joins between its
        // segments.
        painter->drawPolyline(line.constData() + first, segment - first + 1);
    }
}

} // namespace

HvrWaveListAssistantWidget::HvrWaveListAssistantWidget(QWidget *parent)
    : ShowHvrWaveWidgetBase(parent)
    , m_penCursor(QPixmap(":/images/Resources/png/draw_pen_ali.png"), 0, 0)
{
    setMargins(40, 0, 0, 0);
    storeFocusWaveIndex(NoFocus);
}

void HvrWaveListAssistantWidget::viewInputChanged(ViewInput input)
{
    // The drawn vertices belong to one section of one set of records and mean nothing for another.
    if (input == ViewInput::Records || input == ViewInput::Section)
        clearManualAssistLine();
    invalidatePicture();
}

void HvrWaveListAssistantWidget::updateWaveWidget()
{
    // An update alone would only copy the old picture to the screen again.
    invalidatePicture();
    update();
}

void HvrWaveListAssistantWidget::setManualAssistLineVisible(bool visible)
{
    if (visible == m_bManualAssistLineVisible)
        return;
    // The picture stays valid, because the assist line is never part of it.
    m_bManualAssistLineVisible = visible;
    update();
}

double HvrWaveListAssistantWidget::rowPitchForHeight(int height) const
{
    // The first and last records are read below, so an empty list has to leave here.
    if (isEmpty())
        return 0.0;
    const QMargins margin = margins();
    return rowPitchFor(height - margin.top() - margin.bottom(), waveDataList().first()->depth / 1000.0f,
                       waveDataList().last()->depth / 1000.0f, pointSpacing());
}

void HvrWaveListAssistantWidget::editAssistLine(int x, int y, bool press)
{
    const int section = focusedSection();
    if (isEmpty() || section >= MAX_SECTIONS)
        return;
    const QRectF plot = drawRect();
    // A stroke that leaves the plot at the top is held at its upper edge.
    const QPoint vertex(x, qMax(y, roundedToPixel(plot.top())));
    if (!addAssistVertex(&m_assistLine, vertex, press))
        return;
    interpolateAssistLine(&m_assistLine);
    // Without any rows there is no width to take, and 0 is passed on.
    const int plotWidth = m_geometry.rowRects.isEmpty() ? 0 : roundedToPixel(m_geometry.rowRects.first().width());
    // The span starts out empty, with last before first.
    int first = 0;
    int last = -1;
    assistPointSpan(m_assistLine, plot, waveDataList().size(), &first, &last);
    // This signal has to precede the write, so that receivers can still see the old positions;
    // manualAssistChanged follows once the new ones are in place.
    emit pointsAboutToChange(first, last);
    writeAssistPositions(m_assistLine, waveDataList(), section, plot, plotWidth);
    emit manualAssistChanged();
}

void HvrWaveListAssistantWidget::paintEvent(QPaintEvent *event)
{
    // Kept as a member because drawData, overlayArea and composeOverlay limit their work to it.
    m_paintRect = event->rect();
    if (!isPictureCacheEnabled()) {
        PointViewBase::paintEvent(event);
        return;
    }
    if (isEmpty())
        return;
    // The visible region is included so that later paints of small parts find their pixels in the
    // picture already.
    if (!m_bPictureValid || !m_pictureRect.contains(m_paintRect))
        rebuildPicture(m_paintRect.united(visibleRegion().boundingRect()));
    QPainter painter(this);
    // The picture has its own origin: if it starts at row 500, widget row 620 is its row 120.
    painter.drawImage(m_paintRect, m_picture, m_paintRect.translated(-m_pictureRect.topLeft()));
    const QRect area = overlayArea();
    if (!area.isEmpty()) {
        const QRect shown = area & m_paintRect;
        // The overlay is composed for its whole area, but only the part inside the paint rectangle
        // is copied.
        painter.drawImage(shown, composeOverlay(area), shown.translated(-area.topLeft()));
    }
    drawMouseCursor(&painter);
}

void HvrWaveListAssistantWidget::resizeEvent(QResizeEvent *event)
{
    // The row geometry depends on the widget's size, so the old picture no longer fits.
    invalidatePicture();
    ShowHvrWaveWidgetBase::resizeEvent(event);
}

void HvrWaveListAssistantWidget::mousePressEvent(QMouseEvent *event)
{
    if (!focusRowAtPress(event, m_geometry.rowRects))
        return;
    // The flag marks a vertex set by a press; mouseMoveEvent passes false for those added along
    // the stroke.
    if (isManualAssist())
        editAssistLine(mousePos().x(), mousePos().y(), true);
    update();
}

void HvrWaveListAssistantWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position(roundedToPixel(event->localPos().x()), roundedToPixel(event->localPos().y()));
    setMousePos(position.x(), position.y());
    if (!isEmpty() && isManualAssist())
        editAssistLine(position.x(), position.y(), false);
    update();
}

void HvrWaveListAssistantWidget::mouseReleaseEvent(QMouseEvent *)
{
    // Releasing the button ends assist mode, so each stroke needs the mode switched on again.
    setManualAssist(false);
    setCursor(Qt::ArrowCursor);
    update();
}

void HvrWaveListAssistantWidget::enterEvent(QEvent *)
{
    if (isManualAssist())
        setCursor(m_penCursor);
    else
        setCursor(Qt::ArrowCursor);
}

void HvrWaveListAssistantWidget::wheelEvent(QWheelEvent *event)
{
    // This calls QWidget directly and passes over the nearer base class. QWidget ignores the
    // event, which lets a parent such as a scroll area handle it.
    QWidget::wheelEvent(event);
}

void HvrWaveListAssistantWidget::calcDrawArea(QPainter *painter)
{
    // The trace functions read the row centres and the wave height stored here, so this must run
    // before them.
    m_geometry = calcRowGeometry(painter);
    m_fDepthStep = m_geometry.depthStep;
    m_fWaveHeight = float(m_geometry.waveHeight);
}

void HvrWaveListAssistantWidget::drawAxis(QPainter *painter)
{
    drawDepthAxis(painter, m_geometry);
}

void HvrWaveListAssistantWidget::drawData(QPainter *painter)
{
    if (isEmpty() || !hasPlot())
        return;
    painter->save();
    // Without the cache the focused trace is drawn red in its normal turn, so no overlay is
    // needed.
    drawTraces(painter, m_paintRect, focusedPoint());
    drawPickLines(painter, m_bManualAssistLineVisible);
    painter->restore();
}

// Deliberately empty: the list shows no cross-hair.
void HvrWaveListAssistantWidget::drawMouseCursor(QPainter *)
{
}

int HvrWaveListAssistantWidget::focusedSection() const
{
    return focusSection(focusWaveIndex());
}

int HvrWaveListAssistantWidget::focusedPoint() const
{
    // The low 16 bits hold the point. No focus gives -1, which matches no row.
    return focusWaveIndex() == NoFocus ? -1 : qint16(focusWaveIndex() & 0xFFFF);
}

bool HvrWaveListAssistantWidget::hasPlot() const
{
    const QRectF plot = drawRect();
    // The row count is compared because rowCentre indexes the geometry by point; after a change of
    // records the old geometry may not match until calcDrawArea has run.
    return truncatedToInt(plot.width()) != 0 && truncatedToInt(plot.height()) != 0
        && focusedSection() < MAX_SECTIONS && m_geometry.rowRects.size() == waveCount();
}

double HvrWaveListAssistantWidget::rowCentre(int point) const
{
    return m_geometry.rowCentres.at(point);
}

bool HvrWaveListAssistantWidget::traceMeets(int point, const QRectF &rect) const
{
    const double reach = double(m_fWaveHeight) / 2.0 + PenReach;
    const double centre = rowCentre(point);
    return centre + reach >= rect.top() && centre - reach <= rect.bottom() + 1.0;
}

bool HvrWaveListAssistantWidget::tracesOverlap(int first, int second) const
{
    // Two traces can touch when their centres are no further apart than one wave height plus the
    // pen reach of both: 44 pixels for a height of 40.
    return std::abs(rowCentre(first) - rowCentre(second)) <= double(m_fWaveHeight) + 2.0 * PenReach;
}

int HvrWaveListAssistantWidget::traceSampleCount(int point) const
{
    return TraceLayerKey::shownSampleCount(*waveDataAt(point), focusedSection(), getWaveSampleCount());
}

QPointF HvrWaveListAssistantWidget::sampleVertex(int point, int sample) const
{
    const QRectF plot = drawRect();
    const double height = m_fWaveHeight;
    const double centre = rowCentre(point);
    const double value = waveDataAt(point)->wave[focusedSection()][sample];
    // With a height of 40 and its centre at 200, half of WaveFullScale is drawn at 190. Larger
    // values are cut off at 180 and 220, so a trace never leaves its band.
    const double y = qBound(centre - height / 2.0, centre - value * height / FullScale, centre + height / 2.0);
    // The division uses the common sample count, so a shorter record ends before the right edge
    // and equal samples stay aligned between rows.
    return QPointF(sample * plot.width() / getWaveSampleCount() + plot.left(), y);
}

void HvrWaveListAssistantWidget::drawTrace(QPainter *painter, int point, const QColor &color)
{
    const int count = traceSampleCount(point);
    if (count == 0) {
        // A skipped section is expected to have nothing to draw, so only other empty traces are
        // logged.
        if (!waveDataAt(point)->sectionSkip[focusedSection()])
            qDebug() << "没有数据";
        return;
    }
    // The buffer is a member, so its memory is reused from trace to trace; only the first count
    // entries are drawn.
    m_traceBuffer.resize(getWaveSampleCount());
    for (int j = 0; j < count; ++j)
        m_traceBuffer[j] = sampleVertex(point, j);
    QPen pen = painter->pen();
    pen.setColor(color);
    pen.setWidth(1);
    painter->setPen(pen);
    painter->drawPolyline(m_traceBuffer.constData(), count);
}

void HvrWaveListAssistantWidget::drawTraces(QPainter *painter, const QRectF &rect, int focused)
{
    for (int i = 0; i < waveCount(); ++i) {
        if (traceMeets(i, rect))
            drawTrace(painter, i, i == focused ? Qt::red : Qt::black);
    }
}

bool HvrWaveListAssistantWidget::focusedTraceMeets(const QRectF &rect) const
{
    const int focused = focusedPoint();
    return focused >= 0 && focused < waveCount() && traceMeets(focused, rect);
}

void HvrWaveListAssistantWidget::drawFocusedTraceOver(QPainter *painter, const QRectF &rect)
{
    if (!focusedTraceMeets(rect))
        return;
    const int focused = focusedPoint();
    drawTrace(painter, focused, Qt::red);
    // Later traces lie over earlier ones in drawTraces. Those that overlap the focused trace are
    // drawn again to restore that order after the red one.
    for (int i = focused + 1; i < waveCount(); ++i) {
        if (tracesOverlap(focused, i) && traceMeets(i, rect))
            drawTrace(painter, i, Qt::black);
    }
}

QRectF HvrWaveListAssistantWidget::focusedTraceReach() const
{
    // A trace drawn over the focused one has its centre at most a wave
    // height and twice the pen reach away and reaches as far again.
    const double reach = 1.5 * double(m_fWaveHeight) + 3.0 * PenReach;
    const double centre = rowCentre(focusedPoint());
    return QRectF(m_pictureRect.left(), centre - reach, m_pictureRect.width(), 2.0 * reach);
}

QPolygonF HvrWaveListAssistantWidget::pickLine(Pick pick) const
{
    const int section = focusedSection();
    QPolygonF line;
    line.reserve(waveCount());
    for (int i = 0; i < waveCount(); ++i) {
        const int count = traceSampleCount(i);
        if (count == 0)
            continue;
        const WaveAnalyzeInfo &record = *waveDataAt(i);
        const int sample = pickSampleOrFirst(pick == Pick::FirstArrival ? record.timePos[section]
                                          : pick == Pick::Amplitude ? record.ampPos[section]
                                                                    : record.assistPos[section]);
        // Records without a usable pick add no vertex, so the line joins their neighbours
        // directly.
        if (sample >= 0 && sample < count)
            line.append(sampleVertex(i, sample));
    }
    return line;
}

void HvrWaveListAssistantWidget::drawPickLines(QPainter *painter, bool withAssistLine)
{
    painter->setPen(QPen(FirstArrivalColour, LineWidth));
    painter->drawPolyline(pickLine(Pick::FirstArrival));
    painter->setPen(QPen(AmplitudeColour, LineWidth));
    painter->drawPolyline(pickLine(Pick::Amplitude));
    if (withAssistLine) {
        painter->setPen(QPen(AssistColour, LineWidth));
        painter->drawPolyline(pickLine(Pick::Assist));
    }
}

void HvrWaveListAssistantWidget::invalidatePicture()
{
    m_bPictureValid = false;
}

TraceLayerKey::Layout HvrWaveListAssistantWidget::traceLayout(const QRect &rect) const
{
    TraceLayerKey::Layout layout;
    // Every setting that affects the axis or the black traces has to be in this layout; one left
    // out would let an outdated layer be reused.
    layout.area = rect;
    layout.widgetSize = size();
    layout.plot = drawRect();
    layout.section = focusedSection();
    layout.sampleCount = getWaveSampleCount();
    layout.stretchLevel = waveSpaceScale();
    layout.ampLevel = waveAmpScale();
    layout.geometry = m_geometry;
    return layout;
}

// The axis and the black traces are drawn again only when what they show
// changed; the pick lines go over them every time.
void HvrWaveListAssistantWidget::rebuildPicture(const QRect &rect)
{
    m_pictureRect = rect;
    m_picture = QImage(rect.size(), QImage::Format_RGB32);
    QPainter painter;
    beginOnImage(&painter, &m_picture, rect.topLeft());
    // The geometry must be current before traceLayout copies it into the key.
    calcDrawArea(&painter);
    const TraceLayerKey::Layout layout = traceLayout(rect);
    if (m_traceKey.matches(layout, waveDataList())) {
        // The painter has to let go of the image before another one is assigned to it.
        painter.end();
        m_picture = m_traceLayer.copy();
        beginOnImage(&painter, &m_picture, rect.topLeft());
    } else {
        drawAxis(&painter);
        if (hasPlot()) {
            painter.save();
            // With -1 no trace is red, so the layer stays usable when the focus moves.
            drawTraces(&painter, rect, -1);
            painter.restore();
        }
        // Copied before the pick lines are added, so that they never enter the kept layer.
        m_traceLayer = m_picture.copy();
        m_traceKey.take(layout, waveDataList());
    }
    // Both pick lines are also stored, since composeOverlay has to draw them again over the
    // focused trace.
    if (hasPlot()) {
        painter.save();
        // The assist line changes while it is drawn, so it is never kept.
        m_firstArrivalLine = pickLine(Pick::FirstArrival);
        m_amplitudeLine = pickLine(Pick::Amplitude);
        painter.setPen(QPen(FirstArrivalColour, LineWidth));
        painter.drawPolyline(m_firstArrivalLine);
        painter.setPen(QPen(AmplitudeColour, LineWidth));
        painter.drawPolyline(m_amplitudeLine);
        painter.restore();
    }
    m_bPictureValid = true;
}

// Whole rows, so that no trace drawn over the picture is cut at a side.
QRect HvrWaveListAssistantWidget::overlayArea() const
{
    if (!hasPlot())
        return QRect();
    QRect area;
    if (focusedTraceMeets(m_paintRect))
        area = focusedTraceReach().toAlignedRect();
    if (m_bManualAssistLineVisible)
        area |= m_paintRect;
    // With neither a focused trace nor an assist line the height is 0, and paintEvent skips the
    // empty result.
    return QRect(m_pictureRect.left(), area.top(), m_pictureRect.width(), area.height()) & m_pictureRect;
}

QImage HvrWaveListAssistantWidget::composeOverlay(const QRect &area)
{
    // The copy is taken in picture coordinates; the painter started below works in widget
    // coordinates again.
    QImage composed = m_picture.copy(area.translated(-m_pictureRect.topLeft()));
    QPainter painter;
    beginOnImage(&painter, &composed, area.topLeft());
    if (focusedTraceMeets(m_paintRect)) {
        // The traces drawn over the focused one cover the pick lines there.
        drawFocusedTraceOver(&painter, m_paintRect);
        const QRectF reach = focusedTraceReach();
        painter.setPen(QPen(FirstArrivalColour, LineWidth));
        drawPolylineAcross(&painter, m_firstArrivalLine, reach.top(), reach.bottom());
        painter.setPen(QPen(AmplitudeColour, LineWidth));
        drawPolylineAcross(&painter, m_amplitudeLine, reach.top(), reach.bottom());
    }
    if (m_bManualAssistLineVisible) {
        painter.setPen(QPen(AssistColour, LineWidth));
        // QRect's bottom() is the last row itself, so the lower edge is one further: rows 100 to
        // 149 end at 150.
        drawPolylineAcross(&painter, pickLine(Pick::Assist), area.top(), area.bottom() + 1.0);
    }
    return composed;
}
