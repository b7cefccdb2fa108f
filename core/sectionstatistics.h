#ifndef SECTIONSTATISTICS_H
#define SECTIONSTATISTICS_H

#include "fileheader.h"

#include <array>

// The statistics blocks of every section of a header, kept apart from it:
// an undo step puts back the statistics that belong to the points it puts
// back, in every section, not only in the one that is evaluated again.
class SectionStatistics
{
public:
    static SectionStatistics of(const FileHeader &header);
    void applyTo(FileHeader *header) const;

private:
    std::array<SectionAnalysisInfo, MAX_SECTIONS> m_sections{};
};

#endif // SECTIONSTATISTICS_H
