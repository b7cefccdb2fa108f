/*
 * Drives the main window through Save, Save As, close and exit on generated files, then checks
 * what ended up on disk and in the window. A test generates a file, opens it in a MainWindow
 * fitted with scripted prompts, changes a point or the header, calls the window's slot directly,
 * and compares the bytes, the change marks and the boxes shown. The helpers pick the page by the
 * current mode, so they work only after a window has been opened. Answers have to be queued in the
 * prompts before the slot that asks for them runs.
 */
#include "numberedpile.h"
#include "scratchfolder.h"
#include "scriptedprompts.h"

#include "filesizelimit.h"

#include "appresources.h"
#include "applicationlanguage.h"
#include "datafolder.h"
#include "mainwindow.h"
#include "sampleconversion.h"
#include "settings.h"
#include "showcqwavedatawidget.h"
#include "showdkwavedatawidget.h"
#include "showhvrwavedatawidget.h"
#include "tmugenerator.h"
#include "tmulayout.h"
#include "viewstate.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Rows below address list indexes and slots by number, up to index 3 for a strength region, and
// derive the rest from this count. A smaller count must still leave those slots in the file.
constexpr int PointCount = 12;

// The save question's answer by the text of its button; empty: the box's
// close button, which cancels.
UserPrompts::SaveAnswer saveAnswer(const QString &buttonText)
{
    if (buttonText == QStringLiteral("是"))
        return UserPrompts::SaveAnswer::Save;
    if (buttonText == QStringLiteral("否"))
        return UserPrompts::SaveAnswer::Discard;
    // Any other text ends here too, so the rows that answer "取消" and the rows with an empty text
    // give the same result.
    return UserPrompts::SaveAnswer::Cancel;
}

// A file that cannot be opened gives an empty array, just as an empty file does. A caller that has
// to tell a missing file, or a folder of that name, from an empty one must check for it
// separately.
QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

FileHeader storedHeader(const QString &fileName)
{
    FileHeader header;
    const QByteArray bytes = contents(fileName);
    // A file shorter than a header leaves the default-constructed one, so the copy never reads
    // past the end of the bytes.
    if (bytes.size() >= FILE_HEAD_SIZE)
        std::memcpy(header.data(), bytes.constData(), FILE_HEAD_SIZE);
    return header;
}

// Copies the bytes, so the result keeps the record as it was at the time of the call even if the
// window changes it later.
QByteArray recordBytes(const void *record, int size)
{
    return QByteArray(static_cast<const char *>(record), size);
}

// Picks and results of every point: what the save must keep.
QVector<float> resultsOf(const QList<WaveAnalyzeInfoPtr> &points)
{
    // One flat list, point by point and section by section, each section giving its two picks and
    // then QuantityCount results. Two lists can be compared only if both hold the points in the
    // same order.
    QVector<float> results;
    for (const WaveAnalyzeInfoPtr &point : points) {
        for (int s = 0; s < MAX_SECTIONS; ++s) {
            results << float(point->timePos[s]) << float(point->ampPos[s]);
            results.append(QVector<float>(point->sectionResult[s], point->sectionResult[s] + QuantityCount));
        }
    }
    return results;
}

} // namespace

// Each test and each data row gets its own generated file and its own window. The tests share the
// scratch folder and the file counter, and nothing that one of them writes is needed by a later
// one.
class TestFileSave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void firstSaveOfRawFile_data();
    void firstSaveOfRawFile();
    void inPlaceSaveWritesOnlyTheChange_data();
    void inPlaceSaveWritesOnlyTheChange();
    void deletedPointRewritesTheFile();
    void saveFollowsTheOpenFilesMarks_data();
    void saveFollowsTheOpenFilesMarks();
    void failedSaveKeepsTheChanges_data();
    void failedSaveKeepsTheChanges();
    void goneFileIsWrittenAgain_data();
    void goneFileIsWrittenAgain();
    void fileChangedOnDiskIsOverwrittenOnlyByChoice_data();
    void fileChangedOnDiskIsOverwrittenOnlyByChoice();
    void closeQuestion_data();
    void closeQuestion();
    void exitQuitsUnlessCancelled();
    void saveAs_data();
    void saveAs();

private:
    // The defaults give a cross-hole file of three tubes, stored from the deepest point up. Tests
    // that compute slots by hand rely on that order.
    QString generate(GeneratorOptions::Kind kind, bool analysed, int points = PointCount, int sections = 3,
                     bool topDown = false);
    std::unique_ptr<MainWindow> open(const QString &fileName);
    QList<WaveAnalyzeInfoPtr> points() const;
    QList<WaveGroupPtr> groups() const;
    OpenFile *openFile() const;
    int changes() const;
    bool isSaveEnabled() const;
    void changePoint(int index);
    void changeHeader();

    // Declared before the window, so it is destroyed after it: the folder is still there while a
    // window goes away.
    QTemporaryDir m_scratch;
    std::unique_ptr<MainWindow> m_window;
    // Points to the prompts of the window opened last. It is set by open() and dangles once
    // cleanup() has destroyed that window.
    ScriptedPrompts *m_prompts = nullptr; // owned by m_window
    // Raised by generate() before each file, so names never repeat within a run. The names of the
    // Save As copies and of the folders of the removed files are built from it too.
    int m_fileNumber = 0;
};

