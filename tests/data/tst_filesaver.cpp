#include "replacedfile.h"
#include "restrictedchild.h"

#include "filesaver.h"
#include "rollbackjournal.h"
#include "tmugenerator.h"
#include "tmulayout.h"

#include <QDir>
#include <QtTest>

#include <sys/file.h>
#include <sys/stat.h>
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

FileSaver::Outcome save(const QString &fileName, Records records, const std::function<void(int)> &hook = {},
                        const FileStamp &read = FileStamp())
{
    FileSaver saver(fileName, FileSaver::SlotOrder::FileOrder);
    saver.setWriteHook(hook);
    saver.setReadStamp(read);
    return saver.save(FileSaver::RecordsChanged | FileSaver::HeaderChanged, &records.header, records.groups,
                      records.infos);
}

// The program is killed in the middle of a save in place: a child process
// ends itself there, so that nothing more reaches the file.
bool cutSave(const QString &fileName, const Records &records, int cutAt)
{
    const pid_t child = fork();
    if (child == 0) {
        save(fileName, records, [cutAt](int written) {
            if (written == cutAt)
                _exit(0);
        });
        _exit(1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The header, then a group and an analysis record per changed point.
int writes()
{
    return 1 + 2 * ChangedPoints.size();
}

} // namespace

class TestFileSaver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cutSaveLeavesOldOrNewBytes_data();
    void cutSaveLeavesOldOrNewBytes();
    void journalLiesBesideTheRealFile_data();
    void journalLiesBesideTheRealFile();
    void journalIsAsPrivateAsTheFile_data();
    void journalIsAsPrivateAsTheFile();
    void groupMemberSavesAnotherUsersFile();
    void openingWaitsForTheSaveOfAnotherProgram_data();
    void openingWaitsForTheSaveOfAnotherProgram();
    void journalThatDoesNotFitFailsTheSave();
    void wholeFileWriteDropsTheJournal();
    void fileNotAsReadIsWrittenWhole_data();
    void fileNotAsReadIsWrittenWhole();

private:
    QString generate(const QString &name, quint64 seed = 31) const;

    QTemporaryDir m_dir;
};

void TestFileSaver::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString TestFileSaver::generate(const QString &name, quint64 seed) const
{
    GeneratorOptions options;
    options.analysed = true;
    options.points = PointCount;
    options.samples = 512;
    options.seed = seed;
    const QString fileName = m_dir.filePath(name);
    return TmuGenerator(options).write(fileName) ? fileName : QString();
}

void TestFileSaver::cutSaveLeavesOldOrNewBytes_data()
{
    QTest::addColumn<int>("cutAt");
    for (int written = 0; written <= writes(); ++written)
        QTest::addRow("cut after %d writes", written) << written;
}

// The next opening of a file whose save was cut finds it as it was or as
// saved, never a mixture.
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

    QVERIFY2(cutSave(fileName, records, cutAt), "the save was not cut");

    FileOperation reopened;
    FileHeader header;
    QVERIFY(reopened.openFile(fileName, FileOperation::ReadMode, FileOperation::RecordFileType, &header));
    reopened.closeFile();
    const QByteArray bytes = contents(fileName);
    QVERIFY2(bytes == oldBytes || bytes == newBytes, "the file mixes old and new bytes");
    QVERIFY(!QFile::exists(RollbackJournal::journalName(fileName)));
    QVERIFY(!QFile::exists(RollbackJournal::staleName(fileName)));
}

void TestFileSaver::journalLiesBesideTheRealFile_data()
{
    QTest::addColumn<bool>("openedByLink");
    QTest::newRow("opened by its real name") << false;
    QTest::newRow("opened by the link") << true;
}

