#include "hvrwordoperation.h"

#include "grayrowimage.h"
#include "tmuformat.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int DefaultPageWidth = 2480;  // A4 at 300 dpi
constexpr int DefaultPageHeight = 3508;
constexpr int ImagePageWidth = 2008;    // 17 x 21 cm at 300 dpi
constexpr int ImagePageHeight = 2480;
constexpr float PageWidthMm = 210.0f;
constexpr float PageWidthPt = 595.33f;
constexpr int GrayImageRows = 4000;
constexpr int HeadItems = 15;
constexpr int PileStyleItem = 8;
constexpr int AstmStandard = 17;
constexpr int BytesPerPixel = 3;

int fontPixelSize(float points, float pxPerPt)
{
    return qMax(1, int(points * pxPerPt));
}

} // namespace

HvrWordOperation::HvrWordOperation(QObject *parent)
    : WordEngineNew(parent)
{
    initLayout();
    QMetaObject::connectSlotsByName(this);
}

HvrWordOperation::~HvrWordOperation() = default;

void HvrWordOperation::initLayout()
{
    m_imageOnly = true;
    m_headRows = 0;
    m_viewZoom = 5.0f;
    m_viewSpacer = 1.0f;
    m_titleFont = QFont(QStringLiteral("宋体"), 15);
    m_headFont = QFont(QStringLiteral("宋体"), 10);
    m_pageWidth = DefaultPageWidth;
    m_pageHeight = DefaultPageHeight;
    m_pxPerMm = float(DefaultPageWidth) / PageWidthMm;
    m_pxPerPt = float(DefaultPageWidth) / PageWidthPt;
    m_grayImage = QImage(MAX_WAVE_SAMPLES, GrayImageRows, QImage::Format_RGB888);
    m_pageMargins = QMarginsF();
    m_plotMargins = QMarginsF(int(10 * m_pxPerMm), int(2 * m_pxPerMm), int(5 * m_pxPerMm), int(5 * m_pxPerMm));
}

void HvrWordOperation::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_header = fileHeader;
}

void HvrWordOperation::setStrFileHeader(const FileHeaderPtr &fileHeader)
{
    m_strHeader = fileHeader;
}

void HvrWordOperation::addWaveData(const WaveAnalyzeInfoPtr &waveData)
{
    m_pointList.prepend(waveData);
}

void HvrWordOperation::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    m_pointList = waveDataList;
}

void HvrWordOperation::addStrWaveData(const WaveAnalyzeInfoPtr &waveData)
{
    m_strengthList.append(waveData);
}

void HvrWordOperation::clearWaveData()
{
    m_pointList.clear();
    m_strengthList.clear();
}

void HvrWordOperation::setOutputFile(const QString &path, bool isWord)
{
    const QFileInfo info(path);
    m_outputDir = info.absolutePath();
    m_baseName = info.baseName();
    if (isWord)
        setFileName(path);
}

void HvrWordOperation::setResolution(int dpi)
{
    m_pageWidth = int(dpi * 17 / 2.54 + 0.5);
    m_pageHeight = int(dpi * 21 / 2.54 + 0.5);
    m_pxPerMm = float(m_pageWidth) / PageWidthMm;
    m_pxPerPt = float(m_pageWidth) / PageWidthPt;
}

void HvrWordOperation::setPageSize(int width, int height)
{
    m_pageWidth = width;
    m_pageHeight = height;
}

void HvrWordOperation::setPageImageGeometry()
{
    m_pageWidth = ImagePageWidth;
    m_pageHeight = ImagePageHeight;
    m_pxPerMm = float(ImagePageWidth) / PageWidthMm;
    m_pxPerPt = float(ImagePageWidth) / PageWidthPt;
}

int HvrWordOperation::headerItemCount() const
{
    if (!m_header)
        return 0;
    int count = 0;
    for (int i = 0; i < HeadItems; ++i) {
        if (i != PileStyleItem && m_header->headerItems(i) != 0)
            ++count;
    }
    return count;
}