void TestFileSave::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
    // The expected box texts below are Chinese, so the language is fixed here instead of being
    // taken from the machine's locale.
    installApplicationLanguage(QStringLiteral("zh_CN"));
}

void TestFileSave::cleanup()
{
    // Qt Test calls this after every data row, also after a failed one, so no window stays open on
    // a file of an earlier row.
    m_window.reset();
}

QString TestFileSave::generate(GeneratorOptions::Kind kind, bool analysed, int points, int sections, bool topDown)
{
    GeneratorOptions options;
    options.kind = kind;
    options.analysed = analysed;
    options.points = points;
    options.topDown = topDown;
    // Raises the counter first, so the first file has number 1 and m_fileNumber afterwards names
    // the file just written.
    return writeNumberedPile(m_scratch, options, ++m_fileNumber, sections);
}

// The road below the file dialog: a window started with a file.
std::unique_ptr<MainWindow> TestFileSave::open(const QString &fileName)
{
    auto prompts = std::make_unique<ScriptedPrompts>();
    // The pointer is taken before the move, since the unique_ptr is empty afterwards. When a test
    // opens a second window, the new one is built before the assignment destroys the old one, and
    // m_prompts already belongs to the new one.
    m_prompts = prompts.get();
    return std::make_unique<MainWindow>(fileName, std::move(prompts));
}

// Returns the points in the order the window lists them, not in the order of the file. The list is
// a copy but its elements are pointers, so changePoint() reaches the page's own points through it.
QList<WaveAnalyzeInfoPtr> TestFileSave::points() const
{
    if (isSingleHoleMode())
        return *m_window->findChild<ShowDkWaveDataWidget *>()->waveData();
    if (!isStrengthMode())
        return *m_window->findChild<ShowHvrWaveDataWidget *>()->waveData();
    // The strength page gives its regions one at a time, so the list is put together here to let
    // the tests treat all three kinds alike.
    const ShowCqWaveDataWidget *page = m_window->findChild<ShowCqWaveDataWidget *>();
    QList<WaveAnalyzeInfoPtr> regions;
    for (int region = 0; region < page->waveCount(); ++region)
        regions.append(page->waveDataAt(region));
    return regions;
}

// Goes with points(): the same index in both lists means the same point, which the byte
// comparisons rely on.
QList<WaveGroupPtr> TestFileSave::groups() const
{
    if (isSingleHoleMode())
        return *m_window->findChild<ShowDkWaveDataWidget *>()->waveGroupList();
    if (!isStrengthMode())
        return *m_window->findChild<ShowHvrWaveDataWidget *>()->waveGroupList();
    const ShowCqWaveDataWidget *page = m_window->findChild<ShowCqWaveDataWidget *>();
    QList<WaveGroupPtr> regions;
    for (int region = 0; region < page->waveCount(); ++region)
        regions.append(page->waveGroupAt(region));
    return regions;
}

// Gives the tests a way to set marks and header fields that works for all three kinds, where
// changeHeader() works for cross-hole files only.
OpenFile *TestFileSave::openFile() const
{
    if (isSingleHoleMode())
        return m_window->findChild<ShowDkWaveDataWidget *>()->openFile();
    if (isStrengthMode())
        return m_window->findChild<ShowCqWaveDataWidget *>()->openFile();
    return m_window->findChild<ShowHvrWaveDataWidget *>()->openFile();
}

// The result is a set of flag bits, not a count: 0 means nothing to save, otherwise the header
// bit, the points bit or both are set.
int TestFileSave::changes() const
{
    if (isSingleHoleMode())
        return m_window->findChild<ShowDkWaveDataWidget *>()->isModified();
    if (isStrengthMode())
        return m_window->findChild<ShowCqWaveDataWidget *>()->isModified();
    return m_window->findChild<ShowHvrWaveDataWidget *>()->isModified();
}

bool TestFileSave::isSaveEnabled() const
{
    // Looks at the action itself. The tests call the slot directly, which works even when the
    // action is disabled, so the enabled state has to be checked on its own.
    return m_window->findChild<QAction *>(QStringLiteral("actionFileSave"))->isEnabled();
}

// Takes an index into the window's list, so 0 is the shallowest point of a cross-hole file. It
// changes the point in memory and sets its mark, without telling the window.
void TestFileSave::changePoint(int index)
{
    const WaveAnalyzeInfoPtr point = points().at(index);
    point->sectionResult[0][QuantitySpeed] = 1234.5f;
    // The mark goes with the value: a new result alone would not say that this point has to be
    // saved.
    point->modified = 1;
}

