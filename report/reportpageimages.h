#ifndef REPORTPAGEIMAGES_H
#define REPORTPAGEIMAGES_H

#include "reportpage.h"

#include <QString>
#include <QStringList>

// The page images of the last export, by page kind in page order, and the
// head picture of the Word pages: the section shape (cross-hole) or the
// probe sketch (single-hole). An export empties them all first and adds
// each page it saved.
class ReportPageImages
{
public:
    const QStringList &of(ReportPage::Kind kind) const { return m_pages[kind]; }
    void add(ReportPage::Kind kind, const QString &path) { m_pages[kind].append(path); }
    // Empty when none was saved.
    const QString &headPicture() const { return m_headPicture; }
    void setHeadPicture(const QString &path) { m_headPicture = path; }
    void clear();

private:
    QStringList m_pages[ReportPage::KindCount];
    QString m_headPicture;
};

#endif // REPORTPAGEIMAGES_H
