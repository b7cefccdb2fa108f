/*
 * Drives the dialog that cuts a depth range out of a stored single-hole file and merges several
 * such files into one. Tests queue the file choices and the answers to replace questions in the
 * scripted prompts, click the buttons, and then compare the log, the recorded boxes and the bytes
 * on disk. Depths are millimetres in the files and metres in the dialog. A split is named after
 * its source and the rounded range, a merge after the first chosen file. The failure tests check
 * that earlier files keep their bytes and that nothing extra stays behind.
 */
#include "filesizelimit.h"
#include "filetoolfiles.h"
#include "hvrfilesplitdlg.h"
#include "answeringprompts.h"
#include "settings.h"
#include "smalldisk.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <limits>
#include <memory>

using namespace FileToolFiles;

namespace {

// Depths of points from 10 m up to 6 m, a tenth of a metre apart (mm).
QVector<qint32> tenthsFrom10To6()
{
    QVector<qint32> depths;
    for (qint32 depth = 10000; depth >= 6000; depth -= 100)
        depths.append(depth);
    return depths;
}

} // namespace

// The split and merge dialog driven through its buttons, with scripted file
// choices and recorded message boxes.
class TestHvrFileSplitDlg : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row and replaces the folder and the dialog of the row before.
    void init();
    void chosenFileIsShownAndSplit_data();
    void chosenFileIsShownAndSplit();
    void splitChecks_data();
    void splitChecks();
    void refusedChoiceKeepsThePreviousFile_data();
    void refusedChoiceKeepsThePreviousFile();
    void mergeWritesAndEmptiesTheList();
    void secondRunOntoTheSameNameAsks_data();
    void secondRunOntoTheSameNameAsks();
    void splitOntoALinkNamesTheLinkedPile_data();
    void splitOntoALinkNamesTheLinkedPile();
    void mergeRefusesToReplaceAChosenOrOpenFile_data();
    void mergeRefusesToReplaceAChosenOrOpenFile();
    void mergeAbandonsAnUnreadableFile();
    void mergeNamesTheFileItCannotCreate();
    void failedWriteLeavesNoOutput_data();
    void failedWriteLeavesNoOutput();
    void choicesStartInTheLastUsedFolder();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    void click(const QString &buttonName);
    QString text(const QString &editName) const;
    void setText(const QString &editName, const QString &value);
    void chooseSplitFile(const QString &fileName);
    void chooseMergeFile(int slot, const QString &fileName);
    QString lastMessage() const;

    // Lives as long as the test object, unlike m_dir. The folder remembered by one test is
    // therefore still in the settings when the next one starts, and a test that depends on it must
    // set it itself.
    QTemporaryDir m_settingsDir;
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<HvrFileSplitDlg> m_dialog;
    AnsweringPrompts m_prompts;
};

void TestHvrFileSplitDlg::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    QVERIFY(m_settingsDir.isValid());
    // The settings are redirected before the dialog is created, so that the last used folder is
    // read from and written to the temporary file.
    setConfigFileName(m_settingsDir.filePath(QStringLiteral("config.ini")));
    m_prompts = AnsweringPrompts();
    m_dialog.reset(new HvrFileSplitDlg);
    m_dialog->setPrompts(&m_prompts);
    // The arrow calls the dialog's own reset; a dot would call that of the scoped pointer and
    // delete the dialog.
    m_dialog->reset();
}

// A missing button is recorded as a failure with its name. QVERIFY2 returns only from this helper,
// so the calling test goes on to its next statement.
void TestHvrFileSplitDlg::click(const QString &buttonName)
{
    auto *button = m_dialog->findChild<QPushButton *>(buttonName);
    QVERIFY2(button, qPrintable(buttonName));
    button->click();
}

// Looks for a line edit, then a text edit, then a label of that name, so tests can read all three
// kinds in the same way. The last lookup is not checked, so the name must belong to one of them.
QString TestHvrFileSplitDlg::text(const QString &editName) const
{
    if (const auto *edit = m_dialog->findChild<QLineEdit *>(editName))
        return edit->text();
    if (const auto *log = m_dialog->findChild<QTextEdit *>(editName))
        return log->toPlainText();
    return m_dialog->findChild<QLabel *>(editName)->text();
}