void TestFileSave::changeHeader()
{
    // Goes through the cross-hole page, so call it only with a cross-hole file open.
    ShowHvrWaveDataWidget *page = m_window->findChild<ShowHvrWaveDataWidget *>();
    (*page->fileHeader())->setProjectName(QStringLiteral("新的工程"));
    // The header was set directly and not typed into a field, so the window's slot is called by
    // hand.
    m_window->onProjectNameChanged();
}

void TestFileSave::firstSaveOfRawFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("sections");
    // The second column counts sections, one for each pair of tubes: three tubes give 3, four give
    // 4 * 3 / 2 = 6, and two give 1.
    QTest::newRow("cross-hole, three tubes") << int(GeneratorOptions::CrossHole) << 3;
    QTest::newRow("cross-hole, four tubes") << int(GeneratorOptions::CrossHole) << 6;
    QTest::newRow("cross-hole, two tubes") << int(GeneratorOptions::CrossHole) << 1;
    QTest::newRow("single-hole") << int(GeneratorOptions::SingleHole) << 3;
    QTest::newRow("strength") << int(GeneratorOptions::Strength) << 3;
}

// A raw file counts as changed once evaluated; its first save writes the
// whole analysed file, which opens again, without a word, with the same
// picks and results. The statistics of the sections a cross-hole file does
// not have keep the bytes the file held.
void TestFileSave::firstSaveOfRawFile()
{
    QFETCH(int, kind);
    QFETCH(int, sections);
    const QString fileName = generate(GeneratorOptions::Kind(kind), false, PointCount, sections);
    // Read before the window opens the file, because the save below writes to the same name and
    // the old section statistics would be gone.
    const FileHeader raw = storedHeader(fileName);
    m_window = open(fileName);
    QCOMPARE(m_prompts->boxes, QStringList());
    QCOMPARE(points().size(), PointCount);
    QVERIFY(changes() != 0);
    QVERIFY(isSaveEnabled());
    // Taken before the save, so the reopened file is compared with what the window had worked out
    // and not with what the save left in memory.
    const QVector<float> evaluated = resultsOf(points());

    m_window->on_actionFileSave_triggered();

    QCOMPARE(changes(), 0);
    QVERIFY(!isSaveEnabled());
    const FileHeader stored = storedHeader(fileName);
    QVERIFY(stored.version().contains(QLatin1String("ANA")));
    QCOMPARE(stored.waveCount(), PointCount);
    // Slots count from 0, so with 12 points the offset of slot 12 is the first byte after the last
    // analysis record. An equal size means the file ends exactly there.
    QCOMPARE(QFileInfo(fileName).size(), TmuLayout::analysisOffset(PointCount, PointCount));

    if (kind == GeneratorOptions::CrossHole) {
        // Starts at the first section the file lacks: with two tubes, sections is 1 and the check
        // begins at index 1. The records are compared as raw bytes, since they hold nothing that
        // was worked out for this file.
        for (int s = sections; s < MAX_SECTIONS; ++s) {
            const SectionAnalysisInfo kept = raw.sectionAnalysis(s);
            const SectionAnalysisInfo written = stored.sectionAnalysis(s);
            QVERIFY(std::memcmp(&kept, &written, sizeof kept) == 0);
        }
    }

    m_window = open(fileName);
    QCOMPARE(m_prompts->boxes, QStringList());
    QCOMPARE(changes(), 0);
    QCOMPARE(resultsOf(points()), evaluated);
}

void TestFileSave::inPlaceSaveWritesOnlyTheChange_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("topDown");
    QTest::addColumn<int>("listIndex"); // -1: a header field changes
    QTest::addColumn<int>("slot");
    // An upward file stores list index i in slot PointCount - 1 - i, so index 0 is slot 11 and
    // index 2 is slot 9. Strength regions and top-down files use the same number for both.
    QTest::newRow("cross-hole point") << int(GeneratorOptions::CrossHole) << false << 0 << PointCount - 1;
    QTest::newRow("single-hole point") << int(GeneratorOptions::SingleHole) << false << 2 << PointCount - 3;
    QTest::newRow("strength region") << int(GeneratorOptions::Strength) << false << 3 << 3;
    QTest::newRow("cross-hole header") << int(GeneratorOptions::CrossHole) << false << -1 << -1;
    QTest::newRow("cross-hole point, top-down") << int(GeneratorOptions::CrossHole) << true << 0 << 0;
    QTest::newRow("single-hole point, top-down") << int(GeneratorOptions::SingleHole) << true << 2 << 2;
}

