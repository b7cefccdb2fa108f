/*
 * Holds the region list, header, geometry, scales and focus that derived views draw from, and runs
 * their painting in a fixed sequence. Changes to scale or focus request a repaint themselves,
 * while changes to data, margins or ranges are only stored and need a refresh() afterwards. Focus
 * is kept as plain indexes beside the list, so it can outlive the region it named; focusedRegion()
 * resolves it at the time of use and gives null if nothing matches.
 */
#include "showcqwavewidgetbase.h"

#include <QPainter>

namespace {

// Used by the constructor and by resetDefaults(), so both give the same margins.
constexpr int DefaultMargin = 20;

} // namespace

ShowCqWaveWidgetBase::ShowCqWaveWidgetBase(QWidget *parent)
    : QWidget(parent)
    , m_margins(DefaultMargin, DefaultMargin, DefaultMargin, DefaultMargin)
{
}

void ShowCqWaveWidgetBase::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pFileHeader = fileHeader;
}

FileHeaderPtr ShowCqWaveWidgetBase::fileHeader() const
{
    return m_pFileHeader;
}

void ShowCqWaveWidgetBase::appendWaveData(const WaveAnalyzeInfoPtr &region)
{
    m_regions.append(region);
}

void ShowCqWaveWidgetBase::setWaveData(const QList<WaveAnalyzeInfoPtr> &regions)
{
    // Compares addresses, not contents: it catches a caller passing back the reference from
    // waveData(), while an equal copy is still assigned.
    if (&regions == &m_regions)
        return;
    m_regions = regions;
}

void ShowCqWaveWidgetBase::clearData()
{
    // The focus indexes survive the clear. After a refill, setFocusRegion() with the old index
    // returns early without a repaint.
    m_regions.clear();
}

const QList<WaveAnalyzeInfoPtr> &ShowCqWaveWidgetBase::waveData() const
{
    return m_regions;
}

bool ShowCqWaveWidgetBase::isEmpty() const
{
    return m_regions.isEmpty();
}

int ShowCqWaveWidgetBase::waveCount() const
{
    return m_regions.size();
}

WaveAnalyzeInfoPtr ShowCqWaveWidgetBase::waveDataAt(int index) const
{
    return m_regions.value(index);
}

WaveAnalyzeInfoPtr ShowCqWaveWidgetBase::firstWaveData() const
{
    return m_regions.value(0);
}

WaveAnalyzeInfoPtr ShowCqWaveWidgetBase::lastWaveData() const
{
    // For an empty list the index is -1, which value() turns into a null pointer.
    return m_regions.value(m_regions.size() - 1);
}

QMargins ShowCqWaveWidgetBase::margins() const
{
    return m_margins;
}

void ShowCqWaveWidgetBase::setMargins(const QMargins &margins)
{
    m_margins = margins;
}

void ShowCqWaveWidgetBase::setMargins(int left, int top, int right, int bottom)
{
    m_margins = QMargins(left, top, right, bottom);
}

QRectF ShowCqWaveWidgetBase::drawRect() const
{
    return m_drawRect;
}

// Stores without requesting a repaint, so a drawing step can set the area without scheduling
// another paint.
void ShowCqWaveWidgetBase::setDrawRect(const QRectF &rect)
{
    m_drawRect = rect;
}

void ShowCqWaveWidgetBase::setDrawRect(double x, double y, double width, double height)
{
    m_drawRect = QRectF(x, y, width, height);
}

// Both pointers are written unchecked and must not be null; the same holds for timeRange() and
// mousePos().
void ShowCqWaveWidgetBase::depthRange(float *first, float *last) const
{
    *first = m_fDepthFirst;
    *last = m_fDepthLast;
}

void ShowCqWaveWidgetBase::setDepthRange(float first, float last)
{
    m_fDepthFirst = first;
    m_fDepthLast = last;
}

void ShowCqWaveWidgetBase::timeRange(float *first, float *last) const
{
    *first = m_fTimeFirst;
    *last = m_fTimeLast;
}

void ShowCqWaveWidgetBase::setTimeRange(float first, float last)
{
    m_fTimeFirst = first;
    m_fTimeLast = last;
}

