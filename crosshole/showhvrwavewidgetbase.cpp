#include "showhvrwavewidgetbase.h"

#include "focusindex.h"
#include "pointlists.h"
#include "viewstate.h"
#include "waveplotscale.h"

#include <QMouseEvent>
#include <QPainter>

ShowHvrWaveWidgetBase::ShowHvrWaveWidgetBase(QWidget *parent)
    : QWidget(parent)
{
}

void ShowHvrWaveWidgetBase::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    m_waveDataList = waveDataList;
    viewInputChanged(ViewInput::Records);
}

void ShowHvrWaveWidgetBase::prependWaveData(const WaveAnalyzeInfoPtr &point)
{
    m_waveDataList.prepend(point);
    viewInputChanged(ViewInput::Records);
}

void ShowHvrWaveWidgetBase::clearWaveData()
{
    m_waveDataList.clear();
    viewInputChanged(ViewInput::Records);
}

const WaveAnalyzeInfoPtr &ShowHvrWaveWidgetBase::waveDataAt(int index) const
{
    return sharedAt(m_waveDataList, index);
}

void ShowHvrWaveWidgetBase::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pFileHeader = fileHeader;
    viewInputChanged(ViewInput::Header);
}

void ShowHvrWaveWidgetBase::setMargins(int left, int top, int right, int bottom)
{
    m_iLeftMargin = left;
    m_iTopMargin = top;
    m_iRightMargin = right;
    m_iBottomMargin = bottom;
}

QMargins ShowHvrWaveWidgetBase::margins() const
{
    return QMargins(m_iLeftMargin, m_iTopMargin, m_iRightMargin, m_iBottomMargin);
}

void ShowHvrWaveWidgetBase::setDepthRange(float first, float last)
{
    m_fFirstDepth = first;
    m_fLastDepth = last;
}

void ShowHvrWaveWidgetBase::depthRange(float *first, float *last) const
{
    *first = m_fFirstDepth;
    *last = m_fLastDepth;
}

void ShowHvrWaveWidgetBase::setTimeRange(float t0, float t1)
{
    m_fStartTime = t0;
    m_fEndTime = t1;
}

void ShowHvrWaveWidgetBase::timeRange(float *t0, float *t1) const
{
    *t0 = m_fStartTime;
    *t1 = m_fEndTime;
}

void ShowHvrWaveWidgetBase::setWaveSpaceScale(float level)
{
    if (level == m_fWaveSpaceScale)
        return;
    m_fWaveSpaceScale = level;
    viewInputChanged(ViewInput::Levels);
    update();
}

void ShowHvrWaveWidgetBase::setWaveAmpScale(float level)
{
    if (level == m_fWaveAmpScale)
        return;
    m_fWaveAmpScale = level;
    viewInputChanged(ViewInput::Levels);
    update();
}

int ShowHvrWaveWidgetBase::pointSpacing() const
{
    return pointSpacingMm(m_pFileHeader ? m_pFileHeader->sampleStep() : 0);
}

void ShowHvrWaveWidgetBase::setMousePos(int x, int y)
{
    m_iMouseX = x;
    m_iMouseY = y;
}

void ShowHvrWaveWidgetBase::setFocusWaveIndex(qint64 dwWaveIndex)
{
    if (dwWaveIndex < 0 || m_waveDataList.isEmpty() || dwWaveIndex == m_dwFocusWaveIndex)
        return;
    const bool sectionChanged = focusSection(dwWaveIndex) != focusSection(m_dwFocusWaveIndex);
    m_dwFocusWaveIndex = dwWaveIndex;
    if (sectionChanged)
        viewInputChanged(ViewInput::Section);
    update();
}

void ShowHvrWaveWidgetBase::viewInputChanged(ViewInput)
{
}

void ShowHvrWaveWidgetBase::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_waveDataList.isEmpty())
        return;
    calcDrawArea(&painter);
    drawAxis(&painter);
    drawData(&painter);
    drawMouseCursor(&painter);
}

void ShowHvrWaveWidgetBase::resizeEvent(QResizeEvent *)
{
}

void ShowHvrWaveWidgetBase::calcDrawArea(QPainter *)
{
}

void ShowHvrWaveWidgetBase::drawAxis(QPainter *)
{
}

void ShowHvrWaveWidgetBase::drawData(QPainter *)
{
}

void ShowHvrWaveWidgetBase::drawMouseCursor(QPainter *)
{
}

RowGeometry ShowHvrWaveWidgetBase::calcRowGeometry(QPainter *painter)
{
    const QRect window = painter->window();
    setDrawRect(QRectF(m_iLeftMargin, m_iTopMargin, window.width() - m_iLeftMargin - m_iRightMargin,
                       window.height() - m_iTopMargin - m_iBottomMargin));
    if (!m_waveDataList.isEmpty())
        setDepthRange(m_waveDataList.first()->depth / 1000.0f, m_waveDataList.last()->depth / 1000.0f);
    float t0 = 0.0f;
    float t1 = 0.0f;
    sectionTimeRange(m_pFileHeader.data(), focusSection(m_dwFocusWaveIndex), getWaveSampleCount(), &t0, &t1);
    setTimeRange(t0, t1);
    return layoutRows(m_waveDataList, m_drawRect, m_fFirstDepth, m_fLastDepth, pointSpacing(), m_fWaveSpaceScale,
                      m_fWaveAmpScale);
}

void ShowHvrWaveWidgetBase::drawDepthAxis(QPainter *painter, const RowGeometry &geometry)
{
    if (m_waveDataList.isEmpty())
        return;
    painter->save();
    painter->fillRect(painter->window(), Qt::white);
    QFont font = painter->font();
    font.setPixelSize(12);
    font.setWeight(50);
    painter->setFont(font);

    const DepthTicks ticks =
        depthTicks(m_fFirstDepth, m_fLastDepth, geometry.depthStep, m_fWaveSpaceScale, m_drawRect.height());
    const double left = m_drawRect.left();
    painter->drawLine(QPointF(left, 0.0), QPointF(left, m_drawRect.top() + m_drawRect.height() + m_iBottomMargin));
    painter->setPen(Qt::black);
    const int labelWidth = int(left - 8.0);
    for (int i = 0; i <= ticks.count; ++i) {
        const double y = i * ticks.distance + m_drawRect.top();
        const bool major = i % ticks.labelEvery == 0;
        painter->drawLine(QPointF(left - (major ? 16.0 : 8.0), y), QPointF(left, y));
        if (major) {
            const QString label = QString::asprintf("%.0f", i * ticks.minorStep + m_fFirstDepth);
            painter->drawText(QRect(0, int(y), labelWidth, 20), Qt::AlignRight | Qt::AlignTop, label);
        }
    }
    painter->restore();
}

bool ShowHvrWaveWidgetBase::focusRowAtPress(QMouseEvent *event, const QVector<QRectF> &rows)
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
            const qint64 focus = withFocusPoint(focusWaveIndex(), i);
            setFocusWaveIndex(focus);
            emit focusWaveIndexChanged(focus);
            break;
        }
    }
    return true;
}
