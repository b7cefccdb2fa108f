/*
 * Copies a measurement file while giving each section slot the values of a chosen source section.
 * The constructor just stores the map; repair() runs copy(), which checks the map, then the
 * source's header and size, and only then opens the output. The header is remapped and written
 * first, then the wave groups, then the analysis records, in the order they are read from the
 * source. One pair of buffers per record kind is reused for all points. The remap functions index
 * with the map unchecked, so isValid() has to hold before they are called.
 */
#include "sectionremap.h"

#include "depthrules.h"
#include "fileheader.h"
#include "fileoperation.h"
#include "recordfilewriter.h"
#include "tmulayout.h"
#include "versiontext.h"
#include "waveanalyzeinfo.h"
#include "wavegroup.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Members of FileHeader that take a section index, so that one loop can move fields of different
// types and names.
template <typename T>
using HeaderGetter = T (FileHeader::*)(int) const;
template <typename T>
using HeaderSetter = void (FileHeader::*)(int, T);

// Reads from old and writes to header, which must be two objects: with the map {1, 0, 2} a single
// one would lose section 0's value before section 1 asks for it.
template <typename T>
void remapElements(const FileHeader &old, HeaderGetter<T> get, HeaderSetter<T> set, int count,
                   const SectionRemap::SectionMap &map, FileHeader *header)
{
    for (int section = 0; section < count; ++section)
        (header->*set)(section, (old.*get)(map[section]));
}

// Both arrays share the length N, so fields of different lengths do not compile; the indexes
// themselves are not checked.
template <typename T, size_t N>
void copySection(const T (&source)[N], int from, T (&target)[N], int to)
{
    target[to] = source[from];
}

// Written when the record was read whole and, where points are placed by
// depth, its depth is one a hole has.
template <typename Record>
FileToolResult readPoint(QFile *file, const QString &source, qint64 point, bool byDepth, Record *record)
{
    // Reading moves the file on by one record, so the calls have to follow the order of the
    // records in the file.
    if (file->read(reinterpret_cast<char *>(record), qint64(sizeof(Record))) != qint64(sizeof(Record)))
        return FileToolResult::failed(FileToolResult::SourceUnreadable, source);
    if (byDepth && !isPlausibleDepth(record->depth))
        return FileToolResult::implausibleDepth(source, DepthDamage{int(point), record->depth});
    return FileToolResult{FileToolResult::Written, source, QString()};
}

// Rounds to the nearest whole per cent: with three points a step is 13.33, and the groups report
// 20, 33 and 47.
int percent(double value)
{
    return int(std::lround(value));
}

} // namespace

SectionRemap::SectionRemap(int newCount, const SectionMap &map)
    : m_newCount(newCount)
    , m_map(map)
{
}

bool SectionRemap::isValid() const
{
    // Checked before the loop, since the new count is also the bound for reading the map.
    if (m_newCount != 3 && m_newCount != MAX_SECTIONS)
        return false;
    // Entries from the new count on are not looked at and may hold anything.
    for (int section = 0; section < m_newCount; ++section) {
        if (m_map[section] < 0 || m_map[section] >= MAX_SECTIONS)
            return false;
    }
    return true;
}

bool SectionRemap::takesSectionsOf(const FileHeader &source) const
{
    const qint32 count = source.sectionCount();
    if (count < 1 || count > MAX_SECTIONS)
        return true;
    // With three sections in the source, the map {0, 1, 3} is refused because 3 is not below 3.
    // The new count must already be known to fit the map, as isValid() makes sure.
    return std::all_of(m_map.begin(), m_map.begin() + m_newCount, [count](int from) { return from < count; });
}

QList<SectionRemap::Copy> SectionRemap::copies() const
{
    // Unused entries stay out of the counting, or a leftover value there could turn a moved
    // section into a copy.
    const auto used = m_map.begin() + m_newCount;
    QList<Copy> copies;
    for (int section = 0; section < m_newCount; ++section) {
        const int from = m_map[section];
        // The map {0, 0, 2} gives the one copy {1, 0}: target 0 keeps its own place and target 1
        // repeats it. The map {2, 2, 1} gives {0, 2} and {1, 2}, as section 2 is not at its own
        // place, while target 2 takes section 1 alone and counts as moved.
        if (from != section && std::count(m_map.begin(), used, from) > 1)
            copies.append(Copy{section, from});
    }
    return copies;
}

