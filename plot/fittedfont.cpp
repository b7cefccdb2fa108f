#include "fittedfont.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// Keeps absurd sizes from a caller within what a painter can draw.
constexpr int MaxPixelSize = 512;

// Painters set lines apart by the font's leading.
double blockHeight(const QFontMetricsF &metrics, int lines)
{
    return lines * metrics.height() + (lines - 1) * metrics.leading();
}

bool linesFit(const QFontMetricsF &metrics, const QStringList &lines, const QSizeF &room)
{
    if (blockHeight(metrics, lines.size()) > room.height())
        return false;
    return std::all_of(lines.cbegin(), lines.cend(),
                       [&](const QString &line) { return metrics.horizontalAdvance(line) <= room.width(); });
}

bool fits(const QFontMetricsF &metrics, const FittedText &text)
{
    return linesFit(metrics, text.text.split(QLatin1Char('\n')), text.room);
}

QFont withPixelSize(QFont font, int size)
{
    font.setPixelSize(size);
    return font;
}

// The end of the longest head of text that ends at a boundary of the kind and
// fits width; 0 when none does.
int longestHead(const QFontMetricsF &metrics, const QString &text, double width, QTextBoundaryFinder::BoundaryType type)
{
    QTextBoundaryFinder finder(type, text);
    int best = 0;
    for (int end = finder.toNextBoundary(); end > 0 && end < text.size(); end = finder.toNextBoundary()) {
        if (metrics.horizontalAdvance(text.left(end).trimmed()) > width)
            break;
        best = end;
    }
    return best;
}

// text on two lines: the first as long as width takes, broken where a line
// may break, or between characters where no such break fits; a text of one
// character stays on one line.
QStringList brokenInTwo(const QFontMetricsF &metrics, const QString &text, double width)
{
    int end = longestHead(metrics, text, width, QTextBoundaryFinder::Line);
    if (end == 0)
        end = longestHead(metrics, text, width, QTextBoundaryFinder::Grapheme);
    if (end == 0)
        end = QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, text).toNextBoundary();
    if (end <= 0 || end >= text.size())
        return {text};
    return {text.left(end).trimmed(), text.mid(end).trimmed()};
}

// Every line broken, where it is too wide, into lines that fit width, as far
// as it can be broken.
QStringList wrapped(const QFontMetricsF &metrics, const QStringList &lines, double width)
{
    QStringList result;
    for (QString rest : lines) {
        while (metrics.horizontalAdvance(rest) > width) {
            const QStringList two = brokenInTwo(metrics, rest, width);
            if (two.size() < 2)
                break;
            result << two.first();
            rest = two.last();
        }
        result << rest;
    }
    return result;
}

// At the smallest size: the lines the height takes, the last one ending in
// an ellipsis where the text goes on.
QStringList elidedLines(const QFontMetricsF &metrics, const QStringList &lines, const QSizeF &room)
{
    int rows = int(lines.size());
    while (rows > 1 && blockHeight(metrics, rows) > room.height())
        --rows;
    QStringList kept = lines.mid(0, rows);
    QString &last = kept.last();
    if (rows < lines.size())
        last += QLatin1Char(' ') + lines.mid(rows).join(QLatin1Char(' '));
    for (QString &line : kept)
        line = metrics.elidedText(line, Qt::ElideRight, room.width());
    return kept;
}

} // namespace

QFont fittedFont(QFont font, int maxPixelSize, const QVector<FittedText> &texts, int minPixelSize)
{
    const int floor = std::clamp(minPixelSize, 1, MaxPixelSize);
    int size = std::clamp(maxPixelSize, floor, MaxPixelSize);
    for (; size > floor; --size) {
        font.setPixelSize(size);
        const QFontMetricsF metrics(font);
        if (std::all_of(texts.cbegin(), texts.cend(), [&](const FittedText &text) { return fits(metrics, text); }))
            break;
    }
    font.setPixelSize(size);
    return font;
}

FittedLines fittedLines(const QFont &font, int maxPixelSize, int minPixelSize, const QString &text,
                        const QSizeF &room)
{
    const int floor = std::clamp(minPixelSize, 1, MaxPixelSize);
    const int top = std::clamp(maxPixelSize, floor, MaxPixelSize);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int size = top; size >= floor; --size) {
        const QFont sized = withPixelSize(font, size);
        if (linesFit(QFontMetricsF(sized), lines, room))
            return {sized, text};
    }
    for (int size = top; size >= floor; --size) {
        const QFont sized = withPixelSize(font, size);
        const QFontMetricsF metrics(sized);
        const QStringList broken = wrapped(metrics, lines, room.width());
        if (linesFit(metrics, broken, room))
            return {sized, broken.join(QLatin1Char('\n'))};
    }
    const QFont smallest = withPixelSize(font, floor);
    const QFontMetricsF metrics(smallest);
    const QStringList all = wrapped(metrics, lines, room.width());
    const QStringList kept = elidedLines(metrics, all, room);
    return {smallest, kept.join(QLatin1Char('\n')), kept != all};
}
