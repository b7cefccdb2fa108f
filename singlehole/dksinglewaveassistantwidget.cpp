#include "dksinglewaveassistantwidget.h"

#include "nametables.h"
#include "pointquantities.h"
#include "viewstate.h"
#include "waveplotscale.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtDebug>

#include <cmath>

namespace {

constexpr int BandHeight = 30;
// Spectrum values: 145.5 lies on the centre line, 100 units fill half the plot.
constexpr double SpectrumCentre = 145.5;
constexpr double SpectrumSpan = 200.0;

QString entryText(const char *format, const QString &label, const QString &value)
{
    return QString::fromUtf8(format).arg(label, value);
}

} // namespace

DkSingleWaveAssistantWidget::DkSingleWaveAssistantWidget(QWidget *parent)
    : ShowDkWaveWidgetBase(parent)
    , m_display(new SingleWaveDisplay(this))
{
    m_display->relayTo(this);
    storeFocusWaveIndex(-1);
    setMargins(40, 30, 2, 30);
}

void DkSingleWaveAssistantWidget::setHStretch(bool stretch)
{
    m_bHStretch = stretch;
    const int width = stretch && !isEmpty() ? getWaveSampleCount()
                      : parentWidget()           ? parentWidget()->width()
                                                 : this->width();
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
    if (m_bHStretch && !isEmpty())
        update();
}

void DkSingleWaveAssistantWidget::mousePressEvent(QMouseEvent *event)
{
    setMousePos(roundedToPixel(event->localPos().x()), roundedToPixel(event->localPos().y()));
    if (isEmpty())
        return;
    const QPoint mouse = mousePos();
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier)
        pickAt(mouse.x(), mouse.y());
    else if (event->button() == Qt::LeftButton && event->modifiers() == Qt::ControlModifier)
        m_display->setThresholdAt(header().data(), drawRect(), mouse.y(), ampFactor());
    else if (event->button() == Qt::RightButton && event->modifiers() == Qt::NoModifier)
        m_display->showMenu(QPoint(roundedToPixel(event->screenPos().x()), roundedToPixel(event->screenPos().y())));
}

void DkSingleWaveAssistantWidget::mouseMoveEvent(QMouseEvent *event)
{
    setMousePos(roundedToPixel(event->localPos().x()), roundedToPixel(event->localPos().y()));
    update();
}

void DkSingleWaveAssistantWidget::keyPressEvent(QKeyEvent *)
{
    qDebug("按键事件触发!");
}

void DkSingleWaveAssistantWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (isEmpty())
        return;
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
    if (m_display->isCurve())
        drawTimeAxis(painter);
}

void DkSingleWaveAssistantWidget::drawTimeAxis(QPainter *painter)
{
    const QRectF plot = drawRect();
    const double right = plot.right() + margins().right();
    const double axis = plot.bottom() + 2.0;
    const int bottomMargin = margins().bottom();
    painter->setPen(m_display->thresholdColor());
    painter->drawLine(QPointF(plot.left(), centreLine()), QPointF(right, centreLine()));
    painter->setPen(Qt::black);
    painter->drawLine(QPointF(plot.left(), axis), QPointF(right, axis));

    float t0 = 0.0f;
    float t1 = 0.0f;
    timeRange(&t0, &t1);
    const double span = double(t1) - double(t0);
    for (const TimeTick &tick : timeRulerTicks(t0, t1)) {
        const double x = (double(tick.time) - t0) * plot.width() / span + plot.left();
        painter->drawLine(QPointF(x, axis + (tick.major ? 10.0 : 5.0)), QPointF(x, axis));
        if (!tick.major)
            continue;
        const QString label = QString::asprintf("%d", int(tick.time));
        const int left = timeLabelLeft(x, painter->fontMetrics().horizontalAdvance(label), plot.right());
        painter->drawText(QRect(left, truncatedToInt(axis + 10.0), 40, bottomMargin - 10), Qt::AlignCenter, label);
    }
    painter->drawText(QRect(0, truncatedToInt(axis), truncatedToInt(plot.left()), bottomMargin),
                      Qt::AlignRight | Qt::AlignTop, QString::asprintf("%.0f", double(t0)));
}

QVector<DkSingleWaveAssistantWidget::ReadoutEntry> DkSingleWaveAssistantWidget::readout(int width) const
{
    const WaveAnalyzeInfo *record = focusedRecord();
    if (!record)
        return {};
    if (m_display->isCurve())
        return curveReadout(*record, width);
    if (m_display->isSpectrum())
        return spectrumReadout(*record, width);
    return {};
}

void DkSingleWaveAssistantWidget::drawInfoBar(QPainter *painter)
{
    const QRectF plot = drawRect();
    int left = truncatedToInt(plot.left());
    int width = truncatedToInt(plot.width());
    if (m_bHStretch) {
        const QMargins margin = margins();
        left += m_iHScrollValue;
        width = (parentWidget() ? parentWidget()->width() : this->width()) - margin.left() - margin.right();
    }
    painter->save();
    QFont font = painter->font();
    font.setPixelSize(15);
    font.setWeight(50);
    painter->setFont(font);
    for (const ReadoutEntry &entry : readout(width)) {
        painter->drawText(QRect(left, 0, entry.width, BandHeight), Qt::AlignCenter, entry.text);
        left += entry.width;
    }
    painter->restore();
}

