#include "tmugenerator.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// Run by root, the second user is nobody, as a second account of the machine
// with the fewest rights.
constexpr uid_t secondUserId = 65534;
constexpr int runTimeoutMs = 60000;
// The first user switches to English, the second keeps the default.
const QStringList userLanguages{"en_US", "zh_CN"};

// A user of the machine: their own home, configuration, data and runtime
// folders, and a strength file of their own.
struct User
{
    QString home;
    uid_t uid;
    int standard;

    QString path(const QString &name) const { return QDir(home).filePath(name); }
    QString filesFolder() const { return path(QStringLiteral("files")); }
    QString strengthFile() const { return path(QStringLiteral("files/strength.tmu")); }
    QString configFile() const { return path(QStringLiteral("config/" PROGRAM_NAME "/config.ini")); }
    QString logFile() const { return path(QStringLiteral("data/QUARVELD/HVR_ANALYSIS/localDataDir/log.txt")); }
};

void giveTo(const QString &folder, uid_t uid)
{
    QVERIFY(chown(QFile::encodeName(folder).constData(), uid, uid) == 0);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        QVERIFY(chown(QFile::encodeName(it.next()).constData(), uid, uid) == 0);
}

QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The program installed into a temporary prefix, run there by two users of one
// machine at the same time. The driver, a copy of the program's start with a
// test's answers to its questions, runs beside the installed program and
// writes the strength Word report through the print controller.
class TestInstalledProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installPutsProgramAndTemplatesInPlace();
    void eachUserWritesTheStrengthReport();
    void programsOfTwoUsersRunAtOnce();
    void eachUserKeepsLanguageAndFolderAcrossRestarts();
    void programStartsWhereItsGuardCannotBeKept_data();
    void programStartsWhereItsGuardCannotBeKept();

private:
    using Environment = QHash<QString, QString>;
    void addUser(const QString &name, uid_t uid, int standard);
    // changes: variables of the user's environment set otherwise.
    std::unique_ptr<QProcess> start(const User &user, const QString &program, const QStringList &arguments,
                                    const Environment &changes = {}) const;
    // Runs the driver for both users at once; its printed lines per user.
    QList<QStringList> runDrivers(const QString &output, const QStringList &languages) const;
    QString installed(const QString &path) const { return m_root.filePath(QStringLiteral("prefix/") + path); }

    QTemporaryDir m_root;
    QList<User> m_users;
};

void TestInstalledProgram::initTestCase()
{
    QVERIFY(m_root.isValid());
    // Every user must reach the prefix; all share one folder for temporary
    // files, as they share /tmp.
    QVERIFY(QFile::setPermissions(m_root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                         | QFile::ReadOther | QFile::ExeOther));
    const QString tmp = m_root.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(tmp));
    QVERIFY(chmod(QFile::encodeName(tmp).constData(), 01777) == 0);

    QProcess install;
    install.setProcessChannelMode(QProcess::ForwardedChannels);
    install.start(QStringLiteral(CMAKE_COMMAND),
                  {"--install", QStringLiteral(BUILD_FOLDER), "--prefix", m_root.filePath(QStringLiteral("prefix"))});
    QVERIFY(install.waitForFinished(runTimeoutMs));
    QCOMPARE(install.exitCode(), 0);
    QVERIFY(QFile::copy(QStringLiteral(DRIVER), installed(QStringLiteral("bin/programdriver"))));

    const bool root = geteuid() == 0 && !QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty();
    addUser(QStringLiteral("first"), getuid(), 0);
    addUser(QStringLiteral("second"), root ? secondUserId : getuid(), 1);
}

