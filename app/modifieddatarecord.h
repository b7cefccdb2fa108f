#ifndef MODIFIEDDATARECORD_H
#define MODIFIEDDATARECORD_H

#include "datapagewidget.h"
#include "pointlistedit.h"
#include "sectionstatistics.h"

#include <QPointer>
#include <QSharedPointer>

// The point lists of a page before and after one edit, and the page they
// belong to. Both share their records with the page and hold them: a record
// about to change is copied first. Applying a state hands its lists to the
// page, which then works on them.
class ModifiedDataRecord
{
public:
    void setPage(DataPageWidget *page) { m_pPage = page; }
    DataPageWidget *page() const { return m_pPage; }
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

    QPointer<DataPageWidget> m_pPage;
    FileHeaderPtr m_header;
    HeldPointLists m_after;
    HeldPointLists m_before;
    SectionStatistics m_statisticsAfter;
    SectionStatistics m_statisticsBefore;
};

using ModifiedDataRecordPtr = QSharedPointer<ModifiedDataRecord>;

#endif // MODIFIEDDATARECORD_H