// A save through a symbolic link in another folder, cut after some writes.
void TestFileSaver::journalLiesBesideTheRealFile()
{
    QFETCH(bool, openedByLink);
    const QString real = generate(QStringLiteral("real.tmu"));
    const QByteArray oldBytes = contents(real);
    const QString links = m_dir.filePath(QStringLiteral("links"));
    QVERIFY(QDir().mkpath(links));
    const QString link = links + QStringLiteral("/link.tmu");
    QFile::remove(link);
    QVERIFY(QFile::link(real, link));

    QVERIFY(cutSave(link, changedRecords(link), 3));

    QVERIFY(QFile::exists(real + QStringLiteral(".journal")));
    QVERIFY(!QFileInfo::exists(link + QStringLiteral(".journal")));
    QCOMPARE(RollbackJournal::journalName(link), RollbackJournal::journalName(real));
    QCOMPARE(RollbackJournal::recover(openedByLink ? link : real).outcome, RollbackJournal::Recovery::Recovered);
    QCOMPARE(contents(real), oldBytes);
    QVERIFY(QFileInfo(link).isSymLink());
}

void TestFileSaver::journalIsAsPrivateAsTheFile_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("ownedByAnother");
    QTest::newRow("0600") << 0600 << false;
    QTest::newRow("0640") << 0640 << false;
    QTest::newRow("0664, wider than the usual umask") << 0664 << false;
    QTest::newRow("0640 of another owner") << 0640 << true;
}

// The journal holds the old bytes of every changed record.
void TestFileSaver::journalIsAsPrivateAsTheFile()
{
    QFETCH(int, mode);
    QFETCH(bool, ownedByAnother);
    if (ownedByAnother && geteuid() != 0)
        QSKIP("needs root to give the file to another user");
    const QString fileName = generate(QStringLiteral("private.tmu"));
    const QByteArray name = QFile::encodeName(fileName);
    QCOMPARE(chmod(name.constData(), mode_t(mode)), 0);
    const uid_t owner = ownedByAnother ? 4242 : geteuid();
    const gid_t group = ownedByAnother ? 4243 : getegid();
    QCOMPARE(chown(name.constData(), owner, group), 0);

    QVERIFY(cutSave(fileName, changedRecords(fileName), 0));

    struct stat journal;
    QCOMPARE(stat(QFile::encodeName(RollbackJournal::journalName(fileName)).constData(), &journal), 0);
    QCOMPARE(int(journal.st_mode & 07777), mode);
    QCOMPARE(journal.st_uid, owner);
    QCOMPARE(journal.st_gid, group);
    QCOMPARE(RollbackJournal::recover(fileName).outcome, RollbackJournal::Recovery::NothingToApply);
}

// The journal cannot take the file's owner, but takes its group and mode: the
// other members, who may write the file too, can apply it.
void TestFileSaver::groupMemberSavesAnotherUsersFile()
{
    uid_t member = 0;
    gid_t group = 0;
    if (geteuid() != 0 || !RestrictedChild::databaseUser(&member, &group))
        QSKIP("needs root and a user of the user database to save as a member of the file's group");
    QVERIFY(RestrictedChild::setMode(m_dir.path(), 0755));
    const QString folder = m_dir.filePath(QStringLiteral("team"));
    QVERIFY(QDir().mkpath(folder) && RestrictedChild::setMode(folder, 0777));
    const QString fileName = folder + QStringLiteral("/pile.tmu");
    QVERIFY(QFile::rename(generate(QStringLiteral("team.tmu")), fileName));
    const QByteArray oldBytes = contents(fileName);
    QCOMPARE(chown(QFile::encodeName(fileName).constData(), RestrictedChild::OtherUser, group), 0);
    QVERIFY(RestrictedChild::setMode(fileName, 0660));

    const QByteArray saved = RestrictedChild::run(
        [&fileName] { return QByteArray(cutSave(fileName, changedRecords(fileName), 3) ? "cut" : "not cut"); }, member,
        group);

    QCOMPARE(saved, QByteArray("cut"));
    struct stat journal;
    QCOMPARE(stat(QFile::encodeName(RollbackJournal::journalName(fileName)).constData(), &journal), 0);
    QCOMPARE(journal.st_uid, member);
    QCOMPARE(journal.st_gid, group);
    QCOMPARE(int(journal.st_mode & 07777), 0660);
    QCOMPARE(RollbackJournal::recover(fileName).outcome, RollbackJournal::Recovery::Recovered);
    QCOMPARE(contents(fileName), oldBytes);
}

