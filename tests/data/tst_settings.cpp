#include "fifowatch.h"
#include "restrictedchild.h"
#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void defaultsWithoutFile();
    void lastOpenFilePathDefaultsToDesktop();
    void valuesRoundTrip();
    void writeReachesDiskAtOnce();
    void readSettingKeepsGroupsApart();
    void unwritableFileGivesDefaults();
    void defaultFileLivesInTheUsersConfigFolder();
    void failedWriteIsLoggedOnce();
    void fileThatIsNoRegularFileIsNotUsed_data();
    void fileThatIsNoRegularFileIsNotUsed();
    void largeFileIsSetAside();
    void unwritableFileIsSaidOnce();
    void folderThatTakesNoFileIsSaidWithItsReason_data();
    void folderThatTakesNoFileIsSaidWithItsReason();

private:
    // Notices handed to the handler while the test runs.
    QStringList collectNotices(const std::function<void()> &run);

    QTemporaryDir m_home;
    QString m_configPath;
};

void TestSettings::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The desktop folder is looked up under the home folder; keep both away
    // from the real user.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(".config")));
    m_configPath = m_home.filePath("config.ini");
    setConfigFileName(m_configPath);
}

void TestSettings::init()
{
    // Notices of earlier tests that no handler took are dropped.
    setSettingsNoticeHandler([](const SettingsNotice &) {});
    setSettingsNoticeHandler(nullptr);
    QFile::remove(m_configPath);
    QDir(m_home.filePath("Desktop")).removeRecursively();
}

void TestSettings::defaultsWithoutFile()
{
    QCOMPARE(getLanguage(), QStringLiteral("zh_CN"));
    QCOMPARE(isManualAssistEnabled(), true);
    QCOMPARE(getLastOpenFilePath(), m_home.path());
    QVERIFY(!QFile::exists(m_configPath));
}

void TestSettings::lastOpenFilePathDefaultsToDesktop()
{
    const QString desktop = m_home.filePath("Desktop");
    QVERIFY(QDir().mkpath(desktop));
    QCOMPARE(getLastOpenFilePath(), desktop);
}

void TestSettings::valuesRoundTrip()
{
    const QString folder = m_home.filePath("测试/数据");
    setLanguage("en_US");
    setLastOpenFilePath(folder);
    setManualAssistEnabled(false);

    QCOMPARE(getLanguage(), QStringLiteral("en_US"));
    QCOMPARE(getLastOpenFilePath(), folder);
    QCOMPARE(isManualAssistEnabled(), false);

    setManualAssistEnabled(true);
    QCOMPARE(isManualAssistEnabled(), true);
}

void TestSettings::writeReachesDiskAtOnce()
{
    const QString folder = m_home.filePath("桩基");
    setLastOpenFilePath(folder);

    QFile file(m_configPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY2(text.startsWith("[setting]"), qPrintable(text));
    QVERIFY2(text.contains("lastOpenFilePath=" + folder), qPrintable(text));
}

void TestSettings::readSettingKeepsGroupsApart()
{
    QVERIFY(writeSetting("other", "lang", "en_US"));
    QCOMPARE(readSetting("other", "lang"), QVariant("en_US"));
    QCOMPARE(getLanguage(), QStringLiteral("zh_CN"));
    QCOMPARE(readSetting("setting", "missing", 42), QVariant(42));
}

void TestSettings::unwritableFileGivesDefaults()
{
    // A regular file in place of the folder: no write can succeed, root or not.
    QFile blocker(m_home.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    setConfigFileName(m_home.filePath("blocker/config.ini"));

    QVERIFY(!writeSetting("setting", "lang", "en_US"));
    setManualAssistEnabled(false);
    QCOMPARE(getLanguage(), QStringLiteral("zh_CN"));
    QCOMPARE(isManualAssistEnabled(), true);

    setConfigFileName(m_configPath);
}

// Two users of one machine differ in their configuration folder; each keeps
// its own file there, and none is written beside the executable.
void TestSettings::defaultFileLivesInTheUsersConfigFolder()
{
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath("config.ini");
    QFile::remove(besideProgram);
    const auto useConfigHome = [this](const char *user) {
        const QString home = m_home.filePath(QLatin1String(user));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home));
        return QDir(home).filePath(QCoreApplication::applicationName() + "/config.ini");
    };
    setConfigFileName("config.ini");

    const QString first = useConfigHome("first");
    setLanguage("en_US");
    QCOMPARE(configFilePath(), first);
    QVERIFY(QFile::exists(first));

    const QString second = useConfigHome("second");
    QCOMPARE(getLanguage(), QStringLiteral("zh_CN"));
    setLastOpenFilePath(m_home.path());
    QVERIFY(QFile::exists(second));

    useConfigHome("first");
    QCOMPARE(getLanguage(), QStringLiteral("en_US"));
    QVERIFY(!QFile::exists(besideProgram));

    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(".config")));
    setConfigFileName(m_configPath);
}

namespace {
const QString unwritable = QStringLiteral("设置无法保存到 %1。本次运行中更改的设置（语言、打开文件的文件夹、手动辅助）"
                                          "在下次启动时不会保留。\n原因：%2");
QStringList g_messages;
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages.append(message);
}
} // namespace

