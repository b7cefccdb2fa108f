/*
 * Writes measurement files into a scratch folder, opens them in a real MainWindow and checks which
 * page takes them, what values it holds, what the user is asked or told, and what ends up on disk.
 * A test gets its file from generate(), or from rewrite() when a record must differ from what the
 * generator makes. openWindow() then builds a fresh window and points the page, printer and prompt
 * members into it. A file arrives as the window's start-up file, through a page's openFile(), or
 * through File > Open with a queued path. Answers to save questions have to be queued before the
 * call that raises the question, because the scripted prompts take the user's place. The
 * single-hole and strength modes live outside the window, so openWindow() resets them before each
 * load.
 */
#include "appresources.h"
#include "datafolder.h"
#include "fifowatch.h"
#include "fileoperation.h"
#include "journalfixture.h"
#include "mainwindow.h"
#include "pointdepths.h"
#include "printeroperation.h"
#include "rollbackjournal.h"
#include "scratchfolder.h"
#include "settings.h"
#include "showcqwavedatawidget.h"
#include "showdkwavedatawidget.h"
#include "showhvrwavedatawidget.h"
#include "strengthevaluation.h"
#include "tmugenerator.h"
#include "tmulayout.h"
#include "valuerules.h"
#include "scriptedprompts.h"
#include "viewstate.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMap>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUndoCommand>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <tuple>
#include <memory>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What readStored() brings back from disk, so that a test can look at a saved file without going
// through the window under test.
struct StoredFile
{
    FileHeader header;
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;
};

// The records as the file holds them, in file order.
StoredFile readStored(const QString &fileName)
{
    StoredFile file;
    FileOperation reader;
    // A file that cannot be opened gives empty lists and no error here; the caller notices it by
    // comparing counts or depths with what it expects.
    if (reader.openFile(fileName, FileOperation::ReadMode, FileOperation::RecordFileType, &file.header))
        reader.readAllRecords(&file.groups, &file.infos);
    return file;
}

// Copies the raw bytes of a record, which must be at least size bytes long. Comparing such copies
// covers every byte of the record, including fields that no accessor in the tests reads.
QByteArray bytesOf(const void *record, int size)
{
    return QByteArray(static_cast<const char *>(record), size);
}

// What the evaluation made of every point and section: picks and results.
QMap<qint32, QVector<float>> resultsByDepth(const QList<WaveAnalyzeInfoPtr> &points)
{
    // Keyed by depth, so two lists that hold the same points in a different order compare equal.
    // Two points at one depth would share an entry and make it twice as long, which still shows in
    // a comparison.
    QMap<qint32, QVector<float>> results;
    for (const WaveAnalyzeInfoPtr &point : points) {
        QVector<float> &values = results[point->depth];
        // Runs over all sections and not just the used ones, so a stray value in an unused section
        // shows up too. Every section adds its two picks followed by QuantityCount results.
        for (int s = 0; s < MAX_SECTIONS; ++s) {
            values << float(point->timePos[s]) << float(point->ampPos[s]);
            values.append(QVector<float>(point->sectionResult[s], point->sectionResult[s] + QuantityCount));
        }
    }
    return results;
}

using RecordsChange = std::function<void(FileHeader *, QList<WaveGroupPtr> *, QList<WaveAnalyzeInfoPtr> *)>;

// The titles are byte strings with Chinese text in UTF-8, so the tests turn them into QString with
// fromUtf8() before comparing.
constexpr char crossHoleTitle[] = "HX-RD30 声波测试仪数据分析软件";
constexpr char strengthTitle[] = "HX-RD30 声波测强仪数据分析软件";

// The status line and, after a bar, "wait" where the wait cursor shows.
QString busyState(const QStatusBar *statusBar)
{
    // overrideCursor() is null while no override is set, hence the check before its shape is read.
    // The bar is added in both cases: an empty status line without the wait cursor gives "|", and
    // a message "x" with it gives "x|wait".
    const QCursor *cursor = QGuiApplication::overrideCursor();
    const bool waiting = cursor && cursor->shape() == Qt::WaitCursor;
    return statusBar->currentMessage() + (waiting ? QStringLiteral("|wait") : QStringLiteral("|"));
}

} // namespace

// Lets these types serve as columns of test data, for QTest::addColumn and QFETCH. The macro has
// to stand at global scope, which is why it follows the closed namespace.
Q_DECLARE_METATYPE(GeneratorOptions)
Q_DECLARE_METATYPE(GeneratorOptions::Kind)
Q_DECLARE_METATYPE(RecordsChange)

// The opening roads below the file dialog: each file is handed to a new
// window as its start-up file, or chosen in a page's file list.
class TestFileOpen : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase() runs once before the others, cleanup()
    // after every test function and every data row, and a slot ending in _data supplies the rows
    // for the slot of the same name without the ending. Renaming one of a pair therefore means
    // renaming the other.
    void initTestCase();
    void cleanup();

    void rawCrossHoleFileIsConvertedAndEvaluated();
    void singleHoleNewerStorageKeepsRisingPoints_data();
    void singleHoleNewerStorageKeepsRisingPoints();
    void fileRecordedEitherWayIsOnePile_data();
    void fileRecordedEitherWayIsOnePile();
    void rawStrengthFileGetsItsDefaults();
    void headerCountBeyondTheRecords_data();
    void headerCountBeyondTheRecords();
    void analysedFilesKeepTheirResults_data();
    void analysedFilesKeepTheirResults();
    void olderAnalysedVersionIsUpgraded();
    void analysedStrengthCoefficientsFollowTheStandard();
    void refusedFilesChangeNothing_data();
    void refusedFilesChangeNothing();
    void valueNoTesterWritesIsRefused_data();
    void valueNoTesterWritesIsRefused();
    void valuesAtTheirEdgesOpen_data();
    void valuesAtTheirEdgesOpen();
    void negativeZeroCalibrationLengthensTheTimes();
    void pipeAtStartUpIsRefused();
    void journalBesideTheStartFile_data();
    void journalBesideTheStartFile();
    void otherKindAsksBeforeSwitching();
    void readingSaysThatTheProgramWorks_data();
    void readingSaysThatTheProgramWorks();
    void sameFileAsksBeforeReloading();
    void journalWaitsForTheSaveQuestion();
    void listKeepsMarkingTheOpenFile_data();
    void listKeepsMarkingTheOpenFile();

private:
    // Both helpers that write files return the full path, or an empty string when writing failed.
    // An empty path passed to openWindow() gives a window without a file.
    QString generate(const QString &name, GeneratorOptions options) const;
    QString rewrite(const QString &name, const GeneratorOptions &options,
                    const std::function<void(FileHeader *, QList<WaveGroupPtr> *)> &change) const;
    QString rewrite(const QString &name, const GeneratorOptions &options, const RecordsChange &change) const;
    void openWindow(const QString &fileName);
    // The points of the page of the file's kind.
    const QList<WaveAnalyzeInfoPtr> &shownPoints() const;
    QAction *action(const char *name) const;
    // Answers the next save question with 否 or 取消.
    void answerBox(const QString &button);
    QString lastBoxText() const;

    // Shared by all tests of the run, so a file name used twice refers to the same file, and
    // anything left beside it meets the next test or row. Declared before m_window, so that the
    // window is destroyed before the folder is removed.
    QTemporaryDir m_scratch;
    // Owns the window and, through it, everything the raw pointers below refer to. They dangle
    // after cleanup() until openWindow() sets them again.
    std::unique_ptr<MainWindow> m_window;
    ShowHvrWaveDataWidget *m_hvrPage = nullptr;
    ShowDkWaveDataWidget *m_dkPage = nullptr;
    ShowCqWaveDataWidget *m_cqPage = nullptr;
    PrinterOperation *m_printer = nullptr;
    ScriptedPrompts *m_prompts = nullptr; // owned by m_window
};

// When a check fails in this function Qt Test runs none of the tests, which suits a missing
// scratch folder: every test needs it to write its files.
void TestFileOpen::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
}

// Runs after a failed row as well, so no window with its open file and unsaved changes reaches
// into the next one.
void TestFileOpen::cleanup()
{
    m_window.reset();
}

QString TestFileOpen::generate(const QString &name, GeneratorOptions options) const
{
    // An existing file of that name is written anew, which lets data rows reuse one name.
    const QString path = m_scratch.filePath(name);
    if (!TmuGenerator(options).write(path))
        return QString();
    return path;
}

// A generated file with a change that the generator does not offer.
QString TestFileOpen::rewrite(const QString &name, const GeneratorOptions &options,
                              const std::function<void(FileHeader *, QList<WaveGroupPtr> *)> &change) const
{
    // Wraps the two-list change in one that ignores the analysis records, then leaves the work to
    // the other overload. Capturing by reference is enough because the wrapper is used up before
    // this call returns.
    return rewrite(name, options, RecordsChange([&change](FileHeader *header, QList<WaveGroupPtr> *groups,
                                                          QList<WaveAnalyzeInfoPtr> *) { change(header, groups); }));
}

