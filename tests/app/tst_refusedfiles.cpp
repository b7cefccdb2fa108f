/*
 * Makes the main window refuse damaged, unsupported or busy files through File Open, through the
 * list of a page and at start-up, and checks that the window and the files on disk are as expected
 * afterwards. For the first two roads showAfterEarlier() prepares the window, then the refused
 * file is chosen, checkShows() inspects the window, Save is triggered and checkSaved() inspects
 * the disk. A reason string ties the data rows together with refused(), which builds the file, and
 * refusalText(), which gives the expected message, so a new reason has to be handled in both. Each
 * data row works in a folder of its own.
 */
#include "filekind.h"
#include "filelistwidget.h"
#include "fileoperation.h"
#include "journalfixture.h"
#include "mainwindow.h"
#include "nametables.h"
#include "rollbackjournal.h"
#include "scratchfolder.h"
#include "scriptedwindow.h"
#include "showcqwavedatawidget.h"
#include "showdkwavedatawidget.h"
#include "showhvrwavedatawidget.h"
#include "tmugenerator.h"
#include "tmulayout.h"
#include "viewstate.h"

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>

#include <sys/file.h>

// QFETCH and addColumn need these enums as meta types, and the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(GeneratorOptions::Kind)
Q_DECLARE_METATYPE(UserPrompts::SaveAnswer)

namespace {

using Kind = GeneratorOptions::Kind;
using Answer = UserPrompts::SaveAnswer;

// Also the number of the last point as the refusal text counts it, from 1.
constexpr int Points = 3;
// The general refusal, expected for each reason that has no text of its own in refusalText().
constexpr char invalidText[] = "文件不完整或者格式不正确！";
// Header fields: the sampling interval, the first section's zero calibration.
constexpr qint64 SampleIntervalOffset = 960;
// Both offsets count bytes from the start of the file, where refused() overwrites four bytes.
constexpr qint64 CalibZeroOffset = 788;

// What the window shows of a file of each kind it opens.
struct KindFacts
{
    Kind kind;
    const char *name;
    FileKind fileKind;
    const char *title;
};

// The kind must be one of the three in the table, since the search result is dereferenced
// directly; CrackDepth has no row here. The table is static, so the reference stays valid.
const KindFacts &factsOf(Kind kind)
{
    static const KindFacts facts[] = {
        {GeneratorOptions::CrossHole, "cross-hole", FileKind::CrossHole, "HX-RD30 声波测试仪数据分析软件"},
        {GeneratorOptions::SingleHole, "single-hole", FileKind::SingleHole, "HX-RD30 声波测井仪数据分析软件"},
        {GeneratorOptions::Strength, "strength", FileKind::Strength, "HX-RD30 声波测强仪数据分析软件"}};
    return *std::find_if(std::begin(facts), std::end(facts), [kind](const KindFacts &f) { return f.kind == kind; });
}

QByteArray contents(const QString &fileName)
{
    return JournalFixture::contents(fileName);
}

// Judges the kind from the bytes on disk, independently of what the window shows.
FileKind storedKind(const QString &fileName)
{
    bool newerStorage = false;
    return classifyFile(FileCheck::readHead(fileName), &newerStorage);
}

// Replaces the whole content, because WriteOnly truncates an existing file. Returns false if the
// file can't be opened or not all bytes are taken.
bool writeBytes(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray randomBytes()
{
    QByteArray bytes(30000, Qt::Uninitialized);
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator random(52);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

QByteArray int32Bytes(qint32 value)
{
    return QByteArray(reinterpret_cast<const char *>(&value), sizeof value);
}

// Strength regions are not placed by depth.
bool isPointKindReason(const QString &reason)
{
    return reason == QLatin1String("implausible depth");
}

// Each of the kinds other than shown.
QList<Kind> otherKinds(Kind shown)
{
    QList<Kind> others;
    for (Kind kind : {GeneratorOptions::CrossHole, GeneratorOptions::SingleHole, GeneratorOptions::Strength}) {
        if (kind != shown)
            others << kind;
    }
    return others;
}

} // namespace

// A file that an opening road refuses leaves the window as it was: the page,
// its file and title, its unsaved changes and Save, the page's list marking
// the file. A file saved earlier in the run, of another kind, keeps every
// byte through the refusal and a later Save, which writes the file shown.
class TestRefusedFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void refusedByFileOpenChangesNothing_data();
    void refusedByFileOpenChangesNothing();
    void refusedInThePageListChangesNothing_data();
    void refusedInThePageListChangesNothing();
    void refusedAtStartUpLeavesTheEmptyWindow_data();
    void refusedAtStartUpLeavesTheEmptyWindow();

private:
    QString generate(const QString &name, Kind kind) const;
    // The refused file of a reason, of the kind given where the reason has one.
    QString refused(const QString &reason, Kind kind);
    // The text of the box that refuses it.
    QString refusalText(const QString &reason, const QString &fileName) const;
    static QString calibrationRefusal(const QString &fileName);
    void openWindow(const QString &startFile = QString());
    DataPageWidget *pageOf(Kind kind) const;
    QAction *saveAction() const;
    void openByMenu(const QString &fileName);
    // In a new window, the earlier file opened and saved, then the raw file
    // shown opened; returns the refused file of the reason.
    QString showAfterEarlier(Kind shown, Kind earlier, const QString &reason);
    // modified is the exact value isModified() must return; 0 means no unsaved changes, and Save
    // must then be disabled.
    void checkShows(Kind shown, int modified) const;
    // After a save: the earlier file as it was, the file shown saved.
    void checkSaved(Kind shown) const;
    bool wasAsked() const;

    QTemporaryDir m_scratch;
    // The folder of one data row, made in init() and removed in cleanup().
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindow> m_window;
    ScriptedPrompts *m_prompts = nullptr; // owned by m_window
    // Keeps the file lock of the "being saved" reason until cleanup().
    std::unique_ptr<QFile> m_lockHolder;
    QString m_earlierFile;
    QByteArray m_earlierBytes;
    QString m_shownFile;
};

void TestRefusedFiles::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
}

