/*
 * Keeps the points, file header, margins, ranges, scale levels and focus of a view and drives its
 * painting. Setters of data store the new value and then report the kind of change through
 * viewInputChanged. Painting runs calcDrawArea, drawAxis, drawData and drawMouseCursor in that
 * order; these steps are empty here, while layoutPointRows and drawDepthAxis offer ready parts for
 * them. With the picture cache on, paintFromPicture copies the first three from a kept image and
 * draws the cursor afresh on top.
 */
#include "pointviewbase.h"

#include "depthruler.h"
#include "focusindex.h"
#include "pointlists.h"
#include "waveplotscale.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

PointViewBase::PointViewBase(QWidget *parent)
    : QWidget(parent)
{
}

void PointViewBase::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    // The list is stored before the change is reported, so a handler already sees the new points.
    // No repaint is requested here.
    m_waveDataList = waveDataList;
    viewInputChanged(ViewInput::Records);
}

void PointViewBase::prependWaveData(const WaveAnalyzeInfoPtr &point)
{
    m_waveDataList.prepend(point);
    viewInputChanged(ViewInput::Records);
}

void PointViewBase::clearWaveData()
{
    m_waveDataList.clear();
    viewInputChanged(ViewInput::Records);
}

const WaveAnalyzeInfoPtr &PointViewBase::waveDataAt(int index) const
{
    return sharedAt(m_waveDataList, index);
}

void PointViewBase::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pFileHeader = fileHeader;
    viewInputChanged(ViewInput::Header);
}

void PointViewBase::setMargins(int left, int top, int right, int bottom)
{
    // Takes effect at the next layout; neither a change report nor a repaint follows from here.
    m_iLeftMargin = left;
    m_iTopMargin = top;
    m_iRightMargin = right;
    m_iBottomMargin = bottom;
}

QMargins PointViewBase::margins() const
{
    return QMargins(m_iLeftMargin, m_iTopMargin, m_iRightMargin, m_iBottomMargin);
}

void PointViewBase::setDepthRange(float first, float last)
{
    // layoutPointRows overwrites this range from the first and last point whenever there are
    // points.
    m_fFirstDepth = first;
    m_fLastDepth = last;
}

void PointViewBase::depthRange(float *first, float *last) const
{
    *first = m_fFirstDepth;
    *last = m_fLastDepth;
}

void PointViewBase::setTimeRange(float t0, float t1)
{
    m_fStartTime = t0;
    m_fEndTime = t1;
}

void PointViewBase::timeRange(float *t0, float *t1) const
{
    *t0 = m_fStartTime;
    *t1 = m_fEndTime;
}

void PointViewBase::setWaveSpaceScale(float level)
{
    // Setting the same level again must not cost a change report and a repaint.
    if (level == m_fWaveSpaceScale)
        return;
    m_fWaveSpaceScale = level;
    viewInputChanged(ViewInput::Levels);
    update();
}

void PointViewBase::setWaveAmpScale(float level)
{
    if (level == m_fWaveAmpScale)
        return;
    m_fWaveAmpScale = level;
    viewInputChanged(ViewInput::Levels);
    update();
}

int PointViewBase::pointSpacing() const
{
    // Without a header the step is passed on as 0.
    return pointSpacingMm(m_pFileHeader ? m_pFileHeader->sampleStep() : 0);
}

void PointViewBase::setMousePos(int x, int y)
{
    m_iMouseX = x;
    m_iMouseY = y;
}

void PointViewBase::setFocusWaveIndex(qint64 dwWaveIndex)
{
    // Without points the old focus stays. There is no upper limit on the index here, so callers
    // must pass one that fits the list.
    if (dwWaveIndex < 0 || m_waveDataList.isEmpty() || dwWaveIndex == m_dwFocusWaveIndex)
        return;
    // The index carries the section as well as the point. Both sections are compared before the
    // member is overwritten; a move within one section is not reported as a change, just
    // repainted.
    const bool sectionChanged = focusSection(dwWaveIndex) != focusSection(m_dwFocusWaveIndex);
    m_dwFocusWaveIndex = dwWaveIndex;
    if (sectionChanged)
        viewInputChanged(ViewInput::Section);
    update();
}

