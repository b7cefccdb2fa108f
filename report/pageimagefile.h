#ifndef PAGEIMAGEFILE_H
#define PAGEIMAGEFILE_H

class QImage;
class QString;

// A report page image as a PNG file: 8-bit gray when the page holds nothing
// but shades of gray, else 8-bit RGB, both without loss. The file is encoded
// in memory and put in place whole: a page that cannot be written completely
// (a full disk, a folder in the way) leaves no file under its name.
class PageImageFile
{
public:
    // *error receives the system's text of a failed write (see writefailure.h).
    static bool write(const QImage &page, const QString &path, QString *error = nullptr);
};

#endif // PAGEIMAGEFILE_H
