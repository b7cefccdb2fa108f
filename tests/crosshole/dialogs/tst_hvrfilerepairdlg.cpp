/*
 * Drives the repair dialog through its combo boxes and buttons, then checks the log text, the
 * progress bar and the files on disk. For each data row, init builds an empty temporary folder,
 * clears the scripted prompts and creates a dialog that uses them. A test then writes a cross-hole
 * file, picks it through choose, sets the section count and the target combos, and calls start.
 * That order matters, because picking a file fills the combos and changing the count resets them.
 * The copy is expected beside the source, with _repair added to the base name.
 */
#include "appresources.h"
#include "filesizelimit.h"
#include "filetoolfiles.h"
#include "hvrfilerepairdlg.h"
#include "answeringprompts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

using namespace FileToolFiles;

namespace {

// The position in this list is the index of the profile that the combo fills in the written file;
// the combo's current index is the source profile it is filled from. The first three entries make
// up a three-profile file, and the last three need a fourth tube. The rows of expected presets and
// choices depend on this order.
const QStringList TargetCombos = {QStringLiteral("cBoxRepairCh12"), QStringLiteral("cBoxRepairCh13"),
                                  QStringLiteral("cBoxRepairCh23"), QStringLiteral("cBoxRepairCh14"),
                                  QStringLiteral("cBoxRepairCh24"), QStringLiteral("cBoxRepairCh34")};

} // namespace

// The repair dialog driven through its controls, with scripted file choices
// and recorded message boxes.
class TestHvrFileRepairDlg : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order of declaration and feeds a test from the slot of
    // the same name ending in _data. initTestCase runs once, while init and cleanup surround each
    // data row, so rows share no dialog and no folder.
    void initTestCase();
    void init();
    void cleanup();
    void sourceSetsCountAndPresets_data();
    void sourceSetsCountAndPresets();
    void countChangeResetsTheChoices();
    void unchangedSettingsWriteNothing_data();
    void unchangedSettingsWriteNothing();
    void swapWritesACopyThatOpens();
    void copiedProfilesAreNamedInTheLog_data();
    void copiedProfilesAreNamedInTheLog();
    void refusedChoiceKeepsTheEarlierSource_data();
    void refusedChoiceKeepsTheEarlierSource();
    void showStartsEmpty();
    void failedWriteLeavesNoCopy();
    void copyMayNotReplaceTheOpenFile();
    void secondRepairAsksBeforeReplacing_data();
    void secondRepairAsksBeforeReplacing();
    void languageChangeRetranslates();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // The lookup goes by object name and yields null for an unknown name. The callers use the
    // result unchecked, so the names here must match those in the dialog.
    QComboBox *combo(const QString &name) const { return m_dialog->findChild<QComboBox *>(name); }
    QList<int> presets() const;
    QString remind() const { return m_dialog->findChild<QTextEdit *>(QStringLiteral("textEditRemind"))->toPlainText(); }
    int progress() const { return m_dialog->findChild<QProgressBar *>(QStringLiteral("progressBar"))->value(); }
    void choose(const QString &fileName);
    void start() { m_dialog->findChild<QPushButton *>(QStringLiteral("btnRepairSection"))->click(); }
    QString writeCrossHole(const QString &name, int sections, bool analysed = true);

    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<HvrFileRepairDlg> m_dialog;
    AnsweringPrompts m_prompts;
};

void TestHvrFileRepairDlg::initTestCase()
{
    initAppResources();
}

// The folder must exist before a test asks for a path. The prompts are assigned in place, which
// drops the answers and recorded boxes of the previous row but keeps the address that is handed to
// the dialog.
void TestHvrFileRepairDlg::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_prompts = AnsweringPrompts();
    m_dialog.reset(new HvrFileRepairDlg);
    m_dialog->setPrompts(&m_prompts);
    m_dialog->show();
}

// The prompts are declared after the dialog and would be destroyed before it with the test object.
// Deleting the dialog here ends its use of the prompts while they still exist.
void TestHvrFileRepairDlg::cleanup()
{
    m_dialog.reset();
}

