/*
 * Checks that a lock file lets one copy of the program run per user, against guards in this
 * process and against a separate holder process. startHolder() returns only once the holder
 * reports that it has the guard, so the attempts that follow do not race with it. The tests cover
 * release, a killed holder, separate temporary folders, places where no lock file can be made and
 * a second user. Those that use the default lock file steer it through XDG_CONFIG_HOME, which has
 * to be set before the guard is made.
 */
#include "fifowatch.h"
#include "singleinstanceguard.h"
#include "startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <unistd.h>

using Outcome = SingleInstanceGuard::Outcome;

class TestSingleInstanceGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void secondGuardIsRefusedWhileFirstLives();
    void liveHolderProcessKeepsTheGuard();
    void guardOfKilledProcessIsTakenOver();
    void temporaryFolderPlaysNoPart();
    void guardThatCannotBeMadeIsUnavailable_data();
    void guardThatCannotBeMadeIsUnavailable();
    void programOfAnotherUserLeavesTheGuardFree();

private:
    // Each test gives a name of its own, so a lock left by one does not affect another.
    QString lockFile(const char *name) const { return m_scratch.filePath(QLatin1String(name) + ".lock"); }
    // Starts the holder with the environment; it takes the guard at path, or
    // the user's own one when path is empty.
    static bool startHolder(QProcess *holder, const QString &path,
                            const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                            const QStringList &runAs = {});

    QTemporaryDir m_scratch;
};

void TestSingleInstanceGuard::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    nameApplication(); // the user's lock file is the program's
    // Every user reaches the folder, as a home reaches its own.
    QVERIFY(QFile::setPermissions(m_scratch.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                           | QFile::ReadOther | QFile::ExeOther));
}

bool TestSingleInstanceGuard::startHolder(QProcess *holder, const QString &path,
                                          const QProcessEnvironment &environment, const QStringList &runAs)
{
    // The holder program has to lie in the same folder as this test.
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("guardholder"));
    const QStringList arguments = path.isEmpty() ? QStringList() : QStringList{path};
    // Errors of the holder go straight to the test's output and stay out of the line that is read
    // below.
    holder->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    holder->setProcessEnvironment(environment);
    // With runAs, its first entry is the program started and the rest are its arguments, followed
    // by the holder and the holder's own argument.
    if (runAs.isEmpty())
        holder->start(program, arguments);
    else
        holder->start(runAs.first(), runAs.mid(1) + QStringList{program} + arguments);
    // False if the holder does not start, stays silent for ten seconds or says anything but
    // "ready".
    return holder->waitForStarted() && holder->waitForReadyRead(10000)
            && holder->readLine().trimmed() == "ready";
}

void TestSingleInstanceGuard::secondGuardIsRefusedWhileFirstLives()
{
    const QString path = lockFile("inprocess");
    {
        SingleInstanceGuard first(path);
        QCOMPARE(first.tryAcquire(), Outcome::Acquired);
        SingleInstanceGuard second(path);
        QCOMPARE(second.tryAcquire(), Outcome::HeldByAnotherCopy);
    }
    // The block above has ended and destroyed the first guard, which is all it takes to free the
    // lock.
    SingleInstanceGuard afterRelease(path);
    QCOMPARE(afterRelease.tryAcquire(), Outcome::Acquired);
}

void TestSingleInstanceGuard::liveHolderProcessKeepsTheGuard()
{
    const QString path = lockFile("live");
    QProcess holder;
    QVERIFY(startHolder(&holder, path));

    SingleInstanceGuard guard(path);
    QCOMPARE(guard.tryAcquire(), Outcome::HeldByAnotherCopy);
    // Asked twice, because a refused attempt must not disturb the lock that the holder has.
    QCOMPARE(guard.tryAcquire(), Outcome::HeldByAnotherCopy);

    holder.kill();
    // Waiting makes sure that the process is gone before the next attempt; the same guard object
    // may try again after a refusal.
    QVERIFY(holder.waitForFinished());
    QCOMPARE(guard.tryAcquire(), Outcome::Acquired);
}

void TestSingleInstanceGuard::guardOfKilledProcessIsTakenOver()
{
    const QString path = lockFile("killed");
    QProcess holder;
    QVERIFY(startHolder(&holder, path));
    holder.kill(); // SIGKILL: the holder cannot release anything
    QVERIFY(holder.waitForFinished());
    // A crash exit confirms that the holder died from the signal and did not end in the normal
    // way.
    QCOMPARE(holder.exitStatus(), QProcess::CrashExit);

    SingleInstanceGuard guard(path);
    QCOMPARE(guard.tryAcquire(), Outcome::Acquired);
    // The guard taken over has to be a full one, which refuses the next copy in turn.
    SingleInstanceGuard second(path);
    QCOMPARE(second.tryAcquire(), Outcome::HeldByAnotherCopy);
}

