/*
 * Tests the export of report pages as PNG files and the Word job that puts such pages into a
 * document. Most tests build an Export, which ties an engine, a temporary folder, a recording
 * output and a progress list together, then call the export directly or run a job slot on a worker
 * thread. RecordingOutput and WritingOutput stand in for painting and saving; with a null output
 * the engine paints and writes its own pages. The checks cover names and numbering, progress
 * codes, refusals, failed writes, leftover files, equal bytes between runs and the reuse of page
 * images.
 */
#include "appresources.h"
#include "englishtranslation.h"
#include "filesizelimit.h"
#include "generatedreportfile.h"
#include "hvrwordoperation.h"
#include "officepackage.h"
#include "pageimageoutput.h"
#include "reportpagelist.h"
#include "reportpagefixture.h"
#include "smalldisk.h"
#include "writefailure.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// One bit per kind, so they combine with |. Picture3D has no switch in the header: headerOf
// ignores it, and wordJobWritesAPagePerImage uses it to decide whether to lay a 3D picture beside
// the data file.
enum Kinds { C = 1, W = 2, T = 4, G = 8, Picture3D = 16 };

// Records what the export paints and saves; the save numbered failAt (from
// 1) fails.
class RecordingOutput : public PageImageOutput
{
public:
    // With 0 no save fails, as the first save has number 1.
    int failAt = 0;
    bool hasPicture = true;
    bool writes = false; // a small picture in place of each page
    // Names of the saves that succeeded, in the order they were made. The number of the next save
    // is taken from its length.
    QStringList saved;
    QVector<ReportPage> painted;

    void paintPage(QPainter *, const ReportPage &page) override { painted << page; }
    QImage sectionPicture() override
    {
        // The pixels are left unset, which does no harm because savePage below ignores the image
        // it is given. A null image stands for no picture.
        return hasPicture ? QImage(130, 80, QImage::Format_RGB888) : QImage();
    }
    bool savePage(const QImage &, const QString &path) override
    {
        // A failed save is not added to saved, so the count stays put and later saves fail as well
        // until saved is cleared or failAt changed.
        if (saved.size() + 1 == failAt)
            return false;
        saved << QFileInfo(path).fileName();
        if (!writes)
            return true;
        // A small file takes the page's place, so tests that need real files for the document do
        // not have to encode full pages.
        QImage small(40, 30, QImage::Format_RGB888);
        small.fill(Qt::gray);
        return small.save(path);
    }
};

// Paints each page a grey of its own and records, as the pages are written on
// several threads at once, which image each page came in (QImage's serial
// number, the high half of its cache key) and the grey it showed; keeps
// every page when told to.
class WritingOutput : public PageImageOutput
{
public:
    // Returned by concurrentSaves, and the base of the upper bound on images in
    // pagesArePaintedIntoImagesWritten.
    static constexpr int Writers = 2;
    bool keepsPages = false;
    QSet<qint64> images;
    QMap<QString, int> greys;
    QList<QPair<QImage, int>> kept;

    void paintPage(QPainter *painter, const ReportPage &) override
    {
        // The grey level is the page's place in painting order: the first page is 0, the second 1.
        // This identifies at most 256 pages, as a colour component ends at 255.
        painter->fillRect(painter->window(), QColor(m_painted, m_painted, m_painted));
        ++m_painted;
    }
    QImage sectionPicture() override { return QImage(); }
    bool savePage(const QImage &image, const QString &path) override
    {
        // The saves come from several threads and share images, greys and kept. m_painted stays
        // outside the lock, as paintPage alone touches it.
        QMutexLocker lock(&m_mutex);
        const int grey = qGray(image.pixel(0, 0));
        // The low half of the key counts changes to the pixels. Left in, it would make an image
        // that was painted again look like a new one.
        images.insert(image.cacheKey() >> 32);
        greys.insert(path, grey);
        if (keepsPages)
            kept.append({image, grey});
        return true;
    }
    int concurrentSaves() const override { return Writers; }

private:
    QMutex m_mutex;
    int m_painted = 0;
};

// The progress of a Word job once its page images are written: from 80 on
// with every page put into the document, up to 95.
QList<int> assemblyProgress(int pages)
{
    // For 2 pages this gives 80, 87, 95: 80 + 15 * 1 / 2 is 87 in whole numbers. For 0 pages the
    // loop does not run, nothing is divided by 0, and the result is 80, 95.
    QList<int> progress{80};
    for (int page = 1; page <= pages; ++page) {
        const int value = 80 + 15 * page / pages;
        // A value is reported once. With more than 15 pages several of them share a percentage.
        if (value != progress.last())
            progress << value;
    }
    if (progress.last() != 95)
        progress << 95;
    return progress;
}

// While the document is written the progress goes on from 95 to 99, then
// the job reports 100 and success.
void verifySavingProgress(const QList<int> &progress)
{
    // How many steps come between 95 and 99 is left open; only the last three codes are fixed.
    QVERIFY2(progress.size() >= 3 && progress.mid(progress.size() - 3) == (QList<int>{99, 100, 1}),
             qPrintable(QTest::toString(progress)));
    // The loop ends at the 99 itself, so the steps must rise strictly from above 95 up to it,
    // without a repeat.
    for (int i = 0; i + 2 < progress.size(); ++i) {
        QVERIFY(progress.at(i) > 95 && progress.at(i) <= 99);
        QVERIFY(i == 0 || progress.at(i) > progress.at(i - 1));
    }
}

