#include "fittedfont.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// Keeps absurd sizes from a caller within what a painter can draw.
constexpr int MaxPixelSize = 512;
constexpr QChar Ellipsis(0x2026);

// Painters set lines apart by the font's leading.
double blockHeight(const QFontMetricsF &metrics, int lines)
{
    return lines * metrics.height() + (lines - 1) * metrics.leading();
}

// The blanks that end a line take no room: a painter lays a line out
// without them.
double lineWidth(const QFontMetricsF &metrics, const QString &line)
{
    int end = int(line.size());
    while (end > 0 && line.at(end - 1).isSpace())
        --end;
    return metrics.horizontalAdvance(line.left(end));
}

bool linesFit(const QFontMetricsF &metrics, const QStringList &lines, const QSizeF &room)
{
    if (blockHeight(metrics, lines.size()) > room.height())
        return false;
    return std::all_of(lines.cbegin(), lines.cend(),
                       [&](const QString &line) { return lineWidth(metrics, line) <= room.width(); });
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
        if (lineWidth(metrics, text.left(end)) > width)
            break;
        best = end;
    }
    return best;
}

// text on two lines: the first as long as width takes, broken where a line
// may break, or between characters where no such break fits; a text with
// nothing but blanks after its first character stays on one line.
QStringList brokenInTwo(const QFontMetricsF &metrics, const QString &text, double width)
{
    int end = longestHead(metrics, text, width, QTextBoundaryFinder::Line);
    if (end == 0)
        end = longestHead(metrics, text, width, QTextBoundaryFinder::Grapheme);
    if (end == 0)
        end = QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, text).toNextBoundary();
    const QString rest = text.mid(end).trimmed();
    if (end <= 0 || rest.isEmpty())
        return {text};
    return {text.left(end).trimmed(), rest};
}

// Every line broken, where it is too wide, into lines that fit width, as far
// as it can be broken.
QStringList wrapped(const QFontMetricsF &metrics, const QStringList &lines, double width)
{
    QStringList result;
    for (QString rest : lines) {
        while (lineWidth(metrics, rest) > width) {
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

bool holdsDigit(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

// line cut short by an ellipsis to width. The ellipsis never stands in or
// right after a word that holds a digit: "1000…" of "1000mm" reads as a
// number cut off. Such a word goes with the rest of the line.
QString elidedLine(const QFontMetricsF &metrics, const QString &line, double width)
{
    const QString elided = metrics.elidedText(line, Qt::ElideRight, width);
    const QString head = elided.chopped(1);
    if (elided == line || !elided.endsWith(Ellipsis) || head.isEmpty() || !line.startsWith(head))
        return elided;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, line);
    finder.setPosition(int(head.size()));
    const int lastWord = qMax(0, finder.toPreviousBoundary());
    if (!holdsDigit(head.mid(lastWord)))
        return elided;
    QString kept = line.left(lastWord);
    while (!kept.isEmpty() && kept.back().isSpace())
        kept.chop(1);
    return kept + Ellipsis;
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
        line = elidedLine(metrics, line, room.width());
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