void TestInstalledProgram::addUser(const QString &name, uid_t uid, int standard)
{
    const User user{m_root.filePath(name), uid, standard};
    QVERIFY(QDir().mkpath(user.filesFolder()));
    QVERIFY(QDir().mkpath(user.path(QStringLiteral("runtime"))));
    QVERIFY(QFile::setPermissions(user.path(QStringLiteral("runtime")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    GeneratorOptions options;
    options.kind = GeneratorOptions::Strength;
    options.analysed = true;
    options.points = 4;
    options.standard = standard;
    QVERIFY(TmuGenerator(options).write(user.strengthFile()));
    if (uid != getuid())
        giveTo(user.home, uid);
    m_users.append(user);
}

std::unique_ptr<QProcess> TestInstalledProgram::start(const User &user, const QString &program,
                                                      const QStringList &arguments, const Environment &changes) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), user.home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), user.path(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), user.path(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), user.path(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("TMPDIR"), m_root.filePath(QStringLiteral("tmp")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=true")); // the start's lines
    environment.remove(QStringLiteral("DISPLAY"));
    for (auto change = changes.cbegin(); change != changes.cend(); ++change)
        environment.insert(change.key(), change.value());

    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(user.home);
    const QString path = installed(QStringLiteral("bin/") + program);
    if (user.uid == getuid()) {
        process->start(path, arguments);
    } else {
        const QString id = QString::number(user.uid);
        process->start(QStringLiteral("setpriv"),
                       QStringList{"--reuid", id, "--regid", id, "--clear-groups", path} + arguments);
    }
    return process;
}

QList<QStringList> TestInstalledProgram::runDrivers(const QString &output, const QStringList &languages) const
{
    std::vector<std::unique_ptr<QProcess>> drivers;
    for (int u = 0; u < m_users.size(); ++u) {
        QStringList arguments{m_users[u].strengthFile(), QDir(m_users[u].filesFolder()).filePath(output)};
        if (!languages[u].isEmpty())
            arguments.append(languages[u]);
        drivers.push_back(start(m_users[u], QStringLiteral("programdriver"), arguments));
    }
    QList<QStringList> printed;
    for (const auto &driver : drivers) {
        const bool ended = driver->waitForFinished(runTimeoutMs);
        const QString text = QString::fromLocal8Bit(driver->readAllStandardOutput());
        const QString failure = ended && driver->exitCode() == 0
                ? QString()
                : QStringLiteral("driver failed: ") + QString::fromLocal8Bit(driver->readAllStandardError());
        printed.append(text.split(QLatin1Char('\n'), Qt::SkipEmptyParts) << failure);
    }
    return printed;
}

void TestInstalledProgram::installPutsProgramAndTemplatesInPlace()
{
    QVERIFY(QFileInfo(installed(QStringLiteral("bin/" PROGRAM_NAME))).isExecutable());
    QCOMPARE(QDir(installed(QStringLiteral("bin"))).entryList({"*.dot"}, QDir::Files), QStringList());
    QCOMPARE(QDir(installed(QStringLiteral("share/" PROGRAM_NAME "/templates"))).entryList(QDir::Files),
             QStringList({"hvr_strength_CECS2005.dot", "hvr_strength_CECS2020.dot"}));
}

// Each user's file has a standard of its own, so both templates are needed.
void TestInstalledProgram::eachUserWritesTheStrengthReport()
{
    const QList<QStringList> printed = runDrivers(QStringLiteral("first.docx"), {userLanguages[0], QString()});
    for (int u = 0; u < m_users.size(); ++u) {
        const User &user = m_users[u];
        QCOMPARE(printed[u].last(), QString());
        QCOMPARE(printed[u].first(), QStringLiteral("language=zh_CN"));
        QVERIFY(QFileInfo(QDir(user.filesFolder()).filePath(QStringLiteral("first.docx"))).size() > 0);
        QVERIFY2(QFile::exists(user.configFile()), qPrintable(user.configFile()));
    }
    QVERIFY(!QFile::exists(installed(QStringLiteral("bin/config.ini"))));
}

// Each program comes up on the user's file (its log shows the strength page)
// in the language that user chose. Where the second user shares the first
// one's id, only the first one's program runs: the second would be refused.
void TestInstalledProgram::programsOfTwoUsersRunAtOnce()
{
    const QList<User> users = m_users[0].uid == m_users[1].uid ? m_users.mid(0, 1) : m_users;
    std::vector<std::unique_ptr<QProcess>> programs;
    for (const User &user : users) {
        QFile::remove(user.logFile()); // what the drivers wrote
        programs.push_back(start(user, QStringLiteral(PROGRAM_NAME), {user.strengthFile()}));
    }
    const auto allUp = [&users] {
        return std::all_of(users.cbegin(), users.cend(),
                           [](const User &user) { return fileText(user.logFile()).contains("显示声波测强界面"); });
    };
    const bool up = QTest::qWaitFor(allUp, runTimeoutMs);

    QStringList errors;
    for (const auto &program : programs) {
        program->kill(); // the program waits for its user
        program->waitForFinished();
        errors.append(QString::fromLocal8Bit(program->readAllStandardError()));
    }
    QVERIFY(up);
    for (int u = 0; u < users.size(); ++u)
        QVERIFY2(errors[u].contains("... " + userLanguages[u]), qPrintable(errors[u]));
}

void TestInstalledProgram::eachUserKeepsLanguageAndFolderAcrossRestarts()
{
    const QList<QStringList> printed = runDrivers(QStringLiteral("again.docx"), {QString(), QString()});
    for (int u = 0; u < m_users.size(); ++u) {
        QCOMPARE(printed[u].last(), QString());
        QCOMPARE(printed[u].mid(0, 2),
                 QStringList({"language=" + userLanguages[u], "folder=" + m_users[u].filesFolder()}));
    }
}

void TestInstalledProgram::programStartsWhereItsGuardCannotBeKept_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("guardLogged");

    // Not writable by its owner, nor by nobody.
    const QString lockedTmp = m_root.filePath(QStringLiteral("locked-tmp"));
    QVERIFY(QDir().mkpath(lockedTmp));
    QVERIFY(QFile::setPermissions(lockedTmp, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                     | QFile::ExeOther));
    // No folder can be made below a file, not even by root.
    const QString file = m_root.filePath(QStringLiteral("plain-file"));
    QFile plain(file);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    // A pipe in place of the lock file, which nobody writes to.
    const QString pipeConfig = m_root.filePath(QStringLiteral("pipe-config"));
    QVERIFY(QDir().mkpath(pipeConfig + QStringLiteral("/" PROGRAM_NAME)));
    QCOMPARE(::mkfifo(QFile::encodeName(pipeConfig + QStringLiteral("/" PROGRAM_NAME "/instance.lock")).constData(),
                      0600),
             0);
    giveTo(pipeConfig, m_users[1].uid);
    QTest::newRow("temporary folder not writable") << "TMPDIR" << lockedTmp << false;
    QTest::newRow("configuration folder cannot be made") << "XDG_CONFIG_HOME" << file + "/config" << true;
    QTest::newRow("lock file is a pipe") << "XDG_CONFIG_HOME" << pipeConfig << true;
}

// The second user (nobody, where the test runs as root) starts the program
// with one of its folders unusable: the window comes up all the same, and a
// guard that could not be kept is logged once (a box says it once the window
// is shown, which the test leaves unanswered).
void TestInstalledProgram::programStartsWhereItsGuardCannotBeKept()
{
    QFETCH(QString, variable);
    QFETCH(QString, folder);
    QFETCH(bool, guardLogged);
    const User &user = m_users[1];
    QFile::remove(user.logFile());
    const auto program = start(user, QStringLiteral(PROGRAM_NAME), {user.strengthFile()}, {{variable, folder}});
    // The guard is logged once the window, which opens the file, is built.
    const bool up = QTest::qWaitFor(
        [&user, guardLogged] {
            const QString log = fileText(user.logFile());
            return log.contains("显示声波测强界面") && (!guardLogged || log.contains("单实例保护不可用"));
        },
        runTimeoutMs);
    program->kill();
    program->waitForFinished();
    QVERIFY2(up, qPrintable(QString::fromLocal8Bit(program->readAllStandardError()).right(2000)));
    const QString log = fileText(user.logFile());
    QCOMPARE(log.count("单实例保护不可用"), guardLogged ? 1 : 0);
}

QTEST_GUILESS_MAIN(TestInstalledProgram)
#include "tst_installedprogram.moc"