// Setting the text from code does not emit editingFinished. A test that needs the dialog's
// reaction to finished input has to raise that signal itself.
void TestHvrFileSplitDlg::setText(const QString &editName, const QString &value)
{
    m_dialog->findChild<QLineEdit *>(editName)->setText(value);
}

void TestHvrFileSplitDlg::chooseSplitFile(const QString &fileName)
{
    m_prompts.filesToOpen.append(fileName);
    click(QStringLiteral("btnSelFile"));
}

// The slot number is the ending of the button's object name. The slots need not be filled from the
// first one on.
void TestHvrFileSplitDlg::chooseMergeFile(int slot, const QString &fileName)
{
    m_prompts.filesToOpen.append(fileName);
    click(QStringLiteral("btnSelFileList_%1").arg(slot));
}

// Gives title and text of the latest box, joined by a slash, or an empty string when no box was
// shown. The copy is needed because replace() changes the string in place and the recorded boxes
// are const here.
QString TestHvrFileSplitDlg::lastMessage() const
{
    if (m_prompts.boxes.isEmpty())
        return QString();
    return QString(m_prompts.boxes.last()).replace(QLatin1Char('|'), QLatin1Char('/'));
}

// Both rows hold the same four depths in opposite order, so the displayed range must be the same
// and only the order of the piece differs. The limits 2.5 m and 8.1 m are depths of points
// themselves, which shows that both ends belong to the piece.
void TestHvrFileSplitDlg::chosenFileIsShownAndSplit_data()
{
    QTest::addColumn<QVector<qint32>>("depths");
    QTest::addColumn<QVector<qint32>>("kept");
    QTest::newRow("upward") << QVector<qint32>{12000, 8100, 4000, 2500} << QVector<qint32>{8100, 4000, 2500};
    QTest::newRow("top-down") << QVector<qint32>{2500, 4000, 8100, 12000} << QVector<qint32>{2500, 4000, 8100};
}

// The file's depths run from the shallowest to the deepest, whichever way
// it was recorded; the piece keeps the file's order.
void TestHvrFileSplitDlg::chosenFileIsShownAndSplit()
{
    QFETCH(QVector<qint32>, depths);
    QFETCH(QVector<qint32>, kept);
    const QString source = path(QStringLiteral("hole7.x.tmu"));
    QVERIFY(writeStoredSingleHole(source, depths));
    chooseSplitFile(source);
    QCOMPARE(text(QStringLiteral("labelSelectedFile")), QStringLiteral("hole7.x.tmu"));
    QCOMPARE(text(QStringLiteral("edtEndDepth")), QStringLiteral("12.00"));
    QCOMPARE(text(QStringLiteral("edtBeginDepth")), QStringLiteral("2.50"));
    QCOMPARE(text(QStringLiteral("edtTotalDepth")), QStringLiteral("9.50"));
    // Comparing as QDir makes the check one of folders and not of their spelling.
    QCOMPARE(QDir(getLastOpenFilePath()), QDir(m_dir->path()));

    setText(QStringLiteral("edtBeginDepth2"), QStringLiteral("2.5"));
    setText(QStringLiteral("edtEndDepth2"), QStringLiteral("8.1"));
    // Raises the signal that setText leaves out; the length of the range, 8.1 - 2.5 = 5.6, is
    // expected afterwards.
    QMetaObject::invokeMethod(m_dialog->findChild<QLineEdit *>(QStringLiteral("edtEndDepth2")), "editingFinished");
    QCOMPARE(text(QStringLiteral("edtTotalDepth2")), QStringLiteral("5.6"));
    click(QStringLiteral("btnYes"));
    // The limits are rounded for the name: 2.5 becomes 3 and 8.1 becomes 8. The dot inside hole7.x
    // stays, since only the last suffix is split off.
    const QString output = path(QStringLiteral("hole7.x_3-8.tmu"));
    QCOMPARE(text(QStringLiteral("textEditSplitLog")), output);
    QVERIFY(m_prompts.boxes.isEmpty());
    Records piece;
    QVERIFY(readBack(output, &piece));
    QCOMPARE(depthsOf(piece), kept);
}