// Lists the current indexes in the order of TargetCombos. An index of -1 means that nothing is
// selected, which is what 1-4, 2-4 and 3-4 are expected to show while three profiles are to be
// written.
QList<int> TestHvrFileRepairDlg::presets() const
{
    QList<int> indexes;
    for (const QString &name : TargetCombos)
        indexes.append(combo(name)->currentIndex());
    return indexes;
}

// The answer is queued before the click, because click() runs the dialog's handler at once and the
// file is asked for during that call.
void TestHvrFileRepairDlg::choose(const QString &fileName)
{
    m_prompts.filesToOpen.append(fileName);
    m_dialog->findChild<QPushButton *>(QStringLiteral("btnSeekSrcFile"))->click();
}

// Writes a file whose records are made for three profiles and three points, but whose header
// claims the given number of sections. The two may therefore disagree, which lets a test use
// counts such as 4 or -1. A failed write is reported by an empty name, since QVERIFY can only
// return from a void function.
QString TestHvrFileRepairDlg::writeCrossHole(const QString &name, int sections, bool analysed)
{
    const QString fileName = path(name);
    Records records = crossHole(3, analysed, 3);
    records.header.setSectionCount(sections);
    return write(fileName, records) ? fileName : QString();
}

// A preset is the target's index modulo the number of profiles offered. With four profiles,
// targets 4 and 5 get 4 % 4 = 0 and 5 % 4 = 1; with one profile, all three active targets get 0.
// Counts from 1 to 3 select the first entry of the count combo, the other counts here the second.
void TestHvrFileRepairDlg::sourceSetsCountAndPresets_data()
{
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("countIndex");
    QTest::addColumn<int>("items");
    QTest::addColumn<QList<int>>("presets");
    QTest::newRow("three sections") << 3 << 0 << 3 << QList<int>{0, 1, 2, -1, -1, -1};
    QTest::newRow("six sections") << 6 << 1 << 6 << QList<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("four sections count as six") << 4 << 1 << 4 << QList<int>{0, 1, 2, 3, 0, 1};
    QTest::newRow("two tubes") << 1 << 0 << 1 << QList<int>{0, 0, 0, -1, -1, -1};
    QTest::newRow("two profiles of three tubes") << 2 << 0 << 2 << QList<int>{0, 1, 0, -1, -1, -1};
    // The count of -1 cannot serve as a number of sources. Three are offered instead, so the
    // presets run 0, 1, 2 twice.
    QTest::newRow("negative count selects six") << -1 << 1 << 3 << QList<int>{0, 1, 2, 0, 1, 2};
}

void TestHvrFileRepairDlg::sourceSetsCountAndPresets()
{
    QFETCH(int, sections);
    QFETCH(int, countIndex);
    QFETCH(int, items);
    QFETCH(QList<int>, presets);

    const QString source = writeCrossHole(QStringLiteral("P12.tmu"), sections);
    choose(source);
    QCOMPARE(m_dialog->findChild<QLineEdit *>(QStringLiteral("lEditSrcFile"))->text(), source);
    QVERIFY(remind().startsWith(QStringLiteral("文件 \"%1\" 信息：\n是否原始文件：否\n声测管数：").arg(source)));
    QVERIFY(remind().contains(QStringLiteral("剖面数：%1\n").arg(sections)));
    QCOMPARE(combo(QStringLiteral("cBoxCurrSectionSum"))->currentIndex(), countIndex);
    QVERIFY(combo(QStringLiteral("cBoxCurrSectionSum"))->isEnabled());
    QVERIFY(m_dialog->findChild<QPushButton *>(QStringLiteral("btnRepairSection"))->isEnabled());
    QCOMPARE(combo(QStringLiteral("cBoxRepairCh34"))->count(), items);
    // The fetched column hides the method of the same name, hence the explicit this.
    QCOMPARE(this->presets(), presets);
    QCOMPARE(combo(QStringLiteral("cBoxRepairCh14"))->isEnabled(), countIndex == 1);
}