// Runs a job slot to its end on a thread of its own, as the report host does.
void runOnWorker(HvrWordOperation *engine, const char *slot)
{
    QThread worker;
    engine->moveToThread(&worker);
    worker.start();
    // The call returns once the slot has finished, so the caller may read results without a wait
    // loop. It would deadlock if the engine lived in the calling thread, hence the move first.
    QVERIFY(QMetaObject::invokeMethod(engine, slot, Qt::BlockingQueuedConnection));
    // Runs on the worker, since only the thread an object lives in can push it elsewhere. The
    // engine has to be home before the worker ends, as the tests go on using and finally destroy
    // it in the main thread.
    QVERIFY(QMetaObject::invokeMethod(engine, [engine] { engine->moveToThread(qApp->thread()); },
                                      Qt::BlockingQueuedConnection));
    worker.quit();
    worker.wait();
}

FileHeaderPtr headerOf(int sections, int kinds)
{
    auto header = FileHeaderPtr::create();
    header->setSectionCount(sections);
    // Each curve, wave, table and gray switch is written, on or off, so the tests do not depend on
    // what a new header prints by default.
    header->setPrintCurve(kinds & C ? 1 : 0);
    header->setPrintWaveList(kinds & W ? 1 : 0);
    header->setPrintDataTable(kinds & T ? 1 : 0);
    header->setPrintGrayGraph(kinds & G ? 1 : 0);
    return header;
}

// An engine on a file of five points (every data table fits one page) whose
// page images go to <dir>/ZK12.1-....png: the output file's name up to its
// extension.
struct Export
{
    // Declared first, so the folder exists before the engine and is removed after it.
    QTemporaryDir dir;
    HvrWordOperation engine;
    RecordingOutput output;
    QList<int> progress;

    // split asks for a page per section, and singleHole makes run() take the single-hole export.
    Export(int sections, int kinds, bool split = false, bool singleHole = false)
    {
        engine.setFileHeader(headerOf(sections, kinds));
        for (int i = 0; i < 5; ++i)
            engine.addWaveData(pointAt(1000 * (i + 1)));
        // The name has two dots on purpose: the extension is cut at the last one, so the pages are
        // named after "ZK12.1".
        engine.setOutputFile(dir.filePath(QStringLiteral("ZK12.1.png")), false);
        ReportFlags flags;
        flags.splitSection = split;
        flags.singleHole = singleHole;
        engine.setReportFlags(flags);
        engine.setPageImageOutput(&output);
        // The direct connection appends in whichever thread sends the code, so no event loop is
        // needed. Tests read the list after runOnWorker has returned, when the job no longer
        // writes to it.
        QObject::connect(&engine, &HvrWordOperation::progressPrompt, &engine,
                         [this](int value) { progress << value; }, Qt::DirectConnection);
    }

    // Calls the export alone, without the job around it. With wordJob set the section picture is
    // saved as well, after the pages.
    HvrWordOperation::ExportResult run(bool wordJob)
    {
        engine.setImageOnly(!wordJob);
        return engine.reportFlags().singleHole ? engine.exportDkPngPages() : engine.exportPngPages();
    }

    // The pages the engine lists after an export, kind by kind, with the head picture last. For a
    // good export this is also the order of saving.
    QStringList lists() const
    {
        QStringList all;
        for (const ReportPage::Kind kind : ReportPageList::kinds())
            all += engine.pageImages().of(kind);
        if (!engine.pageImages().headPicture().isEmpty())
            all += engine.pageImages().headPicture();
        return all;
    }
};

// Share of the pixels of area that are not white.
double inkShare(const QImage &image, const QRect &area)
{
    // Looks at one pixel in four, every second column of every second row, so the count is
    // multiplied by 4: an 1800 x 1800 area has 810000 samples, and if all had ink the share would
    // be 1.
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2)
            ink += image.pixelColor(x, y) != QColor(Qt::white);
    }
    return 4.0 * ink / (area.width() * area.height());
}

// Every file of folder, hidden ones too, with its bytes.
QMap<QString, QByteArray> filesIn(const QString &folder)
{
    // Folders are not listed. The map is sorted by name, so two states of a folder can be compared
    // with ==.
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        QFile file(QDir(folder).filePath(name));
        // A file that cannot be opened gets a marker in place of its bytes, so it does not pass
        // for an empty one.
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
    }
    return files;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure, not just a file that cannot be opened.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The image export of the engine's file, as its job runs it.
HvrWordOperation::ExportResult exportImages(HvrWordOperation *engine)
{
    // Picks the export as Export::run does, but leaves the engine's image mode alone.
    return engine->reportFlags().singleHole ? engine->exportDkPngPages() : engine->exportPngPages();
}

// Turns "曲线图-1 波列图-2" into "ZK12.1-曲线图-1.png" and "ZK12.1-波列图-2.png". An empty spec gives an empty
// list.
QStringList names(const QString &spec)
{
    QStringList result;
    for (const QString &name : spec.split(' ', Qt::SkipEmptyParts))
        result << QStringLiteral("ZK12.1-%1.png").arg(name);
    return result;
}

} // namespace

class TestPageImageExport : public QObject
{
    Q_OBJECT

private slots:
    void pagesAreNamedAndNumbered_data();
    void pagesAreNamedAndNumbered();
    void pageWordsGoThroughTheTranslator();
    void refusedExport_data();
    void refusedExport();
    void refusedExportLeavesNoPagesOfAnEarlierOne();
    void failedSaveStopsTheExport();
    void missingSectionPictureIsLeftOut();
    void imageJobRunsOnAWorkerThread_data();
    void imageJobRunsOnAWorkerThread();
    void pageImagesAreWrittenAtTheirSize();
    void unwritablePageImageStopsTheExport_data();
    void unwritablePageImageStopsTheExport();
    void fullDiskKeepsTheEarlierPictures_data();
    void fullDiskKeepsTheEarlierPictures();
    void cutPageImageFailsTheJob_data();
    void cutPageImageFailsTheJob();
    void wordJobWritesAPagePerImage_data();
    void wordJobWritesAPagePerImage();
    void failedWordJobLeavesNoDocument_data();
    void failedWordJobLeavesNoDocument();
    void wordJobLeavesOnlyItsDocument_data();
    void wordJobLeavesOnlyItsDocument();
    void sameFileGivesTheSameBytes_data();
    void sameFileGivesTheSameBytes();
    void generatedFileGivesItsPages_data();
    void generatedFileGivesItsPages();
    void pagesArePaintedIntoImagesWritten_data();
    void pagesArePaintedIntoImagesWritten();
};

