/*
 * Turns the stored records of an opened file into the lists a page holds. The header decides
 * whether raw groups are converted or the stored analysis is kept. Cross-hole and single-hole
 * points get their direction from the depths and are handled from the deepest upward, with the
 * slot order noted for a save; strength regions stay in file order. Lists are copied but the
 * records in them are shared, so clearing marks and repairing waves also changes what the
 * StoredRecords passed in holds.
 */
#include "loadedrecords.h"

#include "depthorder.h"
#include "fileoperation.h"
#include "rawpointconversion.h"
#include "sampleconversion.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <numeric>

namespace {

template <typename Record>
QVector<qint32> depthsOf(const QList<QSharedPointer<Record>> &records)
{
    QVector<qint32> depths;
    depths.reserve(records.size());
    for (const QSharedPointer<Record> &record : records)
        depths.append(record->depth);
    return depths;
}

// Records of a file in the page's order, from the shallowest point down.
template <typename Record>
QList<QSharedPointer<Record>> inPageOrder(const QList<QSharedPointer<Record>> &fileOrder,
                                          DepthOrder::Direction direction)
{
    // A downward file already runs as the page does, so its list comes back as it is; either way
    // only pointers are copied, not records.
    if (direction == DepthOrder::Downward)
        return fileOrder;
    QList<QSharedPointer<Record>> reversed;
    reversed.reserve(fileOrder.size());
    std::copy(fileOrder.crbegin(), fileOrder.crend(), std::back_inserter(reversed));
    return reversed;
}

QVector<int> everySlot(int count)
{
    QVector<int> fileSlots(count);
    std::iota(fileSlots.begin(), fileSlots.end(), 0);
    return fileSlots;
}

// Slots of a file, ascending, in the order the instruments record them:
// from the deepest point upward.
QVector<int> upward(QVector<int> fileSlots, DepthOrder::Direction direction)
{
    // In a downward file the last slot is the deepest, so three slots go out as 2, 1, 0; an upward
    // file already starts at its deepest.
    if (direction == DepthOrder::Downward)
        std::reverse(fileSlots.begin(), fileSlots.end());
    return fileSlots;
}

// The page's lists hold the file's slots from the shallowest point down.
FileSaver::SlotOrder slotOrderOf(DepthOrder::Direction direction)
{
    return direction == DepthOrder::Downward ? FileSaver::SlotOrder::FileOrder
                                             : FileSaver::SlotOrder::ReverseFileOrder;
}

QVector<qint32> depthsLeftOut(const QVector<qint32> &depths, const QVector<int> &kept)
{
    QVector<qint32> leftOut;
    // next advances only on a match, which needs kept to be ascending: depths 100, 200, 150, 300
    // with kept 0, 1, 3 leave out just 150.
    for (int slot = 0, next = 0; slot < depths.size(); ++slot) {
        if (next < kept.size() && kept.at(next) == slot)
            ++next;
        else
            leftOut.append(depths.at(slot));
    }
    return leftOut;
}

// Raw points of the newer single-hole storage that stand out of the file's
// line are left out, and said so.
LoadedRecords convertRawPoints(const QList<WaveGroupPtr> &groups, const FileHeader &header, bool singleHole,
                               bool newerStorage)
{
    const QVector<qint32> depths = depthsOf(groups);
    const DepthOrder::Direction direction = DepthOrder::of(depths);
    const QVector<int> kept = newerStorage ? DepthOrder::inLine(depths, direction) : everySlot(groups.size());
    auto conversion = std::make_unique<RawPointConversion>(
        header, singleHole ? RawPointConversion::SingleHoleMode : RawPointConversion::CrossHoleMode, kept.size());
    for (const int slot : upward(kept, direction))
        conversion->addPoint(groups.at(slot));
    // The final 0 is largestSampleCount, which pointRecords fills in afterwards.
    return {conversion->groups(), conversion->points(), slotOrderOf(direction), depthsLeftOut(depths, kept), 0};
}

// Cross-hole waves saturated from their first sample are taken from the
// point before, counted from the deepest point upward, as when the file was
// first converted.
LoadedRecords keepAnalysedPoints(const QList<WaveGroupPtr> &groups, const QList<WaveAnalyzeInfoPtr> &infos,
                                 bool singleHole)
{
    // The analysis records place the points.
    const DepthOrder::Direction direction = DepthOrder::of(depthsOf(infos));
    LoadedRecords records;
    records.order = slotOrderOf(direction);
    // Both lists turn by the same direction, so groups[i] remains the recorded point of points[i].
    records.groups = inPageOrder(groups, direction);
    records.points = inPageOrder(infos, direction);
    // The deepest point has none before it, so it is repaired against a default record, which has
    // to outlive the loop.
    const auto blank = std::make_unique<WaveAnalyzeInfo>();
    const WaveAnalyzeInfo *previous = blank.get();
    for (auto info = records.points.crbegin(); info != records.points.crend(); ++info) {
        (*info)->modified = 0;
        if (!singleHole) {
            // previous moves on after the repair, so in a run of saturated waves each point takes
            // over what the one below it has already received.
            repairBadWaves(info->data(), *previous);
            previous = info->data();
        }
    }
    return records;
}

WaveAnalyzeInfoPtr convertRegion(const WaveGroupPtr &group, const FileHeader &header)
{
    auto region = WaveAnalyzeInfoPtr::create(WaveAnalyzeInfo::StrengthRecord);
    fillStrAnalyzeInfo(region.data(), *group, header);
    region->modified = 0;
    static_assert(sizeof(group->wave) == sizeof(region->wave), "both records hold six waves");
    // Writes the region's waves back into the recorded group, so that both hold the same six. It
    // has to follow fillStrAnalyzeInfo, which is given the group as recorded.
    std::memcpy(group->wave, region->wave, sizeof group->wave);
    return region;
}

} // namespace