// The point shown first is the shallowest, which an upward file stores last.
void TestFileSave::inPlaceSaveWritesOnlyTheChange()
{
    QFETCH(int, kind);
    QFETCH(bool, topDown);
    QFETCH(int, listIndex);
    QFETCH(int, slot);
    const QString fileName = generate(GeneratorOptions::Kind(kind), true, PointCount, 3, topDown);
    m_window = open(fileName);
    QCOMPARE(changes(), 0);
    // The expected file starts as the bytes on disk, and only the changed records are put in
    // below. Comparing the whole file then shows that the save touched nothing else.
    QByteArray expected = contents(fileName);

    if (listIndex < 0) {
        changeHeader();
        QCOMPARE(changes(), int(ShowHvrWaveDataWidget::HeaderModified));
        const FileHeader header = *m_window->findChild<ShowHvrWaveDataWidget *>()->fileHeader()->data();
        // The old and the new piece have the same length, so every later offset stays valid. The
        // same holds for the two records of a point.
        expected.replace(0, FILE_HEAD_SIZE, recordBytes(header.data(), FILE_HEAD_SIZE));
    } else {
        changePoint(listIndex);
        const WaveAnalyzeInfo &point = *points().at(listIndex);
        const WaveGroup &group = *groups().at(listIndex);
        // A point has two records in the file, its group and its analysis, each in a block of its
        // own. Both are expected as they stand in memory just before the save.
        expected.replace(int(TmuLayout::groupOffset(slot)), WAVE_GROUP_SIZE, recordBytes(&group, WAVE_GROUP_SIZE));
        expected.replace(int(TmuLayout::analysisOffset(PointCount, slot)), WAVE_ANALYZE_INFO_SIZE,
                         recordBytes(&point, WAVE_ANALYZE_INFO_SIZE));
    }
    m_window->on_actionFileSave_triggered();

    QCOMPARE(changes(), 0);
    QVERIFY(!isSaveEnabled());
    const QByteArray written = contents(fileName);
    QCOMPARE(written.size(), expected.size());
    QVERIFY(written == expected);
}

// Removes the shallowest point from the window's lists and checks that the save writes a shorter,
// complete file. The analysis offsets depend on the number of points, so with one point fewer
// those records move and changing single records in place would not do.
void TestFileSave::deletedPointRewritesTheFile()
{
    const QString fileName = generate(GeneratorOptions::CrossHole, true);
    m_window = open(fileName);
    auto *page = m_window->findChild<ShowHvrWaveDataWidget *>();
    // The last in the list is the deepest, and an upward file stores it in slot 0. Removing the
    // shallowest point must leave it there.
    const qint32 deepestDepth = page->waveDataAt(PointCount - 1)->depth;
    // Groups and points are matched by index, so both lists lose their first entry together.
    // Cutting only one would pair each group with a neighbour's results.
    page->setWaveGroupList(page->waveGroupList()->mid(1));
    page->setWaveData(page->waveData()->mid(1));
    changePoint(0);

    m_window->on_actionFileSave_triggered();

    QCOMPARE(storedHeader(fileName).waveCount(), PointCount - 1);
    QCOMPARE(QFileInfo(fileName).size(), TmuLayout::analysisOffset(PointCount - 1, PointCount - 1));
    const QByteArray bytes = contents(fileName);
    WaveAnalyzeInfo firstStored;
    // The offset is computed with the new count, 11. With 12 it would point behind the place where
    // the analysis records now begin.
    std::memcpy(&firstStored, bytes.constData() + TmuLayout::analysisOffset(PointCount - 1, 0), WAVE_ANALYZE_INFO_SIZE);
    QCOMPARE(firstStored.depth, deepestDepth);
}

void TestFileSave::saveFollowsTheOpenFilesMarks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("header"); // else every point is marked
    for (const bool header : {true, false}) {
        const char *what = header ? "header" : "points";
        QTest::addRow("cross-hole %s", what) << int(GeneratorOptions::CrossHole) << header;
        QTest::addRow("single-hole %s", what) << int(GeneratorOptions::SingleHole) << header;
        QTest::addRow("strength %s", what) << int(GeneratorOptions::Strength) << header;
    }
}

// A mark the open file makes reaches Save without the window, and a save
// takes it away again.
void TestFileSave::saveFollowsTheOpenFilesMarks()
{
    QFETCH(int, kind);
    QFETCH(bool, header);
    m_window = open(generate(GeneratorOptions::Kind(kind), true));
    QVERIFY(!isSaveEnabled());

    if (header)
        openFile()->markHeaderChanged();
    else
        openFile()->setPointsModified(1);

    // Exactly one bit is expected: marking the header must not mark the points, nor the other way
    // round.
    QCOMPARE(changes(), header ? OpenFile::HeaderModified : OpenFile::PointsModified);
    QVERIFY(isSaveEnabled());
    m_window->on_actionFileSave_triggered();
    QCOMPARE(changes(), 0);
    QVERIFY(!isSaveEnabled());
}

void TestFileSave::failedSaveKeepsTheChanges_data()
{
    QTest::addColumn<bool>("folderInPlace"); // else the disk is full
    QTest::addColumn<bool>("analysed");
    QTest::addColumn<QString>("reason");
    const QString tooLarge = QStringLiteral("文件超出了系统允许的大小");
    QTest::newRow("folder in the file's place") << true << true << QStringLiteral("目标不是普通文件");
    // Whether the file is analysed decides which write runs out of room: a raw file is written as
    // a whole, an analysed one is changed in place by way of a journal.
    QTest::newRow("full disk, whole new file") << false << false << tooLarge;
    QTest::newRow("full disk, journal of a save in place") << false << true << tooLarge;
}