void TestPageImageExport::pagesAreNamedAndNumbered_data()
{
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("kinds");
    QTest::addColumn<bool>("split");
    QTest::addColumn<bool>("singleHole");
    QTest::addColumn<bool>("wordJob");
    QTest::addColumn<QString>("expected");

    // The number runs on through the kinds and does not start again with each: curves, waves,
    // table, gray image.
    QTest::newRow("three sections, every kind")
        << 3 << (C | W | T | G) << false << false << false << "曲线图-1 波列图-2 数据表-3 影像图-4";
    // The data table of six sections takes two pages where three sections fit one, while the gray
    // image stays on one page.
    QTest::newRow("six sections: the table in two sets")
        << 6 << (T | G) << false << false << false << "数据表-1 数据表-2 影像图-3";
    QTest::newRow("three sections split")
        << 3 << (C | T) << true << false << false << "曲线图-1 曲线图-2 曲线图-3 数据表-4 数据表-5 数据表-6";
    // Split, each kind has a page per section, so the second kind starts at 7 after the six pages
    // of the first.
    QTest::newRow("six sections split")
        << 6 << (W | G) << true << false << false
        << "波列图-1 波列图-2 波列图-3 波列图-4 波列图-5 波列图-6 影像图-7 影像图-8 影像图-9 影像图-10 影像图-11 "
           "影像图-12";
    QTest::newRow("Word job: the section picture takes the next number")
        << 4 << (C | W) << false << false << true << "曲线图-1 波列图-2 剖面形状-3";
    // A single-hole file ignores the split flag and the number of sections, and its gray switch
    // gives no page.
    QTest::newRow("single hole: one page per kind, no gray pages")
        << 6 << (C | W | T | G) << true << true << true << "曲线图-1 波列图-2 数据表-3 剖面形状-4";
}

void TestPageImageExport::pagesAreNamedAndNumbered()
{
    QFETCH(int, sections);
    QFETCH(int, kinds);
    QFETCH(bool, split);
    QFETCH(bool, singleHole);
    QFETCH(bool, wordJob);
    QFETCH(QString, expected);

    Export job(sections, kinds, split, singleHole);
    QCOMPARE(job.run(wordJob), HvrWordOperation::ExportResult::Exported);
    // Names and order of the saves are both compared, so a page numbered out of turn fails as
    // well.
    QCOMPARE(job.output.saved, names(expected));
    QStringList listed;
    // The engine's own lists must name the same files in the same order, as full paths in the
    // output folder.
    for (const QString &path : job.lists()) {
        QCOMPARE(QFileInfo(path).absolutePath(), job.dir.path());
        listed << QFileInfo(path).fileName();
    }
    QCOMPARE(listed, names(expected));
}

void TestPageImageExport::pageWordsGoThroughTheTranslator()
{
    initAppResources();
    // The translation has to be in force while the export builds its file names, so the object is
    // kept until the end of the test. The resources are set up before it.
    const EnglishTranslation english(true);
    QVERIFY(english.isReady());

    Export job(3, C | W | T | G);
    // Run as a Word job so that the name of the section picture is covered too. The words change
    // with the language, the base name and numbers do not.
    job.run(true);
    QCOMPARE(job.output.saved, (QStringList{"ZK12.1-Curves-1.png", "ZK12.1-Waves-2.png", "ZK12.1-Data Table-3.png",
                                            "ZK12.1-Gray Image-4.png", "ZK12.1-Profile Shape-5.png"}));
}

void TestPageImageExport::refusedExport_data()
{
    QTest::addColumn<QString>("fault");
    // The result travels through the data table as a plain int and is compared as one below.
    QTest::addColumn<int>("result");
    QTest::newRow("no page kind") << "kinds" << int(HvrWordOperation::ExportResult::NothingSelected);
    // A single-hole file has no gray pages, so the gray switch alone leaves nothing to export,
    // just as if no kind were on.
    QTest::newRow("gray images of a single-hole file") << "gray" << int(HvrWordOperation::ExportResult::NothingSelected);
    QTest::newRow("no points") << "points" << int(HvrWordOperation::ExportResult::Refused);
    QTest::newRow("no header") << "header" << int(HvrWordOperation::ExportResult::Refused);
    QTest::newRow("missing folder") << "folder" << int(HvrWordOperation::ExportResult::Refused);
    QTest::newRow("empty base name") << "base" << int(HvrWordOperation::ExportResult::Refused);
}

void TestPageImageExport::refusedExport()
{
    QFETCH(QString, fault);
    QFETCH(int, result);

    // Three cases in one expression: "kinds" switches nothing on, "gray" asks for gray pages of a
    // single-hole file, and the other faults start from a valid curve export that is spoilt below.
    Export job(3, fault == "kinds" ? 0 : fault == "gray" ? G : C, false, fault == "gray");
    if (fault == "points")
        job.engine.clearWaveData();
    if (fault == "header")
        job.engine.setFileHeader(FileHeaderPtr());
    if (fault == "folder")
        job.engine.setOutputFile(job.dir.filePath(QStringLiteral("gone/b.png")), false);
    // ".png" is all extension, so there is no base name to build page names from.
    if (fault == "base")
        job.engine.setOutputFile(job.dir.filePath(QStringLiteral(".png")), false);

    QCOMPARE(int(job.run(false)), result);
    // A refusal sends a single 0 and no percentage, and no page may have been painted or saved by
    // then.
    QCOMPARE(job.progress, QList<int>{0});
    QVERIFY(job.output.saved.isEmpty());
    QVERIFY(job.output.painted.isEmpty());
}