QString TestFileOpen::rewrite(const QString &name, const GeneratorOptions &options, const RecordsChange &change) const
{
    FileHeader header;
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;
    // The change is applied to the finished records right before they are written, so the
    // generator has no chance to bring a contradictory value back into line. The lists run against
    // the order of the file: with four upward records, groups[3] is the one written first.
    TmuGenerator(options).build(&header, &groups, &infos);
    change(&header, &groups, &infos);
    const QString path = m_scratch.filePath(name);
    if (!FileOperation::writeWholeFile(path, header, groups, infos))
        return QString();
    return path;
}

void TestFileOpen::openWindow(const QString &fileName)
{
    // Both modes are set back first because they outlive a window: a strength file opened by an
    // earlier test would otherwise leave its mode on for this one.
    setSingleHoleMode(false);
    setStrengthMode(false);
    auto prompts = std::make_unique<ScriptedPrompts>();
    // The pointer is taken before the move, after which the local unique_ptr is null.
    m_prompts = prompts.get();
    // The start-up file is handed to the constructor, so the caller cannot queue answers for
    // questions raised there; tests that answer a question open one file first and then a second.
    // When a test calls openWindow() again, the new window is complete before the assignment
    // destroys the old one.
    m_window = std::make_unique<MainWindow>(fileName, std::move(prompts));
    // Looked up by type anywhere below the window. The results are null if there is no such page,
    // and they belong to the window.
    m_hvrPage = m_window->findChild<ShowHvrWaveDataWidget *>();
    m_dkPage = m_window->findChild<ShowDkWaveDataWidget *>();
    m_cqPage = m_window->findChild<ShowCqWaveDataWidget *>();
    m_printer = m_window->printController();
}

// Returns a reference to the page's own list, not a copy, so it must not be kept across
// openWindow() or another load. Strength regions are not covered; tests for them read m_cqPage or
// the printer.
const QList<WaveAnalyzeInfoPtr> &TestFileOpen::shownPoints() const
{
    return isSingleHoleMode() ? *m_dkPage->waveData() : *m_hvrPage->waveData();
}