void TestHvrFileSplitDlg::splitChecks_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("message");
    QTest::newRow("no file") << false << "1" << "2" << "提示/当前未选择要被分割的文件！";
    QTest::newRow("both texts 0") << true << "0" << "0" << "提示/开始深度和结束深度不能同时为0！";
    QTest::newRow("begin below end") << true << "3" << "2" << "提示/开始深度不能大于结束深度";
    // The check for two zeros looks at the texts and not at the numbers: "0.0" differs from "0",
    // so this range passes and the point at depth 0 is written.
    QTest::newRow("0.0 and 0 pass") << true << "0.0" << "0" << "";
}

void TestHvrFileSplitDlg::splitChecks()
{
    QFETCH(bool, chosen);
    QFETCH(QString, begin);
    QFETCH(QString, end);
    QFETCH(QString, message);

    const QString source = path(QStringLiteral("hole.tmu"));
    QVERIFY(writeStoredSingleHole(source, {2000, 0}));
    if (chosen)
        chooseSplitFile(source);
    setText(QStringLiteral("edtBeginDepth2"), begin);
    setText(QStringLiteral("edtEndDepth2"), end);
    click(QStringLiteral("btnYes"));
    QCOMPARE(lastMessage(), message);
    // The source alone counts as one file; a second one appears only when the checks let the split
    // through.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), message.isEmpty() ? 2 : 1);
}

// An empty version means that no second file is written and the choice is cancelled. In the other
// rows the second file has two points, the last of them at lastDepth.
void TestHvrFileSplitDlg::refusedChoiceKeepsThePreviousFile_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("cutBytes");
    QTest::addColumn<qint32>("lastDepth");
    QTest::addColumn<QString>("message"); // %1: the refused file
    const QString onlyStored = QStringLiteral("错误/本功能仅支持存储式声波数据！");
    QTest::newRow("other version") << QStringLiteral("ORG_SINGLE") << 0 << 8000 << onlyStored;
    // Cutting both groups and ten bytes more leaves a file that ends inside the header.
    QTest::newRow("shorter than a header") << storedVersion() << 2 * WAVE_GROUP_SIZE + 10 << 8000 << onlyStored;
    // The smallest 32-bit value is -2147483648 mm, which the message shows as -2147483.648 m. It
    // is far outside the accepted range and sits in the second point, so checking the first point
    // alone would not find it.
    QTest::newRow("a depth no hole has") << storedVersion() << 0 << std::numeric_limits<qint32>::min()
                                         << "错误/文件 %1 已损坏：第 2 个测点的深度 -2147483.648 m 不合理"
                                            "（应在 -1000 m 到 1000 m 之间）";
    QTest::newRow("cancelled choice") << QString() << 0 << 8000 << "";
}

// The second choice is refused: the split still takes the first file's
// header and records, under the first file's name.
void TestHvrFileSplitDlg::refusedChoiceKeepsThePreviousFile()
{
    QFETCH(QString, version);
    QFETCH(int, cutBytes);
    QFETCH(qint32, lastDepth);
    QFETCH(QString, message);

    const QString first = path(QStringLiteral("first.tmu"));
    QVERIFY(writeStoredSingleHole(first, {3000, 2000}, 1));
    chooseSplitFile(first);
    QString second;
    if (!version.isEmpty()) {
        second = path(QStringLiteral("second.tmu"));
        QVERIFY(writeStoredSingleHole(second, {9000, lastDepth}, 2, version));
        QFile file(second);
        QVERIFY(file.resize(file.size() - cutBytes));
    }
    chooseSplitFile(second);
    // Replaced by hand because some messages have no %1, and arg() would print a warning for
    // those.
    QCOMPARE(lastMessage(), QString(message).replace(QLatin1String("%1"), second));
    QCOMPARE(text(QStringLiteral("labelSelectedFile")), QStringLiteral("first.tmu"));
    QCOMPARE(text(QStringLiteral("edtEndDepth")), QStringLiteral("3.00"));

    setText(QStringLiteral("edtBeginDepth2"), QStringLiteral("0"));
    setText(QStringLiteral("edtEndDepth2"), QStringLiteral("10"));
    click(QStringLiteral("btnYes"));
    const QString output = path(QStringLiteral("first_0-10.tmu"));
    // The range from 0 to 10 m covers both points of the first file, so the piece must equal that
    // file byte for byte. Anything taken over from the refused file, in the header or in the
    // records, would show here.
    QCOMPARE(contents(output), contents(first));
}