// The choice of 2 for the first target must not survive the switch to six profiles, where the
// presets start over as 0, 1, 2, 0, 1, 2. Switching back must also clear and disable the targets
// of the fourth tube.
void TestHvrFileRepairDlg::countChangeResetsTheChoices()
{
    choose(writeCrossHole(QStringLiteral("P12.tmu"), 3));
    combo(QStringLiteral("cBoxRepairCh12"))->setCurrentIndex(2);
    combo(QStringLiteral("cBoxCurrSectionSum"))->setCurrentIndex(1);
    QCOMPARE(presets(), (QList<int>{0, 1, 2, 0, 1, 2}));
    QVERIFY(combo(QStringLiteral("cBoxRepairCh24"))->isEnabled());
    combo(QStringLiteral("cBoxCurrSectionSum"))->setCurrentIndex(0);
    QCOMPARE(presets(), (QList<int>{0, 1, 2, -1, -1, -1}));
    QVERIFY(!combo(QStringLiteral("cBoxRepairCh24"))->isEnabled());
}

// Writing six profiles as three counts as a change although the three remaining targets still
// point to their own profiles 0, 1 and 2. The count alone is enough to start a repair.
void TestHvrFileRepairDlg::unchangedSettingsWriteNothing_data()
{
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("countIndex");
    QTest::addColumn<bool>("written");
    QTest::newRow("six sections as they are") << 6 << 1 << false;
    QTest::newRow("three sections as they are") << 3 << 0 << false;
    QTest::newRow("six sections to three") << 6 << 0 << true;
}

void TestHvrFileRepairDlg::unchangedSettingsWriteNothing()
{
    QFETCH(int, sections);
    QFETCH(int, countIndex);
    QFETCH(bool, written);

    // The records are made for the tested number of sections, so the header and the data agree,
    // unlike in the files from writeCrossHole.
    Records records = crossHole(sections, true, 3);
    QVERIFY(write(path(QStringLiteral("P12.tmu")), records));
    choose(path(QStringLiteral("P12.tmu")));
    combo(QStringLiteral("cBoxCurrSectionSum"))->setCurrentIndex(countIndex);
    start();
    QCOMPARE(QFileInfo::exists(path(QStringLiteral("P12_repair.tmu"))), written);
    QCOMPARE(remind().endsWith(QStringLiteral("用户设置与原始文件一致，无需启动修复！")), !written);
    QCOMPARE(progress(), written ? 100 : 0);
}

// Exchanges profiles 1-2 and 1-3 and reads the copy back. The hole distance is checked for target
// 0 and the arrival time for target 1, so the header and the point records must both follow the
// mapping, and in both directions. All four points must still be there.
void TestHvrFileRepairDlg::swapWritesACopyThatOpens()
{
    const Records source = crossHole(3, true, 4);
    QVERIFY(write(path(QStringLiteral("P12.tmu")), source));
    choose(path(QStringLiteral("P12.tmu")));
    combo(QStringLiteral("cBoxRepairCh12"))->setCurrentIndex(1);
    combo(QStringLiteral("cBoxRepairCh13"))->setCurrentIndex(0);
    start();
    QCOMPARE(progress(), 100);
    // The user learns where the copy went.
    QCOMPARE(remind().section(QLatin1Char('\n'), -1),
             QStringLiteral("修复完成，已写入：%1").arg(path(QStringLiteral("P12_repair.tmu"))));
    Records copy;
    QVERIFY(readBack(path(QStringLiteral("P12_repair.tmu")), &copy));
    QCOMPARE(copy.header.holeDistance(0), source.header.holeDistance(1));
    QCOMPARE(copy.infos.size(), 4);
    QCOMPARE(copy.infos.at(2)->timePos[1], source.infos.at(2)->timePos[0]);
}

// A source used once is a moved measurement and is not named, even at another place. A source used
// several times is named at every target except its own. Choices 1, 1, 2 use 1-3 twice: target 1-3
// keeps it, and 1-2 is listed as the copy. Choices 1, 2, 0 use each source once, so the list stays
// empty.
void TestHvrFileRepairDlg::copiedProfilesAreNamedInTheLog_data()
{
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("countIndex"); // 0: three profiles written, 1: six
    QTest::addColumn<QList<int>>("choices"); // of the target combos in order; empty: the presets
    QTest::addColumn<QStringList>("copies");
    QTest::newRow("two tubes to three profiles") << 1 << 0 << QList<int>() << QStringList{"1-3 ← 1-2", "2-3 ← 1-2"};
    QTest::newRow("four profiles to six") << 4 << 1 << QList<int>() << QStringList{"2-4 ← 1-2", "3-4 ← 1-3"};
    QTest::newRow("five profiles to six") << 5 << 1 << QList<int>() << QStringList{"3-4 ← 1-2"};
    QTest::newRow("three profiles to six")
        << 3 << 1 << QList<int>() << QStringList{"1-4 ← 1-2", "2-4 ← 1-3", "3-4 ← 2-3"};
    // 1-3 stays at its place and keeps its measurement.
    QTest::newRow("a profile replaced by another") << 3 << 0 << QList<int>{1, 1, 2} << QStringList{"1-2 ← 1-3"};
    QTest::newRow("profiles rotated") << 3 << 0 << QList<int>{1, 2, 0} << QStringList();
}

