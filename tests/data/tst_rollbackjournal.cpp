/*
 * Checks what recovery does when a rollback journal lies beside a file whose update in place was
 * cut short. Most tests generate a file, cut an update of it at a chosen range or byte, call
 * recover() once and compare the report, the file's bytes and what became of the journal. The
 * outcomes covered are old bytes restored, journal discarded, journal set aside under another
 * name, entry left alone because it is no journal, and recovery refused for lack of write access.
 * Files keep their names from row to row, so some tests clear what an earlier row left.
 */
#include "journalfixture.h"
#include "restrictedchild.h"

#include "fileoperation.h"
#include "rollbackjournal.h"
#include "tmugenerator.h"
#include "tmulayout.h"
#include "writeaccess.h"

#include <QDataStream>
#include <QDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

namespace {

using namespace JournalFixture;
using Recovery = RollbackJournal::Recovery;

// Given both to the generator and to updateOf(), which must agree on the number of points for the
// ranges to fit the file.
constexpr int PointCount = 4;

// A write cut by a kill or a power loss stops at a multiple of this.
constexpr qint64 SectorSize = 512;

// Replaces the whole file, since opening for writing alone truncates it. A failed open or a short
// write returns false.
bool setContents(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Puts a report into words, because the child process of withoutWriteAccess() hands back bytes and
// not a report. An outcome without words of its own becomes its number, so a failed comparison
// still shows what came back.
QString described(const RollbackJournal::Report &report)
{
    switch (report.outcome) {
    case Recovery::NothingToApply:
        return QStringLiteral("nothing to apply");
    case Recovery::Recovered:
        return QStringLiteral("recovered");
    case Recovery::CannotApply:
        switch (report.obstacle) {
        case RollbackJournal::Obstacle::FolderReadOnly:
            return QStringLiteral("folder read-only");
        case RollbackJournal::Obstacle::FileReadOnly:
            return QStringLiteral("file read-only");
        case RollbackJournal::Obstacle::SystemError:
            return QStringLiteral("cannot apply: ") + report.systemReason;
        }
        // An obstacle not named above ends in the numbered text at the bottom.
        break;
    default:
        break;
    }
    return QStringLiteral("outcome %1").arg(int(report.outcome));
}

} // namespace

// What opening a file finds of an unfinished save in place beside it.
class TestRollbackJournal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cutUpdateGivesTheOldBytesBack_data();
    void cutUpdateGivesTheOldBytesBack();
    void journalOfAnotherStateLeavesTheFileAlone_data();
    void journalOfAnotherStateLeavesTheFileAlone();
    void journalOfAnotherUser_data();
    void journalOfAnotherUser();
    void damagedJournal_data();
    void damagedJournal();
    void whatIsNoJournalIsLeftAlone_data();
    void whatIsNoJournalIsLeftAlone();
    void withoutWriteAccess_data();
    void withoutWriteAccess();

private:
    // Returns the full path, or an empty string when writing failed. Another seed gives other
    // content with the same options.
    QString generate(const QString &name, quint64 seed = 1) const;

    // Shared by all rows of all tests: generate() writes over a file of the same name, but
    // journals and set-aside copies stay until something removes them.
    QTemporaryDir m_dir;
};

void TestRollbackJournal::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Another user runs the tests without write access.
    QVERIFY(RestrictedChild::setMode(m_dir.path(), 0755));
}

QString TestRollbackJournal::generate(const QString &name, quint64 seed) const
{
    GeneratorOptions options;
    options.analysed = true;
    options.points = PointCount;
    options.samples = 512;
    options.seed = seed;
    const QString fileName = m_dir.filePath(name);
    return TmuGenerator(options).write(fileName) ? fileName : QString();
}

