#include "hvrwordoperation.h"

#include "datatablepaging.h"
#include "pageimagefile.h"
#include "pageimageoutput.h"
#include "pagesavequeue.h"
#include "printpageplan.h"
#include "probesketch.h"
#include "reportpagerenderer.h"
#include "sectionsketch.h"

#include <QDir>
#include <QPainter>
#include <QThread>
#include <QTemporaryDir>
#include <QtDebug>

#include <algorithm>

namespace {

constexpr int AstmStandard = 17; // its reports carry no data tables
constexpr int NoSection = 6;     // the section picture marks no section
// The head picture of the Word pages is laid out as a picture of this size
// at 96 dpi and drawn at the density of the page images (300 dpi); Word
// fits it into the head's picture cell.
const QSize SectionPictureSize(130, 80);
const QSize ProbePictureSize(200, 100);
constexpr double PictureDensity = 300.0 / 96.0;
constexpr int PicturePenWidth = 1;
constexpr int PictureFontPixelSize = 10;

// The output of an engine with no other set: the engine's page composers,
// the widget-free sketches for the head picture, and QImage.
class ComposerOutput : public PageImageOutput
{
public:
    ComposerOutput(HvrWordOperation &engine, bool singleHole)
        : m_engine(engine)
        , m_singleHole(singleHole)
    {
    }

    void paintPage(QPainter *painter, const PageImagePlan::Step &page) override
    {
        if (m_singleHole)
            paintSingleHolePage(painter, page);
        else if (page.section < 0)
            paintAllSectionsPage(painter, page);
        else
            paintSectionPage(painter, page);
    }

    QImage sectionPicture() override { return m_engine.sectionShapePicture(m_singleHole); }

    // Writing a page touches nothing but the page and its file.
    bool savePage(const QImage &image, const QString &path) override { return PageImageFile::write(image, path); }
    int concurrentSaves() const override { return QThread::idealThreadCount(); }

private:
    void paintSingleHolePage(QPainter *painter, const PageImagePlan::Step &page)
    {
        switch (page.page) {
        case PageImagePlan::PageKind::Curves:
            m_engine.drawDkCurvePage(painter);
            break;
        case PageImagePlan::PageKind::WaveList:
            m_engine.drawDkWaveListPage(painter);
            break;
        case PageImagePlan::PageKind::DataTable:
            m_engine.drawDkDataTablePage(painter, page.rowsPerPage, page.index, page.count);
            break;
        case PageImagePlan::PageKind::GrayImage:
            break;
        }
    }

    void paintAllSectionsPage(QPainter *painter, const PageImagePlan::Step &page)
    {
        switch (page.page) {
        case PageImagePlan::PageKind::Curves:
            m_engine.drawCurvePage(painter);
            break;
        case PageImagePlan::PageKind::WaveList:
            m_engine.drawWaveListPage(painter);
            break;
        case PageImagePlan::PageKind::DataTable:
            m_engine.drawDataTablePage(painter, page.rowsPerPage, page.index, page.count, page.secondSet);
            break;
        case PageImagePlan::PageKind::GrayImage:
            m_engine.drawGrayImagePage(painter);
            break;
        }
    }

    void paintSectionPage(QPainter *painter, const PageImagePlan::Step &page)
    {
        switch (page.page) {
        case PageImagePlan::PageKind::Curves:
            m_engine.drawSectionCurvePage(painter, page.section);
            break;
        case PageImagePlan::PageKind::WaveList:
            m_engine.drawSectionWaveListPage(painter, page.section);
            break;
        case PageImagePlan::PageKind::DataTable:
            m_engine.drawSectionDataTablePage(painter, page.section, page.rowsPerPage, page.index, page.count,
                                              false);
            break;
        case PageImagePlan::PageKind::GrayImage:
            m_engine.drawSectionGrayImagePage(painter, page.section);
            break;
        }
    }

    HvrWordOperation &m_engine;
    bool m_singleHole;
};

} // namespace

void HvrWordOperation::createHvrImageDoWorker()
{
    m_imageOnly = true;
    if (m_flags.singleHole)
        exportDkPngPages();
    else
        exportPngPages();
}

void HvrWordOperation::createHvrNewWordDoWorker()
{
    m_imageOnly = false;
    // The page images are only the pictures of the Word pages: they go to a
    // folder of the job's own, removed with everything in it when it ends.
    QTemporaryDir pageFolder;
    if (!pageFolder.isValid()) {
        qDebug("无法创建临时文件夹 ... %s", qPrintable(pageFolder.errorString()));
        close(false);
        emit progressPrompt(0);
        return;
    }
    m_pageImageDir = pageFolder.path();
    writeWordReport();
    m_pageImageDir.clear();
    clearPageImages();
}

