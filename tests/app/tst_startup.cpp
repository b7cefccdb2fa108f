/*
 * Runs the separate steps of an application start against a scratch folder and checks what each
 * leaves behind: file argument, translation, data folders, font, file size limit, settings,
 * instance lock and staged outputs. Language, settings file name and size limit belong to the
 * whole process, so a test that changes one has to put it back or leave that to cleanup(). The
 * window tests deliver queued calls by hand with sendPostedEvents, which fixes the moment at which
 * a notice may appear. Each box is then read from prompts->boxes as "title|text".
 */
#include "applicationlanguage.h"
#include "appresources.h"
#include "datafolder.h"
#include "fifowatch.h"
#include "scratchfolder.h"
#include "scriptedwindow.h"
#include "settings.h"
#include "singleinstanceguard.h"
#include "stagedfile.h"
#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void startupFilePathTakesOnlyASingleArgument_data();
    void startupFilePathTakesOnlyASingleArgument();
    void savedLanguageSelectsTranslation_data();
    void savedLanguageSelectsTranslation();
    void dataFoldersLandInTheDataLocation();
    void applicationFontFallsBackToTheInstalledCjkFont();
    void writeBeyondTheFileSizeLimitFails();
    void settingsPipeDoesNotHoldTheStart();
    void unavailableGuardIsSaidOnceTheWindowIsShown_data();
    void unavailableGuardIsSaidOnceTheWindowIsShown();
    void noticesComeOneAfterTheOther();
    void startRemovesTheStagedFileOfAKilledPrint();

private:
    // Deleted with its contents when the test object goes; the files the tests make lie in it.
    QTemporaryDir m_scratch;
};

void TestStartup::initTestCase()
{
    // Expected paths are built from this folder. Qt Test runs none of the tests when
    // initTestCase() fails.
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
}

// Runs after every test and every data row, failed ones too. Without it the English row would
// leave its language behind, and later tests compare Chinese box texts.
void TestStartup::cleanup()
{
    setLanguage(QStringLiteral("zh_CN"));
    installApplicationLanguage(QStringLiteral("zh_CN"));
}

void TestStartup::startupFilePathTakesOnlyASingleArgument_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("path");

    const QString program = QStringLiteral("sonicanalysis");
    // Chinese characters and a space in the path would reveal a wrong encoding or a split at
    // blanks.
    const QString file = QStringLiteral("/数据/桩 1.tmu");
    QTest::newRow("no argument") << QStringList{program} << QString();
    QTest::newRow("one argument") << QStringList{program, file} << file;
    // Two files give no path at all, not the first of them. QCOMPARE treats a null and an empty
    // QString as equal.
    QTest::newRow("two arguments") << QStringList{program, file, file} << QString();
}

void TestStartup::startupFilePathTakesOnlyASingleArgument()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, path);
    QCOMPARE(startupFilePath(arguments), path);
}

void TestStartup::savedLanguageSelectsTranslation_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("warningText");

    const QString chinese = QStringLiteral("已经有一个实例正在运行!");
    QTest::newRow("English") << "en_US" << true << "There is already an instance running!";
    QTest::newRow("Chinese") << "zh_CN" << true << chinese;
    // Without a translation, translate() returns its source text, which is Chinese. This row and
    // the Chinese one therefore expect the same warning and differ only in whether the translator
    // is empty.
    QTest::newRow("unknown") << "fr_FR" << false << chinese;
}

void TestStartup::savedLanguageSelectsTranslation()
{
    QFETCH(QString, language);
    QFETCH(bool, loaded);
    QFETCH(QString, warningText);

    setLanguage(language);
    applySavedLanguage();

    // cleanup() installed zh_CN before the fr_FR row, so an empty translator here means that the
    // earlier translation was dropped, not kept.
    QCOMPARE(applicationTranslator().isEmpty(), !loaded);
    QCOMPARE(QCoreApplication::translate("QObject", "已经有一个实例正在运行!"), warningText);
}

void TestStartup::dataFoldersLandInTheDataLocation()
{
    createDataFolders();
    const QDir root(m_scratch.filePath(QStringLiteral("data/QUARVELD/HVR_ANALYSIS")));
    // The folder name is the failure message, so a failing run tells which one is absent.
    for (const char *folder : {"localDataDir", "sDataDir", "uDataDir"})
        QVERIFY2(root.exists(QLatin1String(folder)), folder);
    QCOMPARE(QFileInfo(logFilePath()).absolutePath(), root.filePath(QStringLiteral("localDataDir")));
}