void TestRefusedFiles::init()
{
    // QTemporaryDir replaces the six X with random characters. The new folder lets each row reuse
    // the same three file names and keeps files of other rows out of the page's list.
    m_folder = std::make_unique<QTemporaryDir>(m_scratch.filePath(QStringLiteral("rowXXXXXX")));
    QVERIFY(m_folder->isValid());
}

void TestRefusedFiles::cleanup()
{
    // The window closes while its files still exist, then the lock is released, then the folder is
    // deleted. m_prompts belonged to the window and must not be used until openWindow() sets it
    // again.
    m_window.reset();
    m_lockHolder.reset();
    m_folder.reset();
}

// Returns the path, or an empty string if writing fails. The analysed option is left alone,
// because the tests need a raw file, which has unsaved changes once it is opened.
QString TestRefusedFiles::generate(const QString &name, Kind kind) const
{
    GeneratorOptions options;
    options.kind = kind;
    options.points = Points;
    // calibrationRefusal() counts on this number: 512 samples span 511 intervals.
    options.samples = 512;
    options.sections = 3;
    options.seed = quint64(kind) + 3;
    const QString path = m_folder->filePath(name);
    return TmuGenerator(options).write(path) ? path : QString();
}

// Returns the path, or an empty string on failure. A reason that matches no case ends in the last
// one, which uses m_prompts, so a window must already be open for it; the other cases also work
// before there is a window.
QString TestRefusedFiles::refused(const QString &reason, Kind kind)
{
    const QString path = m_folder->filePath(QStringLiteral("refused.tmu"));
    if (reason == QLatin1String("random bytes"))
        return writeBytes(path, randomBytes()) ? path : QString();
    if (reason == QLatin1String("crack depth"))
        return generate(QStringLiteral("refused.tmu"), GeneratorOptions::CrackDepth);
    // The remaining cases start from a sound file and spoil one thing each, so the refusal has a
    // single cause.
    if (generate(QStringLiteral("refused.tmu"), kind).isEmpty())
        return QString();
    if (reason == QLatin1String("cut short"))
        return writeBytes(path, contents(path).left(30000)) ? path : QString();
    if (reason == QLatin1String("implausible depth")) {
        // The smallest 32-bit value, -2147483648, is a depth in millimetres, which the message
        // shows as -2147483.648 m. It goes to the group at index 2, reported as point 3.
        const QByteArray bytes = int32Bytes(std::numeric_limits<qint32>::min());
        return JournalFixture::overwrite(path, TmuLayout::groupOffset(Points - 1), bytes) ? path : QString();
    }
    if (reason == QLatin1String("no sampling interval"))
        return JournalFixture::overwrite(path, SampleIntervalOffset, int32Bytes(0)) ? path : QString();
    if (reason == QLatin1String("calibration before the transmission")) {
        // The same smallest value, but the calibration appears in the message unscaled, as
        // -2147483648 μs.
        const QByteArray bytes = int32Bytes(std::numeric_limits<qint32>::min());
        return JournalFixture::overwrite(path, CalibZeroOffset, bytes) ? path : QString();
    }
    if (reason == QLatin1String("being saved")) {
        m_lockHolder = std::make_unique<QFile>(path);
        // A flock lock belongs to the open file, not to the process, so the lock held here also
        // conflicts with a second opening by the window in this same process. LOCK_NB makes a
        // failure return at once instead of waiting. The journal beside the file is written only
        // once the lock is held.
        const bool locked = m_lockHolder->open(QIODevice::ReadOnly) && flock(m_lockHolder->handle(), LOCK_EX | LOCK_NB) == 0;
        return locked && writeBytes(RollbackJournal::journalName(path), "journal") ? path : QString();
    }
    // "changed while asked": sound until the save question is open.
    m_prompts->whileAsked = [path] { writeBytes(path, randomBytes()); };
    // The file is still sound at this point; the callback keeps its own copy of the path because
    // it runs after this function has returned.
    return path;
}