void HvrWordOperation::writeWordReport()
{
    const bool singleHole = m_flags.singleHole;
    const ExportResult pages = singleHole ? exportDkPngPages() : exportPngPages();
    // Without a page kind the report is the single-pile report alone; any
    // other failure of the pages (reported already) leaves no document.
    if (pages != ExportResult::Exported && pages != ExportResult::NothingSelected) {
        close(false);
        return;
    }
    if (!createNewWord(false)) {
        close(false);
        emit progressPrompt(0);
        return;
    }
    setupWordPage();
    if (!singleHole && m_flags.language != QLatin1String("en_US"))
        insertPileReport();
    insertWordReportPages();
    shrinkClosingParagraph();
    setSaveProgress([this](double done) { reportProgressBetween(SavingProgress, SavedProgress, done); });
    const bool saved = close(true);
    setSaveProgress({});
    if (!saved) {
        emit progressPrompt(0);
        return;
    }
    emit progressPrompt(100);
    emit progressPrompt(1);
}

// The document ends with the paragraph after the last page's table; on a
// full page a line of its own would go onto a blank page.
void HvrWordOperation::shrinkClosingParagraph()
{
    moveToEnd();
    setFontSize(1);
    setParagraphExactLineHeight(1);
}

void HvrWordOperation::insertWordReportPages()
{
    const FileHeader &header = reportHeader();
    const bool curves = header.printCurve() != 0;
    const bool waveLists = header.printWaveList() != 0;
    const bool dataTables = header.printDataTable() && header.checkStandard() != AstmStandard;
    const bool grayImages = header.printGrayGraph() != 0;
    const bool threeD = PrintPagePlan::hasThreeDPage(header, m_flags);
    m_pagesInserted = 0;
    m_lastProgress = 0;
    m_pagesToInsert = (curves ? curvePngList().size() : 0) + (waveLists ? waveListPngList().size() : 0)
                      + (dataTables ? dataTablePngList().size() : 0) + (grayImages ? grayPngList().size() : 0)
                      + (threeD ? 1 : 0);
    reportProgressBetween(AssemblyProgress, SavingProgress, 0.0);
    if (curves)
        insertCurvePages();
    if (waveLists)
        insertWaveListPages();
    if (dataTables)
        insertDataTablePages();
    if (grayImages)
        insertGrayImagePages();
    if (threeD)
        insert3DPage();
    reportProgressBetween(AssemblyProgress, SavingProgress, 1.0);
}

void HvrWordOperation::reportProgressBetween(int from, int to, double done)
{
    const int progress = from + int((to - from) * std::clamp(done, 0.0, 1.0));
    if (progress == m_lastProgress)
        return;
    m_lastProgress = progress;
    emit progressPrompt(progress);
}

HvrWordOperation::ExportResult HvrWordOperation::exportPngPages()
{
    return exportPageImages(false);
}

HvrWordOperation::ExportResult HvrWordOperation::exportDkPngPages()
{
    return exportPageImages(true);
}

QString HvrWordOperation::pageWord(PageImagePlan::PageKind kind)
{
    switch (kind) {
    case PageImagePlan::PageKind::Curves:
        return tr("曲线图");
    case PageImagePlan::PageKind::WaveList:
        return tr("波列图");
    case PageImagePlan::PageKind::DataTable:
        return tr("数据表");
    case PageImagePlan::PageKind::GrayImage:
        break;
    }
    return tr("影像图");
}

QString HvrWordOperation::pageImagePath(const QString &word, int number) const
{
    const QString &folder = m_pageImageDir.isEmpty() ? m_outputDir : m_pageImageDir;
    return folder + '/' + m_baseName + '-' + word + '-' + QString::number(number) + ".png";
}