void TestSettings::failedWriteIsLoggedOnce()
{
    QFile blocker(m_home.filePath("unwritable"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = blocker.fileName() + "/config.ini";
    setConfigFileName(path);
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);

    setLanguage("en_US");
    setLastOpenFilePath(m_home.path());
    setManualAssistEnabled(false);

    qInstallMessageHandler(previous);
    setConfigFileName(m_configPath);
    QCOMPARE(g_messages.filter(path).size(), 1);
}

QStringList TestSettings::collectNotices(const std::function<void()> &run)
{
    QStringList notices;
    setSettingsNoticeHandler([&notices](const SettingsNotice &notice) { notices.append(notice.text()); });
    run();
    setSettingsNoticeHandler(nullptr);
    return notices;
}

void TestSettings::fileThatIsNoRegularFileIsNotUsed_data()
{
    QTest::addColumn<bool>("pipe"); // else a folder
    QTest::newRow("pipe") << true;
    QTest::newRow("folder") << false;
}

// A pipe would hold the start until something writes to it: it is not
// opened at all. The program runs on the defaults and says so once.
void TestSettings::fileThatIsNoRegularFileIsNotUsed()
{
    QFETCH(bool, pipe);
    const QString path = m_home.filePath(pipe ? "pipe.ini" : "folder.ini");
    std::unique_ptr<FifoWatch> watch(pipe ? new FifoWatch(path) : nullptr);
    QVERIFY(pipe ? watch->isMade() : QDir().mkdir(path));
    setConfigFileName(path);

    const QStringList notices = collectNotices([] {
        QCOMPARE(getLanguage(), QStringLiteral("zh_CN"));
        QCOMPARE(isManualAssistEnabled(), true);
        QVERIFY(!writeSetting("setting", "lang", "en_US"));
        setLastOpenFilePath(QStringLiteral("/piles"));
    });

    setConfigFileName(m_configPath);
    QCOMPARE(notices, QStringList{QStringLiteral("设置文件 %1 不是普通文件，已使用默认设置，更改不会保存").arg(path)});
    if (pipe)
        QVERIFY(!watch->wasOpened());
    else
        QVERIFY(QFileInfo(path).isDir() && QDir(path).isEmpty());
}

// Over 1 MB: no settings file is that large; it goes aside whole.
void TestSettings::largeFileIsSetAside()
{
    QFile file(m_configPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray bytes = "[setting]\nlang=en_US\n" + QByteArray(1024 * 1024, ';');
    QVERIFY(file.write(bytes) == bytes.size());
    file.close();
    const QString aside = m_configPath + ".too-large";

    const QStringList notices = collectNotices([] {
        QCOMPARE(getLanguage(), QStringLiteral("zh_CN"));
        setLanguage("en_US");
    });

    QCOMPARE(notices, QStringList{QStringLiteral("设置文件 %1 过大，已移至 %2，已使用默认设置").arg(m_configPath, aside)});
    QCOMPARE(getLanguage(), QStringLiteral("en_US"));
    QFile setAside(aside);
    QVERIFY(setAside.open(QIODevice::ReadOnly));
    QCOMPARE(setAside.readAll(), bytes);
}

// Said once, with what the system found; a notice from before any handler
// reaches the first one set.
void TestSettings::unwritableFileIsSaidOnce()
{
    QFile blocker(m_home.filePath("not-a-folder"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = blocker.fileName() + "/config.ini";
    setConfigFileName(path);
    setLanguage("en_US");

    const QStringList notices = collectNotices([] {
        setLastOpenFilePath(QStringLiteral("/piles"));
        setManualAssistEnabled(false);
    });

    setConfigFileName(m_configPath);
    QCOMPARE(notices, QStringList{unwritable.arg(path, QStringLiteral("路径中有一项不是文件夹"))});
}

void TestSettings::folderThatTakesNoFileIsSaidWithItsReason_data()
{
    QTest::addColumn<QString>("name"); // of the file, in the folder the user cannot write
    QTest::addColumn<bool>("exists");
    QTest::newRow("writable file") << "config.ini" << true;
    QTest::newRow("folder to be made") << "program/config.ini" << false;
}

// The settings file is replaced through a new file beside it: a folder that
// takes no new file keeps it from being written, even where the file itself
// could be, and a folder that cannot be made is a missing permission too.
void TestSettings::folderThatTakesNoFileIsSaidWithItsReason()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);
    QTemporaryDir dir;
    QVERIFY(RestrictedChild::setMode(dir.path(), 0755));
    const QString locked = dir.filePath("locked");
    QVERIFY(QDir().mkdir(locked));
    const QString path = locked + QLatin1Char('/') + name;
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("[setting]\n") > 0);
        file.close();
        QVERIFY(RestrictedChild::setMode(path, 0666));
    }
    QVERIFY(RestrictedChild::setMode(locked, 0555));

    const QByteArray notices = RestrictedChild::run([this, &path] {
        setConfigFileName(path);
        const QStringList said = collectNotices([] { setLanguage("en_US"); });
        return said.join(QLatin1Char('\n')).toUtf8();
    });

    QVERIFY(RestrictedChild::setMode(locked, 0755));
    QCOMPARE(QString::fromUtf8(notices), unwritable.arg(path, QStringLiteral("没有访问权限")));
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
