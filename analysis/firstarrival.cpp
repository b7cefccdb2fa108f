#include "firstarrival.h"

#include "vectorclones.h"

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
// Samples that the search for an extremum tests at once.
constexpr int ScanBlock = 64;

// Without branches, so that vector units can test many samples at once.
bool isExtremum(const qint16 *v, int i, int threshold, bool isPeak)
{
    const qint16 rise = qint16(v[i] - v[i - 1]);
    const qint16 nextRise = qint16(v[i + 1] - v[i]);
    if (isPeak)
        return (rise > 0) & (nextRise <= 0) & (v[i] >= threshold);
    return (rise <= 0) & (nextRise > 0) & (v[i] <= threshold);
}

int firstExtremumIn(const qint16 *samples, int first, int end, int threshold, bool isPeak)
{
    for (int i = first; i < end; ++i) {
        if (isExtremum(samples, i, threshold, isPeak))
            return i;
    }
    return -1;
}

// The sum of the samples within half samples of each sample, the window cut
// at both ends of the wave.
template <typename Sum>
void windowSums(const qint16 *wave, int count, int half, Sum *sums)
{
    Sum sum = 0;
    for (int k = 0; k <= half; ++k)
        sum += wave[k];
    for (int k = 0; k < count; ++k) {
        sums[k] = sum;
        if (k < count - 1 - half)
            sum += wave[k + 1 + half];
        if (k - half >= 0)
            sum -= wave[k - half];
    }
}

// Each window's sum divided by its number of samples, truncated toward zero,
// and the total of the quotients. Quotient is a floating type that holds
// every sum and count exactly; its correctly rounded quotient then never
// crosses an integer, as the exact one lies at least 1 / samples away from
// the next integer and the rounding error is smaller than that, so the
// truncation is the integer division's, in a form that vector units have.
template <typename Sum, typename Quotient>
VECTOR_CLONES qint64 windowMeans(const Sum *sums, int count, int half, qint16 *means)
{
    qint64 total = 0;
    for (int k = 0; k < count; ++k) {
        const int samples = std::min(k, count - 1 - half) + half - std::max(k - half, 0) + 1;
        means[k] = qint16(Sum(Quotient(sums[k]) / Quotient(samples)));
        total += means[k];
    }
    return total;
}

// A half window beyond the wave acts as one that reaches its ends. A float
// holds every sum of fewer than 512 samples, a double every sum.
template <typename Sum>
void smoothWithSums(const qint16 *wave, int count, int window, qint16 *smoothed)
{
    const int half = std::min(std::max(window, 0) / 2, count - 1);
    thread_local std::vector<Sum> sums;
    sums.resize(size_t(count));
    windowSums(wave, count, half, sums.data());
    const bool shortWindows = half < 256 || count < 512;
    const qint64 total = shortWindows ? windowMeans<Sum, float>(sums.data(), count, half, smoothed)
                                      : windowMeans<Sum, double>(sums.data(), count, half, smoothed);
    const int offset = int(std::floor(double(total) / count + 0.5));
    for (int k = 0; k < count; ++k)
        smoothed[k] = qint16(smoothed[k] - offset);
}

// The smoothed wave in a buffer of the thread's own, which is reused.
const qint16 *smoothedWithoutMean(const qint16 *wave, int count, int window)
{
    thread_local std::vector<qint16> smoothed;
    smoothed.resize(size_t(count));
    smoothWithoutMean(wave, count, window, smoothed.data());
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

// The sums of up to 65535 samples fit in 32 bits.
void smoothWithoutMean(const qint16 *wave, int count, int window, qint16 *smoothed)
{
    if (count <= 0)
        return;
    if (count <= 65535)
        smoothWithSums<qint32>(wave, count, window, smoothed);
    else
        smoothWithSums<qint64>(wave, count, window, smoothed);
}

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

// The samples are tested a block at a time, which vector units do at once;
// only the block with the first match is searched for it.
VECTOR_CLONES int findFirstExtremum(const qint16 *samples, int count, int threshold, bool isPeak)
{
    for (int first = 1; first <= count - 2; first += ScanBlock) {
        const int end = std::min(first + ScanBlock, count - 1);
        int matches = 0;
        for (int i = first; i < end; ++i)
            matches += isExtremum(samples, i, threshold, isPeak);
        if (matches > 0)
            return firstExtremumIn(samples, first, end, threshold, isPeak);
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
