#ifndef PAGEIMAGEFILE_H
#define PAGEIMAGEFILE_H

class QImage;
class QString;
class StagedFileSet;

// A report page image as a PNG file: 8-bit gray when the page holds nothing
// but shades of gray, else 8-bit RGB, both without loss. The file is encoded
// in memory and put in place whole: a page that cannot be written completely
// (a full disk, a folder in the way) leaves its name as it was.
class PageImageFile
{
public:
    // *error receives the system's text of a failed write (see writefailure.h).
    static bool write(const QImage &page, const QString &path, QString *error = nullptr);
    // The same written into pages, where it replaces path when they are
    // committed.
    static bool write(const QImage &page, const QString &path, StagedFileSet *pages, QString *error);
};

#endif // PAGEIMAGEFILE_H
