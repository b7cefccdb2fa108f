/*
 * Checks how a failed write is explained to the user: the system's error text becomes a reason in
 * the program's own words, the reason is appended to a message, and the cause of a file cut short
 * is found afterwards. Errors are passed as text, so the rows make their input with systemText
 * from an errno value and do not depend on the system's language.
 */
#include "filesizelimit.h"
#include "writefailure.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

class TestWriteFailure : public QObject
{
    Q_OBJECT

private slots:
    void reasonInTheUsersWords_data();
    void reasonInTheUsersWords();
    void reasonFollowsTheMessage();
    void cutShortOutputNamesTheSizeLimit();
};

void TestWriteFailure::reasonInTheUsersWords_data()
{
    QTest::addColumn<QString>("systemError");
    QTest::addColumn<QString>("reason");
    const QString diskFull = QStringLiteral("磁盘空间已满");
    QTest::newRow("full disk") << WriteFailure::systemText(ENOSPC) << diskFull;
    QTest::newRow("quota exhausted") << WriteFailure::systemText(EDQUOT) << diskFull;
    QTest::newRow("file too large") << WriteFailure::systemText(EFBIG) << QStringLiteral("文件超出了系统允许的大小");
    QTest::newRow("permission") << WriteFailure::systemText(EACCES) << QStringLiteral("没有访问权限");
    QTest::newRow("read-only disk") << WriteFailure::systemText(EROFS) << QStringLiteral("磁盘或文件夹是只读的");
    QTest::newRow("missing") << WriteFailure::systemText(ENOENT) << QStringLiteral("文件或文件夹不存在");
    QTest::newRow("file on the way") << WriteFailure::systemText(ENOTDIR) << QStringLiteral("路径中有一项不是文件夹");
    QTest::newRow("folder") << WriteFailure::systemText(EISDIR) << QStringLiteral("目标是文件夹");
    QTest::newRow("exists") << WriteFailure::systemText(EEXIST) << QStringLiteral("文件已存在");
    QTest::newRow("other error: the system's text") << WriteFailure::systemText(EIO) << WriteFailure::systemText(EIO);
    QTest::newRow("no error") << QString() << QString();
}

void TestWriteFailure::reasonInTheUsersWords()
{
    QFETCH(QString, systemError);
    QFETCH(QString, reason);
    QCOMPARE(WriteFailure::reason(systemError), reason);
}

void TestWriteFailure::reasonFollowsTheMessage()
{
    const QString message = QStringLiteral("文件 a.tmu保存失败!");
    // The reason stands on a line of its own behind its label; without an error text the message
    // gets neither.
    QCOMPARE(WriteFailure::withReason(message, WriteFailure::systemText(ENOSPC)),
             message + QStringLiteral("\n原因：磁盘空间已满"));
    QCOMPARE(WriteFailure::withReason(message, QString()), message);
}

// The size limit of the process cut the file a writer of its own made.
void TestWriteFailure::cutShortOutputNamesTheSizeLimit()
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("cut.pdf")));
    // Unbuffered, because QFile's own buffer would accept all 4096 bytes and the limit would show
    // only at a later flush.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    {
        // The inner block bounds the life of the limit, which must still be in force when
        // probableCause is asked.
        const FileSizeLimit limit;
        QVERIFY(file.write(QByteArray(4096, 'x')) < 4096);
        QCOMPARE(WriteFailure::probableCause(file.fileName()), WriteFailure::systemText(EFBIG));
    }
    // The file is as short as before, yet without the limit no cause is found.
    QVERIFY(WriteFailure::probableCause(file.fileName()).isEmpty());
}

QTEST_GUILESS_MAIN(TestWriteFailure)
#include "tst_writefailure.moc"
