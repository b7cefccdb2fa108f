#include "firstarrival.h"

#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

// Start of the walk back when no extremum lies beyond the threshold.
constexpr int DefaultExtremum = 100;
// The walk back stops at a sample this quiet ...
constexpr int QuietLevel = 5;
// ... or, below this level, where the wave turns before getting quiet.
constexpr int TurnLevel = 49;
// Beyond the 16-bit sample range every threshold acts alike; bounding it
// keeps its negation in range.
constexpr int ThresholdLimit = 1 << 16;

bool isExtremum(const qint16 *v, int i, int threshold, bool isPeak)
{
    const qint16 rise = qint16(v[i] - v[i - 1]);
    const qint16 nextRise = qint16(v[i + 1] - v[i]);
    if (isPeak)
        return rise > 0 && nextRise <= 0 && v[i] >= threshold;
    return rise <= 0 && nextRise > 0 && v[i] <= threshold;
}

// Moving average over window samples (cut at both ends, truncating division)
// with its mean, rounded half up, taken away.
QVector<qint16> smoothedWithoutMean(const qint16 *wave, int count, int window)
{
    const int half = std::max(window, 0) / 2;
    QVector<qint64> prefix(count + 1, 0);
    for (int k = 0; k < count; ++k)
        prefix[k + 1] = prefix[k] + wave[k];

    QVector<qint16> smoothed(count);
    qint64 total = 0;
    for (int k = 0; k < count; ++k) {
        const int first = std::max(k - half, 0);
        const int last = std::min(qint64(k) + half, qint64(count - 1));
        smoothed[k] = qint16((prefix[last + 1] - prefix[first]) / (last - first + 1));
        total += smoothed[k];
    }
    const int offset = int(std::floor(double(total) / count + 0.5));
    for (qint16 &sample : smoothed)
        sample = qint16(sample - offset);
    return smoothed;
}

// Walks from the extremum towards the start of the unsmoothed wave and
// returns the quietest sample met, the one nearest the extremum on ties.
int quietestBefore(const qint16 *wave, int extremum, bool isPeak)
{
    int quietest = extremum;
    qint16 quietestMagnitude = 0;
    for (int k = extremum; k >= 1; --k) {
        const qint16 magnitude = qint16(qAbs(int(wave[k])));
        if (k == extremum || magnitude < quietestMagnitude) {
            quietest = k;
            quietestMagnitude = magnitude;
        }
        if (magnitude <= QuietLevel)
            break;
        const bool turns = isPeak ? wave[k] < wave[k - 1] : wave[k] > wave[k - 1];
        if (magnitude <= TurnLevel && turns)
            break;
    }
    return quietest;
}

} // namespace

void pickFirstArrival(const qint16 *wave, int count, int *firstArrival, int *extremum, int window,
                      int threshold)
{
    if (count <= 0) {
        *firstArrival = 0;
        *extremum = 0;
        return;
    }
    const QVector<qint16> smoothed = smoothedWithoutMean(wave, count, window);
    const int limit = qBound(-ThresholdLimit, threshold, ThresholdLimit);
    const int peak = findFirstExtremum(smoothed.constData(), count, limit, true);
    const int trough = findFirstExtremum(smoothed.constData(), count, -limit, false);

    int start = DefaultExtremum;
    bool isPeak = true;
    if (peak >= 0 && (trough < 0 || peak < trough)) {
        start = peak;
    } else if (trough >= 0) {
        start = trough;
        isPeak = false;
    }
    start = std::min(start, count - 1);
    *extremum = start;
    *firstArrival = quietestBefore(wave, start, isPeak);
}

int findFirstExtremum(const qint16 *samples, int count, int threshold, bool isPeak)
{
    for (int i = 1; i <= count - 2; ++i) {
        if (isExtremum(samples, i, threshold, isPeak))
            return i;
    }
    return -1;
}

int findLastExtremum(const qint16 *samples, int count, int threshold, bool isPeak)
{
    for (int i = count - 2; i >= 2; --i) {
        if (isExtremum(samples, i, threshold, isPeak))
            return i;
    }
    return -1;
}

int AmplitudeSearch::offset() const
{
    if (crest >= 0 && valley >= 0)
        return std::min(crest, valley);
    return std::max(crest, valley);
}

AmplitudeSearch searchAmplitudeAfter(const qint16 *wave, int count, int start, int threshold)
{
    if (start < 0 || start >= count)
        return {-1, -1};
    const int remaining = count - start - 1;
    const int limit = qBound(-ThresholdLimit, threshold, ThresholdLimit);
    return {findFirstExtremum(wave + start, remaining, limit, true),
            findFirstExtremum(wave + start, remaining, -limit, false)};
}