void PointViewBase::setPictureCacheEnabled(bool enabled)
{
    m_bPictureCacheEnabled = enabled;
    // Dropped in both directions: switching off frees the image, switching on starts from a fresh
    // one.
    dropPicture();
    update();
}

void PointViewBase::viewInputChanged(ViewInput)
{
}

void PointViewBase::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_waveDataList.isEmpty())
        return;
    // The geometry has to stand before the axis and data are drawn from it; the cursor comes last
    // so that it lies on top.
    calcDrawArea(&painter);
    drawAxis(&painter);
    drawData(&painter);
    drawMouseCursor(&painter);
}

void PointViewBase::resizeEvent(QResizeEvent *)
{
}

void PointViewBase::calcDrawArea(QPainter *)
{
}

void PointViewBase::drawAxis(QPainter *)
{
}

void PointViewBase::drawData(QPainter *)
{
}

void PointViewBase::drawMouseCursor(QPainter *)
{
}

RowGeometry PointViewBase::layoutPointRows(QPainter *painter, DepthTickBasis basis)
{
    // The painter's window, not its device, gives the size, so a painter set up by beginOnImage
    // yields the same layout as the screen. With a width of 400 and side margins of 50 and 10, 340
    // remain.
    const QRect window = painter->window();
    setDrawRect(QRectF(m_iLeftMargin, m_iTopMargin, window.width() - m_iLeftMargin - m_iRightMargin,
                       window.height() - m_iTopMargin - m_iBottomMargin));
    // Has to precede layoutRows, which reads the range. The first and last points must not be
    // null; a depth of 1250 becomes 1.25.
    if (!m_waveDataList.isEmpty())
        setDepthRange(m_waveDataList.first()->depth / 1000.0f, m_waveDataList.last()->depth / 1000.0f);
    RowGeometry geometry = layoutRows(m_waveDataList, m_drawRect, m_fFirstDepth, m_fLastDepth, pointSpacing(),
                                      m_fWaveSpaceScale, m_fWaveAmpScale);
    // Replaces the tick step that layoutRows chose with one taken from the depth range alone.
    if (basis == DepthTickBasis::DepthRange)
        geometry.depthStep = depthTickStep(m_fLastDepth - m_fFirstDepth);
    return geometry;
}

void PointViewBase::drawDepthAxis(QPainter *painter, const RowGeometry &geometry)
{
    if (m_waveDataList.isEmpty())
        return;
    painter->save();
    // Whitens the whole window, not just the axis strip, so anything drawn earlier is lost: call
    // this before drawing data.
    painter->fillRect(painter->window(), Qt::white);
    QFont font = painter->font();
    font.setPixelSize(12);
    font.setWeight(50);
    painter->setFont(font);

    const double left = m_drawRect.left();
    painter->drawLine(QPointF(left, 0.0), QPointF(left, m_drawRect.top() + m_drawRect.height() + m_iBottomMargin));
    painter->setPen(Qt::black);
    const int labelWidth = int(left - 8.0);
    // The lowest y at which a label still fits under its tick: with a window 600 high and a font
    // height of 15 it is 585, so a tick at 590 gets its label above, from 570 to 590.
    const int lastLabelTop = painter->window().bottom() + 1 - painter->fontMetrics().height();
    const QVector<DepthTick> ticks = depthRulerTicks(m_fFirstDepth, m_fLastDepth, geometry.depthStep,
                                                     m_fWaveSpaceScale, m_drawRect.height());
    for (const DepthTick &tick : ticks) {
        const double y = tick.offset + m_drawRect.top();
        painter->drawLine(QPointF(left - (tick.major ? 16.0 : 8.0), y), QPointF(left, y));
        if (!tick.labelled)
            continue;
        // A label hangs from its tick; at the foot of the view, where it would
        // be cut, it ends at its tick.
        const QString label = depthTickLabel(tick);
        if (int(y) <= lastLabelTop)
            painter->drawText(QRect(0, int(y), labelWidth, 20), Qt::AlignRight | Qt::AlignTop, label);
        else
            painter->drawText(QRect(0, int(y) - 20, labelWidth, 20), Qt::AlignRight | Qt::AlignBottom, label);
    }
    painter->restore();
}