QString SectionRemap::outputName(const QString &source)
{
    const QFileInfo info(source);
    return QStringLiteral("%1/%2_%3%4").arg(info.absolutePath(), info.completeBaseName(), QStringLiteral("repair"),
                                            QStringLiteral(".tmu"));
}

void SectionRemap::remapHeader(FileHeader *header) const
{
    // Read from a copy, so that sections can swap places.
    const FileHeader old = *header;
    header->setSectionCount(m_newCount);
    remapElements<qint32>(old, &FileHeader::calibZero, &FileHeader::setCalibZero, m_newCount, m_map, header);
    remapElements<qint32>(old, &FileHeader::delay, &FileHeader::setDelay, m_newCount, m_map, header);
    remapElements<qint32>(old, &FileHeader::gain, &FileHeader::setGain, m_newCount, m_map, header);
    remapElements<qint32>(old, &FileHeader::sectionExtra1, &FileHeader::setSectionExtra1, m_newCount, m_map, header);
    remapElements<qint32>(old, &FileHeader::sectionExtra2, &FileHeader::setSectionExtra2, m_newCount, m_map, header);
    remapElements<qint32>(old, &FileHeader::timeAmend, &FileHeader::setTimeAmend, m_newCount, m_map, header);
    remapElements<float>(old, &FileHeader::sectionExtraF, &FileHeader::setSectionExtraF, m_newCount, m_map, header);
    remapElements<qint32>(old, &FileHeader::holeDistance, &FileHeader::setHoleDistance, m_newCount, m_map, header);
    for (int section = 0; section < m_newCount; ++section)
        header->setSectionAnalysis(section, old.sectionAnalysis(m_map[section]));
}

void SectionRemap::remapGroup(const WaveGroup &source, WaveGroup *target) const
{
    // The caller passes the same target for every point, so it is cleared first. This also gives
    // the slots from the new count on their zeros.
    std::memset(static_cast<void *>(target), 0, sizeof(WaveGroup));
    target->depth = source.depth;
    target->sampleCount = source.sampleCount;
    target->extraValue = source.extraValue;
    target->sectionCount = m_newCount;
    for (int section = 0; section < m_newCount; ++section) {
        const int from = m_map[section];
        copySection(source.holeDistance, from, target->holeDistance, section);
        copySection(source.timePos, from, target->timePos, section);
        copySection(source.ampPos, from, target->ampPos, section);
        copySection(source.pointDelay, from, target->pointDelay, section);
        copySection(source.sectionExtra3, from, target->sectionExtra3, section);
        // A wave is a whole row of samples, which cannot be assigned like the single values above,
        // so its bytes are copied.
        std::memcpy(target->wave[section], source.wave[from], sizeof source.wave[from]);
    }
}

void SectionRemap::remapAnalyzeInfo(const WaveAnalyzeInfo &source, WaveAnalyzeInfo *target) const
{
    *target = WaveAnalyzeInfo();
    target->depth = source.depth;
    target->sampleInterval = source.sampleInterval;
    target->sampleCount = source.sampleCount;
    target->sectionCount = m_newCount;
    for (int section = 0; section < m_newCount; ++section) {
        const int from = m_map[section];
        copySection(source.timeAmend, from, target->timeAmend, section);
        copySection(source.calibZero, from, target->calibZero, section);
        copySection(source.sectionExtra3, from, target->sectionExtra3, section);
        copySection(source.holeDistance, from, target->holeDistance, section);
        copySection(source.timePos, from, target->timePos, section);
        copySection(source.ampPos, from, target->ampPos, section);
        copySection(source.flawType, from, target->flawType, section);
        std::memcpy(target->sectionResult[section], source.sectionResult[from], sizeof source.sectionResult[from]);
        std::memcpy(target->wave[section], source.wave[from], sizeof source.wave[from]);
        std::memcpy(target->spectrum[section], source.spectrum[from], sizeof source.spectrum[from]);
    }
}