void TestRollbackJournal::cutUpdateGivesTheOldBytesBack_data()
{
    QTest::addColumn<int>("written");
    QTest::addColumn<bool>("tornAtASector");
    QTest::addColumn<int>("outcome");
    // The journal is complete, but the file still holds its old bytes, so there is nothing to put
    // back and the journal just goes.
    QTest::newRow("nothing written") << 0 << false << int(Recovery::NothingToApply);
    QTest::newRow("header written") << 1 << false << int(Recovery::Recovered);
    // The header is whole and the next range is written only in part.
    QTest::newRow("record torn at a sector") << 1 << true << int(Recovery::Recovered);
    QTest::newRow("everything written") << 3 << false << int(Recovery::Recovered);
}

// Whatever part of the update reached the file, the bytes afterwards are the old ones and neither
// the journal nor a set-aside copy remains.
void TestRollbackJournal::cutUpdateGivesTheOldBytesBack()
{
    QFETCH(int, written);
    QFETCH(bool, tornAtASector);
    QFETCH(int, outcome);
    const QString fileName = generate(QStringLiteral("cut.tmu"));
    const QByteArray oldBytes = contents(fileName);
    const QVector<Range> update = updateOf(oldBytes, PointCount);
    // Picks a length that makes the torn write end on a sector boundary. A range starting 100
    // bytes past one gets 4 * 512 - 100 = 1948 bytes, and 100 + 1948 is 2048.
    const int torn = tornAtASector ? int(4 * SectorSize - update.at(written).offset % SectorSize) : 0;
    QVERIFY(cutUpdate(fileName, update, written, torn));

    const RollbackJournal::Report report = RollbackJournal::recover(fileName);

    QCOMPARE(int(report.outcome), outcome);
    QVERIFY(report.allowsOpening());
    QCOMPARE(contents(fileName), oldBytes);
    QVERIFY(!QFile::exists(RollbackJournal::journalName(fileName)));
    QVERIFY(!QFile::exists(RollbackJournal::staleName(fileName)));
}

void TestRollbackJournal::journalOfAnotherStateLeavesTheFileAlone_data()
{
    // The text selects the branch in the test. The last branch takes any text not compared there,
    // so a misspelt one would run the changed-file case.
    QTest::addColumn<QString>("journal");
    QTest::newRow("journal of another file of the same size") << "other file";
    QTest::newRow("journal of an older state, file copied again") << "older state";
    QTest::newRow("journal of an older format") << "older format";
    QTest::newRow("journal with a damaged old byte") << "damaged";
    QTest::newRow("file changed inside an updated range") << "changed file";
    QTest::newRow("one-byte entries") << "one-byte entries";
    QTest::newRow("one-byte entries, the journal cut further on") << "one-byte entries, cut";
    QTest::newRow("an entry over two records") << "two records";
}