void TestPageImageExport::refusedExportLeavesNoPagesOfAnEarlierOne()
{
    Export job(3, C | W | T | G);
    job.run(true);
    QVERIFY(!job.lists().isEmpty());
    // The page number has moved on in the first export; the second one must start again.
    QVERIFY(job.engine.pngPageNo() > 1);

    job.engine.fileHeader()->setPrintCurve(0);
    job.engine.fileHeader()->setPrintWaveList(0);
    job.engine.fileHeader()->setPrintDataTable(0);
    job.engine.fileHeader()->setPrintGrayGraph(0);
    // The result says that nothing was selected, yet the lists of the first export are gone and
    // the numbering has restarted, so the picture saved now gets number 1.
    QCOMPARE(job.run(true), HvrWordOperation::ExportResult::NothingSelected);
    // The section picture of the single-pile report is saved anew.
    QCOMPARE(job.lists(), QStringList{job.dir.filePath(QStringLiteral("ZK12.1-剖面形状-1.png"))});
    QCOMPARE(job.engine.pngPageNo(), 1);
}

void TestPageImageExport::failedSaveStopsTheExport()
{
    Export job(3, C | W | T | G);
    // The table is the third save. Four kinds are on, so the gray page would come after it.
    job.output.failAt = 3;
    QCOMPARE(job.run(false), HvrWordOperation::ExportResult::SaveFailed);
    QCOMPARE(job.progress, (QList<int>{10, 20, 30, 0}));
    // Three pages were painted, the failing one included, but two saved. The fourth was not
    // started.
    QCOMPARE(job.output.painted.size(), 3);
    QCOMPARE(job.output.saved, names("曲线图-1 波列图-2"));
    // Two files were saved, but the engine lists none of them: a failed export offers no partial
    // result.
    QCOMPARE(job.lists(), QStringList());
}

void TestPageImageExport::missingSectionPictureIsLeftOut()
{
    Export job(3, C);
    job.output.hasPicture = false;
    // Without a section picture the export still succeeds; only the head picture stays empty.
    QCOMPARE(job.run(true), HvrWordOperation::ExportResult::Exported);
    QCOMPARE(job.progress, (QList<int>{5, 10, 20, 70, 75}));
    QVERIFY(job.engine.pageImages().headPicture().isEmpty());

    job.output.hasPicture = true;
    // The curve page is save 1 and the section picture save 2, so this fails the picture alone.
    // Unlike a page, that does not fail the export.
    job.output.failAt = 2;
    // The save number is counted from this list, so it has to be empty for failAt to mean the
    // second save of this run.
    job.output.saved.clear();
    QCOMPARE(job.run(true), HvrWordOperation::ExportResult::Exported);
    QVERIFY(job.engine.pageImages().headPicture().isEmpty());
    QCOMPARE(job.engine.pageImages().of(ReportPage::Curve).size(), 1);
}

void TestPageImageExport::imageJobRunsOnAWorkerThread_data()
{
    QTest::addColumn<bool>("singleHole");
    QTest::addColumn<QString>("expected");
    QTest::newRow("cross hole") << false << "曲线图-1 影像图-2";
    QTest::newRow("single hole") << true << "曲线图-1";
}

void TestPageImageExport::imageJobRunsOnAWorkerThread()
{
    QFETCH(bool, singleHole);
    QFETCH(QString, expected);

    Export job(3, C | G, false, singleHole);
    // Set to the wrong mode on purpose: the image job has to switch it on itself, which is checked
    // after the run.
    job.engine.setImageOnly(false);
    runOnWorker(&job.engine, "createHvrImageDoWorker");

    QVERIFY(job.engine.imageOnly());
    // The codes are the same for both files, although the single hole saves one page and the cross
    // hole two.
    QCOMPARE(job.progress, (QList<int>{10, 20, 30, 80, 100, 1}));
    QCOMPARE(job.output.saved, names(expected));
}

void TestPageImageExport::pageImagesAreWrittenAtTheirSize()
{
    Export job(3, C | T);
    // Without an output of the test's own the engine paints and writes real pages, so their size
    // can be read back from the files.
    job.engine.setPageImageOutput(nullptr);
    QCOMPARE(job.run(false), HvrWordOperation::ExportResult::Exported);
    const QStringList pages = job.lists();
    QCOMPARE(pages.size(), 2);
    for (const QString &path : pages) {
        const QImage image(path);
        QCOMPARE(image.size(), QSize(2008, 2480));
    }
}

void TestPageImageExport::unwritablePageImageStopsTheExport_data()
{
    QTest::addColumn<int>("kinds");
    // The second page is the one that fails. In this row nothing follows it, so the error has to
    // be noticed even with no further page to draw; in the next row two more follow.
    QTest::newRow("the last page") << (C | W);
    QTest::newRow("pages after it") << (C | W | T | G);
}

// The engine's own output writes pages while the next are drawn: when one
// cannot be written, none of the pages is put in place. The pictures of an
// earlier export of the same names stay as they were, with nothing of the
// new one beside them, so that no part of the report passes for the whole.
void TestPageImageExport::unwritablePageImageStopsTheExport()
{
    QFETCH(int, kinds);

    Export job(3, kinds);
    job.engine.setPageImageOutput(nullptr);
    // Pictures of an earlier export under the names of pages 1, 3 and 4, with contents that can be
    // told apart from new pages.
    for (const QString &name : names("曲线图-1 数据表-3 影像图-4"))
        QVERIFY(writeFile(job.dir.filePath(name), "earlier " + name.toUtf8()));
    // A folder in the place of page 2 cannot be replaced by a file, so this page fails whatever
    // rights the test runs with.
    QVERIFY(QDir(job.dir.path()).mkdir(names("波列图-2").first()));
    const QMap<QString, QByteArray> earlier = filesIn(job.dir.path());
    QCOMPARE(job.run(false), HvrWordOperation::ExportResult::SaveFailed);
    // The codes 10 and 20 come before the failure, which then ends the export with 0 whether or
    // not more pages were due.
    QCOMPARE(job.progress, (QList<int>{10, 20, 0}));
    QCOMPARE(job.lists(), QStringList());
    // filesIn leaves out the folder but shows hidden files, so a temporary page left behind would
    // make the maps differ.
    QCOMPARE(filesIn(job.dir.path()), earlier);
}

