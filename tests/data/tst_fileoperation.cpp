#include "fileoperation.h"
#include "tmulayout.h"

#include <QtTest>

#include <csignal>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Records
{
    FileHeader header;
    QList<WaveGroupPtr> groups; // page order: the last element is file slot 0
    QList<WaveAnalyzeInfoPtr> infos;
};

// An analysed file's records; the depth of file slot i is 1000 * (i + 1).
Records makeRecords(int points)
{
    Records records;
    records.header.setMagicNumber(TMU_MAGIC_NUMBER);
    records.header.setVersion(QStringLiteral("ANA_2018"));
    records.header.setWaveCount(points);
    for (int slot = 0; slot < points; ++slot) {
        auto group = WaveGroupPtr::create();
        group->depth = 1000 * (slot + 1);
        group->wave[0][slot] = qint16(100 + slot);
        auto info = WaveAnalyzeInfoPtr::create();
        info->depth = group->depth;
        info->sectionResult[0][QuantitySpeed] = 4000.0f + slot;
        records.groups.prepend(group);
        records.infos.prepend(info);
    }
    return records;
}

QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ino_t inode(const QString &fileName)
{
    struct stat status {};
    return ::stat(QFile::encodeName(fileName).constData(), &status) == 0 ? status.st_ino : 0;
}

} // namespace

class TestFileOperation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void rewriteWritesListsLastToFirst();
    void inPlaceWriteTouchesOnlyItsSlot();
    void readModeRefusesEveryWrite();
    void writesOutsideTheRecordsAreRefused();
    void openingFailsCleanly();
    void loadedHeaderCountsOnlyPresentRecords_data();
    void loadedHeaderCountsOnlyPresentRecords();
    void writesAfterARewriteReachTheNewFile();
    void failedRewriteLeavesTheFileAlone_data();
    void failedRewriteLeavesTheFileAlone();
    void onlyRegularFilesAreReplaced();
    void readAllRecordsGivesEveryWholeRecord_data();
    void readAllRecordsGivesEveryWholeRecord();
    void recordOutlivesTheOthersReadWithIt();
    void readAllRecordsTellsAShortRead();

private:
    QString writeFile(const QString &name, const Records &records);
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestFileOperation::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

QString TestFileOperation::writeFile(const QString &name, const Records &records)
{
    const QString fileName = m_dir->filePath(name);
    if (!FileOperation::writeWholeFile(fileName, records.header, records.groups, records.infos))
        return QString();
    return fileName;
}

void TestFileOperation::rewriteWritesListsLastToFirst()
{
    const Records records = makeRecords(3);
    const QString fileName = writeFile(QStringLiteral("order.tmu"), records);
    QVERIFY(!fileName.isEmpty());
    QCOMPARE(QFileInfo(fileName).size(), qint64(FILE_HEAD_SIZE + 3 * (WAVE_GROUP_SIZE + WAVE_ANALYZE_INFO_SIZE)));

    FileOperation operation;
    FileHeader header;
    QVERIFY(operation.openFile(fileName, FileOperation::ReadMode, FileOperation::RecordFileType, &header));
    QCOMPARE(header.version(), QStringLiteral("ANA_2018"));
    QCOMPARE(operation.getWaveGroupCount(), qint64(3));
    QCOMPARE(operation.getWaveAnalyzeInfoCount(), qint64(3));
    for (int slot = 0; slot < 3; ++slot) {
        WaveGroup group;
        QVERIFY(operation.readWaveGroup(&group));
        QCOMPARE(group.depth, 1000 * (slot + 1));
    }
    WaveGroup past;
    QVERIFY(!operation.readWaveGroup(&past)); // the analysis part follows
    for (int slot = 0; slot < 3; ++slot) {
        WaveAnalyzeInfo info;
        QVERIFY(operation.readWaveAnalyzeInfo(&info));
        QCOMPARE(info.sectionResult[0][QuantitySpeed], 4000.0f + slot);
    }
    WaveAnalyzeInfo end;
    QVERIFY(!operation.readWaveAnalyzeInfo(&end));
}