// The file was replaced by a folder of the same name after loading, or the
// disk has no room for the whole new file (the first save of a raw file) or
// for the journal of a save in place: the save says why, and every change
// stays, ready to be saved elsewhere or again.
void TestFileSave::failedSaveKeepsTheChanges()
{
    QFETCH(bool, folderInPlace);
    QFETCH(bool, analysed);
    QFETCH(QString, reason);
    const QString fileName = generate(GeneratorOptions::CrossHole, analysed);
    m_window = open(fileName);
    changePoint(0);
    m_window->onProjectNameChanged();
    // Read after the change in the window and before the save, so it is the state on disk that a
    // failed save has to leave behind.
    const QByteArray before = contents(fileName);
    if (folderInPlace) {
        QVERIFY(QFile::remove(fileName));
        QVERIFY(QDir().mkdir(fileName));
    }

    {
        // The limit lasts only for this block. It has to be lifted before the checks, so that
        // nothing but the save itself runs under it.
        std::unique_ptr<FileSizeLimit> limit(folderInPlace ? nullptr : new FileSizeLimit);
        m_window->on_actionFileSave_triggered();
    }

    // The box is recorded as title and text with a bar between them. Passing both values to one
    // arg() call fills them in a single pass, so a percent sign in the file name cannot be taken
    // for a placeholder.
    QCOMPARE(m_prompts->boxes, QStringList{QStringLiteral("提示|文件 %1保存失败!\n原因：%2").arg(fileName, reason)});
    QVERIFY(changes() & int(ShowHvrWaveDataWidget::HeaderModified | ShowHvrWaveDataWidget::PointsModified));
    QVERIFY(isSaveEnabled());
    if (folderInPlace) {
        QVERIFY(QFileInfo(fileName).isDir());
        // An empty folder shows that the save did not put a file inside it either.
        QVERIFY(QDir(fileName).isEmpty());
    } else {
        QCOMPARE(contents(fileName), before);
        // A journal left behind would lie next to a file that was never changed, so the failed
        // save has to remove it.
        QVERIFY(!QFileInfo::exists(fileName + QStringLiteral(".journal")));
    }
}

void TestFileSave::goneFileIsWrittenAgain_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("folderGone"); // else the file alone
    for (const bool folderGone : {false, true}) {
        const char *gone = folderGone ? "folder" : "file";
        QTest::addRow("cross-hole, %s removed", gone) << int(GeneratorOptions::CrossHole) << folderGone;
        QTest::addRow("single-hole, %s removed", gone) << int(GeneratorOptions::SingleHole) << folderGone;
        QTest::addRow("strength, %s removed", gone) << int(GeneratorOptions::Strength) << folderGone;
    }
}

// An analysed file with a changed header field is removed from its folder
// (deleted, moved, its drive taken away) while it is open. Save writes the
// whole file again at its name, and says why; without the folder it says
// that, keeps the work, and saves once the folder is back.
void TestFileSave::goneFileIsWrittenAgain()
{
    QFETCH(int, kind);
    QFETCH(bool, folderGone);
    // generate() raises the counter only afterwards, hence the + 1: the folder gets the number of
    // the file that is about to be moved into it. Each row can then remove its folder without
    // touching the files of others.
    const QString folder = m_scratch.filePath(QStringLiteral("gone%1").arg(m_fileNumber + 1));
    QVERIFY(QDir().mkdir(folder));
    const QString fileName = folder + QStringLiteral("/pile.tmu");
    QVERIFY(QFile::rename(generate(GeneratorOptions::Kind(kind), true), fileName));
    m_window = open(fileName);
    openFile()->header()->setPileNum(QStringLiteral("P-7"));
    openFile()->markHeaderChanged();
    // Taken from memory while the file still exists. The file written again must hold these
    // results, although nothing is left on disk to copy them from.
    const QVector<float> results = resultsOf(points());
    QVERIFY(folderGone ? QDir(folder).removeRecursively() : QFile::remove(fileName));

    if (folderGone) {
        m_window->on_actionFileSave_triggered();
        QCOMPARE(m_prompts->boxes,
                 QStringList{QStringLiteral("提示|文件 %1保存失败!\n文件所在的文件夹 %2 已不存在。窗口中的数据都还在；"
                                            "文件夹回来后（例如重新接上存储设备），可以再次保存。")
                                 .arg(fileName, folder)});
        QCOMPARE(changes(), int(OpenFile::HeaderModified));
        QVERIFY(isSaveEnabled());
        QVERIFY(QDir().mkdir(folder));
        // The same window saves a second time, so the first box is dropped to let the check below
        // see only the second.
        m_prompts->boxes.clear();
    }
    m_window->on_actionFileSave_triggered();

    // Expected in both cases: once the folder is back it is empty, so for the save the file is
    // simply gone.
    QCOMPARE(m_prompts->boxes,
             QStringList{QStringLiteral("提示|文件 %1 已被删除或移走，已在原处重新写入了完整的文件。").arg(fileName)});
    QCOMPARE(changes(), 0);
    QVERIFY(!isSaveEnabled());
    m_window = open(fileName);
    QCOMPARE(openFile()->header()->pileNum(), QStringLiteral("P-7"));
    QCOMPARE(resultsOf(points()), results);
    QCOMPARE(changes(), 0);
}