void TestPageImageExport::fullDiskKeepsTheEarlierPictures_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("sections");
    QTest::newRow("cross hole") << int(GeneratorOptions::CrossHole) << 3;
    QTest::newRow("single hole") << int(GeneratorOptions::SingleHole) << 0;
}

// The pictures of a file are exported again, with a new project name in
// their heads, to a disk with room for a page and a half: the export fails,
// and the earlier pictures stay byte for byte, with nothing beside them.
void TestPageImageExport::fullDiskKeepsTheEarlierPictures()
{
    QFETCH(int, kind);
    QFETCH(int, sections);

    HvrWordOperation engine;
    loadGeneratedFile(&engine, GeneratorOptions::Kind(kind), sections, 20);
    // A first export to an ordinary folder measures how many bytes the pages take.
    const QTemporaryDir measured;
    engine.setOutputFile(measured.filePath(QStringLiteral("sh.png")), false);
    QCOMPARE(exportImages(&engine), HvrWordOperation::ExportResult::Exported);
    const QMap<QString, QByteArray> pages = filesIn(measured.path());
    // With three or more pages, room for one and a half is too little for a second set.
    QVERIFY(pages.size() >= 3);
    qint64 bytes = 0;
    for (const QByteArray &page : pages)
        bytes += page.size();

    // All pages plus one and a half of average size: 4 pages of 400 KB together give 400 + 400 * 3
    // / 4 / 2 = 550 KB. The first export fits; the second needs room for new pages while the
    // earlier ones still stand.
    const SmallDisk disk(bytes + bytes * 3 / pages.size() / 2);
    if (!disk.isMounted())
        QSKIP("needs a small disk, which only root may mount");
    engine.setOutputFile(disk.filePath(QStringLiteral("sh.png")), false);
    QCOMPARE(exportImages(&engine), HvrWordOperation::ExportResult::Exported);
    const QMap<QString, QByteArray> earlier = filesIn(disk.path());
    // Makes sure that the disk holds the full set before the failing export starts.
    QCOMPARE(earlier.keys(), pages.keys());

    // The project name is drawn in the head, so the new pages differ from the earlier ones, and a
    // page replaced too early would show in the byte comparison.
    engine.fileHeader()->setProjectName(QStringLiteral("改名后的工程"));
    QCOMPARE(exportImages(&engine), HvrWordOperation::ExportResult::SaveFailed);
    // The error has to name the full disk as its reason, not just say that a save failed.
    QCOMPARE(WriteFailure::reason(engine.errorString()), QStringLiteral("磁盘空间已满"));
    QCOMPARE(filesIn(disk.path()), earlier);
}

void TestPageImageExport::cutPageImageFailsTheJob_data()
{
    QTest::addColumn<bool>("wordJob");
    QTest::newRow("page images") << false;
    QTest::newRow("Word report") << true;
}

// The disk takes all of the first page file but its last byte: no cut page
// is left, and the job ends there without its output.
void TestPageImageExport::cutPageImageFailsTheJob()
{
    QFETCH(bool, wordJob);

    // Measures the page with an export of the same points and kinds. It runs in the same mode,
    // because a Word page has no head band and so another content and size.
    Export reference(3, C);
    reference.engine.setPageImageOutput(nullptr);
    QCOMPARE(reference.run(wordJob), HvrWordOperation::ExportResult::Exported);
    const qint64 pageBytes = QFileInfo(reference.engine.pageImages().of(ReportPage::Curve).value(0)).size();
    QVERIFY(pageBytes > 0);

    Export job(3, C);
    job.engine.setPageImageOutput(nullptr);
    job.engine.setOutputFile(job.dir.filePath(QStringLiteral("b.docx")), wordJob);
    {
        // One byte less than the page needs. The braces end the limit right after the job, before
        // the checks.
        const FileSizeLimit limit(rlim_t(pageBytes - 1));
        runOnWorker(&job.engine, wordJob ? "createHvrNewWordDoWorker" : "createHvrImageDoWorker");
    }
    QCOMPARE(job.progress.last(), 0);
    // Both jobs report 80 once their page images are written, so it must not appear when the first
    // page failed.
    QVERIFY(!job.progress.contains(80));
    QCOMPARE(QDir(job.dir.path()).entryList(QDir::Files), QStringList());
}

void TestPageImageExport::wordJobWritesAPagePerImage_data()
{
    QTest::addColumn<int>("kinds");
    QTest::addColumn<bool>("singleHole");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("tables");
    QTest::addColumn<QList<int>>("progress");

    // The codes of the page-image part are the same for the rows below, however many pages they
    // have. The assembly part after it depends on the number of pages.
    const QList<int> pages{5, 10, 20, 70, 75};
    const int all = C | W | T | G | Picture3D;
    // Pile report, four page images and the 3D page.
    QTest::newRow("cross hole") << all << false << "zh_CN" << 0 << 6 << pages + assemblyProgress(5);
    QTest::newRow("no 3D picture: no 3D page")
        << (all & ~Picture3D) << false << "zh_CN" << 0 << 5 << pages + assemblyProgress(4);
    QTest::newRow("English: no pile report") << all << false << "en_US" << 0 << 5 << pages + assemblyProgress(5);
    // Standard 17 takes the data table out of the document: pile report, curves, waves, gray image
    // and 3D page make 5 tables, four of them counted in the progress.
    QTest::newRow("ASTM: no data tables") << all << false << "zh_CN" << 17 << 5 << pages + assemblyProgress(4);
    QTest::newRow("single hole: no pile report, gray and 3D pages")
        << all << true << "zh_CN" << 0 << 3 << pages + assemblyProgress(3);
    // With no kind on, the codes start at 80, as there is no page image to make.
    QTest::newRow("no page kind: the pile report alone")
        << 0 << false << "zh_CN" << 0 << 1 << assemblyProgress(0);
}

