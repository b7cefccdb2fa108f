#include "filestamp.h"

#include <QtTest>

#include <sys/stat.h>

// A stamp tells the file at a name from any other that took its place:
// every part of what stat() tells counts alone, as a file that another
// program put there may keep all the others (its size and times when copied
// over the file with cp --preserve=timestamps, everything but its number
// when renamed in on a file system that keeps coarse times).
class TestFileStamp : public QObject
{
    Q_OBJECT

private slots:
    void everyPartTellsAnotherFile_data();
    void everyPartTellsAnotherFile();
    void onlyRegularFilesAreFound();
};

namespace {

struct stat aFile()
{
    struct stat file {};
    file.st_mode = S_IFREG | 0644;
    file.st_size = 4096 + 24712;
    file.st_mtim = {1700000000, 123456789};
    file.st_ctim = {1700000001, 987654321};
    file.st_dev = 2049;
    file.st_ino = 131075;
    return file;
}

using Change = void (*)(struct stat *);

} // namespace

Q_DECLARE_METATYPE(Change)

void TestFileStamp::everyPartTellsAnotherFile_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("same");
    QTest::newRow("the file as read") << Change([](struct stat *) {}) << true;
    QTest::newRow("access time") << Change([](struct stat *f) { f->st_atim.tv_sec += 5; }) << true;
    QTest::newRow("size") << Change([](struct stat *f) { ++f->st_size; }) << false;
    QTest::newRow("modification second") << Change([](struct stat *f) { ++f->st_mtim.tv_sec; }) << false;
    QTest::newRow("modification nanosecond") << Change([](struct stat *f) { ++f->st_mtim.tv_nsec; }) << false;
    QTest::newRow("change second") << Change([](struct stat *f) { ++f->st_ctim.tv_sec; }) << false;
    QTest::newRow("change nanosecond") << Change([](struct stat *f) { ++f->st_ctim.tv_nsec; }) << false;
    QTest::newRow("device") << Change([](struct stat *f) { ++f->st_dev; }) << false;
    QTest::newRow("number in the file system") << Change([](struct stat *f) { ++f->st_ino; }) << false;
}

void TestFileStamp::everyPartTellsAnotherFile()
{
    QFETCH(Change, change);
    QFETCH(bool, same);
    const struct stat read = aFile();
    struct stat now = aFile();
    change(&now);

    QCOMPARE(FileStamp::from(&now) == FileStamp::from(&read), same);
    QCOMPARE(FileStamp::from(&now) != FileStamp::from(&read), !same);
}

void TestFileStamp::onlyRegularFilesAreFound()
{
    struct stat folder = aFile();
    folder.st_mode = S_IFDIR | 0755;
    const struct stat file = aFile();

    QVERIFY(FileStamp::from(&file).isFound());
    QVERIFY(!FileStamp::from(&folder).isFound());
    QVERIFY(!FileStamp::from(nullptr).isFound());
    QVERIFY(FileStamp::from(&folder) != FileStamp::from(&file));
}

QTEST_GUILESS_MAIN(TestFileStamp)
#include "tst_filestamp.moc"
