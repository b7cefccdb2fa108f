#include "hvrgraydatahelperwidget.h"

#include "focusindex.h"
#include "viewstate.h"
#include "waveplotscale.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cstring>

namespace {

constexpr int ImageColumns = MAX_WAVE_SAMPLES;
constexpr int ImageRows = 4000;
constexpr int BytesPerPixel = 3;
constexpr uchar White = 255;
constexpr qint32 UnsetPick = -100;

// Gray of one converted sample (full scale +-2000): white up to 400 and
// wherever the ramp would give more than 200, falling to black at 2000.
uchar grayOfSample(int sample)
{
    if (sample >= -400 && sample <= 400)
        return White;
    const int gray = (2000 - qAbs(sample)) * 255 / 1600;
    if (gray < 0)
        return 0;
    return gray > 200 ? White : uchar(gray);
}

// Sample index of a pick; an unset pick counts as sample 0.
int pickSample(qint32 pick)
{
    return pick == UnsetPick ? 0 : pick;
}

QSharedPointer<QImage> createImage(int rows)
{
    return QSharedPointer<QImage>::create(ImageColumns, rows, QImage::Format_RGB888);
}

} // namespace

HvrGrayDataHelperWidget::HvrGrayDataHelperWidget(QWidget *parent)
    : ShowHvrWaveWidgetBase(parent)
    , m_pImage(createImage(ImageRows))
{
    setMargins(40, 0, 0, 0);
    storeFocusWaveIndex(NoFocus);
}

void HvrGrayDataHelperWidget::invalidatePicture()
{
    m_bGrayRowsValid = false;
    dropPicture();
}

void HvrGrayDataHelperWidget::setPictureCacheEnabled(bool enabled)
{
    m_bPictureCacheEnabled = enabled;
    invalidatePicture();
    update();
}

void HvrGrayDataHelperWidget::waveToGrayRow(int row, const qint16 *samples, int count)
{
    if (row < 0 || row >= m_pImage->height())
        return;
    uchar *pixel = m_pImage->scanLine(row);
    const int columns = qMin(count, m_pImage->width());
    for (int j = 0; j < columns; ++j) {
        const uchar gray = grayOfSample(samples[j]);
        *pixel++ = gray;
        *pixel++ = gray;
        *pixel++ = gray;
    }
}

void HvrGrayDataHelperWidget::viewInputChanged(ViewInput input)
{
    // The filled rows do not depend on the levels.
    if (input == ViewInput::Levels)
        dropPicture();
    else
        invalidatePicture();
}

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
    if (!m_bPictureCacheEnabled) {
        ShowHvrWaveWidgetBase::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (isEmpty())
        return;
    const QRect paintRect = event->rect();
    if (m_picture.isNull() || !m_pictureArea.contains(paintRect))
        renderPicture(pictureAreaFor(paintRect));
    const qreal ratio = m_picture.devicePixelRatio();
    const QRectF source(QPointF(paintRect.topLeft() - m_pictureArea.topLeft()) * ratio,
                        QSizeF(paintRect.size()) * ratio);
    painter.drawImage(QRectF(paintRect), m_picture, source);
    drawMouseCursor(&painter);
}

void HvrGrayDataHelperWidget::resizeEvent(QResizeEvent *event)
{
    dropPicture();
    ShowHvrWaveWidgetBase::resizeEvent(event);
}

void HvrGrayDataHelperWidget::changeEvent(QEvent *event)
{
    const QEvent::Type type = event->type();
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
    if (!m_bGrayRowsValid || !m_bPictureCacheEnabled)
        fillGrayRows(section);
    QPolygonF firstArrivals;
    QPolygonF amplitudes;
    collectPickVertices(section, &firstArrivals, &amplitudes);

    painter->save();
    const int columns = qMin(getWaveSampleCount(), m_pImage->width());
    painter->drawImage(QRectF(plot.left() + 1.0, plot.top(), plot.width() - 2.0, plot.height()), *m_pImage,
                       QRectF(0.0, 0.0, columns, waveCount()));
    painter->setPen(QPen(Qt::red, 2));
    painter->drawPolyline(firstArrivals);
    painter->setPen(QPen(Qt::blue, 2));
    painter->drawPolyline(amplitudes);
    painter->restore();
}

void HvrGrayDataHelperWidget::drawMouseCursor(QPainter *)
{
    if (!hasMouseTracking())
        setMouseTracking(true);
}