QAction *TestFileOpen::action(const char *name) const
{
    // Restricted to direct children, so an action of the same name deeper in the window is not
    // picked up by mistake. The result is null for an unknown name, and callers use it unchecked.
    return m_window->findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

void TestFileOpen::answerBox(const QString &button)
{
    // Every text other than 否 counts as a cancel. A test that wants to save has to queue
    // SaveAnswer::Save itself, as sameFileAsksBeforeReloading() does. Answers are appended, so
    // several can wait in order.
    const bool discard = button == QStringLiteral("否");
    m_prompts->saveAnswers << (discard ? UserPrompts::SaveAnswer::Discard : UserPrompts::SaveAnswer::Cancel);
}

QString TestFileOpen::lastBoxText() const
{
    // Gives the text without the title. The entries in boxes hold both: the save question is
    // "提示|保存更改到…" there and starts with 保存更改到 here.
    return m_prompts->lastText();
}

void TestFileOpen::rawCrossHoleFileIsConvertedAndEvaluated()
{
    GeneratorOptions options;
    options.points = 24;
    options.sections = 3;
    // Kept for the whole test instead of calling generate(), because the checks below need the
    // designed depths, onsets and peaks to compare with.
    const TmuGenerator generator(options);
    const QString path = m_scratch.filePath(QStringLiteral("raw-crosshole.tmu"));
    QVERIFY(generator.write(path));
    openWindow(path);

    QVERIFY(!isSingleHoleMode() && !isStrengthMode());
    QCOMPARE(m_window->windowTitle(), QString::fromUtf8(crossHoleTitle));
    QCOMPARE(m_window->findChild<QStackedWidget *>()->currentWidget(), m_hvrPage);
    QCOMPARE(m_hvrPage->fileName(), path);
    QCOMPARE(getCurrentDataDir(), path);

    const int count = generator.pointCount();
    QCOMPARE(m_hvrPage->waveCount(), count);
    QCOMPARE(m_printer->waveData(), *m_hvrPage->waveData());
    for (int i = 0; i < count; ++i) {
        // The design lists the points in the order of the file, deepest first, while the page
        // holds them in increasing depth. With 24 points page index 0 is slot 23 and index 23 is
        // slot 0.
        const int slot = count - 1 - i;
        const WaveAnalyzeInfoPtr &point = m_hvrPage->waveDataAt(i);
        const WaveGroupPtr &group = m_hvrPage->waveGroupAt(i);
        QCOMPARE(point->depth, generator.pointDesign(slot).depth);
        // A point converted from a raw file counts as modified; the points of an analysed file
        // come in with 0, see analysedFilesKeepTheirResults().
        QCOMPARE(point->modified, quint8(1));
        for (int s = 0; s < 3; ++s) {
            // The automatic pick lies between the designed onset and the first peak.
            QVERIFY(point->timePos[s] >= generator.designedOnset(slot, s));
            QVERIFY(point->timePos[s] <= generator.pointDesign(slot).peak[s]);
            // The pick is stored in the wave record as well as in the analysis record, and the two
            // have to agree.
            QCOMPARE(group->timePos[s], point->timePos[s]);
            QVERIFY(point->sectionResult[s][QuantitySpeed] > 0.0f);
        }
    }

    const FileHeaderPtr header = m_printer->fileHeader();
    QCOMPARE(header, *m_hvrPage->fileHeader());
    // Converting turns a raw header into an analysed one, which shows in its version: the ORG mark
    // gives way to ANA.
    QVERIFY(header->version().contains(QLatin1String("ANA")));
    QVERIFY(!header->version().contains(QLatin1String("ORG")));
    QCOMPARE(header->headerChanged(), quint8(1));
    QCOMPARE(header->firstArrivalThreshold(), 300);
    QCOMPARE(header->filterHighPass(), 60000);
    QCOMPARE(header->machineName(), QStringLiteral("HX-R3006(B)"));
    // The file has three sections, so index 2 is the last with its print flag set and index 3 the
    // first without.
    QCOMPARE(header->sectionPrintFlags(2), quint8(1));
    QCOMPARE(header->sectionPrintFlags(3), quint8(0));
    // The deepest point is the last on the page and the shallowest the first. Depths are stored in
    // millimetres and the header keeps metres; doing the same division and narrowing to float
    // gives the same rounding on both sides.
    QCOMPARE(header->detectDepth(), float(m_hvrPage->waveGroupAt(count - 1)->depth / 1000.0));
    QCOMPARE(header->endDepth(), float(m_hvrPage->waveGroupAt(0)->depth / 1000.0));
    QVERIFY(header->quantityStats(2, QuantitySpeed).mean > 0.0f);

    QVERIFY(action("actionFileSave")->isEnabled());
    // These tests meet three values: 0 for a file loaded as it was stored, 2 after an edit by the
    // user, and 3 when loading itself changed the data, by converting a raw file or raising an
    // older version.
    QCOMPARE(m_hvrPage->isModified(), 3);
    QCOMPARE(getWaveAmpScale(), 5.0f);
    QCOMPARE(m_hvrPage->viewType(), short(0));
    QCOMPARE(m_hvrPage->focusWaveIndex(), qint64(0));
}

void TestFileOpen::singleHoleNewerStorageKeepsRisingPoints_data()
{
    QTest::addColumn<bool>("newerStorage");
    QTest::addColumn<QList<qint32>>("depths");
    // Read from the bottom up, 5000, 4000, 4500, 3000 should fall all the way, and 4500 breaks the
    // run. The newer storage leaves it out and the rest, reversed, is 3000, 4000, 5000. The older
    // storage keeps all four and just reverses them.
    QTest::newRow("newer storage") << true << QList<qint32>{3000, 4000, 5000};
    QTest::newRow("older storage") << false << QList<qint32>{3000, 4500, 4000, 5000};
}

// The file stores 5000, 4000, 4500, 3000 mm. A newer-storage file opened
// before the file of the row must not decide how the row's file is filtered.
void TestFileOpen::singleHoleNewerStorageKeepsRisingPoints()
{
    QFETCH(bool, newerStorage);
    QFETCH(QList<qint32>, depths);

    auto singleHole = [](bool newer) {
        GeneratorOptions options;
        options.kind = GeneratorOptions::SingleHole;
        options.points = 4;
        options.newerStorage = newer;
        return options;
    };
    const QString path = rewrite(QStringLiteral("single-%1.tmu").arg(newerStorage), singleHole(newerStorage),
                                 [](FileHeader *, QList<WaveGroupPtr> *groups) {
                                     // Written through 3 - slot because the built list runs
                                     // against the file: 5000 goes to groups[3], the first record
                                     // of the file, and 3000 to groups[0], the last.
                                     const qint32 fileOrder[] = {5000, 4000, 4500, 3000};
                                     for (int slot = 0; slot < 4; ++slot)
                                         (*groups)[3 - slot]->depth = fileOrder[slot];
                                 });
    QVERIFY(!path.isEmpty());
    // Always of the newer storage, whichever the row uses, so that a setting carried over from it
    // would spoil the row with the older storage. It is analysed and therefore loads without
    // changes, which keeps a save question out of the next opening.
    GeneratorOptions first = singleHole(true);
    first.seed = 7;
    first.analysed = true;
    openWindow(generate(QStringLiteral("single-first.tmu"), first));
    QVERIFY(isSingleHoleMode());
    // Moves the focus away from 0 and stretches the waves, so that the checks at the end can tell
    // a reset from values that were never changed.
    m_dkPage->setFocusWaveIndex((1 << 16) | 2);
    m_window->on_actionViewHStretch_triggered();

    m_dkPage->openFile(path);

    QCOMPARE(m_dkPage->fileName(), path);
    QCOMPARE(depthsOf(*m_dkPage->waveData()), depths);
    QCOMPARE(m_printer->waveData(), *m_dkPage->waveData());
    QCOMPARE(m_printer->fileHeader()->machineName(), QStringLiteral("HX-R3003(A)"));
    QCOMPARE(m_dkPage->focusWaveIndex(), qint64(0));
    // The global setting, the page and the text of the action each hold the stretch state, and
    // opening a file has to reset all three together.
    QVERIFY(!getWaveHStretch() && !m_dkPage->isHStretch());
    QCOMPARE(action("actionViewHStretch")->text(), QStringLiteral("波形拉伸"));
}

void TestFileOpen::fileRecordedEitherWayIsOnePile_data()
{
    QTest::addColumn<GeneratorOptions>("options");
    auto file = [](GeneratorOptions::Kind kind, int sections, bool topDown) {
        GeneratorOptions options;
        options.kind = kind;
        options.points = kind == GeneratorOptions::CrossHole ? 40 : 30;
        options.sections = sections;
        options.samples = 512;
        options.topDown = topDown;
        return options;
    };
    // Sections are pairs of tubes, n(n-1)/2 of them: two tubes give 1, three give 3 and four give
    // 6.
    QTest::newRow("cross-hole, three tubes, top-down") << file(GeneratorOptions::CrossHole, 3, true);
    QTest::newRow("cross-hole, two tubes, top-down") << file(GeneratorOptions::CrossHole, 1, true);
    QTest::newRow("cross-hole, four tubes, top-down") << file(GeneratorOptions::CrossHole, 6, true);
    GeneratorOptions analysed = file(GeneratorOptions::CrossHole, 3, true);
    analysed.analysed = true;
    QTest::newRow("cross-hole, analysed, top-down") << analysed;
    GeneratorOptions older = file(GeneratorOptions::SingleHole, 2, true);
    // Thirty points from 7.1 m to 10 m lie 0.1 m apart. The top depth is not a whole number and
    // has no exact binary form, so a sloppy conversion to millimetres would show in the compared
    // depths.
    older.topDepth = 7.1;
    QTest::newRow("single-hole, 7.1 to 10 m, top-down") << older;
    // One object serves the next three rows. Streaming it into a row copies it, so the later
    // assignments leave the earlier rows as they were; their order matters, since each row builds
    // on the one before.
    GeneratorOptions newer = file(GeneratorOptions::SingleHole, 2, true);
    newer.newerStorage = true;
    newer.seed = 3;
    QTest::newRow("single-hole newer storage, top-down") << newer;
    newer.topDown = false;
    newer.strayFirst = true;
    QTest::newRow("single-hole newer storage, first record at 0 m") << newer;
    newer.topDown = true;
    QTest::newRow("single-hole newer storage, top-down, stray first record") << newer;
}

// Whichever way the records run, the page holds the points in increasing
// depth, with the values, picks and pile depths the same records recorded
// upward give; the newer single-hole storage leaves out only the points out
// of line and says so; a save keeps the file's record order, and writes the
// records of a top-down file as a save of its upward twin writes them, in
// reverse order.
void TestFileOpen::fileRecordedEitherWayIsOnePile()
{
    QFETCH(GeneratorOptions, options);
    const TmuGenerator generator(options);
    // Only a raw file of the newer storage is filtered while it loads, so only there do the points
    // designed out of order count as left out.
    const bool leavesOut = options.newerStorage && !options.analysed;
    QList<qint32> kept; // file order
    QList<qint32> leftOut;
    for (int slot = 0; slot < generator.pointCount(); ++slot) {
        const PointDesign &point = generator.pointDesign(slot);
        (leavesOut && point.outOfOrder ? leftOut : kept) << point.depth;
    }
    QList<qint32> increasing = kept;
    // A top-down file already runs from shallow to deep. An upward one starts at the deepest point
    // and is turned round to get the order of the page.
    if (!options.topDown)
        std::reverse(increasing.begin(), increasing.end());
    // Checks the test's own expectation first. With greater_equal the search stops at the first
    // neighbours that do not strictly increase, so 3000 followed by 3000 fails just like 3000
    // followed by 2900.
    QVERIFY(std::adjacent_find(increasing.cbegin(), increasing.cend(), std::greater_equal<qint32>())
            == increasing.cend());

    const bool hasTwin = options.topDown && !options.strayFirst;
    QString twinPath;
    QMap<qint32, QVector<float>> twinResults;
    if (hasTwin) {
        GeneratorOptions upward = options;
        upward.topDown = false;
        twinPath = generate(QStringLiteral("upward.tmu"), upward);
        openWindow(twinPath);
        // The results are copied out as numbers here because the next openWindow() destroys this
        // window and its points.
        twinResults = resultsByDepth(shownPoints());
        // Saved as well, so that the twin on disk has gone through the same save as the file it is
        // compared with byte by byte further down.
        m_window->on_actionFileSave_triggered();
    }

    const QString path = generate(QStringLiteral("either-way.tmu"), options);
    openWindow(path);
    QCOMPARE(depthsOf(shownPoints()), increasing);
    QCOMPARE(m_printer->waveData(), shownPoints());
    const QMap<qint32, QVector<float>> results = resultsByDepth(shownPoints());
    if (hasTwin)
        QCOMPARE(results, twinResults);
    const FileHeaderPtr header = m_printer->fileHeader();
    // Pile length and detection depth both follow the deepest point and the end depth the
    // shallowest, whichever of them was recorded first.
    QCOMPARE(header->pileLength(), float(increasing.last() / 1000.0));
    QCOMPARE(header->detectDepth(), float(increasing.last() / 1000.0));
    QCOMPARE(header->endDepth(), float(increasing.first() / 1000.0));
    for (const WaveAnalyzeInfoPtr &point : shownPoints()) {
        for (int s = 0; s < header->usableSectionCount(); ++s) {
            // By its usual definition PSD is a squared time difference divided by the depth step
            // between neighbours, so a negative value would mean that points were evaluated
            // against their depth. NO_VALUE_F stands for a point without a value.
            const float psd = point->sectionResult[s][QuantityPsd];
            QVERIFY2(psd == NO_VALUE_F || psd >= 0.0f, qPrintable(QString::number(point->depth)));
        }
    }

    m_window->show();
    // No event loop runs in this test, so calls queued for the window are delivered by hand. A
    // notice put off until the window is up would otherwise still be missing from the list of
    // boxes.
    QCoreApplication::sendPostedEvents(m_window.get(), QEvent::MetaCall);
    QStringList notices;
    if (!leftOut.isEmpty()) {
        QStringList depths;
        // Metres with two decimals, in the order of the file: 4500 mm reads 4.50.
        for (const qint32 depth : qAsConst(leftOut))
            depths << QString::number(depth / 1000.0, 'f', 2);
        notices << QStringLiteral("警告|文件 %1 中有 %2 个测点的深度与记录的顺序不符，没有载入，深度（m）：%3。\n"
                                  "保存文件时，这些测点将从文件中删除。要保留它们，请不要保存此文件。")
                       .arg(path)
                       .arg(leftOut.size())
                       .arg(depths.join(QStringLiteral("、")));
    }
    // Compares the whole list, so a file without left-out points must not raise a box of any kind.
    QCOMPARE(m_prompts->boxes, notices);

    m_window->on_actionFileSave_triggered();
    // Read back from disk and not from the window, because the order of the records in the file
    // differs from the order on the page.
    const StoredFile saved = readStored(path);
    QCOMPARE(saved.header.waveCount(), kept.size());
    QCOMPARE(depthsOf(saved.infos), kept);
    if (hasTwin) {
        const StoredFile twin = readStored(twinPath);
        QVERIFY(bytesOf(saved.header.data(), FILE_HEAD_SIZE) == bytesOf(twin.header.data(), FILE_HEAD_SIZE));
        // The twin holds the same points in the opposite order, so the indexes run towards each
        // other: with 40 points record 0 is compared with record 39 of the twin.
        for (int slot = 0, mirrored = kept.size() - 1; slot < kept.size(); ++slot, --mirrored) {
            QVERIFY(bytesOf(saved.groups.at(slot).data(), WAVE_GROUP_SIZE)
                    == bytesOf(twin.groups.at(mirrored).data(), WAVE_GROUP_SIZE));
            QVERIFY(bytesOf(saved.infos.at(slot).data(), WAVE_ANALYZE_INFO_SIZE)
                    == bytesOf(twin.infos.at(mirrored).data(), WAVE_ANALYZE_INFO_SIZE));
        }
    }

    // A second round through the saved file must give the same points and results, and no notice
    // this time, since the save has dropped the points that caused it.
    openWindow(path);
    QCOMPARE(depthsOf(shownPoints()), increasing);
    QCOMPARE(resultsByDepth(shownPoints()), results);
    QCOMPARE(m_prompts->boxes, QStringList());
}

void TestFileOpen::rawStrengthFileGetsItsDefaults()
{
    GeneratorOptions options;
    options.kind = GeneratorOptions::Strength;
    options.points = 5;
    // Stored as 1 although the checks expect 0 after loading: a raw file takes the default
    // standard whatever its header says.
    options.standard = 1;
    const TmuGenerator generator(options);
    // This value, by contrast, has to survive: the 250 stored as the instrument's threshold comes
    // back as the first arrival threshold.
    auto storeThreshold = [](FileHeader *header, QList<WaveGroupPtr> *) { header->setInstrumentThreshold(250); };
    const QString path = rewrite(QStringLiteral("raw-strength.tmu"), options, storeThreshold);
    QVERIFY(!path.isEmpty());
    openWindow(QString());
    // An edit left over from earlier work. Loading a file must empty the undo stack, or undoing
    // would apply an old edit to the new data; the last check of the test looks at that. The stack
    // takes ownership of the command.
    m_window->findChild<QUndoStack *>()->push(new QUndoCommand(QStringLiteral("earlier edit")));
    // Opened from the cross-hole page on purpose: the kind of the file, not the page it was chosen
    // on, decides where it is shown.
    m_hvrPage->openFile(path);

    QVERIFY(isStrengthMode() && !isSingleHoleMode());
    QCOMPARE(m_window->windowTitle(), QString::fromUtf8(strengthTitle));
    QCOMPARE(m_window->findChild<QStackedWidget *>()->currentWidget(), m_cqPage);
    QCOMPARE(m_cqPage->waveCount(), generator.pointCount());
    const QList<WaveAnalyzeInfoPtr> regions = m_printer->strWaveData();
    QCOMPARE(regions.size(), generator.pointCount());
    for (int i = 0; i < generator.pointCount(); ++i)
        QCOMPARE(regions.at(i), m_cqPage->waveDataAt(i));

    const FileHeaderPtr header = m_printer->strFileHeader();
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    // Fetches the coefficients for standard 0 and aggregate type 0, the pair that the header is
    // checked for just below.
    getStrengthCoeffs(0, 0, &a, &b, &c);
    QCOMPARE(header->firstArrivalThreshold(), 250);
    QCOMPARE(header->checkStandard(), 0);
    QCOMPARE(header->aggregateType(), 0);
    QCOMPARE(header->strengthCoeffA(), a);
    QCOMPARE(header->strengthCoeffC(), c);
    QCOMPARE(header->strengthAmendCoeff(), 1.0f);
    QCOMPARE(header->viewFlags(4), quint8(1));
    QVERIFY(header->version().contains(QLatin1String("ANA")));
    QCOMPARE(m_cqPage->isModified(), 3);
    QVERIFY(action("actionFileSave")->isEnabled());
    QCOMPARE(m_window->findChild<QUndoStack *>()->count(), 0);
}

void TestFileOpen::headerCountBeyondTheRecords_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("cross-hole") << int(GeneratorOptions::CrossHole);
    QTest::newRow("single-hole") << int(GeneratorOptions::SingleHole);
    QTest::newRow("strength") << int(GeneratorOptions::Strength);
}

