#ifndef HELDRECORDS_H
#define HELDRECORDS_H

#include <QList>
#include <QSharedPointer>

#include <algorithm>
#include <utility>

// Records that an undo state holds are shared with the page, never copied
// when the state is taken. Such a record must not change any more: whoever
// changes a record in place asks for it through writableAt, which puts a copy
// of its own into the list first when a state holds the record.
namespace RecordHolds {

void hold(const void *record);
void release(const void *record);
bool isHeld(const void *record);

} // namespace RecordHolds

// A list of shared records that holds each of them for as long as it lives.
template <typename Record>
class HeldList
{
public:
    using List = QList<QSharedPointer<Record>>;

    HeldList() = default;
    explicit HeldList(const List &records)
        : m_records(records)
    {
        holdAll();
    }
    HeldList(const HeldList &other)
        : HeldList(other.m_records)
    {
    }
    // The holds go with the records; the list moved from holds nothing.
    HeldList(HeldList &&other) noexcept
        : m_records(std::move(other.m_records))
    {
        other.m_records.clear();
    }
    HeldList &operator=(const HeldList &other)
    {
        HeldList copy(other);
        std::swap(m_records, copy.m_records);
        return *this;
    }
    HeldList &operator=(HeldList &&other) noexcept
    {
        std::swap(m_records, other.m_records);
        return *this;
    }
    ~HeldList()
    {
        for (const QSharedPointer<Record> &record : m_records)
            RecordHolds::release(record.data());
    }

    const List &records() const { return m_records; }

private:
    void holdAll() const
    {
        for (const QSharedPointer<Record> &record : m_records)
            RecordHolds::hold(record.data());
    }

    List m_records;
};

// The record at index, ready to be changed: one that a state holds is first
// replaced in the list by a copy of its own. Different indexes may be asked
// for from several threads once the list is detached.
// A record no state holds is handed out without touching the list, which
// then stays shared with its other copies.
template <typename Record>
Record *writableAt(QList<QSharedPointer<Record>> *list, int index)
{
    Record *record = list->at(index).data();
    if (!record || !RecordHolds::isHeld(record))
        return record;
    QSharedPointer<Record> &slot = (*list)[index];
    slot = QSharedPointer<Record>::create(*record);
    return slot.data();
}

// Whether two records hold the same bytes.
template <typename Record>
bool isSameRecord(const Record &a, const Record &b)
{
    return std::equal(reinterpret_cast<const char *>(&a), reinterpret_cast<const char *>(&a) + sizeof(Record),
                      reinterpret_cast<const char *>(&b));
}

// Changes the record at index by change: in place when no state holds it,
// else on a copy that replaces it only when the change altered the record.
// An empty slot is left as it is.
template <typename Record, typename Change>
void changeAt(QList<QSharedPointer<Record>> *list, int index, const Change &change)
{
    Record *record = list->at(index).data();
    if (!record)
        return;
    if (!RecordHolds::isHeld(record)) {
        change(record);
        return;
    }
    const auto copy = QSharedPointer<Record>::create(*record);
    change(copy.data());
    if (!isSameRecord(*copy, *record))
        (*list)[index] = copy;
}

#endif // HELDRECORDS_H
