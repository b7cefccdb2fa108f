#ifndef PNGWRITER_H
#define PNGWRITER_H

#include <QByteArray>

class QImage;

// PNG encoding of report pages: black lines and text on a white page, large
// and mostly white. Every row is filtered against the row above and
// deflated at zlib's fastest level, which suits such pages far better than
// the general encoder's search for the best filter of each row, and the
// same image always gives the same bytes.
class PngWriter
{
public:
    // Format_Grayscale8 is stored as 8-bit gray, Format_RGB888 as 8-bit
    // RGB; the resolution goes along. Empty for any other format.
    static QByteArray encode(const QImage &image);
};

#endif // PNGWRITER_H