// The shallow file is in the lower slot, yet the merged points must run from 4 m up to 1 m, so the
// order comes from the depths and not from the slots. Slot 1 stays empty on purpose.
void TestHvrFileSplitDlg::mergeWritesAndEmptiesTheList()
{
    QVERIFY(writeStoredSingleHole(path(QStringLiteral("ZK12.1_0-2.tmu")), {2000, 1000}, 1));
    QVERIFY(writeStoredSingleHole(path(QStringLiteral("ZK12.1_2-4.tmu")), {4000, 3000}, 2));
    chooseMergeFile(2, path(QStringLiteral("ZK12.1_0-2.tmu")));
    chooseMergeFile(3, path(QStringLiteral("ZK12.1_2-4.tmu")));
    QCOMPARE(text(QStringLiteral("labelFileList_2")), QStringLiteral("ZK12.1_0-2.tmu"));
    click(QStringLiteral("btnConfirm"));

    // The depth range at the end of the name is dropped before the new ending is added. A name
    // without a range keeps its ending: hole_a becomes hole_a_合并.
    const QString target = path(QStringLiteral("ZK12.1_合并.tmu"));
    QCOMPARE(text(QStringLiteral("textEditMergeLog")), QStringLiteral("合并成功！\n") + target);
    Records merged;
    QVERIFY(readBack(target, &merged));
    QCOMPARE(depthsOf(merged), (QVector<qint32>{4000, 3000, 2000, 1000}));

    // The successful merge has emptied the list, so the same click now asks for more files. The
    // label still shows the old name and does not tell whether the slot holds a file.
    click(QStringLiteral("btnConfirm"));
    QCOMPARE(lastMessage(), QStringLiteral("警告/请选择2个以上文件！"));
    QCOMPARE(text(QStringLiteral("labelFileList_2")), QStringLiteral("ZK12.1_0-2.tmu"));
}

// In the first row slot 2 holds the very file the merge would write. In the second the chosen
// files are different ones, but the target is open in the program.
void TestHvrFileSplitDlg::mergeRefusesToReplaceAChosenOrOpenFile_data()
{
    QTest::addColumn<QString>("slot2");
    QTest::addColumn<bool>("targetIsOpen");
    QTest::addColumn<QString>("message");
    QTest::newRow("target chosen in slot 2")
        << "hole_合并.tmu" << false << "错误/目标文件与所选文件相同：%1";
    QTest::newRow("target open in the program") << "hole_4-3.tmu" << true << "错误/目标文件已在程序中打开：%1";
}

// The refusals come before the question whether to replace the target.
void TestHvrFileSplitDlg::mergeRefusesToReplaceAChosenOrOpenFile()
{
    QFETCH(QString, slot2);
    QFETCH(bool, targetIsOpen);
    QFETCH(QString, message);

    const QString target = path(QStringLiteral("hole_合并.tmu"));
    QVERIFY(writeStoredSingleHole(target, {500}, 3));
    QVERIFY(writeStoredSingleHole(path(QStringLiteral("hole_2-1.tmu")), {2000, 1000}, 1));
    // When slot 2 is the target itself, writing it again would replace the content prepared above.
    if (path(slot2) != target)
        QVERIFY(writeStoredSingleHole(path(slot2), {4000, 3000}, 2));
    const QByteArray before = contents(target);
    if (targetIsOpen)
        m_dialog->setOpenFilePath(target);
    chooseMergeFile(1, path(QStringLiteral("hole_2-1.tmu")));
    chooseMergeFile(2, path(slot2));
    // A yes is ready, so if the question were asked, the merge could go on and replace the target.
    // The empty list of questions and the unchanged bytes rule that out.
    m_prompts.replaceAnswers << true;
    click(QStringLiteral("btnConfirm"));
    QCOMPARE(lastMessage(), message.arg(target));
    QVERIFY(m_prompts.questions.isEmpty());
    QCOMPARE(contents(target), before);
    QVERIFY(text(QStringLiteral("textEditMergeLog")).isEmpty());
}