// A raw file is read to its end whatever its header counts: the program
// holds the count of the records it read, and the pages offer no more.
void TestFileOpen::headerCountBeyondTheRecords()
{
    QFETCH(int, kind);
    constexpr int Records = 3;
    GeneratorOptions options;
    options.kind = GeneratorOptions::Kind(kind);
    options.points = Records;
    options.samples = 512;
    // The header claims 5000 records while the file holds 3. Had the program kept the 5000, a page
    // that trusts the count would reach past the end of its lists.
    const QString path = rewrite(QStringLiteral("counted%1.tmu").arg(kind), options,
                                 [](FileHeader *header, QList<WaveGroupPtr> *) { header->setWaveCount(5000); });
    QVERIFY(!path.isEmpty());

    openWindow(path);

    const bool strength = kind == GeneratorOptions::Strength;
    // The printer keeps strength data apart from that of the other two kinds, with a header and a
    // list of its own.
    const FileHeaderPtr header = strength ? m_printer->strFileHeader() : m_printer->fileHeader();
    QCOMPARE(header->waveCount(), Records);
    if (strength) {
        QCOMPARE(m_cqPage->waveCount(), Records);
        // The box offers one entry per region, so with the wrong count the user could choose a
        // region that does not exist.
        QCOMPARE(m_cqPage->findChild<QComboBox *>(QStringLiteral("cBoxTestRegionIdx"))->count(), Records);
    }
}

void TestFileOpen::analysedFilesKeepTheirResults_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("cross-hole") << int(GeneratorOptions::CrossHole);
    QTest::newRow("single-hole") << int(GeneratorOptions::SingleHole);
    QTest::newRow("strength") << int(GeneratorOptions::Strength);
}

void TestFileOpen::analysedFilesKeepTheirResults()
{
    QFETCH(int, kind);
    GeneratorOptions options;
    options.kind = GeneratorOptions::Kind(kind);
    options.analysed = true;
    options.points = 12;
    FileHeader stored;
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;
    // Gives the expected values in memory, while generate() below writes the file. The test relies
    // on the generator producing the same records twice from the same options.
    TmuGenerator(options).build(&stored, &groups, &infos);
    const QString path = generate(QStringLiteral("analysed-%1.tmu").arg(kind), options);
    openWindow(path);

    const bool strength = kind == GeneratorOptions::Strength;
    const QList<WaveAnalyzeInfoPtr> points = strength ? m_printer->strWaveData() : m_printer->waveData();
    QCOMPARE(points.size(), infos.size());
    for (int i = 0; i < points.size(); ++i) {
        // Strength regions keep file order, the other kinds reverse it.
        const WaveAnalyzeInfo &expected = *infos.at(strength ? infos.size() - 1 - i : i);
        // Compared bit by bit, so a result that was computed again and differs only in its last
        // digit fails as well.
        QVERIFY(std::memcmp(points.at(i)->sectionResult, expected.sectionResult, sizeof expected.sectionResult) == 0);
        QVERIFY(std::memcmp(points.at(i)->timePos, expected.timePos, sizeof expected.timePos) == 0);
        QCOMPARE(points.at(i)->modified, quint8(0));
    }
    const int modified = strength ? m_cqPage->isModified()
                                  : (isSingleHoleMode() ? m_dkPage->isModified() : m_hvrPage->isModified());
    QCOMPARE(modified, 0);
    // With nothing changed by the loading there is nothing to save, unlike after the conversion of
    // a raw file.
    QVERIFY(!action("actionFileSave")->isEnabled());
    QCOMPARE(isSingleHoleMode(), kind == GeneratorOptions::SingleHole);
    QCOMPARE(isStrengthMode(), strength);
}

void TestFileOpen::olderAnalysedVersionIsUpgraded()
{
    GeneratorOptions options;
    options.analysed = true;
    options.points = 6;
    // The version is raised while loading, which alone makes the file count as changed by the
    // program (3), although its data were analysed before.
    options.version = QStringLiteral("HVR-ANA-2017-V2017");
    openWindow(generate(QStringLiteral("older.tmu"), options));

    QCOMPARE(m_printer->fileHeader()->version(), QStringLiteral("HVR-ANA-2018-V2018"));
    QCOMPARE(m_hvrPage->isModified(), 3);
}

void TestFileOpen::analysedStrengthCoefficientsFollowTheStandard()
{
    GeneratorOptions options;
    options.kind = GeneratorOptions::Strength;
    options.analysed = true;
    options.points = 4;
    options.standard = 1;
    options.aggregate = 1;
    // The 9.0 values stand for coefficients that do not belong to the stored standard, aggregate
    // type and test method. Loading has to replace them with the ones looked up from those three
    // settings and the test side.
    auto storeOtherValues = [](FileHeader *header, QList<WaveGroupPtr> *) {
        header->setStrengthCoeffA(9.0f);
        header->setStrengthCoeffB(9.0f);
        header->setStrengthCoeffC(9.0f);
        header->setTestMethod(CornerMethod);
        header->setSiteCoeff(9.0f);
    };
    const QString path = rewrite(QStringLiteral("coefficients.tmu"), options, storeOtherValues);
    openWindow(path);

    const FileHeaderPtr header = m_printer->strFileHeader();
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    getStrengthCoeffs(1, 1, &a, &b, &c);
    QCOMPARE(header->strengthCoeffA(), a);
    QCOMPARE(header->strengthCoeffB(), b);
    QCOMPARE(header->strengthCoeffC(), c);
    QCOMPARE(header->siteCoeff(), getSiteCoeff(CornerMethod, header->testSide()));
    // Replacing the derived coefficients does not count as a change, so the user is not asked to
    // save a file that was merely looked at.
    QCOMPARE(m_cqPage->isModified(), 0);
}