// Two starts of one user with temporary folders of their own: the second is
// refused all the same.
void TestSingleInstanceGuard::temporaryFolderPlaysNoPart()
{
    // Holder and test share this configuration folder and differ only in TMPDIR, so a lock kept in
    // the temporary folder would let both run.
    const QString config = m_scratch.filePath(QStringLiteral("config"));
    const QString holderTmp = m_scratch.filePath(QStringLiteral("tmp-holder"));
    const QString ownTmp = m_scratch.filePath(QStringLiteral("tmp-own"));
    QVERIFY(QDir().mkpath(holderTmp) && QDir().mkpath(ownTmp));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("TMPDIR"), holderTmp);
    QProcess holder;
    QVERIFY(startHolder(&holder, QString(), environment));

    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    qputenv("TMPDIR", QFile::encodeName(ownTmp));
    SingleInstanceGuard guard;
    // Outcome and path are kept in variables and compared only after the holder has ended, since a
    // failed check leaves the function at once.
    const Outcome outcome = guard.tryAcquire();
    const QString path = SingleInstanceGuard::defaultLockFilePath();
    qputenv("XDG_CONFIG_HOME", oldConfig);
    qputenv("TMPDIR", oldTmp);
    holder.kill();
    QVERIFY(holder.waitForFinished());

    QCOMPARE(outcome, Outcome::HeldByAnotherCopy);
    // The slash makes sure that the path lies inside the folder and does not merely begin with the
    // same letters.
    QVERIFY2(path.startsWith(config + QLatin1Char('/')), qPrintable(path));
}

void TestSingleInstanceGuard::guardThatCannotBeMadeIsUnavailable_data()
{
    QTest::addColumn<QString>("place"); // of the lock file: "below a file", "pipe" or "folder"
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder below a file") << "below a file" << QStringLiteral("路径中有一项不是文件夹");
    QTest::newRow("pipe") << "pipe" << QStringLiteral("目标不是普通文件");
    QTest::newRow("folder") << "folder" << QStringLiteral("目标是文件夹");
}

// Nothing in the lock file's place holds the start: a pipe is not waited for.
void TestSingleInstanceGuard::guardThatCannotBeMadeIsUnavailable()
{
    QFETCH(QString, place);
    QFETCH(QString, reason);
    QString path = lockFile(qPrintable(place));
    // Declared outside the branch so that the pipe is still there when the guard is tried.
    std::unique_ptr<FifoWatch> pipe;
    if (place == QLatin1String("below a file")) {
        QFile plain(m_scratch.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        // "plain" is a file, so the folder below it cannot be created, and neither can the lock
        // file in it.
        path = plain.fileName() + QStringLiteral("/folder/instance.lock");
    } else if (place == QLatin1String("pipe")) {
        pipe.reset(new FifoWatch(path));
        QVERIFY(pipe->isMade());
    } else {
        // The folder takes the very name that the lock file should have.
        QVERIFY(QDir().mkdir(path));
    }
    SingleInstanceGuard guard(path);
    QCOMPARE(guard.tryAcquire(), Outcome::Unavailable);
    // The failure reads as the path, a colon and the reason, compared word for word.
    QCOMPARE(guard.failure(), path + QStringLiteral(": ") + reason);
    QVERIFY2(guard.notice().contains(path), qPrintable(guard.notice()));
}

// Root runs the holder under another user id and that user's configuration
// folder, as a second user of the machine would run the program.
void TestSingleInstanceGuard::programOfAnotherUserLeavesTheGuardFree()
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    // Only root may start a process under another user id.
    if (geteuid() != 0 || setpriv.isEmpty())
        QSKIP("needs root and setpriv to run a process as another user");
    const QString otherUser = QStringLiteral("65534");
    const QString otherConfig = m_scratch.filePath(QStringLiteral("other-config"));
    QVERIFY(QDir().mkpath(otherConfig));
    // The folder was made by root; the other user has to own it to create a lock file there. The
    // same number serves as user and group.
    QVERIFY(chown(QFile::encodeName(otherConfig).constData(), otherUser.toUInt(), otherUser.toUInt()) == 0);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), otherConfig);
    QProcess holder;
    QVERIFY(startHolder(&holder, QString(), environment,
                        {setpriv, "--reuid", otherUser, "--regid", otherUser, "--clear-groups"}));

    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // This process gets a different configuration folder from the holder's, so the two default
    // lock files are not the same.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_scratch.filePath(QStringLiteral("own-config"))));
    SingleInstanceGuard guard;
    // Tried while the holder is still alive; after the kill a free guard would prove nothing.
    const Outcome outcome = guard.tryAcquire();
    qputenv("XDG_CONFIG_HOME", oldConfig);
    holder.kill();
    QVERIFY(holder.waitForFinished());
    QCOMPARE(outcome, Outcome::Acquired);
}

// The guard needs no window, so the test runs with a QCoreApplication alone, which also supplies
// the folder where the holder is found.
QTEST_GUILESS_MAIN(TestSingleInstanceGuard)
#include "tst_singleinstanceguard.moc"
