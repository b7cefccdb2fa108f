#include "filesaver.h"
#include "rollbackjournal.h"
#include "tmugenerator.h"
#include "tmulayout.h"

#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int PointCount = 6;
// Points whose records the save writes, in file order.
const QVector<int> ChangedPoints = {1, 4};

QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Records
{
    FileHeader header;
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;
};

// The file's records in file order, with a changed header and changed points.
Records changedRecords(const QString &fileName)
{
    Records records;
    FileOperation file;
    if (!file.openFile(fileName, FileOperation::ReadMode, FileOperation::RecordFileType, &records.header))
        return records;
    file.readAllRecords(&records.groups, &records.infos);
    records.header.setProjectName(QStringLiteral("changed"));
    for (int point : ChangedPoints) {
        records.groups[point]->depth += 7;
        records.infos[point]->depth += 7;
        records.infos[point]->sectionResult[0][QuantitySpeed] = 1234.5f;
        records.infos[point]->modified = 1;
    }
    return records;
}

FileSaver::Outcome save(const QString &fileName, Records records, const std::function<void(int)> &hook = {})
{
    FileSaver saver(fileName, FileSaver::SlotOrder::FileOrder);
    saver.setWriteHook(hook);
    return saver.save(FileSaver::RecordsChanged | FileSaver::HeaderChanged, &records.header, records.groups,
                      records.infos);
}

} // namespace

class TestFileSaver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cutSaveLeavesOldOrNewBytes_data();
    void cutSaveLeavesOldOrNewBytes();
    void incompleteJournalIsOnlyRemoved();

private:
    QString generate(const QString &name) const;

    QTemporaryDir m_dir;
};

void TestFileSaver::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString TestFileSaver::generate(const QString &name) const
{
    GeneratorOptions options;
    options.analysed = true;
    options.points = PointCount;
    options.samples = 512;
    options.seed = 31;
    const QString fileName = m_dir.filePath(name);
    return TmuGenerator(options).write(fileName) ? fileName : QString();
}

void TestFileSaver::cutSaveLeavesOldOrNewBytes_data()
{
    QTest::addColumn<int>("cutAt");
    // The header, then a group and an analysis record per changed point.
    const int writes = 1 + 2 * ChangedPoints.size();
    for (int written = 0; written <= writes; ++written)
        QTest::addRow("cut after %d writes", written) << written;
}

// The program is killed in the middle of a save in place (a child process
// ends itself there, so that nothing more reaches the file); the next
// opening of the file finds it as it was or as saved, never a mixture.
void TestFileSaver::cutSaveLeavesOldOrNewBytes()
{
    QFETCH(int, cutAt);
    const QString fileName = generate(QStringLiteral("cut%1.tmu").arg(cutAt));
    const QString reference = generate(QStringLiteral("reference%1.tmu").arg(cutAt));
    QVERIFY(!fileName.isEmpty() && !reference.isEmpty());
    const QByteArray oldBytes = contents(fileName);
    const Records records = changedRecords(fileName);
    QCOMPARE(save(reference, records), FileSaver::Outcome::UpdatedInPlace);
    const QByteArray newBytes = contents(reference);
    QVERIFY(newBytes != oldBytes);

    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        save(fileName, records, [cutAt](int written) {
            if (written == cutAt)
                _exit(0);
        });
        _exit(1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the save was not cut");

    FileOperation reopened;
    FileHeader header;
    QVERIFY(reopened.openFile(fileName, FileOperation::ReadMode, FileOperation::RecordFileType, &header));
    reopened.closeFile();
    const QByteArray bytes = contents(fileName);
    QVERIFY2(bytes == oldBytes || bytes == newBytes, "the file mixes old and new bytes");
    QVERIFY(!QFile::exists(RollbackJournal::journalName(fileName)));
}

// A journal cut before its end mark was written before the file was touched.
void TestFileSaver::incompleteJournalIsOnlyRemoved()
{
    const QString fileName = generate(QStringLiteral("incomplete.tmu"));
    const QByteArray oldBytes = contents(fileName);
    RollbackJournal journal(fileName);
    QVERIFY(journal.begin({{0, FILE_HEAD_SIZE}, {TmuLayout::groupOffset(2), WAVE_GROUP_SIZE}}));
    QFile stored(RollbackJournal::journalName(fileName));
    QVERIFY(stored.open(QIODevice::ReadWrite));
    QVERIFY(stored.resize(stored.size() - 1));
    stored.close();
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.write("garbage") == 7);
    file.close();

    QCOMPARE(RollbackJournal::recover(fileName), RollbackJournal::Discarded);
    QCOMPARE(contents(fileName), QByteArray("garbage") + oldBytes.mid(7));
    QVERIFY(!stored.exists());
}

QTEST_GUILESS_MAIN(TestFileSaver)
#include "tst_filesaver.moc"
