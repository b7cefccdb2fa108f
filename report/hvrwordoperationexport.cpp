#include "hvrwordoperation.h"

#include "datatablepaging.h"
#include "jobfolder.h"
#include "pageimagefile.h"
#include "pageimageoutput.h"
#include "pagesavequeue.h"
#include "probesketch.h"
#include "reportpagelist.h"
#include "reportpagepainter.h"
#include "reportpagerenderer.h"
#include "sectionsketch.h"
#include "stagedfileset.h"

#include <QDir>
#include <QMutex>
#include <QPainter>
#include <QtMath>
#include <QThread>
#include <QtDebug>

#include <algorithm>

namespace {

constexpr int AstmStandard = 17; // its reports carry no data tables
constexpr int NoSection = 6;     // the section picture marks no section
// The head picture of the Word pages is drawn at the size of its cell, at
// 300 dpi, with texts of 7.5 pt and none under 6 pt.
constexpr double PicturePixelsPerPoint = 300.0 / 72.0;
constexpr double PicturePenPoints = 0.75;
constexpr double PictureFontPoints = 7.5;
constexpr double PictureMinFontPoints = 6.0;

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

    void paintPage(QPainter *painter, const ReportPage &page) override
    {
        ReportPagePainter::paint(m_engine, painter, page, m_singleHole);
    }

    QImage sectionPicture() override { return m_engine.sectionShapePicture(m_singleHole); }

    // Writing a page touches nothing but the page, its staged file and the
    // first failure's text.
    bool savePage(const QImage &image, const QString &path) override
    {
        QString error;
        if (PageImageFile::write(image, path, &m_pages, &error))
            return true;
        noteError(error);
        return false;
    }
    bool putPagesInPlace() override
    {
        QString error;
        if (m_pages.commit(&error))
            return true;
        noteError(error);
        return false;
    }
    QString saveError() const override
    {
        QMutexLocker lock(&m_errorMutex);
        return m_saveError;
    }
    int concurrentSaves() const override { return QThread::idealThreadCount(); }

private:
    void noteError(const QString &error)
    {
        QMutexLocker lock(&m_errorMutex);
        if (m_saveError.isEmpty())
            m_saveError = error;
    }

    HvrWordOperation &m_engine;
    bool m_singleHole;
    StagedFileSet m_pages;
    mutable QMutex m_errorMutex;
    QString m_saveError;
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
    // folder of the job's own, removed with everything in it when it ends
    // (or at the next start of the program when the job never ended).
    const JobFolder pageFolder;
    if (!pageFolder.isValid()) {
        qDebug("无法创建临时文件夹 ... %s", qPrintable(pageFolder.errorString()));
        close(false);
        setErrorString(pageFolder.errorString());
        emit progressPrompt(0);
        return;
    }
    m_pageImageDir = pageFolder.path();
    writeWordReport();
    m_pageImageDir.clear();
    m_pageImages.clear();
}

bool HvrWordOperation::hasPileReportPage(const ReportFlags &flags)
{
    return !flags.singleHole && flags.language != QLatin1String("en_US");
}

