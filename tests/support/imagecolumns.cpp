/*
 * Scans one image row for pixels equal to a colour, alpha included.
 */
#include "imagecolumns.h"

QList<int> columnsWithColor(const QImage &image, int y, const QColor &color)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) == color)
            columns << x;
    }
    return columns;
}
