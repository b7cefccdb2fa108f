#include "depthorder.h"

#include <algorithm>

namespace {

// Depths turned so that a line in direction falls; wide, so that turning
// stays exact.
QVector<qint64> fallingKeys(const QVector<qint32> &depths, DepthOrder::Direction direction)
{
    QVector<qint64> keys;
    keys.reserve(depths.size());
    for (const qint32 depth : depths)
        keys.append(direction == DepthOrder::Upward ? qint64(depth) : -qint64(depth));
    return keys;
}

// For each record, the most records of a strictly falling line that starts
// at it and takes only records after it. Read from the last record back,
// such a line rises: tops[k] is the lowest top of the lines of k + 1
// records seen so far.
QVector<int> lineLengthsFrom(const QVector<qint64> &keys)
{
    QVector<int> lengths(keys.size());
    QVector<qint64> tops;
    for (int i = keys.size() - 1; i >= 0; --i) {
        const auto top = std::lower_bound(tops.begin(), tops.end(), keys.at(i));
        lengths[i] = int(top - tops.begin()) + 1;
        if (top == tops.end())
            tops.append(keys.at(i));
        else
            *top = keys.at(i);
    }
    return lengths;
}

int longestLine(const QVector<int> &lengths)
{
    return lengths.isEmpty() ? 0 : *std::max_element(lengths.cbegin(), lengths.cend());
}

} // namespace

DepthOrder::Direction DepthOrder::of(const QVector<qint32> &depths)
{
    return ofPieces({depths});
}

DepthOrder::Direction DepthOrder::ofPieces(const QVector<QVector<qint32>> &pieces)
{
    int falling = 0;
    int rising = 0;
    for (const QVector<qint32> &depths : pieces) {
        falling += longestLine(lineLengthsFrom(fallingKeys(depths, Upward)));
        rising += longestLine(lineLengthsFrom(fallingKeys(depths, Downward)));
    }
    return rising > falling ? Downward : Upward;
}

// Each record taken is the first that can still begin a longest line of
// those left to take, so that the earlier records stay.
QVector<int> DepthOrder::inLine(const QVector<qint32> &depths, Direction direction)
{
    const QVector<qint64> keys = fallingKeys(depths, direction);
    const QVector<int> lengths = lineLengthsFrom(keys);
    int needed = longestLine(lengths);
    QVector<int> kept;
    kept.reserve(needed);
    for (int i = 0; i < keys.size() && needed > 0; ++i) {
        if (lengths.at(i) == needed && (kept.isEmpty() || keys.at(i) < keys.at(kept.last()))) {
            kept.append(i);
            --needed;
        }
    }
    return kept;
}