void TestFileSave::fileChangedOnDiskIsOverwrittenOnlyByChoice_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<bool>("topDown");
    QTest::newRow("keep the file on disk") << false << false;
    QTest::newRow("overwrite it") << true << false;
    QTest::newRow("overwrite a file recorded top-down") << true << true;
}

// Another program writes the open file after it was read. Save asks before
// it writes: keeping the file leaves it as the other program wrote it and the
// changes in the window; overwriting saves them, every record at its slot in
// the file's order. A save of the window's own writing asks nothing.
void TestFileSave::fileChangedOnDiskIsOverwrittenOnlyByChoice()
{
    QFETCH(bool, overwrite);
    QFETCH(bool, topDown);
    const QString fileName = generate(GeneratorOptions::CrossHole, true, PointCount, 3, topDown);
    m_window = open(fileName);
    changeHeader();
    QByteArray written = contents(fileName);
    // An exclusive or with a value other than 0 always changes the byte, whatever it was. The size
    // stays the same, so the file cannot be told apart by its length.
    written[int(TmuLayout::groupOffset(1))] = char(written.at(int(TmuLayout::groupOffset(1))) ^ 0x5a);
    {
        const QDateTime read = QFileInfo(fileName).lastModified();
        QFile other(fileName);
        QVERIFY(other.open(QIODevice::WriteOnly) && other.write(written) == written.size());
        // The time is moved on by two seconds, because a rewrite this soon after reading could
        // otherwise end up with the same time stamp.
        QVERIFY(other.setFileTime(read.addSecs(2), QFileDevice::FileModificationTime));
    }
    m_prompts->overwriteAnswers << overwrite;

    m_window->on_actionFileSave_triggered();

    QCOMPARE(m_prompts->boxes,
             QStringList{QStringLiteral("警告|文件 %1 在读入之后被别的程序改动过，或被另一个文件替换了。\n"
                                        "覆盖：用窗口中的内容替换磁盘上的文件。\n"
                                        "保留：这次不保存，磁盘上的文件保持不变，窗口中的修改仍然保留。")
                             .arg(fileName)});
    QCOMPARE(changes(), overwrite ? 0 : int(OpenFile::HeaderModified));
    QCOMPARE(isSaveEnabled(), !overwrite);
    // The changed project name is on disk exactly when overwriting was chosen.
    QCOMPARE(storedHeader(fileName).projectName() == QStringLiteral("新的工程"), overwrite);
    if (!overwrite) {
        QCOMPARE(contents(fileName), written);
        return;
    }
    const QByteArray saved = contents(fileName);
    for (int index = 0; index < PointCount; ++index) {
        // Upward, index 10 belongs to slot 1, the one whose byte was changed above; top-down it is
        // index 1. The comparison therefore also shows that the window's record replaced the
        // changed one.
        const int slot = topDown ? index : PointCount - 1 - index;
        QVERIFY(saved.mid(int(TmuLayout::groupOffset(slot)), WAVE_GROUP_SIZE)
                == recordBytes(groups().at(index).data(), WAVE_GROUP_SIZE));
    }
    // No further answer is queued: the window now knows the file as it wrote it itself, so the
    // count of boxes has to stay at 1.
    changePoint(0);
    m_window->on_actionFileSave_triggered();
    QCOMPARE(m_prompts->boxes.size(), 1);
    QCOMPARE(changes(), 0);
}

void TestFileSave::closeQuestion_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("answer"); // empty: the box's close button
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("saved");
    QTest::newRow("nothing changed") << false << QString() << false << true << false;
    QTest::newRow("是") << true << QStringLiteral("是") << false << true << true;
    QTest::newRow("否") << true << QStringLiteral("否") << false << true << false;
    QTest::newRow("取消") << true << QStringLiteral("取消") << false << false << false;
    QTest::newRow("box closed") << true << QString() << false << false << false;
    QTest::newRow("是, save fails") << true << QStringLiteral("是") << true << false << false;
}

