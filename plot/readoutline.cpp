/*
 * Finds the first layout of a readout line whose texts fit the width of its band. placeReadout
 * lists the layouts in order of preference and hands each one's rows to placeRow, which measures
 * the texts and places them if their needs fit. When every try fails, cutRows shortens the texts
 * instead. The result holds the font along with the boxes, and paintReadout must draw with that
 * font, since the widths were measured in it.
 */
#include "readoutline.h"

#include "sharedwidths.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <numeric>

namespace {

// Room between two values, half on each side of a text.
constexpr int TextGap = 8;

QStringList entryTexts(const QVector<ReadoutEntry> &entries, bool units)
{
    QStringList texts;
    for (const ReadoutEntry &entry : entries)
        texts << (units ? entry.withUnit() : entry.text);
    return texts;
}

QVector<int> needsOf(const QStringList &texts, const QFontMetrics &metrics)
{
    // Needs, texts and entries share one order, and the later steps match them by index.
    QVector<int> needs;
    for (const QString &text : texts)
        needs << metrics.horizontalAdvance(text) + TextGap;
    return needs;
}

qint64 sum(const QVector<int> &values)
{
    return std::accumulate(values.cbegin(), values.cend(), qint64(0));
}

// Widths in proportion to the needs, which together are wider than width.
QVector<int> cutWidths(const QVector<int> &needs, int width)
{
    // Needs of 100 and 300 in a width of 200 become 50 and 150. Each part is rounded down, so
    // together they never exceed the width; the product is taken in 64 bits, as it could overflow
    // an int.
    const qint64 total = sum(needs);
    QVector<int> widths;
    for (const int need : needs)
        widths << (total > 0 ? int(qint64(qMax(width, 0)) * need / total) : 0);
    return widths;
}

QVector<PlacedReadout> placeSideBySide(const QStringList &texts, const QVector<int> &widths, const QRect &band)
{
    QVector<PlacedReadout> placed;
    // Each box starts where the one before it ends, so the boxes stay in the band only if the
    // widths add up to no more than its width.
    int left = band.left();
    for (int i = 0; i < texts.size(); ++i) {
        placed.append({texts.at(i), QRect(left, band.top(), widths.at(i), band.height())});
        left += widths.at(i);
    }
    return placed;
}

QFont atPixelSize(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return font;
}

QVector<int> sharesOf(const QVector<ReadoutEntry> &entries)
{
    QVector<int> shares;
    for (const ReadoutEntry &entry : entries)
        shares << entry.share;
    return shares;
}

// Appends the row's values to placed when they fit the row's band.
bool placeRow(const QVector<ReadoutEntry> &entries, const QRect &band, bool units, const QFontMetrics &metrics,
              QVector<PlacedReadout> *placed)
{
    const QStringList texts = entryTexts(entries, units);
    const QVector<int> needs = needsOf(texts, metrics);
    // Tested before anything is appended, so a row that fails leaves placed as it was.
    if (sum(needs) > band.width())
        return false;
    *placed += placeSideBySide(texts, sharedWidths(sharesOf(entries), needs, band.width()), band);
    return true;
}

// Two rows at the smallest size, each value cut to its part of its row.
ReadoutLine cutRows(const QVector<ReadoutEntry> &entries, int split, const QRect &band, const QFont &font)
{
    const QFontMetrics metrics(font);
    const int rowHeight = band.height() / 2;
    const QVector<ReadoutEntry> rows[] = {entries.mid(0, split), entries.mid(split)};
    ReadoutLine line{font, {}};
    for (int row = 0; row < 2; ++row) {
        const QRect rowBand(band.left(), band.top() + row * rowHeight, band.width(), rowHeight);
        QStringList texts = entryTexts(rows[row], false);
        // One of the two rows may fit by itself; the same proportion then widens its boxes to fill
        // the band.
        const QVector<int> widths = cutWidths(needsOf(texts, metrics), band.width());
        for (int i = 0; i < texts.size(); ++i)
            texts[i] = metrics.elidedText(texts.at(i), Qt::ElideRight, qMax(widths.at(i) - TextGap, 0));
        line.values += placeSideBySide(texts, widths, rowBand);
    }
    return line;
}

} // namespace

int readoutWidth(const QVector<ReadoutEntry> &entries, const QFont &font)
{
    // The same measure as in placeRow, so a band at least this wide keeps the values in one row
    // with their units, provided the font is no smaller than the smallest readout size.
    return int(sum(needsOf(entryTexts(entries, true), QFontMetrics(font))));
}

// A line that does not fit in one row goes into two, the first half of the
// values in the upper one.
ReadoutLine placeReadout(const QVector<ReadoutEntry> &entries, const QRect &band, const QFont &font)
{
    struct Try
    {
        int rows;
        bool units;
        int pixelSize;
    };
    // QFontInfo gives the size in pixels even for a font set in points, whose own pixelSize() is
    // -1.
    const int largest = qMax(QFontInfo(font).pixelSize(), SmallestReadoutPixelSize);
    // From 13 pixels the tries are one row with units at 13, one without at 13, 12 and 11, then
    // two rows at 11 with units and without.
    QVector<Try> tries{{1, true, largest}};
    for (int size = largest; size >= SmallestReadoutPixelSize; --size)
        tries.append({1, false, size});
    tries.append({2, true, SmallestReadoutPixelSize});
    tries.append({2, false, SmallestReadoutPixelSize});

    // An odd value goes to the upper row: five values split into three and two.
    const int split = (entries.size() + 1) / 2;
    for (const Try &tried : tries) {
        const QFont rowFont = atPixelSize(font, tried.pixelSize);
        const QVector<QVector<ReadoutEntry>> rows =
            tried.rows == 1 ? QVector<QVector<ReadoutEntry>>{entries}
                            : QVector<QVector<ReadoutEntry>>{entries.mid(0, split), entries.mid(split)};
        const int rowHeight = band.height() / tried.rows;
        // Each try starts with an empty line, since the upper row may have been placed before the
        // lower one failed.
        ReadoutLine line{rowFont, {}};
        bool fits = true;
        for (int row = 0; row < rows.size() && fits; ++row) {
            const QRect rowBand(band.left(), band.top() + row * rowHeight, band.width(), rowHeight);
            fits = placeRow(rows.at(row), rowBand, tried.units, QFontMetrics(rowFont), &line.values);
        }
        if (fits)
            return line;
    }
    // Reached only when two rows without units are still too wide at the smallest size.
    return cutRows(entries, split, band, atPixelSize(font, SmallestReadoutPixelSize));
}

void paintReadout(QPainter *painter, const ReadoutLine &line)
{
    // Only the font is changed, so the texts take the pen the caller has set.
    painter->save();
    painter->setFont(line.font);
    for (const PlacedReadout &value : line.values)
        painter->drawText(value.box, Qt::AlignCenter, value.text);
    painter->restore();
}