void TestStartup::applicationFontFallsBackToTheInstalledCjkFont()
{
    setApplicationFont();

    const QFont font = QApplication::font();
    QCOMPARE(font.family(), QStringLiteral("微软雅黑"));
    QCOMPARE(font.pixelSize(), 13);
    QCOMPARE(font.weight(), int(QFont::Normal));
    // QFont::family() returns the name asked for even when that font is not installed, so the
    // fallback shows only in the substitution table. Case is ignored because Qt may keep
    // substitutes in lower case.
    for (const QString &family : {QStringLiteral("微软雅黑"), QStringLiteral("Microsoft YaHei")})
        QVERIFY(QFont::substitutes(family).contains(QStringLiteral("WenQuanYi Micro Hei"), Qt::CaseInsensitive));
}

// The process lives on and the write reports its failure.
void TestStartup::writeBeyondTheFileSizeLimitFails()
{
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error instead.
    ignoreFileSizeSignal();
    rlimit old;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit limited = old;
    // Only the soft limit drops to 64 bytes. The hard limit stays, so the process may raise the
    // soft one again without privileges.
    limited.rlim_cur = 64;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    QFile file(m_scratch.filePath(QStringLiteral("large.tmu")));
    const bool opened = file.open(QIODevice::WriteOnly);
    // QFile buffers, so write() can accept all 4096 bytes and the error appears only in flush().
    // Both results count.
    const bool written = file.write(QByteArray(4096, 'x')) == 4096 && file.flush();
    // Restored before the checks, since a failing QVERIFY leaves the function at once and would
    // keep the limit on for later tests.
    setrlimit(RLIMIT_FSIZE, &old);
    QVERIFY(opened);
    QVERIFY(!written);
}

// Reading a pipe waits for a writer: the start would never show a window.
// It starts on the defaults, and a box says why once the window is shown.
void TestStartup::settingsPipeDoesNotHoldTheStart()
{
    const QString path = m_scratch.filePath(QStringLiteral("pipe.ini"));
    const FifoWatch pipe(path);
    QVERIFY(pipe.isMade());
    setConfigFileName(path);
    applySavedLanguage();
    ScriptedDialogs *dialogs = nullptr;
    ScriptedPrompts *prompts = nullptr;
    const std::unique_ptr<MainWindow> window = openScriptedWindow(QString(), &dialogs, &prompts);
    // Set back before the checks, so that a failing one cannot leave the pipe as the settings file
    // of later tests.
    setConfigFileName(m_scratch.filePath(QStringLiteral("config.ini")));
    // Delivers what is queued while the window is still hidden: no box may come yet.
    QCoreApplication::sendPostedEvents(window.get(), QEvent::MetaCall);
    QVERIFY(prompts->boxes.isEmpty());
    window->show();
    QCoreApplication::sendPostedEvents(window.get(), QEvent::MetaCall);

    QVERIFY(!pipe.wasOpened());
    QCOMPARE(prompts->boxes,
             QStringList{QStringLiteral("警告|设置文件 %1 不是普通文件，已使用默认设置，更改不会保存").arg(path)});
}

void TestStartup::unavailableGuardIsSaidOnceTheWindowIsShown_data()
{
    QTest::addColumn<QString>("language"); // shown when the window comes up
    QTest::addColumn<QString>("box");
    QTest::newRow("Chinese") << "zh_CN"
                             << "警告|无法使用单实例锁文件 %1。程序照常启动，但不能阻止再启动一个本程序。\n"
                                "原因：路径中有一项不是文件夹";
    QTest::newRow("switched to English")
            << "en_US"
            << "Warning|The single-instance lock file %1 cannot be used. The program runs all the same, but cannot "
               "keep a second copy of it from starting.\nReason: a part of the path is not a folder";
}