// A copied profile looks like a measurement in the written file; the log
// names every one, and none that holds a measurement.
void TestHvrFileRepairDlg::copiedProfilesAreNamedInTheLog()
{
    QFETCH(int, sections);
    QFETCH(int, countIndex);
    QFETCH(QList<int>, choices);
    QFETCH(QStringList, copies);
    // Four or five profiles: the first of six.
    Records records = crossHole(sections == 4 || sections == 5 ? 6 : sections, true, 3);
    // The header is lowered to 4 or 5 while the records come from a six-profile set. For the other
    // rows the value is the one the records were made with.
    records.header.setSectionCount(sections);
    const QString source = path(QStringLiteral("P12.tmu"));
    QVERIFY(write(source, records));
    choose(source);
    // The count comes before the choices, because a change of the count would put the presets back
    // over them.
    combo(QStringLiteral("cBoxCurrSectionSum"))->setCurrentIndex(countIndex);
    for (int target = 0; target < choices.size(); ++target)
        combo(TargetCombos.at(target))->setCurrentIndex(choices.at(target));
    start();

    QCOMPARE(progress(), 100);
    QString written = QStringLiteral("修复完成，已写入：%1").arg(path(QStringLiteral("P12_repair.tmu")));
    if (!copies.isEmpty())
        written += QStringLiteral("\n以下剖面是复制的，不是测量数据：\n") + copies.join(QLatin1Char('\n'));
    // The leading line break proves that the message starts a line of its own, and endsWith that
    // nothing follows it. For the rotated profiles this also shows that no list of copies was
    // added.
    QVERIFY2(remind().endsWith(QLatin1Char('\n') + written), qPrintable(remind()));
}

// A single-hole file is refused by a line in the log and without a message box, whatever the case
// of its version text. A broken file is refused by a box and needs no line. An empty column stands
// for the part that is not expected.
void TestHvrFileRepairDlg::refusedChoiceKeepsTheEarlierSource_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("broken");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("box");
    QTest::newRow("single-hole file") << QStringLiteral("ANA_SINGLE") << false << "不支持单孔声波仪文件！" << "";
    QTest::newRow("single in lower case") << QStringLiteral("ana_single") << false << "不支持单孔声波仪文件！" << "";
    QTest::newRow("broken file") << QStringLiteral("ANA_2018") << true << ""
                                 << "提示/文件不完整或者格式不正确！/确定";
}

// The earlier source has three sections and the refused file two: the start
// still sees three unchanged sections and writes nothing.
void TestHvrFileRepairDlg::refusedChoiceKeepsTheEarlierSource()
{
    QFETCH(QString, version);
    QFETCH(bool, broken);
    QFETCH(QString, line);
    QFETCH(QString, box);

    const QString first = writeCrossHole(QStringLiteral("P12.tmu"), 3);
    choose(first);
    Records other = crossHole(3, true, 2, version);
    other.header.setSectionCount(2);
    QVERIFY(write(path(QStringLiteral("other.tmu")), other));
    if (broken) {
        QFile file(path(QStringLiteral("other.tmu")));
        // Cutting seven bytes off the end leaves the last record incomplete while the header stays
        // whole.
        QVERIFY(file.resize(file.size() - 7));
    }
    choose(path(QStringLiteral("other.tmu")));
    if (!line.isEmpty())
        QVERIFY(remind().endsWith(line));
    // Joins title, text and button of the last box with slashes to match the expected column.
    // Without a box the result is empty, which is what the single-hole rows expect.
    const QString shown = m_prompts.boxes.isEmpty() ? QString()
                                                    : QString(m_prompts.boxes.last()).replace(QLatin1Char('|'), QLatin1Char('/'))
                                                          + QLatin1Char('/') + m_prompts.buttons.last();
    QCOMPARE(shown, box);
    QCOMPARE(m_dialog->findChild<QLineEdit *>(QStringLiteral("lEditSrcFile"))->text(), first);
    start();
    QVERIFY(remind().endsWith(QStringLiteral("用户设置与原始文件一致，无需启动修复！")));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("P12_repair.tmu"))));
}

