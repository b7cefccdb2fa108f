#include "firstarrival.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
// with its mean, rounded half up, taken away, into smoothed[0, count). The
// window's sum is kept as it moves; the sums of up to 65535 samples fit in
// 32 bits, where dividing is quicker.
template <typename Sum>
void smoothWithoutMean(const qint16 *wave, int count, int window, qint16 *smoothed)
{
    const int half = std::max(window, 0) / 2;
    Sum sum = 0;
    int first = 0;
    int last = -1;
    qint64 total = 0;
    for (int k = 0; k < count; ++k) {
        const int newLast = int(std::min(qint64(k) + half, qint64(count - 1)));
        for (; last < newLast; ++last)
            sum += wave[last + 1];
        for (const int newFirst = std::max(k - half, 0); first < newFirst; ++first)
            sum -= wave[first];
        smoothed[k] = qint16(sum / Sum(last - first + 1));
        total += smoothed[k];
    }
    const int offset = int(std::floor(double(total) / count + 0.5));
    for (int k = 0; k < count; ++k)
        smoothed[k] = qint16(smoothed[k] - offset);
}

// The smoothed wave in a buffer of the thread's own, which is reused.
const qint16 *smoothedWithoutMean(const qint16 *wave, int count, int window)
{
    thread_local std::vector<qint16> smoothed;
    smoothed.resize(size_t(count));
    if (count <= 65535)
        smoothWithoutMean<qint32>(wave, count, window, smoothed.data());
    else
        smoothWithoutMean<qint64>(wave, count, window, smoothed.data());
    return smoothed.data();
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
    const qint16 *smoothed = smoothedWithoutMean(wave, count, window);
    const int limit = qBound(-ThresholdLimit, threshold, ThresholdLimit);
    const int peak = findFirstExtremum(smoothed, count, limit, true);
    const int trough = findFirstExtremum(smoothed, count, -limit, false);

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