QString TestRefusedFiles::refusalText(const QString &reason, const QString &fileName) const
{
    if (reason == QLatin1String("crack depth"))
        return QStringLiteral("检测到超声波测浅裂缝文件，用户可直接使用主机软件进行分析！");
    if (reason == QLatin1String("implausible depth"))
        return QStringLiteral("第 %1 个测点的深度 -2147483.648 m 不合理（应在 -1000 m 到 1000 m 之间），文件未打开！").arg(Points);
    if (reason == QLatin1String("being saved"))
        return QStringLiteral("文件 %1 正在被另一个程序保存，没有打开。请等它保存完毕再打开。").arg(fileName);
    if (reason == QLatin1String("no sampling interval"))
        return QStringLiteral("采样间隔 0.0 μs 不合理（应大于 0 μs，且不超过 104857.5 μs），文件未打开！");
    if (reason == QLatin1String("calibration before the transmission"))
        return calibrationRefusal(fileName);
    return QString::fromUtf8(invalidText);
}

// The first section's wave of 512 samples lasts 511 intervals and ends at
// its delay + 511 intervals.
QString TestRefusedFiles::calibrationRefusal(const QString &fileName)
{
    // The expected limits come from the header of the refused file itself, so the file must exist
    // when this is called.
    const FileHeader header = FileCheck::readHead(fileName).header;
    const QString section = storedKind(fileName) == FileKind::CrossHole
                                ? QStringLiteral("剖面 ") + sectionName(header.pipeNameStyle(), 0)
                                : QStringLiteral("CH1");
    // Interval and delay are stored in tenths of a microsecond. A stored interval of 5 would give
    // 511 * 0.5 = 255.5 μs, so the lower limit would be -255.5; with a stored delay of 100, the
    // last sample would lie at 10 + 255.5 = 265.5 μs.
    const double length = 511 * (header.sampleInterval() * 0.1);
    return QStringLiteral("%1 的校零 -2147483648 μs 不在波形之内（应在 %2 μs 到波形最后一个采样的 %3 μs 之间），文件未打开！")
        .arg(section, QString::number(-length, 'g', 10), QString::number(header.delay(0) * 0.1 + length, 'g', 10));
}