void TestPageImageExport::wordJobWritesAPagePerImage()
{
    QFETCH(int, kinds);
    QFETCH(bool, singleHole);
    QFETCH(QString, language);
    QFETCH(int, standard);
    QFETCH(int, tables);
    QFETCH(QList<int>, progress);

    Export job(3, kinds, false, singleHole);
    // Starts from the engine's present flags, so the single-hole choice made by Export is kept.
    ReportFlags flags = job.engine.reportFlags();
    flags.language = language;
    // The 3D view saves its picture beside the data file.
    flags.dataFilePath = job.dir.filePath(QStringLiteral("pile.tmu"));
    QImage picture(40, 30, QImage::Format_RGB888);
    picture.fill(Qt::gray);
    // The picture is saved only when the row asks for it; without the bit the first half is true
    // and save() is not called. The name is that of the data file with a suffix, which is how the
    // engine finds it.
    QVERIFY(!(kinds & Picture3D) || picture.save(job.dir.filePath(QStringLiteral("pile_histogramCropped.png"))));
    job.engine.setReportFlags(flags);
    job.engine.fileHeader()->setCheckStandard(standard);
    job.output.writes = true;
    const QString document = job.dir.filePath(QStringLiteral("b.doc"));
    job.engine.setOutputFile(document, true);
    runOnWorker(&job.engine, "createHvrNewWordDoWorker");

    QVERIFY(!job.engine.imageOnly());
    // The fixed part is compared exactly. The codes while the document is written vary in number,
    // so they are checked by rule.
    QCOMPARE(job.progress.mid(0, progress.size()), progress);
    verifySavingProgress(job.progress.mid(progress.size()));
    const OfficePackage package(document);
    QVERIFY(package.isValid());
    QCOMPARE(package.wordTableCount(), tables);
    // A picture in the text refers by an id to a relationship, which names a part of the package.
    // A broken link in this chain would leave an empty frame in the document, so each one is
    // followed to its part.
    const QDomNodeList pictures = package.xml(QStringLiteral("word/document.xml")).elementsByTagName("a:blip");
    QVERIFY(pictures.size() >= tables);
    for (int i = 0; i < pictures.size(); ++i) {
        const QString target = package.wordRelationshipTarget(pictures.at(i).toElement().attribute("r:embed"));
        QVERIFY2(package.parts().contains("word/" + target), qPrintable(target));
    }
    // Every first page shows the section picture at the top of its last
    // column, the single-pile report alone too.
    const QDomNodeList headPicture = package.wordCell(1, 1, 3).elementsByTagName("a:blip");
    QCOMPARE(headPicture.size(), 1);
    QVERIFY(package.parts().contains(
        "word/" + package.wordRelationshipTarget(headPicture.at(0).toElement().attribute("r:embed"))));
    // Only the first data row has six tables, and there the last picture of the document is the 3D
    // page.
    if (tables == 6) {
        // The 3D page shows the view's picture as print does: fitted into the
        // frame of a page image, which the page takes as the others take theirs.
        const QString target =
            package.wordRelationshipTarget(pictures.at(pictures.size() - 1).toElement().attribute("r:embed"));
        const QImage page = QImage::fromData(package.parts().value("word/" + target));
        QCOMPARE(page.size(), QSize(2008, 2480));
        // The saved picture is plain gray and is fitted into the middle of the page, so the centre
        // pixel must show its colour.
        QCOMPARE(page.pixelColor(page.rect().center()), QColor(Qt::gray));
    }
}

void TestPageImageExport::failedWordJobLeavesNoDocument_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QList<int>>("progress");
    QTest::newRow("a page image not saved") << "page" << QList<int>{5, 10, 0};
    QTest::newRow("no points") << "points" << QList<int>{0};
    // A missing document name shows only after the page images are done, so their codes still come
    // before the 0.
    QTest::newRow("no document name") << "name" << QList<int>{5, 10, 20, 70, 75, 0};
    // Two pages are put into the document, 80 + 15 / 2 = 87 and then 95, before writing it fails.
    QTest::newRow("document not written") << "write" << QList<int>{5, 10, 20, 70, 75, 80, 87, 95, 0};
    QTest::newRow("no page: no page kind, no pile report") << "no page" << QList<int>{80, 95, 0};
    // The table page is made, which gives the codes up to 75, but standard 17 keeps it out of the
    // document, so there is no page to write.
    QTest::newRow("no page: ASTM data tables alone") << "astm" << QList<int>{5, 10, 20, 70, 75, 80, 95, 0};
}