void TestFileSaver::openingWaitsForTheSaveOfAnotherProgram_data()
{
    QTest::addColumn<int>("heldAt");
    QTest::newRow("journal written, file untouched") << 0;
    QTest::newRow("some records written") << 3;
    QTest::newRow("every record written") << writes();
}

// Another program saves the file and stops at heldAt writes until this one
// has tried to open the file: the opening neither rolls the save back nor
// reads the file, and the save ends as saved.
void TestFileSaver::openingWaitsForTheSaveOfAnotherProgram()
{
    QFETCH(int, heldAt);
    const QString fileName = generate(QStringLiteral("shared.tmu"));
    const QString reference = generate(QStringLiteral("sharedreference.tmu"));
    const Records records = changedRecords(fileName);
    QCOMPARE(save(reference, records), FileSaver::Outcome::UpdatedInPlace);
    int held[2];
    int release[2];
    QVERIFY(pipe(held) == 0 && pipe(release) == 0);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Without the test's ends, a test that ends early lets the child end too.
        close(held[0]);
        close(release[1]);
        const FileSaver::Outcome outcome = save(fileName, records, [&](int written) {
            char go = 0;
            if (written == heldAt && (write(held[1], "h", 1) != 1 || read(release[0], &go, 1) != 1))
                _exit(2);
        });
        _exit(outcome == FileSaver::Outcome::UpdatedInPlace ? 0 : 1);
    }
    close(held[1]);
    close(release[0]);
    char signal = 0;
    const bool wasHeld = read(held[0], &signal, 1) == 1;
    const QByteArray during = contents(fileName);

    const RollbackJournal::Recovery found = RollbackJournal::recover(fileName).outcome;
    FileOperation opening;
    const bool opened = opening.openFile(fileName, FileOperation::ReadMode, FileOperation::RecordFileType, nullptr);
    const QByteArray after = contents(fileName);
    const bool journalLeft = QFile::exists(RollbackJournal::journalName(fileName));

    const bool released = write(release[1], "r", 1) == 1;
    close(release[1]);
    close(held[0]);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(wasHeld && released);
    QCOMPARE(found, RollbackJournal::Recovery::BeingSaved);
    QVERIFY(!opened);
    QCOMPARE(after, during);
    QVERIFY(journalLeft);
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the other program's save failed");
    QCOMPARE(contents(fileName), contents(reference));
    QVERIFY(!QFile::exists(RollbackJournal::journalName(fileName)));
}

// The journal is written before the file is touched: without room for it
// the file stays as it was and the saver says how much room was missing.
void TestFileSaver::journalThatDoesNotFitFailsTheSave()
{
    const QString fileName = generate(QStringLiteral("full.tmu"));
    const QByteArray oldBytes = contents(fileName);
    Records records = changedRecords(fileName);
    QString measured;
    FileSaver saver(fileName, FileSaver::SlotOrder::FileOrder);
    saver.setFreeSpaceProbe([&measured](const QString &folder) {
        measured = folder;
        return qint64(100000);
    });

    QCOMPARE(saver.save(FileSaver::RecordsChanged | FileSaver::HeaderChanged, &records.header, records.groups,
                        records.infos),
             FileSaver::Outcome::Failed);

    QCOMPARE(measured, m_dir.path());
    // At least the old bytes of the header and of the two changed points.
    QVERIFY(saver.journalSpaceNeeded() > FILE_HEAD_SIZE + 2 * (WAVE_GROUP_SIZE + WAVE_ANALYZE_INFO_SIZE));
    QVERIFY(saver.journalSpaceNeeded() < 2 * (FILE_HEAD_SIZE + 2 * (WAVE_GROUP_SIZE + WAVE_ANALYZE_INFO_SIZE)));
    QCOMPARE(contents(fileName), oldBytes);
    QVERIFY(!QFile::exists(RollbackJournal::journalName(fileName)));
}