QVector<DkSingleWaveAssistantWidget::ReadoutEntry> DkSingleWaveAssistantWidget::curveReadout(
    const WaveAnalyzeInfo &record, int width) const
{
    const QRectF plot = drawRect();
    const int c = channel();
    const double mouseX = mousePos().x();
    float t0 = 0.0f;
    float t1 = 0.0f;
    timeRange(&t0, &t1);
    const double time = plot.width() > 0.0 ? t0 + (mouseX - plot.left()) * (double(t1) - t0) / plot.width() : t0;
    const int count = record.usableSampleCount();
    const int sample = qBound(0, sampleUnderX(mouseX, plot.left(), plot.width(), getWaveSampleCount()),
                              qMax(0, count - 1));
    const double distance = record.holeDistance[c] - record.holeDistanceAmend[c];
    const float amplitude = count > 0 ? calcAmpDb(record.wave[c][sample]) : 0.0f;
    const int segment = width / 5;
    return {{entryText("%1%2 m", tr("H:"), QString::number(record.depth / 1000.0, 'f', 2)), segment},
            {entryText("%1%2 km/s", tr("V:"), QString::number(time > 0.0 ? distance / time : 0.0, 'f', 3)),
             3 * segment / 2},
            {entryText("%1%2 dB", tr("A:"), QString::number(amplitude, 'f', 1)), segment},
            {entryText("%1%2 μs", tr("T:"), QString::number(time, 'f', 1)), segment},
            {entryText("%1%2 x", tr("G:"), QString::number(gainFromCode(record.sectionExtra3[c]))), segment / 2}};
}

QVector<DkSingleWaveAssistantWidget::ReadoutEntry> DkSingleWaveAssistantWidget::spectrumReadout(
    const WaveAnalyzeInfo &record, int width) const
{
    const QRectF plot = drawRect();
    const int c = channel();
    const int bins = qMax(0, record.usableSampleCount() / 2 - 1);
    const int bin = qBound(0, sampleUnderX(mousePos().x(), plot.left(), plot.width(), getWaveSampleCount() / 2), bins);
    const bool spaced = record.sampleInterval > 0.0f && record.sampleCount > 1;
    const double frequency = spaced ? bin * (1000.0 / record.sampleInterval) / (record.sampleCount - 1) : 0.0;
    const int segment = width / 3;
    return {{entryText("%1%2 kHz", tr("Fmax:"), QString::number(record.sectionResult[c][4] / 1000.0, 'f', 1)),
             segment},
            {entryText("%1%2 kHz", tr("F:"), QString::number(frequency, 'f', 1)), segment}};
}

void DkSingleWaveAssistantWidget::drawData(QPainter *painter)
{
    const WaveAnalyzeInfo *record = focusedRecord();
    if (!record || record->usableSampleCount() == 0)
        return;
    painter->save();
    if (m_display->isCurve())
        drawCurve(painter, *record);
    else if (m_display->isSpectrum())
        drawSpectrum(painter, *record);
    painter->restore();
}

void DkSingleWaveAssistantWidget::drawCurve(QPainter *painter, const WaveAnalyzeInfo &record)
{
    const QRectF plot = drawRect();
    const int c = channel();
    const int count = record.usableSampleCount();
    const float dx = float(plot.width()) / float(count);
    const double scale = plot.height() * ampFactor() / (2.0 * WaveFullScale);
    const double mid = centreLine();
    QPolygonF curve(count);
    for (int j = 0; j < count; ++j)
        curve[j] = QPointF(plot.left() + j * dx, qBound(plot.top(), mid - record.wave[c][j] * scale, plot.bottom()));

    m_display->drawThresholdLines(painter, plot, header().data(), ampFactor());
    painter->setPen(QPen(Qt::black, 1));
    painter->drawPolyline(curve);
    m_display->drawPickLines(painter, plot, count, record.timePos[c], record.ampPos[c]);
}

void DkSingleWaveAssistantWidget::drawSpectrum(QPainter *painter, const WaveAnalyzeInfo &record)
{
    const QRectF plot = drawRect();
    const int c = channel();
    const int count = record.usableSampleCount();
    const float dx = float(plot.width()) / float(count);
    const double mid = centreLine();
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
    const int index = focusedListIndex();
    return index < 0 || channel() < 0 || channel() >= MAX_SECTIONS ? nullptr : waveDataAt(index).data();
}

double DkSingleWaveAssistantWidget::ampFactor() const
{
    return amplitudeFactor(waveAmpScale());
}

double DkSingleWaveAssistantWidget::centreLine() const
{
    const QRectF plot = drawRect();
    return plot.top() + plot.height() / 2.0;
}

void DkSingleWaveAssistantWidget::pickAt(int x, int y)
{
    const WaveAnalyzeInfo *record = focusedRecord();
    if (m_display->isSpectrum() || !record || record->usableSampleCount() == 0)
        return;
    const QRectF plot = drawRect();
    // Presses in the margins pick the nearest sample of the wave.
    const int sample = qBound(0, sampleUnderX(x, plot.left(), plot.width(), getWaveSampleCount()),
                              record->usableSampleCount() - 1);
    if (y <= centreLine())
        emit customFirstPoint(channel(), sample, NO_VALUE);
    else
        emit customFirstPoint(channel(), NO_VALUE, sample);
}
