#ifndef SECTIONREMAP_H
#define SECTIONREMAP_H

#include "filetoolresult.h"
#include "tmuformat.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>

class FileHeader;
struct WaveAnalyzeInfo;
struct WaveGroup;

// Writes a copy of a cross-hole file in which every target section i below
// the new section count takes the per-section values of source section
// map[i], in the header and in every record. Sections are counted 1-2, 1-3,
// 2-3, 1-4, 2-4, 3-4. The source is only read.
class SectionRemap
{
public:
    using SectionMap = std::array<int, MAX_SECTIONS>;
    using Progress = std::function<void(int percent)>;
    // A target section and the source section whose values it takes.
    struct Copy
    {
        int target;
        int source;
    };

    SectionRemap(int newCount, const SectionMap &map);

    // The new count is 3 or 6 and every used entry of the map names a section.
    bool isValid() const;
    // Every used entry names a section the source has, so that the copy holds
    // measured sections only (a source whose count no instrument writes
    // passes: which sections it has is unknown).
    bool takesSectionsOf(const FileHeader &source) const;

    // The target sections that hold a copy, not a measurement of their own,
    // in target order. Of the targets that take the same source section,
    // the one at that section's place keeps the measurement; where none is,
    // nothing tells which one it belongs to and all of them are copies. A
    // section taken once only moves (a swap copies nothing).
    QList<Copy> copies() const;

    // "<folder>/<name>_repair.tmu", the name being the source's up to its
    // extension (ZK12.1.tmu gives ZK12.1_repair.tmu).
    static QString outputName(const QString &source);

    // Header elements from the new count on keep their values, like every
    // field that is not moved between sections.
    void remapHeader(FileHeader *header) const;
    // Sections from the new count on are zero.
    void remapGroup(const WaveGroup &source, WaveGroup *target) const;
    // The target starts as a new record: what is not moved is not carried over.
    void remapAnalyzeInfo(const WaveAnalyzeInfo &source, WaveAnalyzeInfo *target) const;

    // Writes outputName(source). A raw source is copied record by record to
    // its end; an analysed one must hold exactly the records its header
    // counts. Progress runs 20 (header), to 60 (records), to 100 (analysis
    // records) and back to 0 when nothing was written.
    FileToolResult repair(const QString &source, const FileToolGuard &guard, const Progress &progress) const;

private:
    FileToolResult copy(const QString &source, const FileToolGuard &guard, const Progress &progress) const;

    int m_newCount;
    SectionMap m_map;
};

#endif // SECTIONREMAP_H
