/*
 * Checks where the log lives, how its lines look, when an old log is emptied and what happens to
 * messages without an open file. The open log is shared by the whole process, so cleanup closes it
 * and deletes log.txt after each test. Most tests read the file back while the log is still open,
 * which requires a message to have reached the file by the time the handler returns.
 */
#include "datafolder.h"
#include "logfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// A file that can't be opened gives the same empty result as an empty one, so callers check for
// expected content.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Calls the handler directly, which leaves Qt Test's own message handler installed.
void writeLine(const QString &message)
{
    logMessageHandler(QtDebugMsg, QMessageLogContext(), message);
}

} // namespace

class TestLogFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void dataFolderFollowsXdgDataHome();
    void lineFormat();
    void messageWithLineBreakIsKept();
    void sizeRule_data();
    void sizeRule();
    void messagesDroppedWhileClosed();
    void unopenableLogDropsMessages();
    void threadsWriteWholeLines();

private:
    QString logPath() const { return m_dir.filePath("log.txt"); }

    QTemporaryDir m_dir;
};

void TestLogFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // As start-up does before the log is opened.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
}

// Also runs after messagesDroppedWhileClosed has closed the log itself, so closing twice must be
// harmless.
void TestLogFile::cleanup()
{
    closeLogFile();
    QFile::remove(logPath());
}

void TestLogFile::dataFolderFollowsXdgDataHome()
{
    const QString dataHome = m_dir.filePath("share");
    // Stays set for the rest of the run; the other tests use logPath() and don't depend on it.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    const QString folder = dataHome + "/QUARVELD/HVR_ANALYSIS/";
    QCOMPARE(dataFolder(), folder);
    QCOMPARE(logFilePath(), folder + "localDataDir/log.txt");

    createDataFolders();
    for (const char *name : {localDataDirName, sDataDirName, uDataDirName})
        QVERIFY2(QDir(folder + name).exists(), name);
    QVERIFY(openLogFile(logFilePath()));
}

void TestLogFile::lineFormat()
{
    QVERIFY(openLogFile(logPath()));
    // The stamp has whole seconds only: a line written at 10:00:05.700 reads back as 10:00:05.000,
    // earlier than the real time. Going back one second allows for that.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1000);
    writeLine("波形个数为 ... 12");
    const QDateTime after = QDateTime::currentDateTime();

    const QString text = QString::fromUtf8(fileBytes(logPath()));
    const QRegularExpression line(
            R"(^\((\d{4}-\d\d-\d\d \d\d:\d\d:\d\d) \) 波形个数为 \.\.\. 12\r\n$)");
    const QRegularExpressionMatch match = line.match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text));
    const QDateTime stamp = QDateTime::fromString(match.captured(1), "yyyy-MM-dd hh:mm:ss");
    QVERIFY(stamp >= before && stamp <= after);
}

void TestLogFile::messageWithLineBreakIsKept()
{
    QVERIFY(openLogFile(logPath()));
    writeLine("first\nsecond");
    const QByteArray bytes = fileBytes(logPath());
    QVERIFY2(bytes.endsWith(") first\nsecond\r\n"), bytes.constData());
    // The break inside the message stays a bare \n; only the line's end is \r\n.
    QCOMPARE(bytes.count("\r\n"), 1);
}

void TestLogFile::sizeRule_data()
{
    QTest::addColumn<qint64>("existingSize");
    QTest::addColumn<bool>("kept");

    // The limit is 50 * 1024 * 1024 = 52428800 bytes: one byte less is kept, exactly that size is
    // emptied.
    QTest::newRow("largest kept") << qint64(52428799) << true;
    QTest::newRow("smallest emptied") << qint64(52428800) << false;
}

void TestLogFile::sizeRule()
{
    QFETCH(qint64, existingSize);
    QFETCH(bool, kept);

    {
        QFile old(logPath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write("old line\r\n"), qint64(10));
        // Grows the ten-byte file to the size under test; the marker at its start later tells
        // whether the old content survived.
        QVERIFY(old.resize(existingSize));
    }
    QVERIFY(openLogFile(logPath()));
    writeLine("new");

    QFile log(logPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.read(10) == "old line\r\n", kept);
    const qint64 lineSize = QByteArray("(yyyy-MM-dd hh:mm:ss ) new\r\n").size();
    QCOMPARE(log.size(), (kept ? existingSize : 0) + lineSize);
}

void TestLogFile::messagesDroppedWhileClosed()
{
    writeLine("before open");
    QVERIFY(openLogFile(logPath()));
    writeLine("while open");
    closeLogFile();
    writeLine("after close");

    const QByteArray bytes = fileBytes(logPath());
    QVERIFY(bytes.endsWith(") while open\r\n"));
    QCOMPARE(bytes.count("\r\n"), 1);
}

void TestLogFile::unopenableLogDropsMessages()
{
    // A regular file in place of the folder: the open fails, root or not.
    const QString blocker = m_dir.filePath("blocker");
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QVERIFY(openLogFile(logPath()));
    // A good log is open at this point, so the failed call must also let go of it; otherwise the
    // message would land in log.txt.
    QVERIFY(!openLogFile(blocker + "/log.txt"));
    writeLine("nowhere to go");
    QCOMPARE(QFileInfo(logPath()).size(), qint64(0));
    QCOMPARE(QFileInfo(blocker).size(), qint64(0));
}

void TestLogFile::threadsWriteWholeLines()
{
    constexpr int threadCount = 4;
    constexpr int linesPerThread = 200;
    const QString padding(300, QLatin1Char('x'));

    QVERIFY(openLogFile(logPath()));
    const QtMessageHandler previous = qInstallMessageHandler(logMessageHandler);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < threadCount; ++t) {
        // t is copied because the loop changes it, while padding can be a reference since every
        // thread is waited for before it goes out of scope.
        threads.emplace_back(QThread::create([t, &padding] {
            for (int i = 0; i < linesPerThread; ++i)
                qDebug().noquote() << QStringLiteral("thread %1 line %2 %3").arg(t).arg(i).arg(padding);
        }));
        threads.back()->start();
    }
    for (const auto &thread : threads)
        thread->wait();
    // Restored only once all threads have ended, and before the checks, as a failing one would
    // return with the log handler still installed.
    qInstallMessageHandler(previous);

    const QString text = QString::fromUtf8(fileBytes(logPath()));
    QVERIFY(text.endsWith("\r\n"));
    const QStringList lines = text.split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), threadCount * linesPerThread);
    const QRegularExpression shape(
            QStringLiteral(R"(^\(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \) (thread \d line \d+) %1$)").arg(padding));
    // 4 * 200 = 800 lines with 800 different thread and line numbers mean that none was lost or
    // written twice.
    QSet<QString> seen;
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = shape.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        seen.insert(match.captured(1));
    }
    QCOMPARE(seen.size(), threadCount * linesPerThread);
}

QTEST_MAIN(TestLogFile)
#include "tst_logfile.moc"
