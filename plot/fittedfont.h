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

// font at the largest pixel size from maxPixelSize (at most 512) down to
// minPixelSize (at least 1) in which every text, its lines stacked, fits its
// room; minPixelSize when none does.
QFont fittedFont(QFont font, int maxPixelSize, const QVector<FittedText> &texts, int minPixelSize = 1);

// A text laid out for a cell: the font to draw it in and its lines.
struct FittedLines
{
    QFont font;
    QString text; // lines broken at '\n'
    bool cut = false; // short of its end, by an ellipsis
};

// text fitted into room, never smaller than minPixelSize: on its own lines
// at the largest pixel size from maxPixelSize down to minPixelSize at which
// they fit; else with lines too wide broken where a line may break, at the
// largest size at which they fit (a head cell, two lines high, so takes a
// second line); else, at minPixelSize, the lines the height takes (at least
// one), the last cut short by an ellipsis, which never follows a digit: a
// number is shown whole with its unit or left out. Blanks that end a line
// take no room.
FittedLines fittedLines(const QFont &font, int maxPixelSize, int minPixelSize, const QString &text,
                        const QSizeF &room);

#endif // FITTEDFONT_H