// Also renews m_prompts, which points to an object of the new window.
void TestRefusedFiles::openWindow(const QString &startFile)
{
    ScriptedDialogs *dialogs = nullptr;
    m_window = openScriptedWindow(startFile, &dialogs, &m_prompts);
}

// Looks the page up by its type, whether or not it is the one being shown. Cross-hole is the
// default case.
DataPageWidget *TestRefusedFiles::pageOf(Kind kind) const
{
    switch (kind) {
    case GeneratorOptions::SingleHole:
        return m_window->findChild<ShowDkWaveDataWidget *>();
    case GeneratorOptions::Strength:
        return m_window->findChild<ShowCqWaveDataWidget *>();
    default:
        return m_window->findChild<ShowHvrWaveDataWidget *>();
    }
}

QAction *TestRefusedFiles::saveAction() const
{
    return m_window->findChild<QAction *>(QStringLiteral("actionFileSave"), Qt::FindDirectChildrenOnly);
}

void TestRefusedFiles::openByMenu(const QString &fileName)
{
    // The name is queued first, because the open action takes its answer from the prompts instead
    // of a file dialog.
    m_prompts->filesToOpen << fileName;
    m_window->on_actionFileOpen_triggered();
}

QString TestRefusedFiles::showAfterEarlier(Kind shown, Kind earlier, const QString &reason)
{
    openWindow();
    m_earlierFile = generate(QStringLiteral("earlier.tmu"), earlier);
    m_shownFile = generate(QStringLiteral("shown.tmu"), shown);
    // This comes after openWindow(), because one reason installs a callback on the prompts. The
    // refused file has the kind of the earlier file, so it belongs to another page than the one
    // shown.
    const QString refusedFile = refused(reason, earlier);
    openByMenu(m_earlierFile);
    // Saving leaves the earlier file without unsaved changes, so opening the next one asks
    // nothing. A question here would run the callback of "changed while asked" too soon.
    m_window->on_actionFileSave_triggered();
    // Read after the save, so these are the bytes that must survive the later refusal and Save.
    m_earlierBytes = contents(m_earlierFile);
    openByMenu(m_shownFile);
    // Drops messages from the preparation, so that the tests see only what the refused opening and
    // the later Save bring up.
    m_prompts->boxes.clear();
    return refusedFile;
}

// A failing QCOMPARE leaves only this function, so callers check currentTestFailed() before they
// go on.
void TestRefusedFiles::checkShows(Kind shown, int modified) const
{
    const QString &fileName = m_shownFile;
    DataPageWidget *page = pageOf(shown);
    QCOMPARE(m_window->windowTitle(), QString::fromUtf8(factsOf(shown).title));
    QCOMPARE(m_window->findChild<QStackedWidget *>()->currentWidget(), page);
    // The two modes are global and must still fit the page shown: for a cross-hole file both are
    // off.
    QCOMPARE(isSingleHoleMode(), shown == GeneratorOptions::SingleHole);
    QCOMPARE(isStrengthMode(), shown == GeneratorOptions::Strength);
    QCOMPARE(page->fileName(), fileName);
    QCOMPARE(page->waveCount(), Points);
    QCOMPARE(page->isModified(), modified);
    QCOMPARE(saveAction()->isEnabled(), modified != 0);
    const auto *list = page->findChild<QListWidget *>(QStringLiteral("listWidgetFileName"));
    QVERIFY(list && list->currentItem());
    // The current item must name the file shown, even after another item was chosen in the list.
    QCOMPARE(list->currentItem()->text(), QFileInfo(fileName).fileName());
}

void TestRefusedFiles::checkSaved(Kind shown) const
{
    // Compares every byte, so a Save that went to the earlier file with different content would
    // show here.
    QCOMPARE(contents(m_earlierFile), m_earlierBytes);
    QCOMPARE(storedKind(m_shownFile), factsOf(shown).fileKind);
    QVERIFY(FileCheck::isFileCorrect(m_shownFile));
    QCOMPARE(pageOf(shown)->isModified(), 0);
}