// A journal whose new bytes are those the whole write puts in place would
// give the file its old bytes back at the next opening if it stayed.
void TestFileSaver::wholeFileWriteDropsTheJournal()
{
    const QString fileName = generate(QStringLiteral("whole.tmu"));
    const QByteArray oldBytes = contents(fileName);
    Records records = changedRecords(fileName);
    QList<WaveGroupPtr> groups = records.groups;
    QList<WaveAnalyzeInfoPtr> infos = records.infos;
    std::reverse(groups.begin(), groups.end());
    std::reverse(infos.begin(), infos.end());
    const QString copy = m_dir.filePath(QStringLiteral("wholecopy.tmu"));
    QVERIFY(FileOperation::writeWholeFile(copy, records.header, groups, infos));
    const QByteArray newBytes = contents(copy);
    QCOMPARE(newBytes.size(), oldBytes.size());
    {
        RollbackJournal journal(fileName);
        const qint64 group = TmuLayout::groupOffset(ChangedPoints.first());
        QVERIFY(journal.begin({{0, newBytes.left(FILE_HEAD_SIZE)}, {group, newBytes.mid(int(group), WAVE_GROUP_SIZE)}}));
    }

    QVERIFY(FileOperation::writeWholeFile(fileName, records.header, groups, infos));

    QVERIFY(!QFile::exists(RollbackJournal::journalName(fileName)));
    QCOMPARE(RollbackJournal::recover(fileName).outcome, RollbackJournal::Recovery::NoJournal);
    QCOMPARE(contents(fileName), newBytes);
}

void TestFileSaver::fileNotAsReadIsWrittenWhole_data()
{
    QTest::addColumn<int>("replaced"); // ReplacedFile::How, -1: not replaced
    QTest::addColumn<int>("outcome");
    QTest::newRow("as read") << -1 << int(FileSaver::Outcome::UpdatedInPlace);
    QTest::newRow("another file copied over it")
        << int(ReplacedFile::How::CopiedOver) << int(FileSaver::Outcome::Rewritten);
    QTest::newRow("another file copied over it with its times")
        << int(ReplacedFile::How::CopiedOverAsIs) << int(FileSaver::Outcome::Rewritten);
    QTest::newRow("another file renamed in with its size and times")
        << int(ReplacedFile::How::RenamedInAsIs) << int(FileSaver::Outcome::Rewritten);
}

// Another program put a file of the same size at the name after the records
// were read. An update in place would keep that file's bytes between the
// records it writes: the file saved is the one the records make, byte for
// byte as an update of the file as read gives it.
void TestFileSaver::fileNotAsReadIsWrittenWhole()
{
    QFETCH(int, replaced);
    QFETCH(int, outcome);
    const QString tag = QString::number(replaced + 1);
    const QString fileName = generate(QStringLiteral("replaced%1.tmu").arg(tag));
    const QString reference = generate(QStringLiteral("asread%1.tmu").arg(tag));
    const Records records = changedRecords(fileName);
    QCOMPARE(save(reference, records), FileSaver::Outcome::UpdatedInPlace);
    const FileStamp read = FileStamp::of(fileName);
    const QByteArray other = contents(generate(QStringLiteral("other%1.tmu").arg(tag), 32));
    QCOMPARE(other.size(), contents(fileName).size());
    if (replaced >= 0)
        QVERIFY(ReplacedFile::replace(fileName, other, ReplacedFile::How(replaced)));

    QCOMPARE(int(save(fileName, records, {}, read)), outcome);

    QCOMPARE(contents(fileName), contents(reference));
}

QTEST_GUILESS_MAIN(TestFileSaver)
#include "tst_filesaver.moc"