void TestFileOpen::refusedFilesChangeNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("boxText");
    QTest::newRow("crack depth") << QStringLiteral("crack.tmu")
                                 << QStringLiteral("检测到超声波测浅裂缝文件，用户可直接使用主机软件进行分析！");
    QTest::newRow("invalid") << QStringLiteral("invalid.tmu") << QStringLiteral("文件不完整或者格式不正确！");
    // The only row whose text names the file. The other texts have no %1, and QString::arg()
    // leaves those as they are.
    QTest::newRow("missing") << QStringLiteral("missing.tmu") << QStringLiteral("未检测到文件 %1 ！");
    QTest::newRow("named pipe") << QStringLiteral("pipe.tmu") << QStringLiteral("文件不完整或者格式不正确！");
}

// Chosen in the cross-hole page's list while an analysed file is open.
void TestFileOpen::refusedFilesChangeNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, boxText);
    // Every row prepares all the refused files and the name picks one of them; missing.tmu is
    // deliberately not made.
    GeneratorOptions crack;
    crack.kind = GeneratorOptions::CrackDepth;
    generate(QStringLiteral("crack.tmu"), crack);
    QFile invalid(m_scratch.filePath(QStringLiteral("invalid.tmu")));
    QVERIFY(invalid.open(QIODevice::WriteOnly));
    // Long enough to be read from, so the file is refused for its content and not for being empty.
    invalid.write(QByteArray(5000, 'x'));
    invalid.close();
    GeneratorOptions options;
    options.analysed = true;
    options.points = 5;
    const QString open = generate(QStringLiteral("open.tmu"), options);
    openWindow(open);
    const QString path = m_scratch.filePath(name);
    // Opening a named pipe for reading blocks until someone opens it for writing, so a program
    // that tried would hang. The watch reports whether the pipe was opened at all.
    const FifoWatch pipe(m_scratch.filePath(QStringLiteral("pipe.tmu")));
    QVERIFY(pipe.isMade());

    m_hvrPage->openFile(path);

    QVERIFY2(!pipe.wasOpened(), "the program waited on a pipe");
    QCOMPARE(lastBoxText(), boxText.arg(path));
    // The file open before the attempt stays open, on the page as well as at the printer, and the
    // modes stay as they were.
    QCOMPARE(m_hvrPage->fileName(), open);
    QCOMPARE(m_hvrPage->waveCount(), 5);
    QCOMPARE(m_printer->dataFileName(), open);
    QVERIFY(!isSingleHoleMode() && !isStrengthMode());
}

namespace {

// The generator lists the points the other way round from the file. The
// waves of the generated files hold 512 samples; at 1 us each they last
// 511 us, and their times are countable in 0.1 us up to a delay of
// 2147483647 - 2047 x 10 tenths.
constexpr qint32 MicrosecondInTenths = 10;
// Upper end: 2147483647 - 20470 = 2147463177 tenths, or 214746317.7 us, leaving room for a record
// of 2048 samples. Lower end: the 511 us that the 512 samples of these files last.
const QString MicrosecondDelays = QStringLiteral("（应在 -511 μs 到 214746317.7 μs 之间）");

RecordsChange inHeader(const std::function<void(FileHeader *)> &change)
{
    // Captures the change by value because the result is stored in data rows and outlives this
    // call. The change runs last, so a row can still override the two values set before it, as the
    // rows with naming style 7 and with the longest interval do. Naming style 0 gives the sections
    // the names 1-2 and 1-3 that the refusals quote.
    return [change](FileHeader *header, QList<WaveGroupPtr> *, QList<WaveAnalyzeInfoPtr> *) {
        header->setPipeNameStyle(0);
        header->setSampleInterval(MicrosecondInTenths);
        change(header);
    };
}

// The slot counts in the built list, the messages count in the file. With three points slot 2 is
// the first record, slot 1 the second and slot 0 the third.
RecordsChange inGroup(int slot, const std::function<void(WaveGroup *)> &change)
{
    return [slot, change](FileHeader *header, QList<WaveGroupPtr> *groups, QList<WaveAnalyzeInfoPtr> *) {
        header->setSampleInterval(MicrosecondInTenths);
        change(groups->at(slot).data());
    };
}

// Meant for analysed files: the list of analysis records can be empty in a raw one, and at() needs
// a valid index. Slots are counted as in inGroup().
RecordsChange inInfo(int slot, const std::function<void(WaveAnalyzeInfo *)> &change)
{
    return [slot, change](FileHeader *header, QList<WaveGroupPtr> *, QList<WaveAnalyzeInfoPtr> *infos) {
        header->setSampleInterval(MicrosecondInTenths);
        change(infos->at(slot).data());
    };
}

GeneratorOptions optionsOf(GeneratorOptions::Kind kind, bool analysed)
{
    // The bounds quoted in the refusals depend on these numbers, above all on the 512 samples, so
    // changing one means working out the expected texts again.
    GeneratorOptions options;
    options.kind = kind;
    options.analysed = analysed;
    options.points = 3;
    options.samples = 512;
    options.sections = 3;
    return options;
}

} // namespace

