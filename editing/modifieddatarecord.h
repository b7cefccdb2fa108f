#ifndef MODIFIEDDATARECORD_H
#define MODIFIEDDATARECORD_H

#include "openfile.h"
#include "pointlistedit.h"
#include "sectionstatistics.h"

#include <QPointer>
#include <QSharedPointer>

// The point lists of an open file before and after one edit, and the file
// they belong to. Both share their records with the file and hold them: a
// record about to change is copied first. Applying a state hands its lists to
// the file, which then works on them.
class ModifiedDataRecord
{
public:
    void setFile(OpenFile *file) { m_file = file; }
    void setBefore(const PointLists &lists) { m_before = HeldPointLists(lists); }
    PointLists before() const { return m_before.lists(); }
    void setAfter(const PointLists &lists) { m_after = HeldPointLists(lists); }
    PointLists after() const { return m_after.lists(); }

    // The section statistics of the header that go with each state.
    void setHeader(const FileHeaderPtr &header) { m_header = header; }
    void setStatisticsBefore(const SectionStatistics &statistics) { m_statisticsBefore = statistics; }
    void setStatisticsAfter(const SectionStatistics &statistics) { m_statisticsAfter = statistics; }

    void applyBefore() const { apply(before(), m_statisticsBefore); }
    void applyAfter() const { apply(after(), m_statisticsAfter); }

private:
    void apply(const PointLists &lists, const SectionStatistics &statistics) const;

    QPointer<OpenFile> m_file;
    FileHeaderPtr m_header;
    HeldPointLists m_after;
    HeldPointLists m_before;
    SectionStatistics m_statisticsAfter;
    SectionStatistics m_statisticsBefore;
};

using ModifiedDataRecordPtr = QSharedPointer<ModifiedDataRecord>;

#endif // MODIFIEDDATARECORD_H
