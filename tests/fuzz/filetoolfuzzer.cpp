// Feeds arbitrary bytes, as the source file, to the file tools: the stored
// single-hole reader, the split, the merge and the section repair. Each tool
// either refuses and leaves no output, or writes exactly what it promises.

#include "depthrules.h"
#include "fuzzworkspace.h"
#include "sectionremap.h"
#include "singleholemerge.h"
#include "singleholesplit.h"
#include "storedsingleholefile.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

QByteArray bytesOf(const WaveGroup &group)
{
    return QByteArray(reinterpret_cast<const char *>(&group), WAVE_GROUP_SIZE);
}

// The whole records after the header of a file's bytes.
QList<QByteArray> recordsOf(const QByteArray &file)
{
    QList<QByteArray> records;
    for (int offset = FILE_HEAD_SIZE; offset + WAVE_GROUP_SIZE <= file.size(); offset += WAVE_GROUP_SIZE)
        records.append(file.mid(offset, WAVE_GROUP_SIZE));
    return records;
}

qint32 signedDepthOf(const QByteArray &record)
{
    WaveGroup group;
    std::memcpy(static_cast<void *>(&group), record.constData(), WAVE_GROUP_SIZE);
    return group.depth;
}

quint32 depthOf(const QByteArray &record)
{
    return quint32(signedDepthOf(record));
}

bool hasImplausibleDepth(const QList<QByteArray> &records)
{
    return std::any_of(records.cbegin(), records.cend(),
                       [](const QByteArray &record) { return !isPlausibleDepth(signedDepthOf(record)); });
}

// The header a file tool writes: the source's, counting the records written.
QByteArray headerCounting(const QByteArray &source, int records)
{
    FileHeader header;
    std::memcpy(header.data(), source.constData(), FILE_HEAD_SIZE);
    header.setWaveCount(records);
    return QByteArray(header.data(), FILE_HEAD_SIZE);
}

// Reads and removes an output file.
QByteArray takeOutput(const QString &fileName)
{
    const QByteArray bytes = FuzzWorkspace::contents(fileName);
    fuzzCheck(QFile::remove(fileName), "an output cannot be removed");
    return bytes;
}

struct StoredFile
{
    FileHeader header;
    QList<WaveGroupPtr> groups;
};

// A file is read whole, header and records as stored, or not at all.
bool readStored(const QString &fileName, const QByteArray &input, StoredFile *stored)
{
    const StoredSingleHoleFile::Status status = StoredSingleHoleFile::read(fileName, &stored->header, &stored->groups);
    if (status != StoredSingleHoleFile::Read) {
        fuzzCheck(stored->groups.isEmpty(), "a refused file handed out records");
        return false;
    }
    fuzzCheck(StoredSingleHoleFile::hasStoredVersion(stored->header), "a file of another kind was read");
    fuzzCheck(QByteArray(stored->header.data(), FILE_HEAD_SIZE) == input.left(FILE_HEAD_SIZE),
              "the header read differs from the file");
    const QList<QByteArray> records = recordsOf(input);
    fuzzCheck(stored->groups.size() == records.size(), "not every whole record was read");
    fuzzCheck(!hasImplausibleDepth(records), "a record of a depth no hole has was read");
    for (int i = 0; i < records.size(); ++i)
        fuzzCheck(bytesOf(*stored->groups.at(i)) == records.at(i), "a record read differs from the file");
    return true;
}

// The split between the depths of the first and the last record keeps the
// header and exactly the records within them, in file order.
void checkSplit(const QString &fileName, const StoredFile &stored, const QByteArray &input)
{
    if (stored.groups.isEmpty())
        return;
    const qint64 first = quint32(stored.groups.first()->depth);
    const qint64 last = quint32(stored.groups.last()->depth);
    const qint64 begin = std::min(first, last);
    const qint64 end = std::max(first, last);
    const FileToolResult result = SingleHoleSplit::write(fileName, stored.header, stored.groups, begin, end, FileToolGuard());
    fuzzCheck(result.ok(), "the split of a stored file failed");
    const QByteArray output = takeOutput(SingleHoleSplit::outputName(fileName, begin, end));
    QList<QByteArray> kept;
    for (const QByteArray &record : recordsOf(input)) {
        if (depthOf(record) >= begin && depthOf(record) <= end)
            kept.append(record);
    }
    fuzzCheck(output.size() == FILE_HEAD_SIZE + qint64(WAVE_GROUP_SIZE) * kept.size() && recordsOf(output) == kept,
              "the split wrote other records than those within its depths");
    fuzzCheck(output.left(FILE_HEAD_SIZE) == headerCounting(input, kept.size()), "the split changed the header");
}