// The file is as the test left it, the journal is kept aside, the file opens.
void TestRollbackJournal::journalOfAnotherStateLeavesTheFileAlone()
{
    QFETCH(QString, journal);
    const QString fileName = generate(QStringLiteral("a.tmu"));
    const QString other = generate(QStringLiteral("b.tmu"), 2);
    const QByteArray oldBytes = contents(fileName);
    const QString journalName = RollbackJournal::journalName(fileName);
    const QVector<Range> update = updateOf(oldBytes, PointCount);
    if (journal == QLatin1String("other file")) {
        // The other file differs only in its seed and has the same size, so the size alone cannot
        // tell that the journal is not this file's.
        QVERIFY(cutUpdate(other, updateOf(contents(other), PointCount), 3));
        QVERIFY(QFile::rename(RollbackJournal::journalName(other), journalName));
    } else if (journal == QLatin1String("older state")) {
        QVERIFY(cutUpdate(fileName, update, 3));
        QByteArray copiedAgain = oldBytes;
        // One flipped bit in a group record is enough to make this a state the journal does not
        // belong to.
        copiedAgain[int(TmuLayout::groupOffset(1)) + 100] = char(copiedAgain.at(int(TmuLayout::groupOffset(1)) + 100) ^ 1);
        QVERIFY(setContents(fileName, copiedAgain));
    } else if (journal == QLatin1String("older format")) {
        // Built by hand: a 14-byte mark, the file size, one entry of offset, length and bytes, and
        // a closing pair of numbers. writeRawData() adds no length of its own, unlike streaming a
        // byte array. The entry carries the header's new bytes, so applying it would show in the
        // file.
        QByteArray older;
        QDataStream out(&older, QIODevice::WriteOnly);
        out.writeRawData("TMU-ROLLBACK-1", 14);
        out << qint64(oldBytes.size()) << qint64(0) << qint64(FILE_HEAD_SIZE);
        out.writeRawData(update.first().newBytes.constData(), FILE_HEAD_SIZE);
        out << qint64(-1) << qint64(1);
        QVERIFY(setContents(journalName, older));
    } else if (journal == QLatin1String("damaged")) {
        // The header is already new here, yet a journal with one wrong bit must not be used to
        // restore it.
        QVERIFY(cutUpdate(fileName, update, 1));
        const QByteArray stored = contents(journalName);
        // The last old byte, before the end mark.
        QVERIFY(overwrite(journalName, stored.size() - 17, QByteArray(1, char(stored.at(stored.size() - 17) ^ 1))));
    } else if (journal.startsWith(QLatin1String("one-byte entries"))) {
        // Two neighbouring entries of one byte each, inside a record. A journal with such entries
        // is set aside even when it is complete and unaltered.
        const qint64 at = TmuLayout::groupOffset(1) + 100;
        const QVector<Range> bytes{update.first(),
                                   {at, changed(oldBytes.mid(int(at), 1))},
                                   {at + 1, changed(oldBytes.mid(int(at) + 1, 1))}};
        // The last entry is a single byte, so cutting 17 bytes removes the 16-byte end mark and
        // leaves that entry with no old byte at all. Nothing was written to the file in this case.
        const bool cut = journal.endsWith(QLatin1String("cut"));
        QVERIFY(cutUpdate(fileName, bytes, cut ? 0 : 3));
        // Without its end mark and the last old byte.
        if (cut)
            QVERIFY(QFile(journalName).resize(contents(journalName).size() - 17));
    } else if (journal == QLatin1String("two records")) {
        // One range spans two neighbouring group records; this too is set aside although the
        // update was written in full.
        const qint64 at = TmuLayout::groupOffset(1);
        QVERIFY(cutUpdate(fileName, {update.first(), {at, changed(oldBytes.mid(int(at), 2 * WAVE_GROUP_SIZE))}}, 2));
    } else {
        QVERIFY(cutUpdate(fileName, update, 3));
        // After the full update one byte inside a written range becomes a question mark, so that
        // range no longer holds what the update wrote.
        QVERIFY(overwrite(fileName, TmuLayout::groupOffset(1) + 100, "?"));
    }
    // Taken after the branches, which change both the file and the journal.
    const QByteArray before = contents(fileName);
    const QByteArray journalBytes = contents(journalName);

    const RollbackJournal::Report report = RollbackJournal::recover(fileName);

    QCOMPARE(report.outcome, Recovery::SetAside);
    QCOMPARE(report.keptAs, RollbackJournal::staleName(fileName));
    QCOMPARE(contents(fileName), before);
    QVERIFY(!QFile::exists(journalName));
    // The rows share one file name and none removes the copy, so a new journal has to take the
    // place of the one set aside before.
    QCOMPARE(contents(report.keptAs), journalBytes);
    FileOperation opened;
    QVERIFY(opened.openFile(fileName, FileOperation::ReadMode, FileOperation::RecordFileType, nullptr));
}

void TestRollbackJournal::journalOfAnotherUser_data()
{
    QTest::addColumn<QString>("owner"); // of the journal
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<bool>("applied");
    QTest::newRow("the file's owner") << "owner" << 0644 << true;
    // Modes are octal: 0664 lets the owner and the group write.
    QTest::newRow("group member, the group may write") << "member" << 0664 << true;
    // The system judges a user by the first class that fits. A group member gets the group's bits,
    // 4 in 0646, and is refused although others may write.
    QTest::newRow("group member, the group may not write") << "member" << 0646 << false;
    QTest::newRow("other user without write") << "other" << 0664 << false;
    // The same mode lets in a user who is neither owner nor member, because the last digit, 6,
    // applies to him.
    QTest::newRow("other user, others may write") << "other" << 0646 << true;
}