void TestHvrFileSplitDlg::mergeAbandonsAnUnreadableFile()
{
    QVERIFY(writeStoredSingleHole(path(QStringLiteral("hole_a.tmu")), {2000, 1000}, 1));
    QVERIFY(writeStoredSingleHole(path(QStringLiteral("hole_b.tmu")), {4000, 3000}, 2));
    chooseMergeFile(1, path(QStringLiteral("hole_a.tmu")));
    chooseMergeFile(2, path(QStringLiteral("hole_b.tmu")));
    // Removed only after it was chosen, so the choice succeeds and the failure comes when the
    // merge reads the file.
    QVERIFY(QFile::remove(path(QStringLiteral("hole_b.tmu"))));
    click(QStringLiteral("btnConfirm"));
    QCOMPARE(lastMessage(), QStringLiteral("错误/无法完整读取文件：%1").arg(path(QStringLiteral("hole_b.tmu"))));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("hole_a_合并.tmu"))));
}

// The folder of the chosen files is gone when the merge starts.
void TestHvrFileSplitDlg::mergeNamesTheFileItCannotCreate()
{
    const QString folder = path(QStringLiteral("piles"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeStoredSingleHole(folder + QStringLiteral("/hole_a.tmu"), {2000, 1000}, 1));
    QVERIFY(writeStoredSingleHole(folder + QStringLiteral("/hole_b.tmu"), {4000, 3000}, 2));
    chooseMergeFile(1, folder + QStringLiteral("/hole_a.tmu"));
    chooseMergeFile(2, folder + QStringLiteral("/hole_b.tmu"));
    QVERIFY(QDir(folder).removeRecursively());
    click(QStringLiteral("btnConfirm"));
    // The chosen files are gone as well, but the message must name the target that cannot be
    // created and give the system's reason.
    QCOMPARE(lastMessage(), QStringLiteral("错误/无法创建合并文件：%1\n原因：文件或文件夹不存在")
                                .arg(folder + QStringLiteral("/hole_a_合并.tmu")));
}

void TestHvrFileSplitDlg::failedWriteLeavesNoOutput_data()
{
    QTest::addColumn<bool>("merge");
    QTest::addColumn<bool>("outputExists");
    QTest::addColumn<bool>("fullDisk"); // else the file size limit
    QTest::newRow("split, new output") << false << false << false;
    QTest::newRow("split, earlier output") << false << true << false;
    QTest::newRow("merge, new output") << true << false << false;
    QTest::newRow("merge, earlier output") << true << true << false;
    QTest::newRow("split, full disk") << false << true << true;
    QTest::newRow("merge, full disk") << true << true << true;
}

void TestHvrFileSplitDlg::failedWriteLeavesNoOutput()
{
    QFETCH(bool, merge);
    QFETCH(bool, outputExists);
    QFETCH(bool, fullDisk);
    // Null unless the row asks for a full disk, and the later code takes this pointer as the
    // switch between the two kinds of failure. It is declared first and so destroyed last, after
    // everything that works in its folder.
    const std::unique_ptr<SmallDisk> disk(fullDisk ? new SmallDisk(512 * 1024) : nullptr);
    if (disk && !disk->isMounted())
        QSKIP("needs a small disk, which only root may mount");
    const QString folder = disk ? disk->path() : m_dir->path();

    const QString first = folder + QStringLiteral("/hole_a.tmu");
    const QString second = folder + QStringLiteral("/hole_b.tmu");
    QVERIFY(writeStoredSingleHole(first, {3000, 2000, 1000}, 1));
    QVERIFY(writeStoredSingleHole(second, {6000, 5000, 4000}, 2));
    const QString output = folder + (merge ? QStringLiteral("/hole_a_合并.tmu") : QStringLiteral("/hole_a_0-9.tmu"));
    if (outputExists)
        QVERIFY(writeStoredSingleHole(output, {100}, 3));
    // Used only when the output already exists; the failure must then come after the user has
    // agreed to the replacement.
    m_prompts.replaceAnswers << true;
    if (disk)
        disk->fillUp();
    const QByteArray firstBytes = contents(first);
    const QByteArray secondBytes = contents(second);
    const QByteArray outputBytes = contents(output);
    // Hidden files are listed as well, so the later comparison finds a new output or a temporary
    // file that the failed write left behind.
    const QStringList filesBefore = QDir(folder).entryList(QDir::Files | QDir::Hidden);

    if (merge) {
        chooseMergeFile(1, first);
        chooseMergeFile(2, second);
    } else {
        chooseSplitFile(first);
        setText(QStringLiteral("edtBeginDepth2"), QStringLiteral("0"));
        setText(QStringLiteral("edtEndDepth2"), QStringLiteral("9"));
    }
    {
        // The limit allows one header and one group, while the split needs three groups and the
        // merge six. It lasts only for the click, and the full disk needs no limit of its own.
        const std::unique_ptr<FileSizeLimit> limit(disk ? nullptr : new FileSizeLimit(FILE_HEAD_SIZE + WAVE_GROUP_SIZE));
        QVERIFY(!limit || limit->isActive());
        click(merge ? QStringLiteral("btnConfirm") : QStringLiteral("btnYes"));
    }
    const QString reason = disk ? QStringLiteral("磁盘空间已满") : QStringLiteral("文件超出了系统允许的大小");
    QCOMPARE(lastMessage(), QStringLiteral("错误/文件写入失败：%1\n原因：%2").arg(output, reason));
    QCOMPARE(contents(output), outputBytes);
    QCOMPARE(contents(first), firstBytes);
    QCOMPARE(contents(second), secondBytes);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), filesBefore);
    QVERIFY(text(merge ? QStringLiteral("textEditMergeLog") : QStringLiteral("textEditSplitLog")).isEmpty());
}

