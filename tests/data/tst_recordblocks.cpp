/*
 * Checks that records handed out by a block allocator do not overlap and stay valid as long as
 * their shared pointers, even after the allocator itself is gone. Each record is marked at both
 * ends, and the marks are checked again after each release. One template does this for small
 * records and for records of 16 MiB.
 */
#include "recordblocks.h"

#include <QtTest>

#include <vector>

namespace {

template <int Bytes>
struct Record
{
    unsigned char bytes[Bytes];
};

using SmallRecord = Record<1024>;
using LargeRecord = Record<(16 << 20)>; // four to a block, mapped on their own

// Marks the first and the last byte of each record, where a record that
// shared memory with another would lose its mark.
template <typename R>
void mark(R *record, int index)
{
    record->bytes[0] = static_cast<unsigned char>(index);
    // The complement makes the two ends differ: index 3 writes 0x03 first and 0xFC last.
    record->bytes[sizeof record->bytes - 1] = static_cast<unsigned char>(~index);
}

template <typename R>
bool hasMark(const R &record, int index)
{
    return record.bytes[0] == static_cast<unsigned char>(index)
           && record.bytes[sizeof record.bytes - 1] == static_cast<unsigned char>(~index);
}

template <typename R>
void checkRooms(qint64 expected, const QList<int> &rooms)
{
    // Declared outside the inner scope, so that the pointers outlive the allocator.
    std::vector<QSharedPointer<R>> records;
    {
        RecordBlocks<R> blocks(expected);
        for (int count : rooms) {
            R *first = blocks.room(count);
            // A room is walked as one run of neighbouring records, so it must not be split between
            // blocks.
            for (R *record = first; record != first + count; ++record) {
                mark(record, int(records.size()));
                records.push_back(blocks.share(record));
            }
        }
    }
    // Records go in another order than they came; a block stays until its
    // last record goes.
    while (!records.empty()) {
        for (int i = 0; i < int(records.size()); ++i)
            QVERIFY2(hasMark(*records[size_t(i)], i), qPrintable(QString::number(i)));
        // Takes the middle record: of five, positions 2, 2, 1, 1 and 0 go in turn.
        records.erase(records.begin() + std::ptrdiff_t(records.size() / 2));
        // The records behind the gap have moved down one position, so the marks are renewed to
        // match the new indexes.
        for (int i = 0; i < int(records.size()); ++i)
            mark(records[size_t(i)].data(), i);
    }
}

} // namespace

class TestRecordBlocks : public QObject
{
    Q_OBJECT

private slots:
    void recordsStayApartAndLiveWithTheirPointers_data();
    void recordsStayApartAndLiveWithTheirPointers();
};

void TestRecordBlocks::recordsStayApartAndLiveWithTheirPointers_data()
{
    QTest::addColumn<bool>("large");
    QTest::addColumn<qint64>("expected");
    QTest::addColumn<QList<int>>("rooms");
    QTest::newRow("small records, as many as expected") << false << qint64(5) << QList<int>{2, 1, 2};
    QTest::newRow("small records, more than expected") << false << qint64(2) << QList<int>{1, 1, 1, 3, 1};
    // After 1 + 1 records a block of four has two places left, too few for the room of 3.
    QTest::newRow("large records over a block's end") << true << qint64(6) << QList<int>{1, 1, 3, 1};
    QTest::newRow("large records, more than expected") << true << qint64(1) << QList<int>{1, 2, 1};
}

void TestRecordBlocks::recordsStayApartAndLiveWithTheirPointers()
{
    QFETCH(bool, large);
    QFETCH(qint64, expected);
    QFETCH(QList<int>, rooms);
    if (large)
        checkRooms<LargeRecord>(expected, rooms);
    else
        checkRooms<SmallRecord>(expected, rooms);
}

QTEST_GUILESS_MAIN(TestRecordBlocks)
#include "tst_recordblocks.moc"