// The repair is run to 100 first, so that the empty state after the second show() can only come
// from a reset. Hiding and showing the same dialog must drop the file, the sources in the combos,
// the log and the progress.
void TestHvrFileRepairDlg::showStartsEmpty()
{
    choose(writeCrossHole(QStringLiteral("P12.tmu"), 6));
    combo(QStringLiteral("cBoxCurrSectionSum"))->setCurrentIndex(0);
    start();
    QCOMPARE(progress(), 100);
    m_dialog->hide();
    m_dialog->show();
    QVERIFY(m_dialog->findChild<QLineEdit *>(QStringLiteral("lEditSrcFile"))->text().isEmpty());
    QCOMPARE(combo(QStringLiteral("cBoxCurrSectionSum"))->currentIndex(), 0);
    QVERIFY(!combo(QStringLiteral("cBoxCurrSectionSum"))->isEnabled());
    QCOMPARE(combo(QStringLiteral("cBoxRepairCh12"))->count(), 0);
    QVERIFY(!m_dialog->findChild<QPushButton *>(QStringLiteral("btnRepairSection"))->isEnabled());
    QCOMPARE(progress(), 0);
    QVERIFY(remind().isEmpty());
}

void TestHvrFileRepairDlg::failedWriteLeavesNoCopy()
{
    const QString source = writeCrossHole(QStringLiteral("P12.tmu"), 3);
    const QString output = path(QStringLiteral("P12_repair.tmu"));
    // An unrelated file already holds the output name, so the test can tell whether a failed write
    // damages what was there before.
    QVERIFY(writeStoredSingleHole(output, {100}));
    const QByteArray sourceBytes = contents(source);
    const QByteArray outputBytes = contents(output);
    choose(source);
    combo(QStringLiteral("cBoxCurrSectionSum"))->setCurrentIndex(1);
    m_prompts.replaceAnswers << true;
    {
        // The limit is room for a header and one group, less than the copy of three points needs,
        // so the write fails part of the way through. Both files are written before the limit
        // exists, and the block ends its life before the results are read.
        const FileSizeLimit limit(FILE_HEAD_SIZE + WAVE_GROUP_SIZE);
        QVERIFY(limit.isActive());
        start();
    }
    QVERIFY2(remind().endsWith(QStringLiteral("文件写入失败：%1\n原因：文件超出了系统允许的大小").arg(output)),
             qPrintable(remind()));
    QCOMPARE(progress(), 0);
    QCOMPARE(contents(output), outputBytes);
    QCOMPARE(contents(source), sourceBytes);
    // The source and the earlier output are the two files; a third would be a leftover of the
    // failed write.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 2);
}

// The output name belongs to the file that is open in the program. The repair must refuse in the
// log and leave its bytes alone, even though the source itself is a different file.
void TestHvrFileRepairDlg::copyMayNotReplaceTheOpenFile()
{
    const QString source = writeCrossHole(QStringLiteral("P12.tmu"), 3);
    const QString output = path(QStringLiteral("P12_repair.tmu"));
    QVERIFY(write(output, crossHole(3, true, 1)));
    const QByteArray outputBytes = contents(output);
    m_dialog->setOpenFilePath(output);
    choose(source);
    combo(QStringLiteral("cBoxCurrSectionSum"))->setCurrentIndex(1);
    start();
    QVERIFY(remind().endsWith(QStringLiteral("目标文件已在程序中打开：%1").arg(output)));
    QCOMPARE(contents(output), outputBytes);
}