void TestHvrFileSplitDlg::secondRunOntoTheSameNameAsks_data()
{
    QTest::addColumn<bool>("merge");
    QTest::addColumn<bool>("replace");
    QTest::newRow("split, no or Escape") << false << false;
    QTest::newRow("split, yes") << false << true;
    QTest::newRow("merge, no or Escape") << true << false;
    QTest::newRow("merge, yes") << true << true;
}

// Splits at 7.2-8.4 m and then at 7.4-8.2 m are both named SH.1_7-8.tmu, and
// two merges of the pieces of ZK_12 both ZK_12_合并.tmu: the second run asks
// as the save dialog does, and the log says what was written or kept.
void TestHvrFileSplitDlg::secondRunOntoTheSameNameAsks()
{
    QFETCH(bool, merge);
    QFETCH(bool, replace);
    const QVector<qint32> depths = tenthsFrom10To6();
    const QString source = path(QStringLiteral("SH.1.tmu"));
    QVERIFY(writeStoredSingleHole(source, depths));
    const QString first = path(QStringLiteral("ZK_12_6-8.tmu"));
    const QString second = path(QStringLiteral("ZK_12_8-10.tmu"));
    QVERIFY(writeStoredSingleHole(first, depths.mid(20), 1));
    QVERIFY(writeStoredSingleHole(second, depths.mid(0, 20), 2));
    const QString output = merge ? path(QStringLiteral("ZK_12_合并.tmu")) : path(QStringLiteral("SH.1_7-8.tmu"));
    const QString log = merge ? QStringLiteral("textEditMergeLog") : QStringLiteral("textEditSplitLog");
    // The merge chooses its files again on each run, because a successful merge empties the list.
    // The split file stays chosen between runs, so only the range is set. A merge ignores the two
    // depths.
    const auto run = [this, merge, &source, &first, &second](const QString &begin, const QString &end) {
        if (merge) {
            chooseMergeFile(1, first);
            chooseMergeFile(2, second);
            click(QStringLiteral("btnConfirm"));
            return;
        }
        setText(QStringLiteral("edtBeginDepth2"), begin);
        setText(QStringLiteral("edtEndDepth2"), end);
        click(QStringLiteral("btnYes"));
    };
    chooseSplitFile(source);
    run(QStringLiteral("7.2"), QStringLiteral("8.4"));
    QVERIFY(m_prompts.questions.isEmpty());
    const QByteArray earlier = contents(output);
    Records written;
    QVERIFY(readBack(output, &written));
    // From 7.2 to 8.4 m in steps of 0.1 m there are 13 points with both ends included. The merge
    // holds 21 + 20 = 41.
    QCOMPARE(written.groups.size(), merge ? 41 : 13);
    // Empties the log so that the comparison below sees only what the second run says.
    m_dialog->findChild<QTextEdit *>(log)->clear();

    m_prompts.replaceAnswers << replace;
    run(QStringLiteral("7.4"), QStringLiteral("8.2"));

    QCOMPARE(m_prompts.questions, QStringList{QStringLiteral("文件分割与合并|%1 已存在。\n您想要替换它吗？")
                                                  .arg(QFileInfo(output).fileName())});
    QVERIFY(m_prompts.boxes.isEmpty());
    const QString writtenLine = merge ? QStringLiteral("合并成功！\n") + output : output;
    QCOMPARE(text(log), replace ? writtenLine : QStringLiteral("没有写入：已保留原有的文件 %1").arg(output));
    Records again;
    QVERIFY(readBack(output, &again));
    // A replaced split holds the 9 points from 7.4 to 8.2 m, a kept one the earlier 13. Two merges
    // of the same files both give 41, so for them the question and the log tell the runs apart.
    QCOMPARE(again.groups.size(), merge ? 41 : replace ? 9 : 13);
    if (!replace)
        QCOMPARE(contents(output), earlier);
    // The split source, the two merge files and the output make four; one more would be a
    // leftover.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

void TestHvrFileSplitDlg::splitOntoALinkNamesTheLinkedPile_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("no or Escape") << false;
    QTest::newRow("yes") << true;
}