float ShowCqWaveWidgetBase::waveSpaceScale() const
{
    return m_fWaveSpaceScale;
}

void ShowCqWaveWidgetBase::setWaveSpaceScale(float level)
{
    // The comparison is relative, about 1 part in 100000 for floats: going from 1.0 to 1.000005
    // counts as no change and is dropped.
    if (qFuzzyCompare(level, m_fWaveSpaceScale))
        return;
    m_fWaveSpaceScale = level;
    refresh();
}

float ShowCqWaveWidgetBase::waveAmpScale() const
{
    return m_fWaveAmpScale;
}

void ShowCqWaveWidgetBase::setWaveAmpScale(float level)
{
    if (qFuzzyCompare(level, m_fWaveAmpScale))
        return;
    m_fWaveAmpScale = level;
    refresh();
}

void ShowCqWaveWidgetBase::mousePos(int *x, int *y) const
{
    *x = m_iMouseX;
    *y = m_iMouseY;
}

void ShowCqWaveWidgetBase::setMousePos(int x, int y)
{
    m_iMouseX = x;
    m_iMouseY = y;
}

int ShowCqWaveWidgetBase::focusRegion() const
{
    return m_iFocusRegion;
}

void ShowCqWaveWidgetBase::setFocusRegion(qint16 region)
{
    // With three regions, 0 to 2 pass. Repeating the current index ends here too, which saves a
    // repaint.
    if (region < 0 || region >= m_regions.size() || region == m_iFocusRegion)
        return;
    m_iFocusRegion = region;
    refresh();
}

int ShowCqWaveWidgetBase::focusPoint() const
{
    return m_iFocusPoint;
}

void ShowCqWaveWidgetBase::setFocusPoint(qint16 point)
{
    // The region focus is not checked, so a point can be set while no region is focused.
    if (point < 0 || point >= WaveAnalyzeInfo::StrengthPoints || m_regions.isEmpty() || point == m_iFocusPoint)
        return;
    m_iFocusPoint = point;
    refresh();
}

void ShowCqWaveWidgetBase::focusFirstPointWhen(bool reset)
{
    // Half a focus counts as none: region 2 with point -1 moves to 0, 0 even without reset.
    if (!reset && m_iFocusRegion != NoFocus && m_iFocusPoint != NoFocus)
        return;
    // On an empty list both setters refuse, and the focus stays as it was.
    setFocusRegion(0);
    setFocusPoint(0);
}

WaveAnalyzeInfoPtr ShowCqWaveWidgetBase::focusedRegion() const
{
    // A region without a valid point also yields null, so a non-null result guarantees that both
    // indexes can be used.
    if (m_iFocusPoint < 0 || m_iFocusPoint >= WaveAnalyzeInfo::StrengthPoints)
        return {};
    return m_regions.value(m_iFocusRegion);
}

void ShowCqWaveWidgetBase::refresh()
{
    update();
}

// Regions, header, draw area and the depth and time ranges are kept, and no repaint is requested.
void ShowCqWaveWidgetBase::resetDefaults()
{
    m_margins = QMargins(DefaultMargin, DefaultMargin, DefaultMargin, DefaultMargin);
    m_iMouseX = 0;
    m_iMouseY = 0;
    m_fWaveSpaceScale = 1.0f;
    m_fWaveAmpScale = 1.0f;
    m_iFocusRegion = NoFocus;
    m_iFocusPoint = NoFocus;
}

void ShowCqWaveWidgetBase::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The drawing steps can therefore rely on at least one region, though not on a focused one.
    if (m_regions.isEmpty())
        return;
    // Geometry comes first because the later steps draw within it. They share one painter, so a
    // pen or transform left set by one step carries into the next.
    calcDrawArea(&painter);
    drawAxis(&painter);
    drawData(&painter);
    drawMouseCursor(&painter);
}

void ShowCqWaveWidgetBase::resizeEvent(QResizeEvent *)
{
}

void ShowCqWaveWidgetBase::calcDrawArea(QPainter *)
{
}

void ShowCqWaveWidgetBase::drawAxis(QPainter *)
{
}

void ShowCqWaveWidgetBase::drawData(QPainter *)
{
}

void ShowCqWaveWidgetBase::drawMouseCursor(QPainter *)
{
}
