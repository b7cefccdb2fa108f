/*
 * Takes the statistics of all sections out of a header by value and writes them back, at the same
 * section numbers, later.
 */
#include "sectionstatistics.h"

SectionStatistics SectionStatistics::of(const FileHeader &header)
{
    SectionStatistics statistics;
    for (int s = 0; s < MAX_SECTIONS; ++s)
        statistics.m_sections[std::size_t(s)] = header.sectionAnalysis(s);
    return statistics;
}

void SectionStatistics::applyTo(FileHeader *header) const
{
    for (int s = 0; s < MAX_SECTIONS; ++s)
        header->setSectionAnalysis(s, m_sections[std::size_t(s)]);
}