// True means a plain left press on a view with points, even if it hit no row; false means an empty
// view or another button or modifier. The mouse position is stored in each case.
bool PointViewBase::focusRowAtPress(QMouseEvent *event, const QVector<QRectF> &rows)
{
    const QPoint position(roundedToPixel(event->localPos().x()), roundedToPixel(event->localPos().y()));
    setMousePos(position.x(), position.y());
    if (isEmpty())
        return false;
    if (event->button() != Qt::LeftButton || event->modifiers() != Qt::NoModifier) {
        QWidget::mousePressEvent(event);
        return false;
    }
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).contains(position)) {
            // Rows are tried in list order, so the first one containing the press wins where they
            // overlap. focusChosen also runs when the pressed row already had the focus.
            const qint64 focus = withFocusPoint(focusWaveIndex(), i);
            setFocusWaveIndex(focus);
            focusChosen(focus);
            break;
        }
    }
    return true;
}

void PointViewBase::focusChosen(qint64)
{
}

void PointViewBase::beginOnImage(QPainter *painter, QImage *image, const QPoint &origin) const
{
    painter->begin(image);
    // The window spans the whole view while the viewport is shifted by origin, so drawing code
    // keeps using view coordinates: with origin (0, 300), view row 300 lands on image row 0.
    painter->setWindow(rect());
    painter->setViewport(QRect(-origin, size()));
    // A painter on an image does not take over the widget's pen, font and direction, so they are
    // copied to match direct painting.
    painter->setPen(QPen(palette().brush(foregroundRole()), 1));
    painter->setBackground(palette().brush(backgroundRole()));
    painter->setFont(font());
    painter->setLayoutDirection(layoutDirection());
}

void PointViewBase::paintFromPicture(QPaintEvent *event)
{
    if (!m_bPictureCacheEnabled) {
        // The qualified name avoids virtual dispatch, which could lead back here from an
        // overriding paintEvent.
        PointViewBase::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (isEmpty())
        return;
    const QRect paintRect = event->rect();
    // The kept image serves as long as it covers the area to paint; a change of content has to go
    // through dropPicture to show.
    if (m_picture.isNull() || !m_pictureArea.contains(paintRect))
        renderPicture(pictureAreaFor(paintRect));
    const qreal ratio = m_picture.devicePixelRatio();
    // The source is counted in image pixels: at ratio 2, with the picture starting at 100 and the
    // paint area at 150, it starts at (150 - 100) * 2 = 100.
    const QRectF source(QPointF(paintRect.topLeft() - m_pictureArea.topLeft()) * ratio,
                        QSizeF(paintRect.size()) * ratio);
    painter.drawImage(QRectF(paintRect), m_picture, source);
    drawMouseCursor(&painter);
}

void PointViewBase::dropPicture()
{
    m_picture = QImage();
    m_pictureArea = QRect();
}

// The visible part of the view with one more of its height above and below,
// so that scrolling by less than a page copies the kept picture.
QRect PointViewBase::pictureAreaFor(const QRect &paintRect) const
{
    const QRect visible = visibleRegion().boundingRect();
    // Starting from the paint area keeps it covered even when no part of the view is visible.
    QRect area = paintRect;
    if (!visible.isEmpty())
        area |= visible.adjusted(0, -visible.height(), 0, visible.height());
    return QRect(0, area.top(), width(), area.height()) & rect();
}

void PointViewBase::renderPicture(const QRect &area)
{
    const qreal ratio = devicePixelRatioF();
    // Allocated in device pixels: an area of 800 x 1200 at ratio 1.5 needs 1200 x 1800.
    m_picture = QImage(area.size() * ratio, QImage::Format_RGB32);
    m_picture.setDevicePixelRatio(ratio);
    m_picture.fill(Qt::white);
    m_pictureArea = area;

    QPainter painter;
    beginOnImage(&painter, &m_picture, area.topLeft());
    calcDrawArea(&painter);
    drawAxis(&painter);
    // The cursor is left out of the image, so that moving it needs no new rendering.
    drawData(&painter);
}