void TestPageImageExport::failedWordJobLeavesNoDocument()
{
    QFETCH(QString, fault);
    QFETCH(QList<int>, progress);

    Export job(3, C | W);
    job.output.writes = true;
    const QString document = job.dir.filePath(QStringLiteral("b.docx"));
    // With false the path is used for folder and base name, but the engine holds no document name.
    job.engine.setOutputFile(document, fault != "name");
    if (fault == "page")
        job.output.failAt = 2;
    if (fault == "points")
        job.engine.clearWaveData();
    if (fault == "write")
        QVERIFY(QDir(job.dir.path()).mkdir(QStringLiteral("b.docx")));
    if (fault == "no page" || fault == "astm") {
        ReportFlags flags = job.engine.reportFlags();
        // English leaves out the pile report, which would otherwise give the document a page even
        // with no kind on.
        flags.language = QStringLiteral("en_US");
        job.engine.setReportFlags(flags);
        job.engine.fileHeader()->setPrintCurve(0);
        job.engine.fileHeader()->setPrintWaveList(0);
        job.engine.fileHeader()->setPrintDataTable(fault == "astm" ? 1 : 0);
        job.engine.fileHeader()->setCheckStandard(17);
    }
    runOnWorker(&job.engine, "createHvrNewWordDoWorker");

    QCOMPARE(job.progress, progress);
    // Asks for a file and not for mere existence, as the "write" case has a folder of that name.
    QVERIFY(!QFileInfo(document).isFile());
}

void TestPageImageExport::wordJobLeavesOnlyItsDocument_data()
{
    QTest::addColumn<int>("failAt");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("written") << 0 << QStringList{QStringLiteral("b.docx")};
    QTest::newRow("a page not saved") << 2 << QStringList();
}

// The page images of a Word report go to a temporary folder that goes with
// the job, whatever its outcome.
void TestPageImageExport::wordJobLeavesOnlyItsDocument()
{
    QFETCH(int, failAt);
    QFETCH(QStringList, left);

    Export job(3, C | W | T | G);
    job.output.writes = true;
    job.output.failAt = failAt;
    job.engine.setOutputFile(job.dir.filePath(QStringLiteral("b.docx")), true);
    // Made before TMPDIR is changed, so it lies outside the folder the job is sent to.
    const QTemporaryDir temporary;
    // qgetenv returns an empty array both for an unset and for an empty variable, so whether it
    // was set is remembered separately for the restoring.
    const bool hadTemporary = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray oldTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    runOnWorker(&job.engine, "createHvrNewWordDoWorker");
    // Restored before the first check, since a failing QCOMPARE returns at once and would leave
    // later tests with a folder that no longer exists.
    if (hadTemporary)
        qputenv("TMPDIR", oldTemporary);
    else
        qunsetenv("TMPDIR");

    // Four pages and the section picture make five saves. When the second save fails, one is left.
    QCOMPARE(job.output.saved.size(), failAt == 0 ? 5 : 1);
    QCOMPARE(QDir(job.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), left);
    // Folders count too, so the job has to remove its temporary folder and not just the images in
    // it.
    QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    // The files are gone with that folder, so the engine must not go on listing their paths.
    QVERIFY(job.lists().isEmpty());
}

void TestPageImageExport::sameFileGivesTheSameBytes_data()
{
    QTest::addColumn<bool>("wordJob");
    QTest::newRow("page images") << false;
    QTest::newRow("Word report") << true;
}

// Pages written on several threads, stored pictures and the package's entry
// times change nothing from one run to the next.
void TestPageImageExport::sameFileGivesTheSameBytes()
{
    QFETCH(bool, wordJob);

    QList<QMap<QString, QByteArray>> runs;
    // Each run has a new engine and folder, so nothing is carried over. The bytes are read into
    // memory because the folder goes at the end of the pass.
    for (int run = 0; run < 2; ++run) {
        QTemporaryDir dir;
        HvrWordOperation engine;
        loadGeneratedFile(&engine, GeneratorOptions::CrossHole, 6);
        engine.setOutputFile(dir.filePath(QStringLiteral("pile.docx")), wordJob);
        runOnWorker(&engine, wordJob ? "createHvrNewWordDoWorker" : "createHvrImageDoWorker");
        QMap<QString, QByteArray> files;
        for (const QString &name : QDir(dir.path()).entryList(QDir::Files)) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            files.insert(name, file.readAll());
        }
        // Guards against two empty runs, which would compare as equal. A Word job leaves its
        // document, an image job at least one page per kind.
        QVERIFY(files.size() >= (wordJob ? 1 : 4));
        runs << files;
    }
    QCOMPARE(runs.at(0).keys(), runs.at(1).keys());
    for (const QString &name : runs.at(0).keys())
        QVERIFY2(runs.at(0).value(name) == runs.at(1).value(name), qPrintable(name));
}

void TestPageImageExport::generatedFileGivesItsPages_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("sections");
    QTest::addColumn<bool>("wordJob");
    QTest::addColumn<QSize>("pictureSize");
    // An image job saves no head picture, so no size is given and the loop over pictures at the
    // end has nothing to check.
    QTest::newRow("six-section pile, images") << int(GeneratorOptions::CrossHole) << 6 << false << QSize();
    // The picture cell of the head at 300 dpi: a fifth of the 170 mm text
    // width less the cell's paddings, four head rows less a line.
    QTest::newRow("three-section pile, Word") << int(GeneratorOptions::CrossHole) << 3 << true << QSize(385, 222);
    QTest::newRow("two-tube pile, Word") << int(GeneratorOptions::CrossHole) << 1 << true << QSize(385, 222);
    QTest::newRow("single hole, Word") << int(GeneratorOptions::SingleHole) << 0 << true << QSize(385, 222);
}

