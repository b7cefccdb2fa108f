/*
 * Paints the focused section as a gray image with the two pick lines on top, in two kept stages.
 * Records are first turned into gray rows, one image pixel per sample, and these rows are then
 * scaled into the painted picture together with axis and lines. Each event handler drops only the
 * stage it makes stale. The layout step has to run before axis, data and mouse presses are
 * handled, because all of them read the row geometry it stores.
 */
#include "hvrgraydatahelperwidget.h"

#include "focusindex.h"
#include "viewstate.h"
#include "waveplotscale.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

HvrGrayDataHelperWidget::HvrGrayDataHelperWidget(QWidget *parent)
    : ShowHvrWaveWidgetBase(parent)
{
    setMargins(40, 0, 0, 0);
    storeFocusWaveIndex(NoFocus);
}

// Both stages have to go: with only the picture dropped, drawData would paint the old gray rows
// again.
void HvrGrayDataHelperWidget::invalidatePicture()
{
    m_bGrayRowsValid = false;
    dropPicture();
}

void HvrGrayDataHelperWidget::waveToGrayRow(int row, const qint16 *samples, int count)
{
    m_grayRows.writeRow(row, samples, count);
}

void HvrGrayDataHelperWidget::viewInputChanged(ViewInput input)
{
    // The filled rows do not depend on the levels.
    if (input == ViewInput::Levels)
        dropPicture();
    else
        invalidatePicture();
}

// Presses are matched against the row rectangles of the last layout, so what counts is the row as
// it was painted.
void HvrGrayDataHelperWidget::mousePressEvent(QMouseEvent *event)
{
    if (focusRowAtPress(event, m_rowGeometry.rowRects))
        update();
}

void HvrGrayDataHelperWidget::mouseMoveEvent(QMouseEvent *event)
{
    setMousePos(roundedToPixel(event->localPos().x()), roundedToPixel(event->localPos().y()));
    update();
}

void HvrGrayDataHelperWidget::wheelEvent(QWheelEvent *event)
{
    QWidget::wheelEvent(event);
}

void HvrGrayDataHelperWidget::paintEvent(QPaintEvent *event)
{
    paintFromPicture(event);
}

// The gray rows survive a resize, as their size depends on points and samples and not on pixels.
void HvrGrayDataHelperWidget::resizeEvent(QResizeEvent *event)
{
    dropPicture();
    ShowHvrWaveWidgetBase::resizeEvent(event);
}

void HvrGrayDataHelperWidget::changeEvent(QEvent *event)
{
    const QEvent::Type type = event->type();
    // These changes affect how the view is painted, not the samples, so the gray rows stay valid.
    if (type == QEvent::FontChange || type == QEvent::PaletteChange || type == QEvent::LayoutDirectionChange)
        dropPicture();
    ShowHvrWaveWidgetBase::changeEvent(event);
}

void HvrGrayDataHelperWidget::calcDrawArea(QPainter *painter)
{
    m_rowGeometry = calcRowGeometry(painter);
}

void HvrGrayDataHelperWidget::drawAxis(QPainter *painter)
{
    drawDepthAxis(painter, m_rowGeometry);
}

void HvrGrayDataHelperWidget::drawData(QPainter *painter)
{
    const QRectF plot = drawRect();
    if (isEmpty() || plot.width() <= 0.0 || plot.height() <= 0.0)
        return;
    const int section = drawnSection();
    // With the picture cache switched off the rows are filled again at each paint, whatever the
    // flag says.
    if (!m_bGrayRowsValid || !isPictureCacheEnabled()) {
        m_grayRows.fill(waveDataList(), section, getWaveSampleCount());
        m_bGrayRowsValid = true;
    }
    QPolygonF firstArrivals;
    QPolygonF amplitudes;
    collectPickVertices(section, &firstArrivals, &amplitudes);

    painter->save();
    // The image may be wider than the samples in use; the smaller number keeps the source
    // rectangle inside both.
    const int columns = qMin(getWaveSampleCount(), grayImage().width());
    // The target leaves one pixel free at the left and right edges: a plot 602 pixels wide gets an
    // image 600 wide. Source rows equal points, so each point gets the same share of the height.
    painter->drawImage(QRectF(plot.left() + 1.0, plot.top(), plot.width() - 2.0, plot.height()), grayImage(),
                       QRectF(0.0, 0.0, columns, waveCount()));
    painter->setPen(QPen(Qt::red, 2));
    painter->drawPolyline(firstArrivals);
    painter->setPen(QPen(Qt::blue, 2));
    painter->drawPolyline(amplitudes);
    painter->restore();
}

// Draws nothing; it switches mouse tracking on, so that move events also arrive while no button is
// pressed.
void HvrGrayDataHelperWidget::drawMouseCursor(QPainter *)
{
    if (!hasMouseTracking())
        setMouseTracking(true);
}

int HvrGrayDataHelperWidget::drawnSection() const
{
    return focusWaveIndex() == NoFocus ? 0 : focusSection(focusWaveIndex());
}

void HvrGrayDataHelperWidget::collectPickVertices(int section, QPolygonF *firstArrivals, QPolygonF *amplitudes) const
{
    const QList<WaveAnalyzeInfoPtr> &points = waveDataList();
    const QVector<double> &centres = m_rowGeometry.rowCentres;
    // The centres come from the last layout. If the list has changed its length since then, no
    // vertices are given, as rows and points would not match.
    if (section >= MAX_SECTIONS || centres.size() != points.size())
        return;
    const QRectF plot = drawRect();
    // A plot 600 pixels wide with 1000 samples gives 0.6 pixels a sample, so sample 500 lies 300
    // pixels from the left edge.
    const double sampleWidth = plot.width() / getWaveSampleCount();
    const double height = m_rowGeometry.waveHeight;
    firstArrivals->reserve(points.size());
    amplitudes->reserve(points.size());
    for (int i = 0; i < points.size(); ++i) {
        const WaveAnalyzeInfo &point = *points.at(i);
        const int count = point.usableSampleCount();
        // A skipped or empty point adds no vertex, so the line runs straight from the point before
        // it to the one after.
        if (point.sectionSkip[section] || count == 0)
            continue;
        const double centre = centres.at(i);
        const auto vertexOf = [&](int sample) {
            // A full-scale sample moves the vertex by half the row height, upwards when positive.
            // With centre 100 and height 20, full scale gives 90 and half scale 95; the bound
            // below keeps larger values inside the row.
            const double y = centre - point.wave[section][sample] * height / (2.0 * WaveFullScale);
            return QPointF(plot.left() + sample * sampleWidth,
                           qBound(centre - height / 2.0, y, centre + height / 2.0));
        };
        const int firstArrival = pickSampleOrFirst(point.timePos[section]);
        // A pick outside the usable samples is left out. The two lines are checked separately, so
        // one can have a vertex where the other has none.
        if (firstArrival >= 0 && firstArrival < count)
            firstArrivals->append(vertexOf(firstArrival));
        const int amplitude = pickSampleOrFirst(point.ampPos[section]);
        if (amplitude >= 0 && amplitude < count)
            amplitudes->append(vertexOf(amplitude));
    }
}