void TestFileOpen::valueNoTesterWritesIsRefused_data()
{
    QTest::addColumn<GeneratorOptions::Kind>("kind");
    QTest::addColumn<bool>("analysed");
    QTest::addColumn<RecordsChange>("change");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<bool>("startUp"); // else File > Open

    constexpr qint32 IntMin = std::numeric_limits<qint32>::min();
    constexpr qint32 IntMax = std::numeric_limits<qint32>::max();
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    const auto crossHole = GeneratorOptions::CrossHole;
    const auto singleHole = GeneratorOptions::SingleHole;
    const auto strength = GeneratorOptions::Strength;
    const QString spacings = QStringLiteral("不合理（应在 0 mm 到 100000 mm 之间）");
    const QString intervals = QStringLiteral("不合理（应在 0.1 μs 到 104857.5 μs 之间）");
    const auto singleHoleSpacing = [](qint32 mm) {
        return inGroup(2, [mm](WaveGroup *g) { g->holeDistance[0] = mm; });
    };
    const auto singleHoleDelay = [](float tenths) {
        return inGroup(2, [tenths](WaveGroup *g) { g->pointDelay[0] = tenths; });
    };
    // The expected texts follow from the units. Header intervals and delays are kept in tenths of
    // a microsecond, so 2147483647 reads 214748364.7 us and a delay of 1e30 reads 1e+29 us.
    // Calibrations are whole microseconds and the interval of an analysed point is a float in
    // microseconds, so both appear as stored.
    const QVector<std::tuple<const char *, GeneratorOptions::Kind, bool, RecordsChange, QString>> files = {
        {"strength region of no sample", strength, false, inGroup(1, [](WaveGroup *g) { g->sampleCount = 0; }),
         "第 2 个测区的采样点数 0 不合理（应在 1 到 2048 之间）"},
        {"longest strength interval", strength, false, inHeader([](FileHeader *h) { h->setSampleInterval(IntMax); }),
         "采样间隔 214748364.7 μs 不合理（应大于 0 μs，且不超过 104857.5 μs）"},
        {"lowest strength calibration", strength, false, inHeader([](FileHeader *h) {
             // With a delay of 0 the 512 samples span 0 to 511 us, which fixes the range that the
             // refusal quotes.
             h->setDelay(0, 0);
             h->setCalibZero(0, IntMin);
         }),
         "CH1 的校零 -2147483648 μs 不在波形之内（应在 -511 μs 到波形最后一个采样的 511 μs 之间）"},
        {"huge measuring distance", strength, false,
         inHeader([](FileHeader *h) { h->setMeasureDistance(1e30f); }), "测距 1e+30 mm " + spacings},
        {"strength point delay no number", strength, false, inGroup(2, [NaN](WaveGroup *g) {
             // Makes the point a measured one first, so that its delay is a value that matters.
             g->setPointPresent(0, 1);
             g->pointDelay[0] = NaN;
         }),
         "第 1 个测区CH1 的延时 NaN μs 不合理" + MicrosecondDelays},
        {"single-hole spacing -1", singleHole, false, singleHoleSpacing(-1), "第 1 个测点CH1 的间距 -1 mm " + spacings},
        {"lowest single-hole spacing", singleHole, false, singleHoleSpacing(IntMin),
         "第 1 个测点CH1 的间距 -2147483648 mm " + spacings},
        {"largest single-hole spacing", singleHole, false, singleHoleSpacing(IntMax),
         "第 1 个测点CH1 的间距 2147483647 mm " + spacings},
        {"single-hole delay no number", singleHole, false, singleHoleDelay(NaN),
         "第 1 个测点CH1 的延时 NaN μs 不合理" + MicrosecondDelays},
        {"infinite single-hole delay", singleHole, false, singleHoleDelay(std::numeric_limits<float>::infinity()),
         "第 1 个测点CH1 的延时 inf μs 不合理" + MicrosecondDelays},
        {"huge single-hole delay", singleHole, false, singleHoleDelay(1e30f),
         "第 1 个测点CH1 的延时 1e+29 μs 不合理" + MicrosecondDelays},
        {"analysed single-hole delay no number", singleHole, true,
         inInfo(2, [NaN](WaveAnalyzeInfo *i) { i->sectionResult[1][QuantityDelay] = NaN; }),
         "第 1 个测点CH2 的延时 NaN μs 不合理" + MicrosecondDelays},
        {"largest cross-hole delay", crossHole, false, inHeader([](FileHeader *h) { h->setDelay(1, IntMax); }),
         "剖面 1-3 的延时 214748364.7 μs 不合理" + MicrosecondDelays},
        {"lowest cross-hole delay", crossHole, false, inHeader([](FileHeader *h) { h->setDelay(0, IntMin); }),
         "剖面 1-2 的延时 -214748364.8 μs 不合理" + MicrosecondDelays},
        {"tiny analysed interval", crossHole, true, inInfo(1, [](WaveAnalyzeInfo *i) { i->sampleInterval = 1e-30f; }),
         "第 2 个测点的采样间隔 1e-30 μs " + intervals},
        {"analysed interval the header cannot hold", crossHole, true,
         inInfo(1, [](WaveAnalyzeInfo *i) { i->sampleInterval = 0.0004f; }),
         "第 2 个测点的采样间隔 0.0004 μs " + intervals},
        {"huge analysed interval", crossHole, true, inInfo(2, [](WaveAnalyzeInfo *i) { i->sampleInterval = 1e30f; }),
         "第 1 个测点的采样间隔 1e+30 μs " + intervals},
        {"no section", crossHole, false, inHeader([](FileHeader *h) { h->setSectionCount(0); }),
         "剖面数 0 不合理（应在 1 到 6 之间）"},
        {"seven sections", crossHole, true, inHeader([](FileHeader *h) { h->setSectionCount(7); }),
         "剖面数 7 不合理（应在 1 到 6 之间）"},
        {"tube naming style 7", crossHole, true, inHeader([](FileHeader *h) { h->setPipeNameStyle(7); }),
         "管符类型 7 不合理（应在 0 到 2 之间）"},
        {"section shape 9", crossHole, false, inHeader([](FileHeader *h) { h->setSectionShape(9); }),
         "截面形状 9 不合理（应在 0 到 4 之间）"},
    };
    for (const auto &[name, kind, analysed, change, refusal] : files) {
        // Every file takes both roads, so the two have to refuse it with the same words.
        for (bool startUp : {true, false}) {
            QTest::addRow("%s, %s", name, startUp ? "start-up" : "File > Open")
                << kind << analysed << change << refusal << startUp;
        }
    }
}

// One value no instrument, dialog or save writes in a file of the kind: the
// file is refused on the road it takes, with the field, where it lies, its
// value and what it may be, and the window opens nothing.
void TestFileOpen::valueNoTesterWritesIsRefused()
{
    QFETCH(GeneratorOptions::Kind, kind);
    QFETCH(bool, analysed);
    QFETCH(RecordsChange, change);
    QFETCH(QString, refusal);
    QFETCH(bool, startUp);
    const QString path = rewrite(QStringLiteral("hostile.tmu"), optionsOf(kind, analysed), change);
    QVERIFY(!path.isEmpty());

    // Without a file name the window starts empty, and the file then comes from the queued answer
    // to the file dialog.
    openWindow(startUp ? path : QString());
    if (!startUp) {
        m_prompts->filesToOpen << path;
        m_window->on_actionFileOpen_triggered();
    }

    QCOMPARE(lastBoxText(), refusal + QStringLiteral("，文件未打开！"));
    // The title of a window that has not taken on a kind yet, so the refusal came before any
    // switch of page or mode.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("HX-RD30 声波测试仪/测井仪/测强仪/侧缺仪数据分析软件"));
    QVERIFY(!isSingleHoleMode() && !isStrengthMode());
    // The counts cannot be negative, so a sum of 0 means that none of the three pages holds a
    // point.
    QCOMPARE(m_hvrPage->waveCount() + m_dkPage->waveCount() + m_cqPage->waveCount(), 0);
}

void TestFileOpen::valuesAtTheirEdgesOpen_data()
{
    QTest::addColumn<GeneratorOptions::Kind>("kind");
    QTest::addColumn<bool>("analysed");
    QTest::addColumn<int>("samples");
    QTest::addColumn<RecordsChange>("change");

    // A strength file's measuring distance, whose record keeps it where the
    // others keep the spacing.
    const RecordsChange spacingZero = [](FileHeader *h, QList<WaveGroupPtr> *groups,
                                         QList<WaveAnalyzeInfoPtr> *infos) {
        // A strength file is told by its version text, because the same change is applied to all
        // three kinds.
        if (h->version().contains(QLatin1String("STRENGTH"))) {
            h->setMeasureDistance(0.0f);
            for (const WaveAnalyzeInfoPtr &info : qAsConst(*infos))
                info->setMeasureDistance(0, 0.0f);
            return;
        }
        h->setHoleDistance(0, 0);
        // The first entry of the built list, which is the last record of the file. The header gets
        // the 0 too, so the value is at its edge wherever the file keeps it. A raw file may have
        // no analysis records, hence the check that follows.
        groups->first()->holeDistance[0] = 0;
        if (!infos->isEmpty())
            infos->first()->holeDistance[0] = 0;
    };
    // Each row touches one limit. The row with whole records changes nothing in the header beyond
    // the interval and naming style of inHeader(); its edge is the 2048 samples passed beside it.
    const QVector<std::tuple<const char *, int, RecordsChange>> edges = {
        {"shortest interval", 512, inHeader([](FileHeader *h) { h->setSampleInterval(1); })},
        {"longest interval", 512,
         inHeader([](FileHeader *h) { h->setSampleInterval(LongestSampleIntervalTenths); })},
        {"wave of one sample", 512, inGroup(1, [](WaveGroup *g) { g->sampleCount = 1; })},
        {"waves of a whole record", 2048, inHeader([](FileHeader *) {})},
        {"calibration 0", 512, inHeader([](FileHeader *h) { h->setCalibZero(0, 0); })},
        {"calibration at a last sample on a whole us", 512, inHeader([](FileHeader *h) {
             // Without a delay the last of 512 samples at 1 us lies at 511 us, so 511 is the
             // highest calibration still inside the wave.
             h->setDelay(0, 0);
             h->setCalibZero(0, 511);
         })},
        {"calibration of the wave's length before", 512, inHeader([](FileHeader *h) { h->setCalibZero(0, -511); })},
        {"spacing 0", 512, spacingZero},
    };
    // Eight edges for three kinds, each raw and analysed, make 48 rows.
    for (auto kind : {GeneratorOptions::CrossHole, GeneratorOptions::SingleHole, GeneratorOptions::Strength}) {
        for (const auto &[name, samples, change] : edges) {
            QTest::addRow("%d, %s", int(kind), name) << kind << false << samples << change;
            QTest::addRow("%d, %s, analysed", int(kind), name) << kind << true << samples << change;
        }
    }
}

// The values an instrument or this program writes at the ends of their
// ranges: every file opens, raw or analysed.
void TestFileOpen::valuesAtTheirEdgesOpen()
{
    QFETCH(GeneratorOptions::Kind, kind);
    QFETCH(bool, analysed);
    QFETCH(int, samples);
    QFETCH(RecordsChange, change);
    GeneratorOptions options = optionsOf(kind, analysed);
    options.samples = samples;
    const QString path = rewrite(QStringLiteral("edge.tmu"), options, change);

    openWindow(path);

    // Not even a notice may appear; a box would mean that a legal value was doubted.
    QCOMPARE(m_prompts->boxes, QStringList());
    // All three points arrived on the page of their kind, and the other two pages stayed empty.
    QCOMPARE(m_hvrPage->waveCount() + m_dkPage->waveCount() + m_cqPage->waveCount(), 3);
}

