#ifndef MODIFIEDDATARECORD_H
#define MODIFIEDDATARECORD_H

#include "datapagewidget.h"
#include "pointlistedit.h"
#include "sectionstatistics.h"

#include <QPointer>
#include <QSharedPointer>

// The point lists of a page before and after one edit, each a deep copy of
// its own, and the page they belong to. Applying a state hands its lists to
// the page, which then works on them.
class ModifiedDataRecord
{
public:
    void setPage(DataPageWidget *page) { m_pPage = page; }
    DataPageWidget *page() const { return m_pPage; }
    void setBefore(const PointLists &lists) { m_before = lists; }
    const PointLists &before() const { return m_before; }
    void setAfter(const PointLists &lists) { m_after = lists; }
    const PointLists &after() const { return m_after; }

    // The section statistics of the header that go with each state.
    void setHeader(const FileHeaderPtr &header) { m_header = header; }
    void setStatisticsBefore(const SectionStatistics &statistics) { m_statisticsBefore = statistics; }
    void setStatisticsAfter(const SectionStatistics &statistics) { m_statisticsAfter = statistics; }

    void applyBefore() const { apply(m_before, m_statisticsBefore); }
    void applyAfter() const { apply(m_after, m_statisticsAfter); }

private:
    void apply(const PointLists &lists, const SectionStatistics &statistics) const;

    QPointer<DataPageWidget> m_pPage;
    FileHeaderPtr m_header;
    PointLists m_after;
    PointLists m_before;
    SectionStatistics m_statisticsAfter;
    SectionStatistics m_statisticsBefore;
};

using ModifiedDataRecordPtr = QSharedPointer<ModifiedDataRecord>;

#endif // MODIFIEDDATARECORD_H
