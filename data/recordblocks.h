#ifndef RECORDBLOCKS_H
#define RECORDBLOCKS_H

#include "recordmemory.h"

#include <QSharedPointer>

#include <algorithm>
#include <memory>
#include <type_traits>

// Gives out room for records from blocks of memory taken for many records at
// once; each record's shared pointer keeps its block, and the block goes with
// the last of its records. A record that is changed later is replaced by a
// copy of its own first (see heldrecords.h), as any other.
template <typename Record>
class RecordBlocks
{
    static_assert(std::is_trivially_destructible<Record>::value, "a block's records are never destroyed one by one");

public:
    static constexpr qint64 PerBlock = std::max<qint64>(1, (qint64(64) << 20) / qint64(sizeof(Record)));

    // expected: the records asked for in all, so that no block is taken
    // larger than they need.
    explicit RecordBlocks(qint64 expected)
        : m_expected(expected)
    {
    }

    // Room for count records side by side, count at most PerBlock: the rest
    // of the current block or a new one.
    Record *room(qint64 count)
    {
        if (count > m_roomLeft)
            takeBlock(std::max(count, std::min(m_expected, PerBlock)));
        Record *first = m_room;
        m_room += count;
        m_roomLeft -= count;
        m_expected = std::max<qint64>(0, m_expected - count);
        return first;
    }

    // A record in the room last given, shared with its block.
    QSharedPointer<Record> share(Record *record) const
    {
        return QSharedPointer<Record>(record, [block = m_block](Record *) {});
    }

private:
    void takeBlock(qint64 count)
    {
        m_block = RecordMemory::allocate(std::size_t(count) * sizeof(Record));
        m_room = static_cast<Record *>(m_block.get());
        m_roomLeft = count;
    }

    qint64 m_expected;
    std::shared_ptr<void> m_block;
    Record *m_room = nullptr;
    qint64 m_roomLeft = 0;
};

#endif // RECORDBLOCKS_H
