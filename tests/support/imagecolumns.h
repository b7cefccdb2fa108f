#ifndef IMAGECOLUMNS_H
#define IMAGECOLUMNS_H

#include <QColor>
#include <QImage>
#include <QList>

// The columns of row y of image painted exactly in color, left to right.
QList<int> columnsWithColor(const QImage &image, int y, const QColor &color);

#endif // IMAGECOLUMNS_H