void HvrWordOperation::writeWordReport()
{
    const bool singleHole = m_flags.singleHole;
    const ExportResult pages = singleHole ? exportDkPngPages() : exportPngPages();
    // Without a page kind the report is the single-pile report alone, where
    // it has one; a failure of the pages (reported already) leaves no
    // document.
    if (pages != ExportResult::Exported && pages != ExportResult::NothingSelected) {
        close(false);
        return;
    }
    if (ReportPageList::hasThreeDPage(reportHeader(), m_flags))
        save3DPageImage();
    if (!createNewWord(false)) {
        close(false);
        emit progressPrompt(0);
        return;
    }
    setupWordPage();
    insertWordReportPages();
    // A document without a page is not a report: no page kind and no
    // single-pile report, or the data tables alone of the ASTM standard,
    // which have no Word page.
    if (m_wordPageCount == 1) {
        qDebug("Word报告没有页面，不输出文件");
        close(false);
        emit progressPrompt(0);
        return;
    }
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

// The data tables of the ASTM standard have no Word page.
void HvrWordOperation::insertWordReportPages()
{
    const bool astm = reportHeader().checkStandard() == AstmStandard;
    const auto inserted = [astm](ReportPage::Kind kind) {
        return kind != ReportPage::PileReport && !(kind == ReportPage::DataTable && astm);
    };
    m_pagesInserted = 0;
    m_lastProgress = 0;
    m_pagesToInsert = 0;
    for (const ReportPage::Kind kind : ReportPageList::kinds())
        m_pagesToInsert += inserted(kind) ? m_pageImages.of(kind).size() : 0;
    reportProgressBetween(AssemblyProgress, SavingProgress, 0.0);
    for (const ReportPage::Kind kind : ReportPageList::kinds()) {
        if (kind == ReportPage::PileReport && hasPileReportPage(m_flags))
            insertPileReport();
        else if (inserted(kind))
            insertImagePages(kind);
    }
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

QString HvrWordOperation::pageImagePath(const QString &word, int number) const
{
    const QString &folder = m_pageImageDir.isEmpty() ? m_outputDir : m_pageImageDir;
    return folder + '/' + m_baseName + '-' + word + '-' + QString::number(number) + ".png";
}

QString HvrWordOperation::pageImagePath(ReportPage::Kind kind, int number) const
{
    return pageImagePath(ReportPageList::word(kind, false), number);
}

QStringList HvrWordOperation::pageImageFiles() const
{
    QStringList files;
    if (checkPageImageRequest() != ExportResult::Exported)
        return files;
    const PageImagePlan plan(pageImageRequest(m_flags.singleHole, false));
    for (const PageImagePlan::Step &step : plan.steps()) {
        if (step.kind == PageImagePlan::Step::Page)
            files << pageImagePath(step.page.kind, files.size() + 1);
    }
    return files;
}

QImage HvrWordOperation::sectionShapePicture(bool singleHole) const
{
    if (!m_header)
        return QImage();
    const int pen = qRound(PicturePenPoints * PicturePixelsPerPoint);
    const int font = qRound(PictureFontPoints * PicturePixelsPerPoint);
    const SectionSketch sketch = headerSectionSketch(NoSection, pen, font);
    if (!singleHole && !sketch.isReady())
        return QImage();
    QImage picture((wordHeadPictureSize() * PicturePixelsPerPoint).toSize(), QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    picture.fill(Qt::white);
    QPainter painter(&picture);
    if (singleHole)
        headerProbeSketch(pen, font, qCeil(PictureMinFontPoints * PicturePixelsPerPoint))
            .draw(&painter, QRectF(picture.rect()));
    else
        sketch.draw(painter, picture.rect());
    return picture;
}

// The lists are emptied before anything is checked, so a refused export never
// leaves the pages of an earlier one for a Word report to pick up.
HvrWordOperation::ExportResult HvrWordOperation::exportPageImages(bool singleHole)
{
    m_pngPageNo = 1;
    m_pageImages.clear();
    setErrorString(QString());
    ComposerOutput composers(*this, singleHole);
    PageImageOutput *output = m_pageImageOutput ? m_pageImageOutput : &composers;
    const ExportResult refusal = checkPageImageRequest();
    if (refusal != ExportResult::Exported) {
        // A Word report without page images may still have a page: the
        // single-pile report, which shows the section picture.
        if (!m_imageOnly && refusal == ExportResult::NothingSelected)
            saveSectionPicture(output);
        else
            emit progressPrompt(0);
        return refusal;
    }

    // One image and one painter for the whole export.
    ReportPageRenderer renderer(*this);
    if (!runPageImagePlan(PageImagePlan(pageImageRequest(singleHole, !m_imageOnly)), renderer, output)) {
        qDebug() << "生成图片失败!";
        setErrorString(output->saveError());
        emit progressPrompt(0);
        return ExportResult::SaveFailed;
    }
    qDebug() << "生成图片成功!";
    return ExportResult::Exported;
}

PageImagePlan::Request HvrWordOperation::pageImageRequest(bool singleHole, bool wordJob) const
{
    ReportFlags flags = m_flags;
    flags.singleHole = singleHole;
    PageImagePlan::Request request;
    request.pages = ReportPageList::chosen(reportHeader(), flags);
    request.wordJob = wordJob;
    request.pointCount = m_pointList.size();
    if (request.pages.has(ReportPage::DataTable)) {
        request.rowsPerPage = dataTableRowsPerPage();
        qDebug("每页显示的数据行数为 ... %d, %d, %d", request.pages.sectionCount, request.pointCount,
               request.rowsPerPage);
    }
    return request;
}

HvrWordOperation::ExportResult HvrWordOperation::checkPageImageRequest() const
{
    if (!m_header || m_pointList.isEmpty() || m_baseName.isEmpty() || m_outputDir.isEmpty()
        || !QDir(m_outputDir).exists())
        return ExportResult::Refused;
    if (!ReportPageList::hasChosenPageKind(*m_header, m_flags))
        return ExportResult::NothingSelected;
    return ExportResult::Exported;
}

// Pages are drawn in plan order on the one engine and written while the next
// ones are drawn; every other step waits for the pages before it, so progress
// and the page lists advance page by page, in order. The pages replace the
// files of their names only once every one is written. A page that is not
// written ends the export: no page after it is drawn, and none of its pages
// is put in place. A part of a report is no report: it would pass for a
// whole one, mixed with the pages of an earlier export, and on a full disk
// it takes the room the user needs to try again.
bool HvrWordOperation::runPageImagePlan(const PageImagePlan &plan, ReportPageRenderer &renderer,
                                        PageImageOutput *output)
{
    PageSaveQueue saves(output);
    const auto fail = [this] {
        m_pageImages.clear();
        return false;
    };
    std::deque<WaitingStep> waiting;
    for (const PageImagePlan::Step &step : plan.steps()) {
        WaitingStep entry{&step, QString()};
        if (step.kind == PageImagePlan::Step::Page) {
            renderer.paintImage(
                [output, &step](HvrWordOperation &, QPainter *painter) { output->paintPage(painter, step.page); });
            entry.path = pageImagePath(step.page.kind, m_pngPageNo++);
            saves.add(&renderer, entry.path);
        }
        waiting.push_back(entry);
        if (!takeWrittenSteps(&waiting, &saves, output, false))
            return fail();
    }
    return takeWrittenSteps(&waiting, &saves, output, true) || fail();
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
            m_pageImages.add(next.step->page.kind, next.path);
            break;
        case PageImagePlan::Step::PutInPlace:
            if (!output->putPagesInPlace())
                return false;
            break;
        case PageImagePlan::Step::SectionPicture:
            saveSectionPicture(output);
            break;
        }
    }
    return true;
}

// The 3D page is painted as print shows it, the 3D view's picture fitted
// into the page frame, into a page image like the others, so that it fills
// the head table's picture cell as they do. A page not written is left out.
void HvrWordOperation::save3DPageImage()
{
    const ReportPage threeD{ReportPage::ThreeD};
    const QString path = pageImagePath(threeD.kind, m_pngPageNo++);
    ReportPageRenderer renderer(*this);
    const QImage &page = renderer.paintImage(ReportPagePainter::of(threeD, false));
    if (PageImageFile::write(page, path))
        m_pageImages.add(threeD.kind, path);
    else
        qDebug("三维图页面无法保存 ... %s", qPrintable(path));
}

// The picture takes the number the next page would have; a picture that is
// missing or not saved only leaves the head tables without it.
void HvrWordOperation::saveSectionPicture(PageImageOutput *output)
{
    const QImage picture = output->sectionPicture();
    const QString path = pageImagePath(tr("剖面形状"), m_pngPageNo);
    if (!picture.isNull() && output->savePage(picture, path) && output->putPagesInPlace())
        m_pageImages.setHeadPicture(path);
}
