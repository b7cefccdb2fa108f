/*
 * Forgets the recorded paths; the image files themselves stay on disk.
 */
#include "reportpageimages.h"

void ReportPageImages::clear()
{
    for (QStringList &pages : m_pages)
        pages.clear();
    m_headPicture.clear();
}
