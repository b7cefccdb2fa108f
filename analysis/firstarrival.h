#ifndef FIRSTARRIVAL_H
#define FIRSTARRIVAL_H

#include <QtGlobal>

// The smoothing of the automatic pick: moving average over window samples,
// the window cut at both ends of the wave and each sum divided by its number
// of samples with truncation toward zero, then its mean, rounded half up,
// taken away; count values into smoothed.
void smoothWithoutMean(const qint16 *wave, int count, int window, qint16 *smoothed);

// Automatic pick of one wave of count samples. Smooths a copy as above, takes
// the earlier of the first peak at or above threshold and the first trough at
// or below -threshold (sample 100 when there is neither, or the last sample
// of a shorter wave), and walks back from it on the unsmoothed wave to the
// quietest sample before it.
// Writes both outputs in every case, as indices relative to wave; the callers
// preset both to 100 and add their start offset to the results. A count of 0
// or less gives 0 for both.
void pickFirstArrival(const qint16 *wave, int count, int *firstArrival, int *extremum, int window,
                      int threshold);

// First index in 1..count-2 of a local peak at or above threshold (isPeak) or
// of a local trough at or below threshold; -1 when there is none.
int findFirstExtremum(const qint16 *samples, int count, int threshold, bool isPeak);

// The same test scanned from index count-2 down to index 2; -1 when there is none.
int findLastExtremum(const qint16 *samples, int count, int threshold, bool isPeak);

// The amplitude that belongs to a first arrival set by hand: offsets from
// start of the first crest at or above threshold and of the first valley at
// or below -threshold after start, searched in the count - start - 1 samples
// from start on (-1: none; both -1 for a start outside the wave).
struct AmplitudeSearch
{
    int crest;
    int valley;
    // The nearer of the two; -1 when neither was found.
    int offset() const;
};
AmplitudeSearch searchAmplitudeAfter(const qint16 *wave, int count, int start, int threshold);

#endif // FIRSTARRIVAL_H