void HvrWordOperation::prepareFonts(const QFont &painterFont)
{
    const int titleIndex = m_header ? m_header->titleFontSize() : 0;
    const int headIndex = m_header ? m_header->headFontSize() : 0;
    const QString family = tr("宋体");

    m_titleFont = painterFont;
    m_titleFont.setFamily(family);
    m_titleFont.setWeight(QFont::Bold);
    m_titleFont.setPixelSize(fontPixelSize(titleIndex + 12, m_pxPerPt));

    m_headFont = painterFont;
    m_headFont.setFamily(family);
    m_headFont.setWeight(QFont::Normal);
    m_headFont.setPixelSize(fontPixelSize(headIndex + 8, m_pxPerPt));

    m_bodyFont = painterFont;
    m_bodyFont.setFamily(family);
    m_bodyFont.setWeight(QFont::Normal);
    m_bodyFont.setPixelSize(fontPixelSize(9, m_pxPerPt));
}

void HvrWordOperation::preparePage(QPainter *painter)
{
    const QRect window = painter->window();
    const float mm = float(window.width()) / PageWidthMm;
    prepareFonts(painter->font());

    painter->save();
    m_pageMargins = QMarginsF(5 * mm, 5 * mm, 5 * mm, 5 * mm);
    m_plotMargins = QMarginsF(10 * mm, 10 * mm, 5 * mm, 5 * mm);
    painter->setFont(m_titleFont);
    const int titleHeight = painter->fontMetrics().height();

    int band = 0;
    m_headRows = 0;
    if (m_imageOnly) {
        painter->setFont(m_headFont);
        const int textHeight = painter->fontMetrics().height();
        m_headRows = (headerItemCount() + 1) / 2;
        band = int(int(titleHeight + 5 * m_pxPerMm) + m_headRows * (textHeight + 2 * m_pxPerMm));
    }
    const qreal width = window.width() - m_pageMargins.left() - m_pageMargins.right();
    m_headRect = QRectF(m_pageMargins.left(), m_pageMargins.top(), width, band);
    m_contentRect = QRectF(m_pageMargins.left(), m_pageMargins.top() + band, width,
                           window.height() - m_pageMargins.top() - m_pageMargins.bottom() - band);
    painter->restore();
}

void HvrWordOperation::preparePrintPage(QPainter *painter)
{
    m_imageOnly = true;
    preparePage(painter);
}

void HvrWordOperation::setupWordPage()
{
    setPageOrientation(0);
    setWordViewType(3);
    if (m_header) {
        setPageMargins(1, m_header->marginLeft(), m_header->marginTop(), m_header->marginRight(),
                       m_header->marginBottom());
    }
    m_wordPageCount = 1;
}

void HvrWordOperation::drawFrame(QPainter *painter, const QRectF &area, qreal penWidth) const
{
    painter->save();
    QPen pen = painter->pen();
    pen.setColor(Qt::black);
    pen.setWidthF(penWidth);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(area);
    painter->restore();
}

void HvrWordOperation::drawFrameRect(QPainter *painter, const QRectF &area, const QMarginsF &) const
{
    drawFrame(painter, area, m_pxPerPt);
}

void HvrWordOperation::drawThinFrameRect(QPainter *painter, const QRectF &area, const QMarginsF &) const
{
    drawFrame(painter, area, 1.0);
}

void HvrWordOperation::drawCurveAxisTitles(QPainter *painter, const QRectF &area, const QMarginsF &margins) const
{
    drawFrame(painter, area, m_pxPerPt);
    if (m_header && m_header->checkStandard() == AstmStandard)
        return;

    painter->save();
    painter->setFont(m_bodyFont);
    const qreal rowHeight = painter->fontMetrics().height() + 5 * m_pxPerMm;
    const qreal left = area.x() + 2 * m_pxPerMm;
    const qreal width = margins.left() - 2 * m_pxPerMm;
    const qreal top = area.y() + area.height() - margins.bottom() - 3 * rowHeight;
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(Qt::NoBrush);
    const QString titles[] = {QString(), tr("声速\nkm/s"), tr("波幅\ndB")};
    for (int row = 0; row < 3; ++row) {
        const QRectF cell(left, top + row * rowHeight, width, rowHeight);
        painter->drawRect(cell);
        painter->drawText(cell, Qt::AlignCenter, titles[row]);
    }
    painter->restore();
}

void HvrWordOperation::fillGrayRow(int row, const qint16 *samples, int count)
{
    if (row < 0 || row >= m_grayImage.height())
        return;
    uchar *pixel = m_grayImage.scanLine(row);
    const int columns = qBound(0, count, m_grayImage.width());
    for (int k = 0; k < columns; ++k) {
        const uchar gray = GrayRowImage::grayOfSample(samples[k]);
        for (int c = 0; c < BytesPerPixel; ++c)
            *pixel++ = gray;
    }
}
