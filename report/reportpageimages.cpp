#include "reportpageimages.h"

#include <QFile>

void ReportPageImages::clear()
{
    for (QStringList &pages : m_pages)
        pages.clear();
    m_headPicture.clear();
}

void ReportPageImages::removeFiles()
{
    for (const QStringList &pages : m_pages) {
        for (const QString &page : pages)
            QFile::remove(page);
    }
    if (!m_headPicture.isEmpty())
        QFile::remove(m_headPicture);
    clear();
}