int HvrGrayDataHelperWidget::drawnSection() const
{
    return focusWaveIndex() == NoFocus ? 0 : focusSection(focusWaveIndex());
}

void HvrGrayDataHelperWidget::dropPicture()
{
    m_picture = QImage();
    m_pictureArea = QRect();
}

// One row per point of the list, the image growing beyond its 4000 rows for
// longer lists; only the columns shown are written.
void HvrGrayDataHelperWidget::fillGrayRows(int section)
{
    const QList<WaveAnalyzeInfoPtr> &points = waveDataList();
    if (points.size() > m_pImage->height())
        m_pImage = createImage(points.size());
    const int columns = qMin(getWaveSampleCount(), m_pImage->width());
    for (int i = 0; i < points.size(); ++i) {
        const WaveAnalyzeInfo &point = *points.at(i);
        int written = 0;
        if (section < MAX_SECTIONS && !point.sectionSkip[section]) {
            if (point.sampleCount == 0)
                qDebug("没有数据");
            written = point.usableSampleCount();
            waveToGrayRow(i, point.wave[section], written);
        }
        whitenRow(i, written, columns);
    }
    m_bGrayRowsValid = true;
}

void HvrGrayDataHelperWidget::whitenRow(int row, int fromColumn, int toColumn)
{
    if (fromColumn >= toColumn)
        return;
    std::memset(m_pImage->scanLine(row) + fromColumn * BytesPerPixel, White,
                size_t(toColumn - fromColumn) * BytesPerPixel);
}

void HvrGrayDataHelperWidget::collectPickVertices(int section, QPolygonF *firstArrivals, QPolygonF *amplitudes) const
{
    const QList<WaveAnalyzeInfoPtr> &points = waveDataList();
    const QVector<QRectF> &rows = m_rowGeometry.rowRects;
    if (section >= MAX_SECTIONS || rows.size() != points.size())
        return;
    const QRectF plot = drawRect();
    const double sampleWidth = plot.width() / getWaveSampleCount();
    const double height = m_rowGeometry.waveHeight;
    firstArrivals->reserve(points.size());
    amplitudes->reserve(points.size());
    for (int i = 0; i < points.size(); ++i) {
        const WaveAnalyzeInfo &point = *points.at(i);
        const int count = point.usableSampleCount();
        if (point.sectionSkip[section] || count == 0)
            continue;
        const double centre = rows.at(i).top() + rows.at(i).height() / 2.0;
        const auto vertexOf = [&](int sample) {
            const double y = centre - point.wave[section][sample] * height / 4000.0;
            return QPointF(plot.left() + sample * sampleWidth,
                           qBound(centre - height / 2.0, y, centre + height / 2.0));
        };
        const int firstArrival = pickSample(point.timePos[section]);
        if (firstArrival >= 0 && firstArrival < count)
            firstArrivals->append(vertexOf(firstArrival));
        const int amplitude = pickSample(point.ampPos[section]);
        if (amplitude >= 0 && amplitude < count)
            amplitudes->append(vertexOf(amplitude));
    }
}

// The visible part of the view with one more of its height above and below,
// so that scrolling by less than a page copies the kept picture.
QRect HvrGrayDataHelperWidget::pictureAreaFor(const QRect &paintRect) const
{
    const QRect visible = visibleRegion().boundingRect();
    QRect area = paintRect;
    if (!visible.isEmpty())
        area |= visible.adjusted(0, -visible.height(), 0, visible.height());
    return QRect(0, area.top(), width(), area.height()) & rect();
}

// Draws the view exactly as a paint on the widget would, into an image
// covering `area` of it.
void HvrGrayDataHelperWidget::renderPicture(const QRect &area)
{
    const qreal ratio = devicePixelRatioF();
    m_picture = QImage(area.size() * ratio, QImage::Format_RGB32);
    m_picture.setDevicePixelRatio(ratio);
    m_picture.fill(Qt::white);
    m_pictureArea = area;

    QPainter painter(&m_picture);
    painter.setPen(QPen(palette().brush(foregroundRole()), 1));
    painter.setBackground(palette().brush(backgroundRole()));
    painter.setFont(font());
    painter.setLayoutDirection(layoutDirection());
    painter.setWindow(rect());
    painter.setViewport(QRect(-area.topLeft(), size()));
    calcDrawArea(&painter);
    drawAxis(&painter);
    drawData(&painter);
}
