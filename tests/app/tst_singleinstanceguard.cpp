#include "singleinstanceguard.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <unistd.h>

class TestSingleInstanceGuard : public QObject
{
    Q_OBJECT

private slots:
    void secondGuardIsRefusedWhileFirstLives();
    void liveHolderProcessKeepsTheGuard();
    void guardOfKilledProcessIsTakenOver();
    void usersOfOneMachineHoldGuardsOfTheirOwn();
    void programOfAnotherUserLeavesTheGuardFree();

private:
    static QString testKey(const char *name);
    static bool startHolder(QProcess *holder, const QString &key);
};

QString TestSingleInstanceGuard::testKey(const char *name)
{
    return QStringLiteral("tst_guard_%1_%2").arg(QCoreApplication::applicationPid()).arg(QLatin1String(name));
}

bool TestSingleInstanceGuard::startHolder(QProcess *holder, const QString &key)
{
    holder->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    holder->start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("guardholder")), {key});
    return holder->waitForStarted() && holder->waitForReadyRead(10000)
            && holder->readLine().trimmed() == "ready";
}

void TestSingleInstanceGuard::secondGuardIsRefusedWhileFirstLives()
{
    const QString key = testKey("inprocess");
    {
        SingleInstanceGuard first(key);
        QVERIFY(first.tryAcquire());
        SingleInstanceGuard second(key);
        QVERIFY(!second.tryAcquire());
    }
    SingleInstanceGuard afterRelease(key);
    QVERIFY(afterRelease.tryAcquire());
}

void TestSingleInstanceGuard::liveHolderProcessKeepsTheGuard()
{
    const QString key = testKey("live");
    QProcess holder;
    QVERIFY(startHolder(&holder, key));

    SingleInstanceGuard guard(key);
    QVERIFY(!guard.tryAcquire());
    QVERIFY(!guard.tryAcquire());

    holder.kill();
    QVERIFY(holder.waitForFinished());
    QVERIFY(guard.tryAcquire()); // and the killed holder's segment goes with the guard
}

void TestSingleInstanceGuard::guardOfKilledProcessIsTakenOver()
{
    const QString key = testKey("killed");
    QProcess holder;
    QVERIFY(startHolder(&holder, key));
    holder.kill(); // SIGKILL: the holder cannot release its segment
    QVERIFY(holder.waitForFinished());
    QCOMPARE(holder.exitStatus(), QProcess::CrashExit);

    SingleInstanceGuard guard(key);
    QVERIFY(guard.tryAcquire());
    SingleInstanceGuard second(key);
    QVERIFY(!second.tryAcquire());
}

void TestSingleInstanceGuard::usersOfOneMachineHoldGuardsOfTheirOwn()
{
    const QString key = testKey("users");
    SingleInstanceGuard first(key, QStringLiteral("1001"));
    QVERIFY(first.tryAcquire());
    SingleInstanceGuard second(key, QStringLiteral("1002"));
    QVERIFY(second.tryAcquire());
    SingleInstanceGuard firstAgain(key, QStringLiteral("1001"));
    QVERIFY(!firstAgain.tryAcquire());
}

// Root runs the holder under another user id, as a second user of the
// machine would run the program.
void TestSingleInstanceGuard::programOfAnotherUserLeavesTheGuardFree()
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (geteuid() != 0 || setpriv.isEmpty())
        QSKIP("needs root and setpriv to run a process as another user");
    const QString otherUser = QStringLiteral("4242");
    const QString key = testKey("otheruser");
    QProcess holder;
    holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    holder.start(setpriv, {"--reuid", otherUser, "--regid", otherUser, "--clear-groups",
                           QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("guardholder")), key});
    QVERIFY(holder.waitForStarted() && holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("ready"));

    SingleInstanceGuard guard(key);
    const bool acquired = guard.tryAcquire();
    holder.kill();
    QVERIFY(holder.waitForFinished());
    SingleInstanceGuard(key, otherUser).tryAcquire(); // removes the killed holder's segment
    QVERIFY(acquired);
}

QTEST_GUILESS_MAIN(TestSingleInstanceGuard)
#include "tst_singleinstanceguard.moc"
