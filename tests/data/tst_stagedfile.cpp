/*
 * Checks that a StagedFile changes its target only on commit, that it refuses a folder as target,
 * and that removeAbandoned deletes a staged file only under the right conditions. A staged file is
 * opened, filled from outside through temporaryPath, then committed or simply destroyed. Beside it
 * there is a note in the data folder, named by process id and tag and holding the staged file's
 * path, which is what removeAbandoned goes by. The tests work in temporary folders of their own.
 */
#include "datafolder.h"
#include "endedprocess.h"
#include "stagedfile.h"
#include "writefailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A missing file reads as empty, which is what the uncommitted row with a new target expects.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Another writer fills the staged file by its name, as a printer does.
class TestStagedFile : public QObject
{
    Q_OBJECT

private slots:
    void targetChangesOnlyWithTheCommit_data();
    void targetChangesOnlyWithTheCommit();
    void targetThatIsNoRegularFileIsRefused();
    void onlyStagedFilesOfEndedProcessesAreRemoved_data();
    void onlyStagedFilesOfEndedProcessesAreRemoved();
};

void TestStagedFile::targetChangesOnlyWithTheCommit_data()
{
    QTest::addColumn<QString>("target"); // "new", "existing" or "link" (to an existing file)
    QTest::addColumn<bool>("committed");
    QTest::newRow("new file") << "new" << true;
    QTest::newRow("existing file") << "existing" << true;
    QTest::newRow("through a link") << "link" << true;
    QTest::newRow("not committed") << "existing" << false;
    QTest::newRow("new file, not committed") << "new" << false;
}

void TestStagedFile::targetChangesOnlyWithTheCommit()
{
    QFETCH(QString, target);
    QFETCH(bool, committed);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    const QString linked = folder.filePath(QStringLiteral("linked.pdf"));
    const QByteArray old("an older report");
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (target != QLatin1String("new")) {
        // In the link row the old file is linked.pdf and the target is a link to it; in the other
        // rows the old file is the target itself.
        const QString existing = target == QLatin1String("link") ? linked : path;
        QVERIFY(writeFile(existing, old));
        QVERIFY(QFile::setPermissions(existing, ownerOnly));
        // The first operand is true when the old file is the target, so a link is made in the link
        // row only.
        QVERIFY(existing == path || QFile::link(linked, path));
    }
    {
        // The block ends the object's life before the checks: without a commit, its destructor is
        // the last chance to clear the staged file and its note.
        StagedFile staged(path);
        QVERIFY(staged.open());
        // Both names lie in the same folder, so linked serves for every row; absolutePath works on
        // the name and does not need the file to exist.
        QCOMPARE(QFileInfo(staged.temporaryPath()).absolutePath(), QFileInfo(linked).absolutePath());
        QVERIFY(writeFile(staged.temporaryPath(), "the new report"));
        if (committed)
            QVERIFY(staged.commit());
    }

    const QByteArray expected = committed ? QByteArray("the new report") : (target == "new" ? QByteArray() : old);
    QCOMPARE(contents(path), expected);
    // A commit through a link has to fill the file behind it and leave the link itself in place.
    QCOMPARE(QFileInfo(path).isSymLink(), target == QLatin1String("link"));
    // The old file was readable by its owner only. Masked with these two bits, the result must be
    // ReadOwner alone, so a commit that opened the report to others would fail here.
    const QFileDevice::Permissions read = QFileDevice::ReadOther | QFileDevice::ReadOwner;
    if (target != QLatin1String("new"))
        QCOMPARE(QFileInfo(path).permissions() & read, QFileDevice::ReadOwner);
    // Staged names begin with a dot, as in .report.pdf.0badf00d.part, so they are listed only with
    // QDir::Hidden.
    const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QCOMPARE(left.filter(QStringLiteral(".part")), QStringList());
    // Its note goes with it.
    const QStringList notes =
        QDir(dataFolder() + QLatin1String(localDataDirName) + QStringLiteral("staged")).entryList(QDir::Files);
    // Only notes that begin with this process's id count; those of other processes may lie in the
    // same folder.
    QCOMPARE(notes.filter(QRegularExpression(QStringLiteral("^%1-").arg(QCoreApplication::applicationPid()))),
             QStringList());
}

void TestStagedFile::targetThatIsNoRegularFileIsRefused()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    QVERIFY(QDir().mkdir(path));
    StagedFile staged(path);
    QVERIFY(!staged.open());
    QCOMPARE(staged.errorString(), WriteFailure::notRegularFile());
    QVERIFY(QFileInfo(path).isDir());
}

void TestStagedFile::onlyStagedFilesOfEndedProcessesAreRemoved_data()
{
    QTest::addColumn<QString>("note");   // %1 an ended process, %2 this process
    QTest::addColumn<QString>("staged"); // the file the note names
    QTest::addColumn<bool>("removed");
    // Removal needs all three: an ended process, the same tag in both names, and names of the
    // right form. Each later row breaks one of them; in the last the tags agree but have seven
    // characters instead of eight.
    QTest::newRow("ended process") << "%1-0badf00d" << ".report.pdf.0badf00d.part" << true;
    QTest::newRow("running process") << "%2-0badf00d" << ".report.pdf.0badf00d.part" << false;
    QTest::newRow("another tag") << "%1-0badf00d" << ".report.pdf.12345678.part" << false;
    QTest::newRow("not a staged name") << "%1-0badf00d" << "report.pdf" << false;
    QTest::newRow("not a note's name") << "%1-0badf00" << ".report.pdf.0badf00.part" << false;
}

// A note is only trusted to name a staged file of its own: any other file
// it names stays, whatever the note says.
void TestStagedFile::onlyStagedFilesOfEndedProcessesAreRemoved()
{
    QFETCH(QString, note);
    QFETCH(QString, staged);
    QFETCH(bool, removed);
    QTemporaryDir data;
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    // Points the data folder at the temporary one, so that removeAbandoned finds only the note
    // written here.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    const QString notes = data.filePath(QStringLiteral("QUARVELD/HVR_ANALYSIS/localDataDir/staged"));
    QVERIFY(QDir().mkpath(notes));
    const qint64 ended = endedProcessId();
    QVERIFY(ended > 0);
    // Each row holds just one of the markers. QString::arg fills the lowest marker present, so a
    // first arg(ended) would put the ended id into %2; replace touches only the marker it names.
    const QString notePath = notes + QLatin1Char('/')
                             + QString(note)
                                   .replace(QLatin1String("%1"), QString::number(ended))
                                   .replace(QLatin1String("%2"), QString::number(QCoreApplication::applicationPid()));
    const QString stagedPath = data.filePath(staged);
    QVERIFY(writeFile(stagedPath, "a report cut short"));
    QVERIFY(writeFile(notePath, stagedPath.toUtf8()));

    const int count = StagedFile::removeAbandoned();

    // Restored before the comparisons, because a failing QCOMPARE returns at once.
    qputenv("XDG_DATA_HOME", oldData);
    QCOMPARE(count, removed ? 1 : 0);
    QCOMPARE(QFileInfo::exists(stagedPath), !removed);
}

QTEST_GUILESS_MAIN(TestStagedFile)
#include "tst_stagedfile.moc"
