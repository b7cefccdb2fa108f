#ifndef FITTEDFONT_H
#define FITTEDFONT_H

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QVector>

// A text and the room it has on a drawing.
struct FittedText
{
    QString text; // lines broken at '\n'
    QSizeF room;
};

// font at the largest pixel size from maxPixelSize (at most 512) down to 1 in
// which every text, its lines stacked, fits its room; 1 when none does.
QFont fittedFont(QFont font, int maxPixelSize, const QVector<FittedText> &texts);

#endif // FITTEDFONT_H
