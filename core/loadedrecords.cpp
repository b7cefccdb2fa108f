#include "loadedrecords.h"

#include "fileoperation.h"
#include "rawpointconversion.h"
#include "sampleconversion.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

QList<WaveGroupPtr> reversed(const QList<WaveGroupPtr> &groups)
{
    QList<WaveGroupPtr> result;
    result.reserve(groups.size());
    std::copy(groups.crbegin(), groups.crend(), std::back_inserter(result));
    return result;
}

LoadedRecords convertRawPoints(const QList<WaveGroupPtr> &groups, const FileHeader &header, bool singleHole,
                               bool newerStorage)
{
    auto conversion = std::make_unique<RawPointConversion>(
        header, singleHole ? RawPointConversion::SingleHoleMode : RawPointConversion::CrossHoleMode, newerStorage,
        groups.size());
    for (const WaveGroupPtr &group : groups)
        conversion->addPoint(group);
    return {conversion->groups(), conversion->points(), 0};
}

// Cross-hole waves saturated from their first sample are taken from the
// point stored before, as when the file was first converted.
LoadedRecords keepAnalysedPoints(const QList<WaveGroupPtr> &groups, const QList<WaveAnalyzeInfoPtr> &infos,
                                 bool singleHole)
{
    LoadedRecords records;
    records.groups = reversed(groups);
    records.points.reserve(infos.size());
    const auto blank = std::make_unique<WaveAnalyzeInfo>();
    const WaveAnalyzeInfo *previous = blank.get();
    for (const WaveAnalyzeInfoPtr &info : infos) {
        info->modified = 0;
        if (!singleHole) {
            repairBadWaves(info.data(), *previous);
            previous = info.data();
        }
        records.points.prepend(info);
    }
    return records;
}

WaveAnalyzeInfoPtr convertRegion(const WaveGroupPtr &group, const FileHeader &header)
{
    auto region = WaveAnalyzeInfoPtr::create(WaveAnalyzeInfo::StrengthRecord);
    fillStrAnalyzeInfo(region.data(), *group, header);
    region->modified = 0;
    static_assert(sizeof(group->wave) == sizeof(region->wave), "both records hold six waves");
    std::memcpy(group->wave, region->wave, sizeof group->wave);
    return region;
}

} // namespace

// The waves as the views will show them once the file is open
// (setWaveSampleCount of viewstate.h): over the samples of the longest, at
// least 512.
ValueDamage StoredRecords::firstImplausibleValue(const FileHeader &header, FileKind kind, bool raw) const
{
    const int shownSamples = std::clamp(largestSampleCountOf(groups), MIN_WAVE_SAMPLES, MAX_WAVE_SAMPLES);
    const unsigned ruledKind = kind == FileKind::Strength     ? StrengthValues
                               : kind == FileKind::SingleHole ? SingleHoleValues
                                                              : CrossHoleValues;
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
    records.points = stored.infos;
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