void TestHvrFileRepairDlg::secondRepairAsksBeforeReplacing_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("no, or Escape, keeps the first copy") << false;
    QTest::newRow("yes replaces it") << true;
}

// A second repair of the same file with another mapping writes the same
// name: the dialog asks as the save dialog does, and its log says what
// became of the copy.
void TestHvrFileRepairDlg::secondRepairAsksBeforeReplacing()
{
    QFETCH(bool, replace);
    const Records source = crossHole(3, true, 4);
    // The base name contains a dot. Only the last suffix is split off, so the copy is
    // ZK12.1_repair.tmu and not ZK12_repair.1.tmu.
    const QString sourceName = path(QStringLiteral("ZK12.1.tmu"));
    QVERIFY(write(sourceName, source));
    const QString output = path(QStringLiteral("ZK12.1_repair.tmu"));
    choose(sourceName);
    combo(QStringLiteral("cBoxRepairCh12"))->setCurrentIndex(1);
    combo(QStringLiteral("cBoxRepairCh13"))->setCurrentIndex(0);
    start();
    QVERIFY(m_prompts.questions.isEmpty());
    const QByteArray firstCopy = contents(output);

    // 1-3 still takes profile 0 from the first repair, so the mapping is now 2, 0, 0. Source 1-2
    // is used twice and not at its own place, which is why the log must name both 1-3 and 2-3 as
    // copies.
    combo(QStringLiteral("cBoxRepairCh12"))->setCurrentIndex(2);
    combo(QStringLiteral("cBoxRepairCh23"))->setCurrentIndex(0);
    m_prompts.replaceAnswers << replace;
    start();

    QCOMPARE(m_prompts.questions, QStringList{QStringLiteral("文件修复|ZK12.1_repair.tmu 已存在。\n您想要替换它吗？")});
    QVERIFY(m_prompts.boxes.isEmpty());
    QCOMPARE(progress(), replace ? 100 : 0);
    const QString written = QStringLiteral("修复完成，已写入：%1\n以下剖面是复制的，不是测量数据：\n1-3 ← 1-2\n2-3 ← 1-2");
    const QString line = replace ? written.arg(output) : QStringLiteral("没有写入：已保留原有的文件 %1").arg(output);
    QVERIFY2(remind().endsWith(line), qPrintable(remind()));
    Records copy;
    QVERIFY(readBack(output, &copy));
    // The hole distance of the first profile tells which repair is on disk: the first took it from
    // source profile 1, the second from 2.
    QCOMPARE(copy.header.holeDistance(0), source.header.holeDistance(replace ? 2 : 1));
    if (!replace)
        QCOMPARE(contents(output), firstCopy);
    // Hidden files are counted too, so a temporary file left behind in either case would make this
    // more than two.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestHvrFileRepairDlg::languageChangeRetranslates()
{
    choose(writeCrossHole(QStringLiteral("P12.tmu"), 3));
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/language/lan_en.qm")));
    QCoreApplication::installTranslator(&english);
    // The guard removes the translator even when a failed comparison leaves the test early. It is
    // declared after the translator and therefore runs before the translator is destroyed.
    const auto removeEnglish = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    // Installing a translator posts the language change to the windows. No event loop runs here,
    // so the events are delivered by hand before the texts are compared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("File Repair"));
    QCOMPARE(m_dialog->findChild<QGroupBox *>(QStringLiteral("groupBoxSection"))->title(), QStringLiteral("Profile Repair"));
    QCOMPARE(m_dialog->findChild<QPushButton *>(QStringLiteral("btnRepairSection"))->text(), QStringLiteral("Repair"));
    QCOMPARE(combo(QStringLiteral("cBoxRepairCh12"))->itemText(0), QStringLiteral("1-2"));
    // What the dialog tells of the next file is English too.
    const QString source = writeCrossHole(QStringLiteral("P13.tmu"), 3);
    choose(source);
    QVERIFY(remind().contains(QStringLiteral("File \"%1\":\nRaw file: No\nTubes: 3\nProfiles: 3\n").arg(source)));
}

// The class is declared in a source file, so the moc output has to be included after it for the
// meta-object code to see the declaration.
QTEST_MAIN(TestHvrFileRepairDlg)
#include "tst_hvrfilerepairdlg.moc"
