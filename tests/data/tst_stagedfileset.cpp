#include "stagedfileset.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Two files of one output: a.png replaces an earlier file, b.png is new.
class TestStagedFileSet : public QObject
{
    Q_OBJECT

private slots:
    void targetsChangeTogetherOrNotAtAll_data();
    void targetsChangeTogetherOrNotAtAll();
};

void TestStagedFileSet::targetsChangeTogetherOrNotAtAll_data()
{
    QTest::addColumn<QString>("end"); // "commit", "none": the set goes uncommitted, "folder": see below
    QTest::newRow("committed") << "commit";
    QTest::newRow("not committed") << "none";
    // A folder takes b.png's name once both are written: a.png, put in place
    // first, is taken back.
    QTest::newRow("the second cannot be put in place") << "folder";
}

void TestStagedFileSet::targetsChangeTogetherOrNotAtAll()
{
    QFETCH(QString, end);
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("a.png"));
    const QString second = dir.filePath(QStringLiteral("b.png"));
    QVERIFY(writeFile(first, "earlier a"));
    QString error;
    {
        StagedFileSet set;
        QVERIFY(set.write(first, "new a", &error));
        QVERIFY(set.write(second, "new b", &error));
        QCOMPARE(contents(first), QByteArray("earlier a"));
        if (end == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(second + QStringLiteral("/inside")));
        if (end != QLatin1String("none"))
            QCOMPARE(set.commit(&error), end == QLatin1String("commit"));
    }

    const bool committed = end == QLatin1String("commit");
    // Nothing else is left beside them, hidden or not.
    const QStringList left = committed ? QStringList{"a.png", "b.png"} : QStringList{"a.png"};
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), left);
    QCOMPARE(contents(first), committed ? QByteArray("new a") : QByteArray("earlier a"));
    QCOMPARE(contents(second), committed ? QByteArray("new b") : QByteArray());
    QCOMPARE(error.isEmpty(), end != QLatin1String("folder"));
    QCOMPARE(QFileInfo(second).isDir(), end == QLatin1String("folder"));
}

QTEST_GUILESS_MAIN(TestStagedFileSet)
#include "tst_stagedfileset.moc"
