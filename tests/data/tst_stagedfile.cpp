#include "stagedfile.h"
#include "writefailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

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
        const QString existing = target == QLatin1String("link") ? linked : path;
        QVERIFY(writeFile(existing, old));
        QVERIFY(QFile::setPermissions(existing, ownerOnly));
        QVERIFY(existing == path || QFile::link(linked, path));
    }
    {
        StagedFile staged(path);
        QVERIFY(staged.open());
        QCOMPARE(QFileInfo(staged.temporaryPath()).absolutePath(), QFileInfo(linked).absolutePath());
        QVERIFY(writeFile(staged.temporaryPath(), "the new report"));
        if (committed)
            QVERIFY(staged.commit());
    }

    const QByteArray expected = committed ? QByteArray("the new report") : (target == "new" ? QByteArray() : old);
    QCOMPARE(contents(path), expected);
    QCOMPARE(QFileInfo(path).isSymLink(), target == QLatin1String("link"));
    const QFileDevice::Permissions read = QFileDevice::ReadOther | QFileDevice::ReadOwner;
    if (target != QLatin1String("new"))
        QCOMPARE(QFileInfo(path).permissions() & read, QFileDevice::ReadOwner);
    const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QCOMPARE(left.filter(QStringLiteral(".part")), QStringList());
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

QTEST_GUILESS_MAIN(TestStagedFile)
#include "tst_stagedfile.moc"