bool TestRefusedFiles::wasAsked() const
{
    // True for exactly one save question since the boxes were cleared; a second question makes it
    // false as well.
    return m_prompts->boxes.filter(QStringLiteral("保存更改到")).size() == 1;
}

void TestRefusedFiles::refusedByFileOpenChangesNothing_data()
{
    QTest::addColumn<Kind>("shown");
    QTest::addColumn<Kind>("earlier");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<Answer>("answer");
    // Refused files of the kind saved earlier would have been shown on its page.
    const QStringList reasons{QStringLiteral("random bytes"),
                              QStringLiteral("cut short"),
                              QStringLiteral("implausible depth"),
                              QStringLiteral("no sampling interval"),
                              QStringLiteral("calibration before the transmission"),
                              QStringLiteral("crack depth"),
                              QStringLiteral("being saved"),
                              QStringLiteral("changed while asked")};
    // Three kinds shown, two earlier kinds, eight reasons and two answers make 96 rows. The
    // implausible depth is left out where the earlier kind is strength, which removes 2 * 2 rows
    // and leaves 92.
    for (Kind shown : {GeneratorOptions::CrossHole, GeneratorOptions::SingleHole, GeneratorOptions::Strength}) {
        for (Kind earlier : otherKinds(shown)) {
            for (const QString &reason : reasons) {
                if (isPointKindReason(reason) && earlier == GeneratorOptions::Strength)
                    continue;
                for (Answer answer : {Answer::Discard, Answer::Save}) {
                    QTest::addRow("%s shown, %s earlier, %s, %s", factsOf(shown).name, factsOf(earlier).name,
                                  qPrintable(reason), answer == Answer::Save ? "yes" : "no")
                        << shown << earlier << reason << answer;
                }
            }
        }
    }
}

// The file shown is raw, so it has unsaved changes when the refused file is
// chosen. The save question comes only for a file that the checks which change
// nothing let pass: here only for a file that changes while it is asked.
void TestRefusedFiles::refusedByFileOpenChangesNothing()
{
    QFETCH(Kind, shown);
    QFETCH(Kind, earlier);
    QFETCH(QString, reason);
    QFETCH(Answer, answer);
    const QString refusedFile = showAfterEarlier(shown, earlier, reason);
    QVERIFY(!refusedFile.isEmpty());
    const int modified = pageOf(shown)->isModified();
    QVERIFY(modified != 0);
    // Queued in each row, although only "changed while asked" is expected to use it.
    m_prompts->saveAnswers << answer;

    openByMenu(refusedFile);

    const bool asked = reason == QLatin1String("changed while asked");
    // The list is searched rather than compared whole, because the save question may stand in it
    // too.
    QVERIFY2(m_prompts->boxes.contains(QStringLiteral("提示|") + refusalText(reason, refusedFile)),
             qPrintable(m_prompts->boxes.join(QLatin1Char('\n'))));
    // When the question is answered with Save, the file shown is written before the chosen file
    // turns out to be bad, so no unsaved changes remain. In the other rows the value is the one
    // from before.
    checkShows(shown, asked && answer == Answer::Save ? 0 : modified);
    if (QTest::currentTestFailed())
        return;

    m_window->on_actionFileSave_triggered();

    checkSaved(shown);
    QCOMPARE(wasAsked(), asked);
}

void TestRefusedFiles::refusedInThePageListChangesNothing_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<Kind>("shown");
    QTest::addColumn<Kind>("earlier");
    QTest::addColumn<QString>("reason");
    // Two roads, six pairs of kinds and four reasons make 48 rows, less four for the implausible
    // depth with an earlier strength file: 44.
    for (const QString &road : {QStringLiteral("double click"), QStringLiteral("browse")}) {
        for (Kind shown : {GeneratorOptions::CrossHole, GeneratorOptions::SingleHole, GeneratorOptions::Strength}) {
            for (Kind earlier : otherKinds(shown)) {
                for (const QString &reason : {QStringLiteral("cut short"), QStringLiteral("implausible depth"),
                                              QStringLiteral("no sampling interval"), QStringLiteral("random bytes")}) {
                    if (isPointKindReason(reason) && earlier == GeneratorOptions::Strength)
                        continue;
                    QTest::addRow("%s, %s shown, %s earlier, %s", qPrintable(road), factsOf(shown).name,
                                  factsOf(earlier).name, qPrintable(reason))
                        << road << shown << earlier << reason;
                }
            }
        }
    }
}