void TestFileOperation::inPlaceWriteTouchesOnlyItsSlot()
{
    Records records = makeRecords(3);
    const QString fileName = writeFile(QStringLiteral("inplace.tmu"), records);
    const QByteArray before = contents(fileName);
    const ino_t inodeBefore = inode(fileName);

    FileOperation operation;
    FileHeader header;
    QVERIFY(operation.openFile(fileName, FileOperation::UpdateMode, FileOperation::RecordFileType, &header));
    records.infos[0]->modified = 1; // page index 0 is file slot 2
    records.groups[0]->wave[5][0] = 7;
    QVERIFY(operation.writeWaveGroup(*records.groups[0], 2));
    QVERIFY(operation.writeWaveAnalyzeInfo(*records.infos[0], 2));
    header.setProjectName(QStringLiteral("改名"));
    QVERIFY(operation.writeFileHeader(header));
    QVERIFY(operation.closeFile());

    const QByteArray after = contents(fileName);
    QCOMPARE(after.size(), before.size());
    QCOMPARE(inode(fileName), inodeBefore);
    const qint64 group2 = FILE_HEAD_SIZE + 2 * WAVE_GROUP_SIZE;
    const qint64 info2 = FILE_HEAD_SIZE + 3 * WAVE_GROUP_SIZE + 2 * WAVE_ANALYZE_INFO_SIZE;
    QCOMPARE(after.mid(FILE_HEAD_SIZE, group2 - FILE_HEAD_SIZE), before.mid(FILE_HEAD_SIZE, group2 - FILE_HEAD_SIZE));
    QVERIFY(after.mid(group2, WAVE_GROUP_SIZE) != before.mid(group2, WAVE_GROUP_SIZE));
    QCOMPARE(after.mid(group2 + WAVE_GROUP_SIZE, info2 - group2 - WAVE_GROUP_SIZE),
             before.mid(group2 + WAVE_GROUP_SIZE, info2 - group2 - WAVE_GROUP_SIZE));
    QCOMPARE(after.at(info2 + 74068), char(1));
    QCOMPARE(after.mid(80, 4), QByteArray("\xB8\xC4\xC3\xFB"));
}

void TestFileOperation::readModeRefusesEveryWrite()
{
    const Records records = makeRecords(2);
    const QString fileName = writeFile(QStringLiteral("readonly.tmu"), records);
    const QByteArray before = contents(fileName);

    FileOperation operation;
    FileHeader header;
    QVERIFY(operation.openFile(fileName, FileOperation::ReadMode, FileOperation::RecordFileType, &header));
    QVERIFY(!operation.isWritable());
    QVERIFY(!operation.writeFileHeader(header));
    QVERIFY(!operation.writeWaveGroup(*records.groups[0], 0));
    QVERIFY(!operation.writeWaveAnalyzeInfo(*records.infos[0], 0));
    QVERIFY(!operation.rewriteAllData(header, records.groups.mid(1), records.infos.mid(1)));
    QVERIFY(operation.closeFile());
    QCOMPARE(contents(fileName), before);

    FileOperation closed;
    QVERIFY(!closed.writeWaveGroup(*records.groups[0], 0));
    QVERIFY(!closed.closeFile());
}

void TestFileOperation::writesOutsideTheRecordsAreRefused()
{
    const Records records = makeRecords(2);
    const QString fileName = writeFile(QStringLiteral("bounds.tmu"), records);
    const QByteArray before = contents(fileName);

    FileOperation operation;
    FileHeader header;
    QVERIFY(operation.openFile(fileName, FileOperation::UpdateMode, FileOperation::RecordFileType, &header));
    QVERIFY(!operation.writeWaveGroup(*records.groups[0], 2));
    QVERIFY(!operation.writeWaveGroup(*records.groups[0], -1));
    QVERIFY(!operation.writeWaveAnalyzeInfo(*records.infos[0], 2));
    QVERIFY(!operation.seekWaveAnalyzeInfo(2));
    QVERIFY(operation.closeFile());
    QCOMPARE(contents(fileName), before);
}

void TestFileOperation::openingFailsCleanly()
{
    FileHeader header;
    header.setProjectName(QStringLiteral("kept"));
    FileOperation operation;
    const QString missing = m_dir->filePath(QStringLiteral("missing.tmu"));
    QVERIFY(!operation.openFile(missing, FileOperation::ReadMode, FileOperation::RecordFileType, &header));
    QVERIFY(!operation.openFile(missing, FileOperation::UpdateMode, FileOperation::RecordFileType, &header));
    QVERIFY(!QFile::exists(missing));

    const QString shortFile = m_dir->filePath(QStringLiteral("short.tmu"));
    QFile file(shortFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(100, 'x'));
    file.close();
    QVERIFY(!operation.openFile(shortFile, FileOperation::ReadMode, FileOperation::RecordFileType, &header));
    QVERIFY(!operation.openFile(shortFile, 1, FileOperation::RecordFileType, &header));
    QCOMPARE(header.projectName(), QStringLiteral("kept"));
}

