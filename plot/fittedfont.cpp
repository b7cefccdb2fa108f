#include "fittedfont.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>

namespace {

// Keeps absurd sizes from a caller within what a painter can draw.
constexpr int MaxPixelSize = 512;

bool fits(const QFontMetricsF &metrics, const FittedText &text)
{
    const QStringList lines = text.text.split(QLatin1Char('\n'));
    if (lines.size() * metrics.height() > text.room.height())
        return false;
    return std::all_of(lines.cbegin(), lines.cend(), [&](const QString &line) {
        return metrics.horizontalAdvance(line) <= text.room.width();
    });
}

} // namespace

QFont fittedFont(QFont font, int maxPixelSize, const QVector<FittedText> &texts)
{
    int size = std::clamp(maxPixelSize, 1, MaxPixelSize);
    for (; size > 1; --size) {
        font.setPixelSize(size);
        const QFontMetricsF metrics(font);
        if (std::all_of(texts.cbegin(), texts.cend(), [&](const FittedText &text) { return fits(metrics, text); }))
            break;
    }
    font.setPixelSize(size);
    return font;
}
