/*
 * Paints a channel as a gray image with the two pick lines on top, and keeps two results between
 * paints: the converted gray rows and the finished picture. A change drops only what depends on
 * it, so the picture can go while the rows stay. calcDrawArea() fills m_geometry, which the axis,
 * the data and the hit test of a mouse press all read, so it has to run before them.
 */
#include "dkgraydatahelperwidget.h"

#include "viewstate.h"
#include "waveplotscale.h"

#include <QMouseEvent>
#include <QPainter>

DkGrayDataHelperWidget::DkGrayDataHelperWidget(QWidget *parent)
    : ShowDkWaveWidgetBase(parent)
{
    storeFocusWaveIndex(-1);
    setMargins(40, 0, 0, 0);
}

void DkGrayDataHelperWidget::refresh()
{
    m_bGrayRowsValid = false;
    dropPicture();
    update();
}

void DkGrayDataHelperWidget::waveToGrayRow(int row, const qint16 *samples, int count)
{
    m_grayRows.writeRow(row, samples, count);
}

void DkGrayDataHelperWidget::viewInputChanged(ViewInput input)
{
    if (input == ViewInput::Section)
        return; // nothing drawn follows the focus
    // The rows are converted without using the levels, so a level change only costs a new picture.
    if (input != ViewInput::Levels)
        m_bGrayRowsValid = false;
    dropPicture();
}

void DkGrayDataHelperWidget::focusChosen(qint64 dwWaveIndex)
{
    emit focusWaveIndexChanged(channel(), int(dwWaveIndex));
}

void DkGrayDataHelperWidget::paintEvent(QPaintEvent *event)
{
    paintFromPicture(event);
}

void DkGrayDataHelperWidget::resizeEvent(QResizeEvent *event)
{
    // The gray rows stay valid: they hold one pixel per sample and are scaled to the new size when
    // drawn.
    dropPicture();
    ShowDkWaveWidgetBase::resizeEvent(event);
}

void DkGrayDataHelperWidget::mousePressEvent(QMouseEvent *event)
{
    focusRowAtPress(event, m_geometry.rowRects);
    update();
}

void DkGrayDataHelperWidget::mouseMoveEvent(QMouseEvent *event)
{
    setMousePos(roundedToPixel(event->localPos().x()), roundedToPixel(event->localPos().y()));
    update();
}

void DkGrayDataHelperWidget::calcDrawArea(QPainter *painter)
{
    m_geometry = calcChannelRows(painter);
}

void DkGrayDataHelperWidget::drawAxis(QPainter *painter)
{
    drawDepthAxis(painter, m_geometry);
}

void DkGrayDataHelperWidget::drawData(QPainter *painter)
{
    const QRectF plot = drawRect();
    const int samplesPerWave = getWaveSampleCount();
    // The size test rejects row geometry that does not match the current records, and the sample
    // test also guards the division in collectPickVertices().
    if (truncatedToInt(plot.width()) == 0 || truncatedToInt(plot.height()) == 0 || samplesPerWave <= 0
        || m_geometry.rowRects.size() != waveCount())
        return;
    if (!m_bGrayRowsValid || !isPictureCacheEnabled()) {
        m_grayRows.fill(waveDataList(), channel(), samplesPerWave);
        m_bGrayRowsValid = true;
    }
    QPolygonF firstArrivals;
    QPolygonF amplitudes;
    collectPickVertices(&firstArrivals, &amplitudes);

    painter->save();
    const QRectF &first = m_geometry.rowRects.first();
    const QRectF &last = m_geometry.rowRects.last();
    // The source rectangle must not reach past the image's width. The target leaves one pixel free
    // at each side: a row from x 40 to 540 is filled from 41 to 539.
    const int columns = qMin(samplesPerWave, grayImage().width());
    painter->drawImage(QRectF(first.left() + 1.0, first.top(), first.width() - 2.0, last.bottom() - first.top()),
                       grayImage(), QRectF(0.0, 0.0, columns, waveCount()));
    painter->setPen(QPen(Qt::red, 2));
    painter->drawPolyline(firstArrivals);
    painter->setPen(QPen(Qt::blue, 2));
    painter->drawPolyline(amplitudes);
    painter->restore();
}

void DkGrayDataHelperWidget::drawMouseCursor(QPainter *)
{
    // Nothing is drawn; tracking makes move events arrive without a pressed button.
    if (!hasMouseTracking())
        setMouseTracking(true);
}

void DkGrayDataHelperWidget::collectPickVertices(QPolygonF *firstArrivals, QPolygonF *amplitudes) const
{
    const int c = channel();
    if (c < 0 || c >= MAX_SECTIONS)
        return;
    const QRectF plot = drawRect();
    const int samplesPerWave = getWaveSampleCount();
    // With a plot 500 pixels wide and 1000 samples, dx is 0.5, so sample 200 lies 100 pixels from
    // the left edge.
    const double dx = double(truncatedToInt(plot.width())) / samplesPerWave;
    const double height = m_geometry.waveHeight;
    for (int i = 0; i < waveCount(); ++i) {
        const WaveAnalyzeInfo &record = *waveDataAt(i);
        const int count = qMin(record.usableSampleCount(), samplesPerWave);
        // A skipped or empty record adds no vertex, so the line runs straight from the point
        // before to the one after.
        if (record.sectionSkip[c] || count == 0)
            continue;
        const double centre = m_geometry.rowCentres.at(i);
        const auto append = [&](QPolygonF *line, qint32 pick) {
            const int sample = pickSampleOrFirst(pick);
            if (sample < 0 || sample >= count)
                return;
            // Positive samples go up, because y grows downwards: with centre 100 and height 20,
            // half of WaveFullScale gives 95. The bound keeps stronger samples inside the row,
            // here 90 to 110.
            const double y = centre - record.wave[c][sample] * height / (2.0 * WaveFullScale);
            line->append(QPointF(plot.left() + sample * dx, qBound(centre - height / 2.0, y, centre + height / 2.0)));
        };
        append(firstArrivals, record.timePos[c]);
        append(amplitudes, record.ampPos[c]);
    }
}