// A save cut short, its journal then given to the user of the row: only a
// journal whose owner may write the file is applied. Another user's journal
// could give the file any bytes he chose.
void TestRollbackJournal::journalOfAnotherUser()
{
    QFETCH(QString, owner);
    QFETCH(int, fileMode);
    QFETCH(bool, applied);
    if (::geteuid() != 0)
        QSKIP("needs root to give files to other users");
    // A user of the database is the member of the file's group; the owner
    // and the other user are numbers it does not know.
    uid_t memberUid = 0;
    gid_t group = 0;
    if (!RestrictedChild::databaseUser(&memberUid, &group))
        QSKIP("no user other than root in the user database");
    // Numbers and not accounts; the two must differ, or the row of the other user would test the
    // owner again.
    constexpr uid_t fileOwner = RestrictedChild::OtherUser;
    constexpr uid_t otherUser = RestrictedChild::OtherUser + 2;
    const uid_t journalOwner = owner == QLatin1String("owner") ? fileOwner
                               : owner == QLatin1String("member") ? memberUid
                                                                  : otherUser;
    const QString fileName = generate(QStringLiteral("shared.tmu"));
    const QByteArray oldBytes = contents(fileName);
    QVERIFY(cutUpdate(fileName, updateOf(oldBytes, PointCount), 3));
    const QByteArray before = contents(fileName);
    const QString journalName = RollbackJournal::journalName(fileName);
    // Done after cutUpdate(), which needs the file and its journal still in the hands of the test.
    QCOMPARE(::chown(QFile::encodeName(fileName).constData(), fileOwner, group), 0);
    QVERIFY(RestrictedChild::setMode(fileName, mode_t(fileMode)));
    QCOMPARE(::chown(QFile::encodeName(journalName).constData(), journalOwner, journalOwner), 0);

    // The test runs as root, who could write the file in each row, so the result must come from
    // the journal's owner and not from the rights of the caller.
    const RollbackJournal::Report report = RollbackJournal::recover(fileName);

    QCOMPARE(report.outcome, applied ? Recovery::Recovered : Recovery::SetAside);
    QCOMPARE(contents(fileName), applied ? oldBytes : before);
    QVERIFY(!QFile::exists(journalName));
    QCOMPARE(QFile::exists(RollbackJournal::staleName(fileName)), !applied);
    if (!applied) {
        QCOMPARE(report.unusable, RollbackJournal::Unusable::OtherUser);
        QCOMPARE(report.journalOwner, WriteAccess::user(journalOwner).name);
        // A row that applies the journal checks that no set-aside copy exists, and one left here
        // would make it fail.
        QFile::remove(RollbackJournal::staleName(fileName));
    }
}

void TestRollbackJournal::damagedJournal_data()
{
    QTest::addColumn<int>("written"); // ranges of the update already in place
    QTest::addColumn<bool>("garbled"); // the header's first bytes are neither old nor new
    QTest::addColumn<int>("cut");     // bytes cut off the journal's end, -1: every byte
    QTest::addColumn<bool>("removed");
    // The end mark is 16 bytes; the last old bytes are those of an analysis record.
    QTest::newRow("without its end mark, file untouched") << 0 << false << 16 << true;
    // 1000 bytes are the 16 of the end mark and 984 of the last entry's old bytes.
    QTest::newRow("cut inside its last entry, file untouched") << 0 << false << 1000 << true;
    QTest::newRow("empty, file untouched") << 0 << false << -1 << true;
    QTest::newRow("without its end mark, header written") << 1 << false << 16 << false;
    // Two ranges already hold new bytes, and the journal can no longer undo the whole update.
    QTest::newRow("cut inside its last entry, a record written") << 2 << false << 1000 << false;
    // No range of the update was written, but the start of the header is not what the journal has
    // for it.
    QTest::newRow("without its end mark, file changed otherwise") << 0 << true << 16 << false;
}

