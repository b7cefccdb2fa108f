/*
 * Checks the permission rule of WriteAccess on a table of users, groups and modes, and its lookup
 * of a user in the system's user database. The rule works on plain values, so mayWrite needs no
 * file on disk and no particular account. The lookup test depends on the account running it.
 */
#include "writeaccess.h"

#include <QtTest>

#include <pwd.h>
#include <unistd.h>

// Who may write a file, by its owner, group and mode.
class TestWriteAccess : public QObject
{
    Q_OBJECT

private slots:
    void mayWrite_data();
    void mayWrite();
    void userOfTheDatabase();
};

void TestWriteAccess::mayWrite_data()
{
    constexpr uid_t owner = 1000;
    constexpr gid_t group = 100;
    QTest::addColumn<uint>("uid");
    QTest::addColumn<QVector<gid_t>>("groups");
    QTest::addColumn<uint>("mode");
    QTest::addColumn<bool>("writes");
    const QVector<gid_t> member{20, group};
    const QVector<gid_t> stranger{20, 30};
    QTest::newRow("owner") << uint(owner) << stranger << 0644u << true;
    // The owner passes even without a write bit, as he can change the mode of his own file.
    QTest::newRow("owner of a read-only file") << uint(owner) << stranger << 0444u << true;
    QTest::newRow("group member with group write") << 1001u << member << 0664u << true;
    QTest::newRow("group member without group write") << 1001u << member << 0644u << false;
    // A single class of bits decides: a group member is judged by the group's bits, so 0646
    // refuses him although it lets strangers write.
    QTest::newRow("group member, only others may write") << 1001u << member << 0646u << false;
    QTest::newRow("other user without write") << 1002u << stranger << 0664u << false;
    QTest::newRow("other user with o+w") << 1002u << stranger << 0646u << true;
    QTest::newRow("superuser") << 0u << QVector<gid_t>{0} << 0444u << true;
}

void TestWriteAccess::mayWrite()
{
    QFETCH(uint, uid);
    QFETCH(QVector<gid_t>, groups);
    QFETCH(uint, mode);
    QFETCH(bool, writes);
    const WriteAccess::User user{uid_t(uid), groups, QString()};

    QCOMPARE(WriteAccess::mayWrite(user, {1000, 100, mode_t(mode)}), writes);
}

// The database gives a known user his name and groups, his own group among them.
void TestWriteAccess::userOfTheDatabase()
{
    const passwd *entry = ::getpwuid(::geteuid());
    if (!entry)
        QSKIP("this user is not in the user database");
    const WriteAccess::User known = WriteAccess::user(::geteuid());
    QCOMPARE(known.name, QString::fromLocal8Bit(entry->pw_name));
    QVERIFY(known.groups.contains(entry->pw_gid));

    // Relies on a user number without an entry in the machine's database; the number itself then
    // serves as the name.
    const WriteAccess::User unknown = WriteAccess::user(4242);
    QCOMPARE(unknown.name, QStringLiteral("4242"));
    QVERIFY(unknown.groups.isEmpty());
}

QTEST_GUILESS_MAIN(TestWriteAccess)
#include "tst_writeaccess.moc"