// Sends the window a close event for each answer and checks three things: whether the window
// agreed to close, which boxes came up in which order, and whether the file was written.
void TestFileSave::closeQuestion()
{
    QFETCH(bool, changed);
    QFETCH(QString, answer);
    QFETCH(bool, saveFails);
    QFETCH(bool, accepted);
    QFETCH(bool, saved);
    const QString fileName = generate(GeneratorOptions::CrossHole, true);
    m_window = open(fileName);
    if (changed)
        changePoint(0);
    const QByteArray before = contents(fileName);
    if (saveFails) {
        QVERIFY(QFile::remove(fileName));
        QVERIFY(QDir().mkdir(fileName));
    }

    // Queued for the unchanged file as well, where no box is expected and the answer stays unused.
    m_prompts->saveAnswers << saveAnswer(answer);
    // A new event counts as accepted, so it is up to the window to refuse it when the question is
    // cancelled or the save fails. Sending it directly keeps the event at hand for the check.
    QCloseEvent event;
    QCoreApplication::sendEvent(m_window.get(), &event);

    QCOMPARE(event.isAccepted(), accepted);
    QStringList expectedBoxes;
    if (changed)
        expectedBoxes << QStringLiteral("提示|保存更改到\"%1\"").arg(fileName);
    if (saveFails)
        expectedBoxes << QStringLiteral("提示|文件 %1保存失败!\n原因：目标不是普通文件").arg(fileName);
    QCOMPARE(m_prompts->boxes, expectedBoxes);
    // After "否" the marks are still set: the changes are given up by closing, not by clearing
    // them.
    QCOMPARE(changes() == 0, saved || !changed);
    // Left out when a folder has taken the file's place: contents() then gives no bytes, which
    // would look like a change although nothing was saved.
    if (!saveFails)
        QCOMPARE(contents(fileName) != before, saved);
}

// Exit ends the event loop unless the question is cancelled.
void TestFileSave::exitQuitsUnlessCancelled()
{
    // Any value but 0 will do, since 0 is the code of a normal exit. It marks a loop that the
    // fallback timer had to end.
    constexpr int notQuit = 7;
    // Closing the question box must not count as closing the last window.
    QApplication::setQuitOnLastWindowClosed(false);
    m_window = open(generate(GeneratorOptions::CrossHole, true));
    changePoint(0);
    QTimer fallback;
    fallback.setSingleShot(true);
    connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(notQuit); });

    // Cancelling comes first: the window and its unsaved change survive it, so the same question
    // can be asked again for the second answer.
    for (const QString &answer : {QStringLiteral("取消"), QStringLiteral("否")}) {
        m_prompts->boxes.clear();
        m_prompts->saveAnswers << saveAnswer(answer);
        // Runs once exec() has started. Exit called before that would have no loop to end.
        QTimer::singleShot(0, m_window.get(), &MainWindow::on_actionFileExit_triggered);
        // After a cancelled exit nothing else ends the loop, so that round takes the full two
        // seconds and returns 7.
        fallback.start(2000);
        const int exitCode = QCoreApplication::exec();
        // Stopped so that it cannot fire in the next round and replace that round's exit code.
        fallback.stop();
        QCOMPARE(m_prompts->boxes.size(), 1);
        QCOMPARE(exitCode, answer == QStringLiteral("否") ? 0 : notQuit);
    }
}

void TestFileSave::saveAs_data()
{
    QTest::addColumn<bool>("analysed");
    QTest::addColumn<QString>("target"); // "new", "existing", "link" (to an existing file) or "source"
    QTest::addColumn<bool>("sourceDamaged");
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<QStringList>("expectedBoxes"); // %1: the destination, %2: the source
    QTest::addColumn<QString>("expectedCopy"); // "identical", "raw", "previous" (target unchanged) or "none"

    // The placeholders stay open here, because the paths are known only once the test has
    // generated its file.
    const QStringList success{QStringLiteral("提示|文件 %1保存成功!")};
    const QStringList diskFull{QStringLiteral("提示|文件 %1保存失败!\n原因：文件超出了系统允许的大小")};
    QTest::newRow("raw file") << false << "new" << false << false << success << "identical";
    QTest::newRow("raw file over an existing one") << false << "existing" << false << false << success << "identical";
    QTest::newRow("raw file through a link") << false << "link" << false << false << success << "identical";
    QTest::newRow("raw file on a full disk") << false << "existing" << false << true << diskFull << "previous";
    // The copy of an analysed file is a raw one: its groups with converted samples and no
    // analysis, so it cannot be compared byte for byte with the source.
    QTest::newRow("analysed file") << true << "new" << false << false << success << "raw";
    QTest::newRow("analysed file over an existing one") << true << "existing" << false << false << success << "raw";
    QTest::newRow("analysed file through a link") << true << "link" << false << false << success << "raw";
    QTest::newRow("analysed file on a full disk") << true << "existing" << false << true << diskFull << "previous";
    QTest::newRow("source as destination")
        << true << "source" << false << false
        << QStringList{QStringLiteral("提示|文件 %1保存失败!\n原因：目标文件就是源文件")} << "none";
    // Damaged by another program after it was read: no longer the window's file.
    QTest::newRow("damaged source") << true << "new" << true << false
                                    << QStringList{QStringLiteral("警告|文件 %2 在读入之后被别的程序改动过，或被另一个文件替换了，"
                                                                  "已不是窗口中的文件。\n另存为复制的是磁盘上的文件，"
                                                                  "所以这次没有写入任何文件。要复制磁盘上现在的文件，"
                                                                  "请重新打开它，再另存为。")}
                                    << "none";
}