// The file merged with itself: its header, then records of it whose depth
// never grows past that of the record before (a depth of 0 counts as none).
// A file with a depth no hole has is refused.
void checkMerge(const QString &fileName, const QByteArray &input)
{
    const QStringList slotFiles = {fileName, QString(), fileName};
    const QString target = SingleHoleMerge::targetName(slotFiles);
    const FileToolResult result = SingleHoleMerge::merge(slotFiles, target, FileToolGuard());
    if (input.size() < FILE_HEAD_SIZE) {
        fuzzCheck(!result.ok() && !QFile::exists(target), "a file without a whole header was merged");
        return;
    }
    const QList<QByteArray> sources = recordsOf(input);
    if (hasImplausibleDepth(sources)) {
        fuzzCheck(result.code == FileToolResult::ImplausibleDepth && !QFile::exists(target),
                  "a record of a depth no hole has was merged");
        return;
    }
    fuzzCheck(result.ok(), "the merge of whole files failed");
    const QByteArray output = takeOutput(target);
    fuzzCheck((output.size() - FILE_HEAD_SIZE) % WAVE_GROUP_SIZE == 0, "the merge wrote a part of a record");
    const QList<QByteArray> merged = recordsOf(output);
    fuzzCheck(output.left(FILE_HEAD_SIZE) == headerCounting(input, merged.size()), "the merge changed the header");
    fuzzCheck(merged.size() <= 2 * sources.size(), "the merge wrote more records than it read");
    quint32 previous = 0;
    for (const QByteArray &record : merged) {
        fuzzCheck(sources.contains(record), "the merge wrote a record of no source");
        fuzzCheck(previous == 0 || depthOf(record) <= previous, "the merge wrote a deeper record after a shallower");
        previous = depthOf(record);
    }
}

// A repair writes a file of the source's size with the new section count,
// or nothing; its progress ends at 100 or at 0.
void checkRepair(const QString &fileName, const QByteArray &input, int count, const SectionRemap::SectionMap &map)
{
    QList<int> steps;
    const SectionRemap remap(count, map);
    const FileToolResult result = remap.repair(fileName, FileToolGuard(), [&steps](int percent) { steps.append(percent); });
    const QString target = SectionRemap::outputName(fileName);
    fuzzCheck(!steps.isEmpty() && steps.last() == (result.ok() ? 100 : 0), "the repair's progress ended elsewhere");
    fuzzCheck(std::all_of(steps.cbegin(), steps.cend(), [](int percent) { return percent >= 0 && percent <= 100; })
                  && std::is_sorted(steps.cbegin(), steps.cend() - 1),
              "the repair's progress ran backwards or out of range");
    if (!result.ok()) {
        fuzzCheck(!QFile::exists(target), "a failed repair left a file");
        return;
    }
    const QByteArray output = takeOutput(target);
    fuzzCheck(output.size() == input.size(), "the repair changed the file size");
    FileHeader header;
    std::memcpy(header.data(), output.constData(), FILE_HEAD_SIZE);
    fuzzCheck(header.sectionCount() == count, "the repaired header has another section count");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    const QString fileName = FuzzWorkspace::instance().write(QStringLiteral("input.tmu"), input);

    StoredFile stored;
    if (readStored(fileName, input, &stored))
        checkSplit(fileName, stored, input);
    checkMerge(fileName, input);
    checkRepair(fileName, input, 3, {2, 0, 1, 3, 4, 5});
    checkRepair(fileName, input, MAX_SECTIONS, {5, 4, 3, 2, 1, 0});
    return 0;
}