// The instrument writes a zero calibration as typed: -3 us puts every time
// of the section 3 us after the times of the same file with 0.
void TestFileOpen::negativeZeroCalibrationLengthensTheTimes()
{
    GeneratorOptions options = optionsOf(GeneratorOptions::CrossHole, false);
    options.points = 6;
    const auto calibrated = [](qint32 us) {
        return inHeader([us](FileHeader *h) {
            // Set in every section, although only section 1 is compared below.
            for (int s = 0; s < MAX_SECTIONS; ++s)
                h->setCalibZero(s, us);
        });
    };
    openWindow(rewrite(QStringLiteral("calibrated0.tmu"), options, calibrated(0)));
    // Times are copied as plain numbers, because the page replaces its points when the second file
    // opens.
    QList<float> times;
    for (const WaveAnalyzeInfoPtr &point : *m_hvrPage->waveData())
        times << point->sectionResult[1][QuantityTime];
    // The first file was raw, so its conversion counts as an unsaved change and opening the next
    // file asks about it. The answer has to be waiting before the action is triggered.
    m_prompts->saveAnswers << UserPrompts::SaveAnswer::Discard;
    const QString negative = rewrite(QStringLiteral("calibrated-3.tmu"), options, calibrated(-3));
    m_prompts->filesToOpen << negative;

    m_window->on_actionFileOpen_triggered();

    // Filters for refusals only, since the save question is itself among the boxes.
    QCOMPARE(m_prompts->boxes.filter(QStringLiteral("文件未打开")), QStringList());
    QCOMPARE(m_hvrPage->fileName(), negative);
    QCOMPARE(m_hvrPage->waveCount(), times.size());
    for (int i = 0; i < times.size(); ++i) {
        const float time = m_hvrPage->waveDataAt(i)->sectionResult[1][QuantityTime];
        // A calibration is subtracted from the time, so t - (-3) = t + 3. The small tolerance
        // allows for float rounding in the two separate evaluations.
        QVERIFY2(qAbs(time - (times.at(i) + 3.0f)) < 1e-3f,
                 qPrintable(QStringLiteral("%1 after %2").arg(double(time)).arg(double(times.at(i)))));
    }
}

// A path that is not a regular file is refused before anything opens it.
void TestFileOpen::pipeAtStartUpIsRefused()
{
    const FifoWatch pipe(m_scratch.filePath(QStringLiteral("start.tmu")));
    QVERIFY(pipe.isMade());

    openWindow(m_scratch.filePath(QStringLiteral("start.tmu")));

    QVERIFY2(!pipe.wasOpened(), "the program waited on a pipe");
    // The same words as for a file with invalid content, here without any attempt to read it.
    QCOMPARE(lastBoxText(), QStringLiteral("文件不完整或者格式不正确！"));
    QCOMPARE(m_hvrPage->waveCount(), 0);
}

void TestFileOpen::journalBesideTheStartFile_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("ofAnotherUser"); // else of another file
    QTest::addColumn<int>("shownPoints");
    QTest::addColumn<QString>("boxText"); // %1: the file, %2: the journal set aside
    QTest::newRow("journal of another file of the same size")
        << false << false << 5
        << QStringLiteral("文件 %1 旁有一次未完成的保存留下的日志，但它与文件现在的内容不符"
                          "（属于别的文件或较早的内容，或已损坏），没有使用。文件未被改动，日志保留为 %2。");
    QTest::newRow("journal of a user who may not write the file")
        << false << true << 5
        << QStringLiteral("文件 %1 旁的保存日志属于用户 4244，该用户无权写入此文件，日志不可能来自此文件的保存，"
                          "没有使用。文件未被改动，日志保留为 %2。");
    QTest::newRow("file being saved by another program")
        << true << false << 0 << QStringLiteral("文件 %1 正在被另一个程序保存，没有打开。请等它保存完毕再打开。");
}

// The file stays byte for byte as it is; a file another program is saving
// is not shown.
void TestFileOpen::journalBesideTheStartFile()
{
    QFETCH(bool, locked);
    QFETCH(bool, ofAnotherUser);
    QFETCH(int, shownPoints);
    QFETCH(QString, boxText);
    // chown() to other users works only for root, so the row is skipped for everyone else.
    if (ofAnotherUser && ::geteuid() != 0)
        QSKIP("needs root to give files to other users");
    GeneratorOptions options;
    options.analysed = true;
    options.points = 5;
    const QString fileName = generate(QStringLiteral("journalled.tmu"), options);
    const QByteArray name = QFile::encodeName(fileName);
    // Another seed gives a file with the same number of points but different content. The first
    // file is already written, so it keeps its own seed.
    options.seed = 2;
    const QString other = ofAnotherUser ? fileName : generate(QStringLiteral("other.tmu"), options);
    // Of another user, a journal that would give the file the header it held before.
    QVERIFY(JournalFixture::cutUpdate(other, JournalFixture::updateOf(JournalFixture::contents(other), 5),
                                      ofAnotherUser ? 1 : 3));
    if (ofAnotherUser) {
        // With mode 0644 only the owner, user 4242, may write the file. The journal is given to
        // user 4244, who could not have saved it.
        QVERIFY(::chown(name.constData(), 4242, 4242) == 0 && ::chmod(name.constData(), 0644) == 0);
        QVERIFY(::chown(QFile::encodeName(RollbackJournal::journalName(fileName)).constData(), 4244, 4244) == 0);
    } else {
        // Renamed so that the journal of the other file lies where the program looks for the
        // journal of this one.
        QVERIFY(QFile::rename(RollbackJournal::journalName(other), RollbackJournal::journalName(fileName)));
    }
    // Taken after all preparations, so the comparison below covers just what opening the window
    // does.
    const QByteArray before = JournalFixture::contents(fileName);
    // Stands in for another program. A flock() lock belongs to the open file description, so it
    // holds against the program's own handle even within one process. The object has to live until
    // the checks are done, because closing the file releases the lock.
    QFile lockHolder(fileName);
    if (locked)
        QVERIFY(lockHolder.open(QIODevice::ReadOnly) && flock(lockHolder.handle(), LOCK_EX | LOCK_NB) == 0);

    openWindow(fileName);

    QCOMPARE(lastBoxText(), boxText.arg(fileName, RollbackJournal::staleName(fileName)));
    QCOMPARE(m_hvrPage->waveCount(), shownPoints);
    QCOMPARE(JournalFixture::contents(fileName), before);
    // A locked file is left alone together with its journal; in the other rows the journal has
    // been moved to its stale name.
    QCOMPARE(QFile::exists(RollbackJournal::journalName(fileName)), locked);
    // The rows share one file name, so a journal left behind would be found by the next row.
    QFile::remove(RollbackJournal::journalName(fileName));
    QFile::remove(RollbackJournal::staleName(fileName));
}

// A strength file chosen in the cross-hole list while the cross-hole file has
// unsaved changes: 取消 changes nothing, 否 opens it as a strength file.
void TestFileOpen::otherKindAsksBeforeSwitching()
{
    GeneratorOptions options;
    options.analysed = true;
    options.points = 5;
    const QString crossHole = generate(QStringLiteral("changed.tmu"), options);
    GeneratorOptions strength;
    strength.kind = GeneratorOptions::Strength;
    strength.analysed = true;
    strength.points = 3;
    const QString strengthFile = generate(QStringLiteral("strength.tmu"), strength);
    openWindow(crossHole);
    // Marks the open file as changed by the user, without touching the project name itself;
    // without this no question would be asked.
    m_window->onProjectNameChanged();

    answerBox(QStringLiteral("取消"));
    m_hvrPage->openFile(strengthFile);
    QCOMPARE(lastBoxText(), QStringLiteral("保存更改到\"%1\"").arg(crossHole));
    QVERIFY(!isStrengthMode());
    QCOMPARE(m_window->windowTitle(), QString::fromUtf8(crossHoleTitle));
    QCOMPARE(m_window->findChild<QStackedWidget *>()->currentWidget(), m_hvrPage);
    QCOMPARE(m_hvrPage->isModified(), 2);
    QVERIFY(m_cqPage->isEmpty());

    // Cleared so that the text found below can only come from the second attempt.
    m_prompts->boxes.clear();
    answerBox(QStringLiteral("否"));
    m_hvrPage->openFile(strengthFile);
    QVERIFY(!lastBoxText().isEmpty());
    QVERIFY(isStrengthMode());
    QCOMPARE(m_window->findChild<QStackedWidget *>()->currentWidget(), m_cqPage);
    QCOMPARE(m_cqPage->fileName(), strengthFile);
    QCOMPARE(m_cqPage->waveCount(), 3);
}

void TestFileOpen::readingSaysThatTheProgramWorks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("answer"); // to the save question; empty: the open file has no changes
    QTest::addColumn<int>("readings"); // before and after the question

    // Opening a file reads it twice even when no question comes between. A refused file, or one
    // given up at the question, is read once.
    QTest::newRow("opened") << QStringLiteral("next.tmu") << QString() << 2;
    QTest::newRow("refused") << QStringLiteral("invalid.tmu") << QString() << 1;
    QTest::newRow("question cancelled") << QStringLiteral("next.tmu") << QStringLiteral("取消") << 1;
    QTest::newRow("changes dropped") << QStringLiteral("next.tmu") << QStringLiteral("否") << 2;
}