// The copy is made from the file on disk; the open file and its change marks
// stay as they are.
void TestFileSave::saveAs()
{
    QFETCH(bool, analysed);
    QFETCH(QString, target);
    QFETCH(bool, sourceDamaged);
    QFETCH(bool, diskFull);
    QFETCH(QStringList, expectedBoxes);
    QFETCH(QString, expectedCopy);

    const QString source = generate(GeneratorOptions::CrossHole, analysed);
    m_window = open(source);
    // Gives the window a change that is not on disk. The marks must still be there afterwards, and
    // a copy of a raw file must equal the file on disk, without the new project name.
    changeHeader();
    const int changesBefore = changes();
    if (sourceDamaged) {
        QFile file(source);
        QVERIFY(file.open(QIODevice::Append));
        file.write("damaged");
    }
    // Read after the damage, so the later comparison tells whether Save As itself touched the
    // source.
    const QByteArray sourceBytes = contents(source);
    QString destination = m_scratch.filePath(QStringLiteral("copy%1.tmu").arg(m_fileNumber));
    if (target == QLatin1String("source"))
        destination = source;
    const QByteArray previous("an older copy");
    if (target == QLatin1String("existing") || target == QLatin1String("link")) {
        const QString existing = target == QLatin1String("link")
                                     ? m_scratch.filePath(QStringLiteral("linked%1.tmu").arg(m_fileNumber))
                                     : destination;
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(previous);
        // Only the link row gets past the first half: there the old copy lies under another name
        // and the destination is a link to it.
        QVERIFY(existing == destination || QFile::link(existing, destination));
    }

    m_prompts->filesToSave << destination;
    {
        std::unique_ptr<FileSizeLimit> limit(diskFull ? new FileSizeLimit : nullptr);
        m_window->on_actionFileSaveAs_triggered();
    }

    for (QString &box : expectedBoxes)
        box.replace(QLatin1String("%1"), destination).replace(QLatin1String("%2"), source);
    QCOMPARE(m_prompts->boxes, expectedBoxes);
    QCOMPARE(changes(), changesBefore);
    QCOMPARE(contents(source), sourceBytes);
    // A link must still be a link afterwards, so the copy has to go into the file it points to and
    // not take the link's place.
    QCOMPARE(QFileInfo(destination).isSymLink(), target == QLatin1String("link"));
    // Looks for names that go on after ".tmu", hidden ones included, so no helper file of a save
    // may be left in the scratch folder, whether the copy succeeded or not.
    QCOMPARE(QDir(m_scratch.path()).entryList({QStringLiteral("*.tmu.*")}, QDir::Files | QDir::Hidden), QStringList());

    const QByteArray copy = contents(destination);
    if (expectedCopy == QLatin1String("previous")) {
        QCOMPARE(copy, previous);
        return;
    }
    if (expectedCopy == QLatin1String("none")) {
        // With the source as destination the file does exist, and the comparison of its bytes
        // above has already shown it unchanged.
        QVERIFY(destination == source || !QFile::exists(destination));
        return;
    }
    if (expectedCopy == QLatin1String("identical")) {
        QCOMPARE(copy, sourceBytes);
        return;
    }
    const FileHeader header = storedHeader(destination);
    QVERIFY(header.version().contains(QLatin1String("ORG")));
    QVERIFY(header.version().contains(QLatin1String("2017")));
    QVERIFY(!header.version().contains(QLatin1String("ANA")));
    // The offset of slot 12 is where the twelve groups, slots 0 to 11, end. The copy stops there,
    // without any analysis records.
    QCOMPARE(copy.size(), int(TmuLayout::groupOffset(PointCount)));
    for (int slot = 0; slot < PointCount; ++slot) {
        WaveGroup stored;
        WaveGroup written;
        // Groups lie at the same offsets in both files, so slot by slot comparison also shows that
        // the copy keeps the file's order.
        std::memcpy(&stored, sourceBytes.constData() + TmuLayout::groupOffset(slot), WAVE_GROUP_SIZE);
        std::memcpy(&written, copy.constData() + TmuLayout::groupOffset(slot), WAVE_GROUP_SIZE);
        QCOMPARE(written.depth, stored.depth);
        for (int s = 0; s < header.sectionCount(); ++s) {
            // Samples past the usable count are not compared.
            for (int i = 0; i < stored.usableSampleCount(); ++i) {
                QCOMPARE(written.wave[s][i], convertToInstrumentSample(stored.wave[s][i]));
                // Checked apart from the line above, which uses the program's own conversion and
                // would also agree on a value out of range. Both limits are allowed.
                QVERIFY(written.wave[s][i] >= 0 && written.wave[s][i] <= 16383);
            }
        }
    }
}

// Creates the application object before the tests run, which the windows need. The moc output is
// included below because the class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestFileSave)
#include "tst_filesave.moc"