void TestPageImageExport::generatedFileGivesItsPages()
{
    QFETCH(int, kind);
    QFETCH(int, sections);
    QFETCH(bool, wordJob);
    QFETCH(QSize, pictureSize);

    QTemporaryDir dir;
    HvrWordOperation engine;
    loadGeneratedFile(&engine, GeneratorOptions::Kind(kind), sections);
    const QString document = dir.filePath(QStringLiteral("pile.doc"));
    engine.setOutputFile(document, wordJob);
    QList<int> progress;
    // The direct connection appends on the worker while runOnWorker blocks this thread, so the
    // list is complete when it is read below.
    connect(&engine, &HvrWordOperation::progressPrompt, &engine, [&progress](int value) { progress << value; },
            Qt::DirectConnection);
    runOnWorker(&engine, wordJob ? "createHvrNewWordDoWorker" : "createHvrImageDoWorker");
    QCOMPARE(progress.last(), 1);
    QVERIFY(!progress.contains(0));

    // The exported pages stay beside the output; those of a Word report are
    // in the document alone, each with the head picture.
    QList<QImage> pages;
    QList<QImage> pictures;
    if (wordJob) {
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"pile.doc"});
        const OfficePackage package(document);
        for (auto part = package.parts().cbegin(); part != package.parts().cend(); ++part) {
            if (!part.key().startsWith(QLatin1String("word/media/")))
                continue;
            const QImage image = QImage::fromData(part.value());
            (image.size() == QSize(2008, 2480) ? pages : pictures) << image;
        }
        // Pile report and one page per image; no 3D page, as the 3D view saved no picture.
        const bool crossHole = kind == GeneratorOptions::CrossHole;
        QCOMPARE(package.wordTableCount(), pages.size() + (crossHole ? 1 : 0));
        // The pile report lists the file's profiles, each with its speeds.
        for (int row = 11; crossHole && row <= 16; ++row) {
            QCOMPARE(package.wordCellText(1, row, 1).isEmpty(), row >= 11 + sections);
            QCOMPARE(package.wordCellText(1, row, 2).toDouble() > 3.0, row < 11 + sections);
        }
        QVERIFY(pictures.size() >= pages.size());
        const QDomNodeList blips = package.xml(QStringLiteral("word/document.xml")).elementsByTagName("a:blip");
        // Each page brings two references, its own image and the head picture, so there are at
        // least twice as many as pages.
        QVERIFY(blips.size() >= 2 * pages.size());
        for (int i = 0; i < blips.size(); ++i) {
            const QString target = package.wordRelationshipTarget(blips.at(i).toElement().attribute("r:embed"));
            QVERIFY2(package.parts().contains("word/" + target), qPrintable(target));
        }
    } else {
        QVERIFY(!engine.pageImages().of(ReportPage::DataTable).isEmpty());
        QCOMPARE(engine.pageImages().of(ReportPage::GrayImage).isEmpty(), kind == GeneratorOptions::SingleHole);
        QVERIFY(engine.pageImages().headPicture().isEmpty());
        const ReportPageImages &images = engine.pageImages();
        for (const QString &path : images.of(ReportPage::Curve) + images.of(ReportPage::WaveList)
                                       + images.of(ReportPage::DataTable) + images.of(ReportPage::GrayImage))
            pages << QImage(path);
    }

    // Every page is painted at the page-image size: its head or content frame
    // (a table's left line) stands 5 mm from the left edge, with something
    // drawn inside.
    QVERIFY(!pages.isEmpty());
    for (const QImage &page : qAsConst(pages)) {
        QCOMPARE(page.size(), QSize(2008, 2480));
        // 5 * 2008 / 210 = 47.8 is cut to 47. The line may be drawn at 47 or 48 depending on
        // rounding, so both columns are tried.
        const int frameX = int(5 * 2008 / 210.0f);
        QVERIFY(isBlack(page, frameX, 300) || isBlack(page, frameX + 1, 300));
        // The area starts 10 pixels right of the frame and ends at 1856 by 2199, inside the page.
        // The left frame line is thus left out, and the one percent of ink has to come from the
        // content.
        QVERIFY(inkShare(page, QRect(frameX + 10, 400, 1800, 1800)) > 0.01);
    }
    for (const QImage &picture : qAsConst(pictures)) {
        QCOMPARE(picture.size(), pictureSize);
        QVERIFY(inkShare(picture, picture.rect()) > 0.01);
    }
}

// A page image is 15 MB of memory the system must hand over first: once
// written, a page's image takes a later page, so that an export holds no
// more images than its writers and the page being drawn need. One the output
// still holds is never painted over.
void TestPageImageExport::pagesArePaintedIntoImagesWritten_data()
{
    QTest::addColumn<bool>("keepsPages");
    QTest::newRow("written pages let go") << false;
    QTest::newRow("written pages kept") << true;
}

void TestPageImageExport::pagesArePaintedIntoImagesWritten()
{
    QFETCH(bool, keepsPages);
    // Six sections split with three kinds give 6 * 3 = 18 pages, far more than the images allowed
    // below.
    Export job(6, C | W | G, true);
    WritingOutput output;
    output.keepsPages = keepsPages;
    // Takes the place of the recording output that Export has set.
    job.engine.setPageImageOutput(&output);
    QCOMPARE(job.run(false), HvrWordOperation::ExportResult::Exported);

    const QStringList pages = job.lists();
    QCOMPARE(pages.size(), 18);
    // Pages are painted in the order they are listed, so page n must have been saved with grey n.
    // Another grey would mean that its image was painted over before it was written; -1 stands for
    // a page not saved at all.
    for (int page = 0; page < pages.size(); ++page)
        QCOMPARE(output.greys.value(pages.at(page), -1), page);
    // Read again after the export: a kept image must still show the grey it had when it was saved.
    for (const auto &page : qAsConst(output.kept))
        QCOMPARE(qGray(page.first.pixel(0, 0)), page.second);
    // If the output keeps the images none can be used again, so 18 pages need 18. Otherwise at
    // most 2 + 2 = 4 images serve them all.
    if (keepsPages)
        QCOMPARE(output.images.size(), pages.size());
    else
        QVERIFY2(output.images.size() <= WritingOutput::Writers + 2, qPrintable(QString::number(output.images.size())));
}

// Pages are painted with text, which needs a GUI application object, and runOnWorker uses qApp to
// find the main thread.
QTEST_MAIN(TestPageImageExport)
#include "tst_pageimageexport.moc"
