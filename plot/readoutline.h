#ifndef READOUTLINE_H
#define READOUTLINE_H

#include <QFont>
#include <QRect>
#include <QString>
#include <QVector>

class QPainter;

// One value of the readout line painted over a single-wave view: its label
// and number ("H:12.50"), its unit ("m", none for a plain text) and its share
// of the line.
struct ReadoutEntry
{
    QString text;
    QString unit;
    int share;

    QString withUnit() const { return unit.isEmpty() ? text : text + QLatin1Char(' ') + unit; }
};

// A value placed on the line: the text to draw centred in its box.
struct PlacedReadout
{
    QString text;
    QRect box;
};

// The line as it is drawn: its font and its values.
struct ReadoutLine
{
    QFont font;
    QVector<PlacedReadout> values;
};

// The smallest pixel size a readout line is shrunk to.
constexpr int SmallestReadoutPixelSize = 11;

// The width the values need side by side in font, units included.
int readoutWidth(const QVector<ReadoutEntry> &entries, const QFont &font);

// Places the values side by side across the band, from its left edge, in
// boxes that never overlap nor leave the band. Each box gets its share of
// the band's width, but never less than its text and a gap need: a value
// that needs more takes it from the others. Where the values do not fit in
// font, the units are left out; where they still do not fit, the font
// shrinks down to the smallest readout size; then the values go into two
// rows, the first half above, with their units where these fit; at last each
// box gets a part of its row after its need and its text is cut with an
// ellipsis.
ReadoutLine placeReadout(const QVector<ReadoutEntry> &entries, const QRect &band, const QFont &font);

// Draws the values of the line centred in their boxes.
void paintReadout(QPainter *painter, const ReadoutLine &line);

#endif // READOUTLINE_H