void TestFileOperation::loadedHeaderCountsOnlyPresentRecords_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("loaded");
    // Three points, in both parts for an analysed file.
    QTest::newRow("raw, huge count") << "ORG_STRENGTH_2018" << 0x7fffffff << 3;
    QTest::newRow("raw, smaller count") << "ORG_2018" << 2 << 2;
    QTest::newRow("raw, negative count") << "ORG_2018" << -4 << 0;
    QTest::newRow("analysed, own count") << "ANA_2018" << 3 << 3;
    QTest::newRow("analysed, count beyond the file") << "ANA_2018" << 4 << 0;
}

// What the program holds once a file is read never counts points the
// reader does not hand out; the stored header stays as it is.
void TestFileOperation::loadedHeaderCountsOnlyPresentRecords()
{
    QFETCH(QString, version);
    QFETCH(int, stored);
    QFETCH(int, loaded);
    Records records = makeRecords(3);
    records.header.setVersion(version);
    records.header.setWaveCount(stored);
    if (version.startsWith(QLatin1String("ORG")))
        records.infos.clear();
    const QString fileName = writeFile(QStringLiteral("counted.tmu"), records);

    FileOperation file;
    FileHeader header;
    QVERIFY(file.openFile(fileName, FileOperation::ReadMode, FileOperation::RecordFileType, &header));
    QCOMPARE(header.waveCount(), stored);
    QCOMPARE(file.loadedHeader().waveCount(), loaded);
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;
    file.readAllRecords(&groups, &infos);
    QVERIFY(loaded <= (version.startsWith(QLatin1String("ORG")) ? groups.size() : infos.size()));
}

void TestFileOperation::writesAfterARewriteReachTheNewFile()
{
    const Records records = makeRecords(3);
    const QString fileName = writeFile(QStringLiteral("rewrite.tmu"), records);

    Records shorter = makeRecords(2);
    FileOperation operation;
    FileHeader header;
    QVERIFY(operation.openFile(fileName, FileOperation::UpdateMode, FileOperation::RecordFileType, &header));
    QVERIFY(operation.rewriteAllData(shorter.header, shorter.groups, shorter.infos));
    shorter.infos[1]->depth = 4242; // file slot 0
    QVERIFY(operation.writeWaveAnalyzeInfo(*shorter.infos[1], 0));
    QVERIFY(operation.closeFile());

    const QByteArray after = contents(fileName);
    QCOMPARE(after.size(), FILE_HEAD_SIZE + 2 * (WAVE_GROUP_SIZE + WAVE_ANALYZE_INFO_SIZE));
    qint32 depth = 0;
    std::memcpy(&depth, after.constData() + FILE_HEAD_SIZE + 2 * WAVE_GROUP_SIZE, sizeof depth);
    QCOMPARE(depth, 4242);
}

void TestFileOperation::failedRewriteLeavesTheFileAlone_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("write fails midway") << QStringLiteral("size limit");
    // A header alone stays in the write buffer until the file is committed.
    QTest::newRow("buffered tail fails") << QStringLiteral("buffered tail");
    // The temporary file beside the target gets a name longer than any file system allows.
    QTest::newRow("temporary file cannot be created") << QStringLiteral("long name");
}