FileToolResult SectionRemap::repair(const QString &source, const FileToolGuard &guard, const Progress &progress) const
{
    // copy() has many ways out and reports steps up to 60 or just under 100; the closing 100 or 0
    // is given here, once for all of them.
    const FileToolResult result = copy(source, guard, progress);
    progress(result.ok() ? 100 : 0);
    return result;
}

FileToolResult SectionRemap::copy(const QString &source, const FileToolGuard &guard, const Progress &progress) const
{
    // Comes first because takesSectionsOf() and the remap functions rely on the count and the map
    // being in range.
    if (!isValid())
        return FileToolResult::failed(FileToolResult::InvalidSections, source);
    if (source.isEmpty() || !QFileInfo(source).isFile())
        return FileToolResult::failed(FileToolResult::SourceMissing, source);
    QFile in(source);
    FileHeader header;
    if (!in.open(QIODevice::ReadOnly))
        return FileToolResult::failed(FileToolResult::SourceUnreadable, source, in.errorString());
    // Leaves the file at the first wave group, where the point loop goes on reading.
    if (in.read(header.data(), FILE_HEAD_SIZE) != FILE_HEAD_SIZE)
        return FileToolResult::failed(FileToolResult::SourceUnreadable, source);
    if (!takesSectionsOf(header))
        return FileToolResult::failed(FileToolResult::InvalidSections, source);

    // Raw files are read to their end, analysed ones by their point count,
    // as the program's reader does; either way only whole records.
    const bool raw = FileOperation::isOriginalFile(header);
    const qint64 size = in.size();
    const qint64 pointCount = raw ? TmuLayout::groupCount(size, true, 0) : header.waveCount();
    const qint64 analysisCount = raw ? 0 : pointCount;
    // Strength regions are not placed by depth.
    const bool byDepth = !VersionText::isStrength(header.version());
    // A negative count from the header is turned away before it is used for a size. The size must
    // match exactly, so both missing and surplus bytes end the copy here.
    if (pointCount < 0 || size != TmuLayout::analysisOffset(pointCount, analysisCount))
        return FileToolResult::failed(FileToolResult::SourceIncomplete, source);

    // Opened after all checks on the header and size, so a source they refuse never touches the
    // output.
    RecordFileWriter out(outputName(source));
    const FileToolResult opened = FileToolResult::open(&out, {source}, guard);
    if (!opened.ok())
        return opened;
    // The source's header stays unchanged; the remapped one is a separate object.
    FileHeader target = header;
    remapHeader(&target);
    out.write(target);
    progress(20);

    // Each of the two loops covers 40 per cent: with 400 points a step is 0.1, so point 100
    // reports 30 among the groups and 70 among the analysis records. Without points the loops do
    // not run and the division is avoided.
    const double step = pointCount > 0 ? 40.0 / double(pointCount) : 0.0;
    // Allocated once, outside the loop, and overwritten for each point.
    const auto group = std::make_unique<WaveGroup>();
    const auto remappedGroup = std::make_unique<WaveGroup>();
    for (qint64 point = 0; point < pointCount; ++point) {
        const FileToolResult read = readPoint(&in, source, point, byDepth, group.get());
        if (!read.ok())
            return read;
        remapGroup(*group, remappedGroup.get());
        out.write(*remappedGroup);
        progress(percent(20.0 + double(point) * step));
    }
    const auto info = std::make_unique<WaveAnalyzeInfo>();
    const auto remappedInfo = std::make_unique<WaveAnalyzeInfo>();
    // These records follow the last group directly, so the loop goes on where the first one
    // stopped. A raw file has none, and its progress goes from the groups straight to 100.
    for (qint64 point = 0; point < analysisCount; ++point) {
        const FileToolResult read = readPoint(&in, source, point, byDepth, info.get());
        if (!read.ok())
            return read;
        remapAnalyzeInfo(*info, remappedInfo.get());
        out.write(*remappedInfo);
        progress(percent(60.0 + double(point) * step));
    }
    // The one place that commits: a record that fails above returns with the output uncommitted.
    return FileToolResult::commit(&out);
}