// A journal cut before its end mark was cut before the file was touched only
// when every piece it names holds its old bytes; otherwise the file holds
// something the journal cannot undo, and the journal is kept.
void TestRollbackJournal::damagedJournal()
{
    QFETCH(int, written);
    QFETCH(bool, garbled);
    QFETCH(int, cut);
    QFETCH(bool, removed);
    const QString fileName = generate(QStringLiteral("damaged.tmu"));
    QVERIFY(cutUpdate(fileName, updateOf(contents(fileName), PointCount), written));
    // Seven letters over the start of the header stand for a change made by something other than
    // the update.
    if (garbled)
        QVERIFY(overwrite(fileName, 0, "garbage"));
    const QString journalName = RollbackJournal::journalName(fileName);
    QFile journal(journalName);
    // -1 empties the journal; other values shorten it by that many bytes.
    QVERIFY(journal.resize(cut < 0 ? 0 : journal.size() - cut));
    const QByteArray before = contents(fileName);
    const QByteArray journalBytes = contents(journalName);

    const RollbackJournal::Report report = RollbackJournal::recover(fileName);

    QCOMPARE(report.outcome, removed ? Recovery::Discarded : Recovery::SetAside);
    // The file stays as it was in both outcomes, because an incomplete journal is not applied even
    // in part.
    QCOMPARE(contents(fileName), before);
    QVERIFY(!QFile::exists(journalName));
    if (!removed) {
        QCOMPARE(report.unusable, RollbackJournal::Unusable::CutAfterWriting);
        QCOMPARE(contents(RollbackJournal::staleName(fileName)), journalBytes);
        QFile::remove(RollbackJournal::staleName(fileName));
    }
}

void TestRollbackJournal::whatIsNoJournalIsLeftAlone_data()
{
    // The enum travels as an int and is cast back in the test.
    QTest::addColumn<int>("place");
    QTest::newRow("FIFO") << int(RollbackJournal::Place::Fifo);
    QTest::newRow("folder") << int(RollbackJournal::Place::Folder);
    QTest::newRow("device") << int(RollbackJournal::Place::Device);
    QTest::newRow("socket") << int(RollbackJournal::Place::Socket);
    QTest::newRow("symbolic link to a journal") << int(RollbackJournal::Place::SymbolicLink);
}

// None of these is opened (a FIFO would wait for a writer): the file opens as it is.
void TestRollbackJournal::whatIsNoJournalIsLeftAlone()
{
    QFETCH(int, place);
    const QString fileName = generate(QStringLiteral("beside.tmu"));
    const QString journalName = RollbackJournal::journalName(fileName);
    // The native calls need the name in the file system's encoding. unlink() does not remove a
    // folder, so rmdir() follows when it fails.
    const QByteArray name = QFile::encodeName(journalName);
    // What an earlier row left.
    if (::unlink(name.constData()) != 0)
        QDir().rmdir(journalName);
    switch (RollbackJournal::Place(place)) {
    case RollbackJournal::Place::Fifo:
        QVERIFY(::mkfifo(name.constData(), 0600) == 0);
        break;
    case RollbackJournal::Place::Folder:
        QVERIFY(QDir().mkdir(journalName));
        break;
    case RollbackJournal::Place::Device:
        // Making a device node needs a right that ordinary users lack; the row is then skipped and
        // not failed.
        if (::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("no right to make a device file here");
        break;
    case RollbackJournal::Place::Socket: {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The path field of a socket address is short, so a long temporary path fails here.
        // Strictly less leaves room for the terminating zero, which the zeroed struct supplies.
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        // Binding creates the entry in the folder, and it stays there after the socket is closed.
        QVERIFY(::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
        ::close(socket);
        break;
    }
    case RollbackJournal::Place::SymbolicLink: {
        // The link leads to a genuine journal of a fully written update, so following it would
        // change the file and fail the comparison below.
        QVERIFY(cutUpdate(fileName, updateOf(contents(fileName), PointCount), 3));
        QVERIFY(QFile::rename(journalName, m_dir.filePath(QStringLiteral("elsewhere.journal"))));
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("elsewhere.journal")), journalName));
        break;
    }
    // No row asks for this place; the case completes the switch.
    case RollbackJournal::Place::Special:
        break;
    }
    const QByteArray before = contents(fileName);
    struct stat made;
    // lstat() looks at the entry itself, where stat() would follow the symbolic link.
    QCOMPARE(::lstat(name.constData(), &made), 0);

    const RollbackJournal::Report report = RollbackJournal::recover(fileName);

    QCOMPARE(report.outcome, Recovery::NotAJournal);
    QCOMPARE(int(report.place), place);
    QCOMPARE(contents(fileName), before);
    struct stat left;
    QCOMPARE(::lstat(name.constData(), &left), 0);
    // The mode holds the type as well as the permissions, so equality shows that the entry is
    // still of the same kind.
    QCOMPARE(left.st_mode, made.st_mode);
    FileOperation opened;
    QVERIFY(opened.openFile(fileName, FileOperation::ReadMode, FileOperation::RecordFileType, nullptr));
}

