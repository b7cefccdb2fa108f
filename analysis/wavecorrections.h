#ifndef WAVECORRECTIONS_H
#define WAVECORRECTIONS_H

#include "waveanalyzeinfo.h"
#include "wavegroup.h"

class FirFilter;

// Corrections of the analysed waves that always start again from the
// recorded (raw) wave and the automatic picks, so that a second correction
// replaces the first instead of adding to it.

// The band of the digital filter as chosen in its dialog; frequencies in Hz.
struct WaveFilterChoice
{
    bool highPassChecked;
    bool lowPassChecked;
    int highPassHz;
    int lowPassHz;
    int order;
};

// Designs the filter of the choice with the Blackman window, the low-pass
// value as first and the high-pass value as second band edge, at the rate of
// a sample interval in 0.1 us: both boxes a band pass, one box a high or low
// pass. False, with no design, when neither box is checked or the interval
// is not positive.
bool designWaveFilter(FirFilter *filter, const WaveFilterChoice &choice, int sampleInterval);

// The recorded wave of every section below sectionCount, filtered over the
// point's samples, becomes the point's wave.
void filterPointFromRaw(const FirFilter &filter, const WaveGroup &raw, WaveAnalyzeInfo *point, int sectionCount);

// Samples by which a time correction (us) moves the waves, at a sample
// interval in 0.1 us: the quotient truncated toward zero; 0 for an interval
// that is not positive.
int timeShiftSamples(float time, int sampleInterval);

// The recorded wave of one section moved shift samples earlier (later when
// negative) becomes the point's wave, and both picks become the automatic
// ones moved by the same amount, kept inside the wave.
void shiftPointTime(const WaveGroup &raw, WaveAnalyzeInfo *point, int section, int shift);

#endif // WAVECORRECTIONS_H