// Reading a file (seconds for a large one) shows the wait cursor and a status
// line, painted before the reading begins; the save question in between
// waits for the user and shows neither.
void TestFileOpen::readingSaysThatTheProgramWorks()
{
    QFETCH(QString, name);
    QFETCH(QString, answer);
    QFETCH(int, readings);
    GeneratorOptions options;
    options.analysed = true;
    options.points = 5;
    const QString open = generate(QStringLiteral("open.tmu"), options);
    const QString path = generate(QStringLiteral("next.tmu"), options);
    QFile invalid(m_scratch.filePath(QStringLiteral("invalid.tmu")));
    QVERIFY(invalid.open(QIODevice::WriteOnly));
    invalid.write(QByteArray(5000, 'x'));
    invalid.close();
    openWindow(open);
    if (!answer.isEmpty()) {
        m_window->onProjectNameChanged();
        answerBox(answer);
    }
    // Connected after openWindow(), so the reading of the start-up file is not recorded.
    const QStatusBar *statusBar = m_window->statusBar();
    QStringList seen;
    connect(statusBar, &QStatusBar::messageChanged, this, [&seen, statusBar] { seen << busyState(statusBar); });
    // Stays empty unless the question is really asked, which the comparison below uses for the
    // rows without an answer.
    QString atQuestion;
    m_prompts->whileAsked = [&atQuestion, statusBar] { atQuestion = busyState(statusBar); };

    m_hvrPage->openFile(m_scratch.filePath(name));

    const QString reading = QStringLiteral("正在读入 %1 …|wait").arg(name);
    QStringList expected;
    // Each reading sets the message and clears it, so two readings leave four entries. The state
    // is taken at the moment the message changes: the wait cursor must already be up when the text
    // appears and be gone when it is cleared.
    for (int i = 0; i < readings; ++i)
        expected << reading << QStringLiteral("|");
    QCOMPARE(seen, expected);
    QCOMPARE(atQuestion, answer.isEmpty() ? QString() : QStringLiteral("|"));
    QCOMPARE(busyState(statusBar), QStringLiteral("|"));
    // Two readings mean that the chosen file was opened; after one, the earlier file is still
    // there.
    QCOMPARE(m_hvrPage->fileName(), m_scratch.filePath(readings == 2 ? name : QStringLiteral("open.tmu")));
}

void TestFileOpen::sameFileAsksBeforeReloading()
{
    GeneratorOptions options;
    options.analysed = true;
    options.points = 5;
    const QString path = generate(QStringLiteral("same.tmu"), options);
    openWindow(path);
    // Gives the open file an unsaved change, so that choosing it once more has something to lose.
    m_window->onPileNumChanged();

    answerBox(QStringLiteral("取消"));
    m_hvrPage->openFile(path);
    QVERIFY(!lastBoxText().isEmpty());
    // Still 2: after a cancel the user's change is kept and the file has not been read again.
    QCOMPARE(m_hvrPage->isModified(), 2);

    m_prompts->boxes.clear();
    answerBox(QStringLiteral("否"));
    m_hvrPage->openFile(path);
    QVERIFY(!lastBoxText().isEmpty());
    // Dropping the change reads the stored file again, which brings the page back to an unmodified
    // state.
    QCOMPARE(m_hvrPage->isModified(), 0);

    // 是 saves the change, and the file is read again as saved.
    (*m_hvrPage->fileHeader())->setPileNum(QStringLiteral("P-2"));
    // The pile number was set in the header directly, so the window has to be told of the edit, or
    // there would be no question to answer.
    m_window->onPileNumChanged();
    // Queued here directly, since answerBox() offers only the other two answers.
    m_prompts->saveAnswers << UserPrompts::SaveAnswer::Save;
    m_hvrPage->openFile(path);
    QCOMPARE(m_hvrPage->isModified(), 0);
    // Tells a save from a plain reload: had the change been dropped, the page would show the
    // generated pile number again.
    QCOMPARE((*m_hvrPage->fileHeader())->pileNum(), QStringLiteral("P-2"));
}

// A file chosen in the list has a journal beside it that is not its own. It
// is set aside only once the user has answered the save question for the
// open file: 取消 leaves it where it is.
void TestFileOpen::journalWaitsForTheSaveQuestion()
{
    GeneratorOptions options;
    options.analysed = true;
    options.points = 5;
    const QString open = generate(QStringLiteral("open.tmu"), options);
    options.seed = 2;
    const QString chosen = generate(QStringLiteral("journalled.tmu"), options);
    const QByteArray bytes = JournalFixture::contents(chosen);
    QVERIFY(JournalFixture::cutUpdate(chosen, JournalFixture::updateOf(bytes, 5), 0));
    // Changes one byte of a wave record after the journal was written, so the journal no longer
    // matches the file it lies beside.
    QVERIFY(JournalFixture::overwrite(chosen, TmuLayout::groupOffset(1), "?"));
    const QByteArray before = JournalFixture::contents(chosen);
    const QString journal = RollbackJournal::journalName(chosen);
    openWindow(open);
    m_window->onPileNumChanged();

    answerBox(QStringLiteral("取消"));
    m_hvrPage->openFile(chosen);

    // Compares the whole list: the save question is the only box, so nothing about the journal was
    // said before the answer.
    QCOMPARE(m_prompts->boxes, QStringList{QStringLiteral("提示|保存更改到\"%1\"").arg(open)});
    QVERIFY(QFile::exists(journal));
    QVERIFY(!QFile::exists(RollbackJournal::staleName(chosen)));
    QCOMPARE(JournalFixture::contents(chosen), before);
    QCOMPARE(m_hvrPage->fileName(), open);

    // The cancel kept the change, so the second attempt asks again and needs an answer of its own.
    answerBox(QStringLiteral("否"));
    m_hvrPage->openFile(chosen);

    // Only the end of the notice is compared; it names the place to which the journal was moved.
    QVERIFY(lastBoxText().endsWith(QStringLiteral("日志保留为 %1。").arg(RollbackJournal::staleName(chosen))));
    QVERIFY(!QFile::exists(journal));
    QCOMPARE(m_hvrPage->fileName(), chosen);
    // Removed because other tests use journalled.tmu in the same folder.
    QFile::remove(RollbackJournal::staleName(chosen));
}

void TestFileOpen::listKeepsMarkingTheOpenFile_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::newRow("file of the same kind, save question cancelled") << QStringLiteral("other.tmu");
    QTest::newRow("file of another kind, save question cancelled") << QStringLiteral("strength.tmu");
    QTest::newRow("file refused") << QStringLiteral("invalid.tmu");
}

// A double click on another file of the cross-hole page's list while the open
// file has unsaved changes; the save question is cancelled.
void TestFileOpen::listKeepsMarkingTheOpenFile()
{
    QFETCH(QString, chosen);
    GeneratorOptions options;
    options.analysed = true;
    options.points = 5;
    const QString open = generate(QStringLiteral("open.tmu"), options);
    // The returned paths are not needed: the files only have to lie in the folder of the open one,
    // where the page's list can show them.
    generate(QStringLiteral("other.tmu"), options);
    GeneratorOptions strength;
    strength.kind = GeneratorOptions::Strength;
    strength.analysed = true;
    strength.points = 3;
    generate(QStringLiteral("strength.tmu"), strength);
    QFile invalid(m_scratch.filePath(QStringLiteral("invalid.tmu")));
    QVERIFY(invalid.open(QIODevice::WriteOnly) && invalid.write(QByteArray(5000, 'x')) == 5000);
    invalid.close();
    openWindow(open);
    // An unsaved change, so that choosing another file raises the save question.
    m_window->onPileNumChanged();
    auto *list = m_hvrPage->findChild<QListWidget *>(QStringLiteral("listWidgetFileName"));
    QVERIFY(list);
    QCOMPARE(list->currentItem()->text(), QStringLiteral("open.tmu"));

    answerBox(QStringLiteral("取消"));
    const QList<QListWidgetItem *> items = list->findItems(chosen, Qt::MatchExactly);
    // Exactly one entry may carry the name; it also guards the first() calls below against an
    // empty list.
    QCOMPARE(items.size(), 1);
    // A real double click first makes the item current and then sends the signal. Doing both shows
    // that the page moves the marking back by itself, since at this point it already stands on the
    // other file.
    list->setCurrentItem(items.first());
    emit list->itemDoubleClicked(items.first());

    QCOMPARE(m_hvrPage->fileName(), open);
    QVERIFY(!isStrengthMode());
    QCOMPARE(list->currentItem()->text(), QStringLiteral("open.tmu"));
    // The current item and the selection are separate in Qt, so both have to be back on the open
    // file, with nothing else still selected.
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>{list->currentItem()});
}

// Supplies main() with the application object that the windows need. The moc file is included
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestFileOpen)
#include "tst_fileopen.moc"