// The start goes on where the lock file cannot be made. The window comes up
// first; then a box says why, once, in the language shown when it comes.
void TestStartup::unavailableGuardIsSaidOnceTheWindowIsShown()
{
    QFETCH(QString, language);
    QFETCH(QString, box);
    // A plain file stands where the lock path needs a folder, so "plain/config" cannot be created,
    // whatever the user's permissions.
    QFile plain(m_scratch.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    const QString path = plain.fileName() + QStringLiteral("/config/instance.lock");
    SingleInstanceGuard guard(path);
    QCOMPARE(guard.tryAcquire(), SingleInstanceGuard::Outcome::Unavailable);
    ScriptedDialogs *dialogs = nullptr;
    ScriptedPrompts *prompts = nullptr;
    const std::unique_ptr<MainWindow> window = openScriptedWindow(QString(), &dialogs, &prompts);

    // Queued while the window is still Chinese and before the switch: the English row passes only
    // if the text is made when the box opens.
    sayGuardUnavailable(guard, window.get());
    window->switchLanguage(language);
    QCoreApplication::sendPostedEvents(window.get(), QEvent::MetaCall);
    QVERIFY(prompts->boxes.isEmpty());
    window->show();
    // show() alone opens no box; the next delivery of queued calls does.
    QVERIFY(prompts->boxes.isEmpty());
    QCoreApplication::sendPostedEvents(window.get(), QEvent::MetaCall);
    // Showing the window a second time must not repeat the notice, which would make the list two
    // entries long.
    window->hide();
    window->show();
    QCoreApplication::sendPostedEvents(window.get(), QEvent::MetaCall);
    QCOMPARE(prompts->boxes, QStringList{box.arg(path)});
}

// A modal box runs events while it is open: a second notice waits for the
// first box to close instead of opening over it.
void TestStartup::noticesComeOneAfterTheOther()
{
    ScriptedDialogs *dialogs = nullptr;
    ScriptedPrompts *prompts = nullptr;
    const std::unique_ptr<MainWindow> window = openScriptedWindow(QString(), &dialogs, &prompts);
    int open = 0;
    int mostOpen = 0;
    // Runs while a box is open and delivers queued calls, as a modal event loop would. A second
    // box opened from here would raise open to 2, and mostOpen would keep that value.
    prompts->whileShown = [&] {
        mostOpen = qMax(mostOpen, ++open);
        QCoreApplication::sendPostedEvents(window.get(), QEvent::MetaCall);
        --open;
    };
    window->sayWhenShown([] { return QStringLiteral("first"); });
    window->sayWhenShown([] { return QStringLiteral("second"); });
    window->show();
    QCoreApplication::sendPostedEvents(window.get(), QEvent::MetaCall);
    // Queued when the window is already visible, unlike the first two.
    window->sayWhenShown([] { return QStringLiteral("third"); });
    QCoreApplication::sendPostedEvents(window.get(), QEvent::MetaCall);
    QCOMPARE(prompts->boxes, QStringList({"警告|first", "警告|second", "警告|third"}));
    QCOMPARE(mostOpen, 1);
}

namespace {

// A child process stages an output for target, as a print to a file does,
// and is killed while it writes: the path of its staged file, empty when the
// child could not stage it.
QString stagedFileOfKilledProcess(const QString &target)
{
    // Carries the staged path from the child to the parent.
    int channel[2];
    if (::pipe(channel) != 0)
        return QString();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        StagedFile staged(target);
        const QByteArray path = staged.open() ? QFile::encodeName(staged.temporaryPath()) : QByteArray();
        if (::write(channel[1], path.constData(), size_t(path.size())) == path.size())
            ::pause(); // writing the output, until the kill
        ::_exit(1);
    }
    ::close(channel[1]);
    QByteArray path;
    char buffer[4096];
    // Blocks until the child has sent its path, so the kill cannot come before the file is staged.
    // Skipped when fork() failed.
    const ssize_t read = child > 0 ? ::read(channel[0], buffer, sizeof buffer) : 0;
    if (read > 0)
        path = QByteArray(buffer, int(read));
    ::close(channel[0]);
    // SIGKILL cannot be caught, so the child's StagedFile destructor never runs and the file
    // stays. Waiting makes sure that the process is gone before the caller goes on.
    if (child > 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    return QFile::decodeName(path);
}

} // namespace

// The staged output of a process that was killed goes at the next start;
// one of a process still running stays.
void TestStartup::startRemovesTheStagedFileOfAKilledPrint()
{
    const QString killedTarget = m_scratch.filePath(QStringLiteral("killed.pdf"));
    const QString killed = stagedFileOfKilledProcess(killedTarget);
    // Without this check the test could pass with no staged file ever made. An empty path fails
    // here too.
    QVERIFY(QFileInfo(killed).isFile());
    // Belongs to this process, which is alive during the removal.
    StagedFile running(m_scratch.filePath(QStringLiteral("running.pdf")));
    QVERIFY(running.open());

    removeAbandonedJobFiles();

    QVERIFY(!QFileInfo::exists(killed));
    // The leftover must not have been moved to its target either.
    QVERIFY(!QFileInfo::exists(killedTarget));
    QVERIFY(QFileInfo(running.temporaryPath()).isFile());
}

// Creates the QApplication that the font and window tests need. The moc file is included because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