// The refused file lies in the folder of the file shown and is chosen in the
// list of its page.
void TestRefusedFiles::refusedInThePageListChangesNothing()
{
    QFETCH(QString, road);
    QFETCH(Kind, shown);
    QFETCH(Kind, earlier);
    QFETCH(QString, reason);
    const QString refusedFile = showAfterEarlier(shown, earlier, reason);
    QVERIFY(!refusedFile.isEmpty());
    const int modified = pageOf(shown)->isModified();
    DataPageWidget *page = pageOf(shown);
    // Should stay unused: the comparison at the end accepts the refusal as the only box, so a save
    // question would fail the test.
    m_prompts->saveAnswers << Answer::Discard;

    if (road == QLatin1String("browse")) {
        auto *fileList = page->findChild<FileListWidget *>();
        fileList->setPrompts(m_prompts);
        m_prompts->filesToOpen << refusedFile;
        // browseFile() must return true even though the window refuses the file chosen.
        QVERIFY(fileList->browseFile(m_folder->path()));
    } else {
        auto *list = page->findChild<QListWidget *>(QStringLiteral("listWidgetFileName"));
        const QList<QListWidgetItem *> items = list->findItems(QStringLiteral("refused.tmu"), Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        // Moves the current item to the refused file, as a real double click would, before the
        // signal is sent by hand. checkShows() then requires the list to be back on the file
        // shown.
        list->setCurrentItem(items.first());
        emit list->itemDoubleClicked(items.first());
    }

    checkShows(shown, modified);
    if (QTest::currentTestFailed())
        return;
    m_window->on_actionFileSave_triggered();
    checkSaved(shown);
    // Compared whole and after the Save, so neither the refusal nor the Save may bring up a
    // further box.
    QCOMPARE(m_prompts->boxes, QStringList{QStringLiteral("提示|") + refusalText(reason, refusedFile)});
}

void TestRefusedFiles::refusedAtStartUpLeavesTheEmptyWindow_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("cut-short single-hole file") << GeneratorOptions::SingleHole << "cut short";
    QTest::newRow("cut-short strength file") << GeneratorOptions::Strength << "cut short";
    QTest::newRow("cross-hole file without sampling interval") << GeneratorOptions::CrossHole
                                                               << "no sampling interval";
    QTest::newRow("single-hole file calibrated before the transmission")
        << GeneratorOptions::SingleHole << "calibration before the transmission";
}

void TestRefusedFiles::refusedAtStartUpLeavesTheEmptyWindow()
{
    QFETCH(Kind, kind);
    QFETCH(QString, reason);
    // Built before the window exists, because the window gets the name at start-up. The rows
    // therefore can't use a reason that needs m_prompts.
    const QString fileName = refused(reason, kind);

    openWindow(fileName);

    // lastText() is compared with the message alone, without the title that stands before it in
    // boxes.
    QCOMPARE(m_prompts->lastText(), refusalText(reason, fileName));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("HX-RD30 声波测试仪/测井仪/测强仪/侧缺仪数据分析软件"));
    QVERIFY(!isSingleHoleMode() && !isStrengthMode());
    // With no file open the cross-hole page is the current one, whatever the kind of the refused
    // file, and both modes are off.
    QCOMPARE(m_window->findChild<QStackedWidget *>()->currentWidget(), pageOf(GeneratorOptions::CrossHole));
    QVERIFY(!saveAction()->isEnabled());
}

QTEST_MAIN(TestRefusedFiles)
#include "tst_refusedfiles.moc"