void TestRollbackJournal::withoutWriteAccess_data()
{
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<QString>("openings"); // what two openings find
    QTest::addColumn<bool>("restored");
    // Both openings are refused for the folder, although the file is read-only too: the folder is
    // what gets reported.
    QTest::newRow("read-only folder and file, old bytes needed")
        << 3 << 0555 << 0444 << "folder read-only, folder read-only" << false;
    // The file already holds its old bytes, so it needs no write and opens despite the journal
    // that stays.
    QTest::newRow("read-only folder and file, nothing to apply")
        << 0 << 0555 << 0444 << "nothing to apply, nothing to apply" << true;
    QTest::newRow("read-only file") << 3 << 0777 << 0444 << "file read-only, file read-only" << false;
    // Writing the file needs no right to its folder. The first opening restores the bytes but
    // cannot remove the journal; the second compares again and finds nothing left to do.
    QTest::newRow("folder the user cannot write") << 3 << 0555 << 0666 << "recovered, nothing to apply" << true;
}

// The journal that cannot be removed stays; the file opens as soon as it
// holds its old bytes.
void TestRollbackJournal::withoutWriteAccess()
{
    QFETCH(int, written);
    QFETCH(int, folderMode);
    QFETCH(int, fileMode);
    QFETCH(QString, openings);
    QFETCH(bool, restored);
    // Each row has its own folder, since the journal is left behind. The modes appear in decimal:
    // 3, 0555 and 0444 give media-3-365-292.
    const QString folder = m_dir.filePath(QStringLiteral("media-%1-%2-%3").arg(written).arg(folderMode).arg(fileMode));
    QVERIFY(QDir().mkdir(folder));
    const QString fileName = folder + QStringLiteral("/pile.tmu");
    QVERIFY(QFile::rename(generate(QStringLiteral("pile.tmu")), fileName));
    const QByteArray oldBytes = contents(fileName);
    QVERIFY(cutUpdate(fileName, updateOf(oldBytes, PointCount), written));
    const QByteArray before = contents(fileName);
    // The modes come last, because the update and its journal could not be written in a read-only
    // folder.
    QVERIFY(RestrictedChild::setMode(fileName, mode_t(fileMode)) && RestrictedChild::setMode(folder, mode_t(folderMode)));

    // Both recoveries run in the child without the test's own rights, and the second sees what the
    // first left.
    const QByteArray found = RestrictedChild::run([&fileName] {
        const QString first = described(RollbackJournal::recover(fileName));
        return (first + QStringLiteral(", ") + described(RollbackJournal::recover(fileName))).toUtf8();
    });

    // Made writable before the first comparison, because a failing comparison leaves the test at
    // once and the temporary folder could then not be cleaned up.
    QVERIFY(RestrictedChild::setMode(folder, 0755));
    QCOMPARE(QString::fromUtf8(found), openings);
    QCOMPARE(contents(fileName), restored ? oldBytes : before);
    // Holds in each row: either the journal is still needed or the user may not remove it.
    QVERIFY(QFile::exists(RollbackJournal::journalName(fileName)));
}

QTEST_GUILESS_MAIN(TestRollbackJournal)
#include "tst_rollbackjournal.moc"