// The waves as the views will show them once the file is open
// (setWaveSampleCount of viewstate.h): over the samples of the longest, at
// least 512.
ValueDamage StoredRecords::firstImplausibleValue(const FileHeader &header, FileKind kind, bool raw) const
{
    // Without groups the largest count is 0 and the clamp gives MIN_WAVE_SAMPLES.
    const int shownSamples = std::clamp(largestSampleCountOf(groups), MIN_WAVE_SAMPLES, MAX_WAVE_SAMPLES);
    const unsigned ruledKind = kind == FileKind::Strength     ? StrengthValues
                               : kind == FileKind::SingleHole ? SingleHoleValues
                                                              : CrossHoleValues;
    // The leading :: reaches the free function, which this member of the same name would otherwise
    // hide.
    return ::firstImplausibleValue({header, ruledKind, raw, shownSamples, groups, infos});
}

int largestSampleCountOf(const QList<WaveGroupPtr> &groups)
{
    int largest = 0;
    for (const WaveGroupPtr &group : groups)
        largest = std::max(largest, int(group->sampleCount));
    return largest;
}

StoredRecords readStoredRecords(FileOperation *file)
{
    StoredRecords stored;
    stored.whole = file->readAllRecords(&stored.groups, &stored.infos);
    return stored;
}

LoadedRecords pointRecords(const StoredRecords &stored, const FileHeader &header, bool singleHole, bool newerStorage)
{
    LoadedRecords records = FileOperation::isOriginalFile(header)
                                ? convertRawPoints(stored.groups, header, singleHole, newerStorage)
                                : keepAnalysedPoints(stored.groups, stored.infos, singleHole);
    // Counted over the stored groups rather than records.groups, so that points left out of line
    // count too.
    records.largestSampleCount = largestSampleCountOf(stored.groups);
    return records;
}

LoadedRecords readPointRecords(FileOperation *file, const FileHeader &header, bool singleHole, bool newerStorage)
{
    return pointRecords(readStoredRecords(file), header, singleHole, newerStorage);
}

LoadedRecords strengthRecords(const StoredRecords &stored, const FileHeader &header)
{
    LoadedRecords records;
    records.groups = stored.groups;
    // A raw file is expected to bring no infos, so the regions appended below pair up with groups
    // by index.
    records.points = stored.infos;
    records.order = FileSaver::SlotOrder::FileOrder;
    if (FileOperation::isOriginalFile(header)) {
        for (const WaveGroupPtr &group : qAsConst(records.groups))
            records.points.append(convertRegion(group, header));
    } else {
        for (const WaveAnalyzeInfoPtr &region : qAsConst(records.points))
            region->modified = 0;
    }
    records.largestSampleCount = largestSampleCountOf(records.groups);
    return records;
}

LoadedRecords readStrengthRecords(FileOperation *file, const FileHeader &header)
{
    return strengthRecords(readStoredRecords(file), header);
}