// The split's name is a link to another pile, elsewhere: the question names
// that pile, which is the file a yes rewrites.
void TestHvrFileSplitDlg::splitOntoALinkNamesTheLinkedPile()
{
    QFETCH(bool, replace);
    const QVector<qint32> depths = tenthsFrom10To6();
    const QString source = path(QStringLiteral("SH.1.tmu"));
    QVERIFY(writeStoredSingleHole(source, depths));
    QVERIFY(QDir().mkpath(path(QStringLiteral("other"))));
    const QString otherPile = path(QStringLiteral("other/ZK9.tmu"));
    // Five points are enough to tell this pile from the split, which has 13.
    QVERIFY(writeStoredSingleHole(otherPile, depths.mid(0, 5), 3));
    const QByteArray otherBytes = contents(otherPile);
    const QString output = path(QStringLiteral("SH.1_7-8.tmu"));
    // The first argument is the existing file and the second the name of the link. The split's
    // output name therefore exists before the split runs.
    QVERIFY(QFile::link(otherPile, output));
    chooseSplitFile(source);
    setText(QStringLiteral("edtBeginDepth2"), QStringLiteral("7.2"));
    setText(QStringLiteral("edtEndDepth2"), QStringLiteral("8.4"));
    m_prompts.replaceAnswers << replace;
    click(QStringLiteral("btnYes"));

    // The canonical path is used because the temporary folder may itself be reached through a
    // link, and the question shows the file the link finally leads to.
    const QString linked = QDir::toNativeSeparators(QFileInfo(otherPile).canonicalFilePath());
    QCOMPARE(m_prompts.questions,
             QStringList{QStringLiteral("文件分割与合并|SH.1_7-8.tmu 已存在。\nSH.1_7-8.tmu 是指向文件 %1 的链接。\n"
                                        "您想要替换文件 %1 吗？")
                             .arg(linked)});
    // A yes writes through the link into the other folder. The link has to remain a link, and must
    // not be replaced by an ordinary file.
    QVERIFY(QFileInfo(output).isSymLink());
    Records pile;
    QVERIFY(readBack(otherPile, &pile));
    QCOMPARE(pile.groups.size(), replace ? 13 : 5);
    if (!replace)
        QCOMPARE(contents(otherPile), otherBytes);
}

// The split file and every merge file are looked for where the last one was.
void TestHvrFileSplitDlg::choicesStartInTheLastUsedFolder()
{
    const QString folder = path(QStringLiteral("piles"));
    QVERIFY(QDir().mkpath(folder));
    setLastOpenFilePath(folder);
    click(QStringLiteral("btnSelFile"));
    click(QStringLiteral("btnSelFileList_1"));
    // Both choosers must open in the stored folder: the one for the split first, then the one for
    // merge slot 1.
    QCOMPARE(m_prompts.openFolders, QStringList({folder, folder}));
}

QTEST_MAIN(TestHvrFileSplitDlg)
#include "tst_hvrfilesplitdlg.moc"