QImage HvrWordOperation::sectionShapePicture(bool singleHole) const
{
    if (!m_header)
        return QImage();
    const SectionSketch sketch = headerSectionSketch(NoSection, PicturePenWidth, PictureFontPixelSize);
    if (!singleHole && !sketch.isReady())
        return QImage();
    const QRect layout(QPoint(), singleHole ? ProbePictureSize : SectionPictureSize);
    QImage picture(layout.size() * PictureDensity, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.scale(PictureDensity, PictureDensity);
    if (singleHole)
        headerProbeSketch(PicturePenWidth, PictureFontPixelSize).draw(&painter, QRectF(layout));
    else
        sketch.draw(painter, layout);
    return picture;
}

// The lists are emptied before anything is checked, so a refused export never
// leaves the pages of an earlier one for a Word report to pick up.
HvrWordOperation::ExportResult HvrWordOperation::exportPageImages(bool singleHole)
{
    m_pngPageNo = 1;
    clearPageImages();
    PageImagePlan::Request request = pageImageRequest(singleHole);
    const ExportResult refusal = checkPageImageRequest(request);
    if (refusal != ExportResult::Exported) {
        emit progressPrompt(0);
        return refusal;
    }

    // One image and one painter for the whole export.
    ReportPageRenderer renderer(*this);
    if (request.dataTables) {
        request.rowsPerPage = DataTablePaging::rowsPerPage(m_contentRect.height(),
                                                           DataTablePaging::rowHeight(m_bodyFont, m_pxPerMm));
        qDebug("每页显示的数据行数为 ... %d, %d, %d", request.sectionCount, request.pointCount,
               request.rowsPerPage);
    }

    ComposerOutput composers(*this, singleHole);
    PageImageOutput *output = m_pageImageOutput ? m_pageImageOutput : &composers;
    if (!runPageImagePlan(PageImagePlan(request), renderer, output)) {
        qDebug() << "生成图片失败!";
        emit progressPrompt(0);
        return ExportResult::SaveFailed;
    }
    qDebug() << "生成图片成功!";
    return ExportResult::Exported;
}

PageImagePlan::Request HvrWordOperation::pageImageRequest(bool singleHole) const
{
    PageImagePlan::Request request;
    request.singleHole = singleHole;
    request.split = m_flags.splitSection;
    request.wordJob = !m_imageOnly;
    request.pointCount = m_pointList.size();
    if (m_header) {
        request.sectionCount = m_header->sectionCount();
        request.curves = m_header->printCurve() != 0;
        request.waveLists = m_header->printWaveList() != 0;
        request.dataTables = m_header->printDataTable() != 0;
        request.grayImages = m_header->printGrayGraph() != 0;
    }
    return request;
}

HvrWordOperation::ExportResult HvrWordOperation::checkPageImageRequest(const PageImagePlan::Request &request) const
{
    if (!m_header || m_pointList.isEmpty() || m_baseName.isEmpty() || m_outputDir.isEmpty()
        || !QDir(m_outputDir).exists())
        return ExportResult::Refused;
    if (!PageImagePlan::hasPageKind(request))
        return ExportResult::NothingSelected;
    return ExportResult::Exported;
}

// Pages are drawn in plan order on the one engine and written while the next
// ones are drawn; every other step waits for the pages before it, so progress
// and the page lists advance page by page, in order. A page that is not
// written ends the export: no page after it is drawn, and those written
// after it are removed again.
bool HvrWordOperation::runPageImagePlan(const PageImagePlan &plan, ReportPageRenderer &renderer,
                                        PageImageOutput *output)
{
    PageSaveQueue saves(output);
    std::deque<WaitingStep> waiting;
    for (const PageImagePlan::Step &step : plan.steps()) {
        WaitingStep entry{&step, QString()};
        if (step.kind == PageImagePlan::Step::Page) {
            renderer.paintImage(
                [output, &step](HvrWordOperation &, QPainter *painter) { output->paintPage(painter, step); });
            entry.path = pageImagePath(pageWord(step.page), m_pngPageNo++);
            saves.add(&renderer, entry.path);
        }
        waiting.push_back(entry);
        if (!takeWrittenSteps(&waiting, &saves, output, false)) {
            saves.discardAll();
            return false;
        }
    }
    if (!takeWrittenSteps(&waiting, &saves, output, true)) {
        saves.discardAll();
        return false;
    }
    return true;
}

// Carries out the waiting steps up to the first page still being written;
// waits for that page while every writer is busy, or for every page with
// drain. False when a page was not written.
bool HvrWordOperation::takeWrittenSteps(std::deque<WaitingStep> *waiting, PageSaveQueue *saves,
                                        PageImageOutput *output, bool drain)
{
    for (; !waiting->empty(); waiting->pop_front()) {
        const WaitingStep &next = waiting->front();
        switch (next.step->kind) {
        case PageImagePlan::Step::Progress:
            emit progressPrompt(next.step->progress);
            break;
        case PageImagePlan::Step::Page:
            if (!drain && !saves->isFull() && !saves->isOldestDone())
                return true;
            if (!saves->takeOldest())
                return false;
            addPageImage(pageImageKindOf(next.step->page), next.path);
            break;
        case PageImagePlan::Step::SectionPicture:
            saveSectionPicture(output);
            break;
        }
    }
    return true;
}

// The picture takes the number the next page would have; a picture that is
// missing or not saved only leaves the head tables without it.
void HvrWordOperation::saveSectionPicture(PageImageOutput *output)
{
    const QImage picture = output->sectionPicture();
    const QString path = pageImagePath(tr("剖面形状"), m_pngPageNo);
    if (!picture.isNull() && output->savePage(picture, path))
        addPageImage(PageImageKind::SectionShape, path);
}

HvrWordOperation::PageImageKind HvrWordOperation::pageImageKindOf(PageImagePlan::PageKind kind)
{
    switch (kind) {
    case PageImagePlan::PageKind::Curves:
        return PageImageKind::Curve;
    case PageImagePlan::PageKind::WaveList:
        return PageImageKind::WaveList;
    case PageImagePlan::PageKind::DataTable:
        return PageImageKind::DataTable;
    case PageImagePlan::PageKind::GrayImage:
        break;
    }
    return PageImageKind::Gray;
}
