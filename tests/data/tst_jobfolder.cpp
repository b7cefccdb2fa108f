/*
 * Checks the life of a job's temporary folder, from its creation under a name that holds the
 * program and process id to its removal with the object, and the sweep that deletes folders left
 * by ended processes. Both tests work inside their own QTemporaryDir, so the sweep is never
 * pointed at the real temporary folder. The name set in initTestCase goes into the expected names
 * of both, so it must be set first.
 */
#include "endedprocess.h"
#include "jobfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

class TestJobFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void folderNameRecordsTheProcess();
    void onlyFoldersOfEndedJobsAreRemoved_data();
    void onlyFoldersOfEndedJobsAreRemoved();

private:
    QString m_program;
};

void TestJobFolder::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("sonicanalysis"));
    m_program = QCoreApplication::applicationName();
}

// A job folder lives in the system's temporary folder and goes with its job.
void TestJobFolder::folderNameRecordsTheProcess()
{
    QTemporaryDir temp;
    const bool hadTemp = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray oldTemp = qgetenv("TMPDIR");
    // Runs on a failed check too, since QVERIFY returns from the function. Being declared after
    // temp, it restores TMPDIR before that folder is deleted.
    const auto restore = qScopeGuard([&] { hadTemp ? qputenv("TMPDIR", oldTemp) : qunsetenv("TMPDIR"); });
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    QString path;
    {
        const JobFolder job;
        QVERIFY(job.isValid());
        path = job.path();
        // With process id 4321 the pattern becomes ^sonicanalysis-4321-[A-Za-z0-9]{6}$.
        const QString expected =
            QStringLiteral("^%1-%2-[A-Za-z0-9]{6}$").arg(m_program).arg(QCoreApplication::applicationPid());
        QVERIFY2(QRegularExpression(expected).match(QFileInfo(path).fileName()).hasMatch(), qPrintable(path));
        QCOMPARE(QFileInfo(path).absolutePath(), temp.path());
        // The job belongs to this running process, so a sweep in the middle of it must count 0 and
        // leave the folder.
        QCOMPARE(JobFolder::removeAbandoned(temp.path()), 0);
        QVERIFY(QFileInfo(path).isDir());
    }
    QVERIFY(!QFileInfo::exists(path));
}

void TestJobFolder::onlyFoldersOfEndedJobsAreRemoved_data()
{
    QTest::addColumn<QString>("name"); // %1 the program, %2 an ended process, %3 this process
    QTest::addColumn<QString>("kind"); // "folder", "file" or "link" (to a folder)
    QTest::addColumn<bool>("removed");
    QTest::newRow("ended job") << "%1-%2-a1B2c3" << "folder" << true;
    QTest::newRow("running job") << "%1-%3-a1B2c3" << "folder" << false;
    QTest::newRow("another program") << "other-%2-a1B2c3" << "folder" << false;
    QTest::newRow("no process in the name") << "%1-a1B2c3" << "folder" << false;
    QTest::newRow("longer name") << "%1-%2-a1B2c3d" << "folder" << false;
    QTest::newRow("a file") << "%1-%2-a1B2c3" << "file" << false;
    QTest::newRow("a link to a folder") << "%1-%2-a1B2c3" << "link" << false;
}

// The page images of a killed job go with its folder; nothing else is touched.
void TestJobFolder::onlyFoldersOfEndedJobsAreRemoved()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    const qint64 ended = endedProcessId();
    QVERIFY(ended > 0);
    QTemporaryDir temp;
    const QString running = QString::number(QCoreApplication::applicationPid());
    // Uses replace because arg() fills the lowest marker left: in "%1-%3-a1B2c3" the second arg()
    // would put the ended id where the running one belongs.
    const QString path = temp.filePath(QString(name)
                                           .replace(QLatin1String("%1"), m_program)
                                           .replace(QLatin1String("%2"), QString::number(ended))
                                           .replace(QLatin1String("%3"), running));
    const QString linked = temp.filePath(QStringLiteral("kept"));
    // For a link the page lies in the target, so the last check also catches a sweep that follows
    // the link and empties "kept".
    const QString content = (kind == QLatin1String("link") ? linked : path) + QStringLiteral("/P1-曲线图-1.png");
    if (kind == QLatin1String("file")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkpath(kind == QLatin1String("link") ? linked : path));
        QFile page(content);
        QVERIFY(page.open(QIODevice::WriteOnly) && page.write("png") == 3);
        QVERIFY(kind != QLatin1String("link") || QFile::link(linked, path));
    }

    QCOMPARE(JobFolder::removeAbandoned(temp.path()), removed ? 1 : 0);

    // exists() follows links, so the link row fails if either the link or its target is gone.
    QCOMPARE(QFileInfo::exists(path), !removed);
    if (kind != QLatin1String("file"))
        QCOMPARE(QFileInfo::exists(content), !removed);
}

QTEST_GUILESS_MAIN(TestJobFolder)
#include "tst_jobfolder.moc"