void TestFileOperation::failedRewriteLeavesTheFileAlone()
{
    QFETCH(QString, failure);
    const QString name = failure == QLatin1String("long name") ? QString(250, QLatin1Char('n')) : QStringLiteral("kept.tmu");
    const QString fileName = writeFile(name, makeRecords(1));
    QVERIFY(!fileName.isEmpty());
    const QByteArray before = contents(fileName);
    const Records larger = makeRecords(failure == QLatin1String("buffered tail") ? 0 : 5);

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        if (failure != QLatin1String("long name")) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit = failure == QLatin1String("size limit") ? rlimit{200000, 200000} : rlimit{1000, 1000};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        FileOperation operation;
        FileHeader header;
        const bool opened = operation.openFile(fileName, FileOperation::UpdateMode, FileOperation::RecordFileType, &header);
        const bool rewritten = operation.rewriteAllData(larger.header, larger.groups, larger.infos);
        ::_exit(opened && !rewritten ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(contents(fileName), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

void TestFileOperation::onlyRegularFilesAreReplaced()
{
    const Records records = makeRecords(1);
    const QString folder = m_dir->filePath(QStringLiteral("folder.tmu"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/inside")));
    QVERIFY(!FileOperation::writeWholeFile(folder, records.header, records.groups, records.infos));
    QVERIFY(QFileInfo(folder + QStringLiteral("/inside")).isDir());

    // A link to a data file stays a link; the file it points at is replaced.
    const QString target = writeFile(QStringLiteral("target.tmu"), makeRecords(2));
    const QString link = m_dir->filePath(QStringLiteral("link.tmu"));
    QVERIFY(QFile::link(target, link));
    QVERIFY(FileOperation::writeWholeFile(link, records.header, records.groups, records.infos));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(target).size(), qint64(FILE_HEAD_SIZE + WAVE_GROUP_SIZE + WAVE_ANALYZE_INFO_SIZE));
}


void TestFileOperation::readAllRecordsGivesEveryWholeRecord_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("firstSlot");
    QTest::addColumn<int>("cutBytes");
    QTest::newRow("one point") << 1 << 0 << 0;
    QTest::newRow("64 points") << 64 << 0 << 0;
    QTest::newRow("65 points") << 65 << 0 << 0;
    QTest::newRow("150 points from slot 3") << 150 << 3 << 0;
    QTest::newRow("150 points, the last record cut") << 150 << 0 << 100;
}

// Records read together are the records read one by one, in the same order
// from the same position: a file cut short ends with its last whole group.
void TestFileOperation::readAllRecordsGivesEveryWholeRecord()
{
    QFETCH(int, points);
    QFETCH(int, firstSlot);
    QFETCH(int, cutBytes);

    const QString fileName = writeFile(QStringLiteral("records.tmu"), makeRecords(points));
    QVERIFY(!fileName.isEmpty());
    QFile cut(fileName);
    QVERIFY(cut.resize(cut.size() - cutBytes));

    FileOperation all;
    FileOperation single;
    FileHeader header;
    QVERIFY(all.openFile(fileName, FileOperation::ReadMode, FileOperation::RecordFileType, &header));
    QVERIFY(single.openFile(fileName, FileOperation::ReadMode, FileOperation::RecordFileType, &header));
    QVERIFY(firstSlot == 0 || (all.seekWaveGroup(firstSlot) && single.seekWaveGroup(firstSlot)));
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;
    all.readAllRecords(&groups, &infos);

    int groupCount = 0;
    for (WaveGroup group; single.readWaveGroup(&group); ++groupCount) {
        QVERIFY(groupCount < groups.size());
        QVERIFY(std::memcmp(&group, groups.at(groupCount).data(), sizeof group) == 0);
    }
    QCOMPARE(groups.size(), groupCount);
    QCOMPARE(groupCount, cutBytes == 0 ? points - firstSlot : points - 1);
    int infoCount = 0;
    for (auto info = std::make_unique<WaveAnalyzeInfo>(); single.readWaveAnalyzeInfo(info.get()); ++infoCount) {
        QVERIFY(infoCount < infos.size());
        QVERIFY(std::memcmp(info.get(), infos.at(infoCount).data(), sizeof *info) == 0);
    }
    QCOMPARE(infos.size(), infoCount);
    QCOMPARE(infoCount, cutBytes == 0 ? points : 0);
}

// Records read in one block stay whole for as long as any of them is held.
void TestFileOperation::recordOutlivesTheOthersReadWithIt()
{
    const QString fileName = writeFile(QStringLiteral("records.tmu"), makeRecords(100));
    FileOperation operation;
    FileHeader header;
    QVERIFY(operation.openFile(fileName, FileOperation::ReadMode, FileOperation::RecordFileType, &header));
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;
    operation.readAllRecords(&groups, &infos);
    const WaveGroupPtr group = groups.at(70);
    const WaveAnalyzeInfoPtr info = infos.at(3);
    groups.clear();
    infos.clear();
    QCOMPARE(group->depth, 71000);
    QCOMPARE(group->wave[0][70], qint16(170));
    QCOMPARE(info->sectionResult[0][QuantitySpeed], 4003.0f);
}

// A file that loses its end after it was opened is read only as far as it
// goes now, and the read says so.
void TestFileOperation::readAllRecordsTellsAShortRead()
{
    const QString fileName = writeFile(QStringLiteral("records.tmu"), makeRecords(100));
    FileOperation operation;
    QVERIFY(operation.openFile(fileName, FileOperation::ReadMode, FileOperation::RecordFileType, nullptr));
    QFile cut(fileName);
    QVERIFY(cut.resize(TmuLayout::groupOffset(40) + 100));
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;

    QVERIFY(!operation.readAllRecords(&groups, &infos));

    QVERIFY(groups.size() < 100);
    QVERIFY(infos.isEmpty());
}

QTEST_APPLESS_MAIN(TestFileOperation)
#include "tst_fileoperation.moc"
