#ifndef PAGEIMAGEOUTPUT_H
#define PAGEIMAGEOUTPUT_H

#include "reportpage.h"

#include <QImage>
#include <QString>

class QPainter;

// What a page-image export renders and writes. The engine's own output paints
// with its page painters and saves with QImage; a test puts its own in place
// to record the pages or to make a save fail.
class PageImageOutput
{
public:
    virtual ~PageImageOutput() = default;

    // Paints the planned page over the whole of the painter's page image.
    virtual void paintPage(QPainter *painter, const ReportPage &page) = 0;
    // The small picture of the pile's sections or of the probe that the Word
    // pages carry in their head; null when there is nothing to draw.
    virtual QImage sectionPicture() = 0;
    // False when the file was not written. Runs on several threads at once,
    // for different pages, when concurrentSaves() is more than 1.
    virtual bool savePage(const QImage &image, const QString &path) = 0;
    // The pages saved so far replace the files of their names only here, all
    // together; those never put in place go with the output. False, with
    // saveError() set, when they could not all be put in place: the files of
    // their names are then as they were.
    virtual bool putPagesInPlace() { return true; }
    // The system's text of why a page was not written, when one is known.
    virtual QString saveError() const { return QString(); }
    // How many pages may be written at once while the next ones are drawn;
    // 1 writes each page on the export's thread before the next is drawn.
    virtual int concurrentSaves() const { return 1; }
};

#endif // PAGEIMAGEOUTPUT_H
