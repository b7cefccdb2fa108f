#ifndef WAVEPLOTSCALE_H
#define WAVEPLOTSCALE_H

#include "rowlabels.h"
#include "tmuformat.h"

#include <QVector>

class QFontMetrics;
#include <QtGlobal>

// Mappings between wave units, sample indices and times and the pixels of a
// wave plot.

// Positive full scale of a converted sample; a wave spans twice this.
constexpr int WaveFullScale = WAVE_FULL_SCALE;

// Sample index at which a pick is drawn: an unset pick (the no-value mark)
// counts as the first sample.
int pickSampleOrFirst(qint32 pick);

// A height at the amplitude level: (level - 4) x height from 5 on (unchanged
// at the natural level 5), height / (6 - level) below.
double scaledByAmpLevel(double height, float ampLevel);

// Height factor of the amplitude level: scaledByAmpLevel of 1.
double amplitudeFactor(float ampLevel);

// Integer part of value, bounded to the int range; 0 for NaN.
int truncatedToInt(double value);

// Nearest whole pixel, halves toward positive infinity.
int roundedToPixel(double value);

// Sample (or bin) under x of a plot spanning sampleCount samples over
// plotWidth pixels from plotLeft, rounded half up; 0 for an empty plot.
// The result is not limited to the wave.
int sampleUnderX(double x, double plotLeft, double plotWidth, int sampleCount);

// First-arrival threshold in wave units (full scale +-2000 over half the plot
// height at factor 1) for a height above the centre line; 0 for an empty plot.
int thresholdForHeight(double heightAboveCentre, double plotHeight, double ampFactor);

// One tick of a time scale from t0 to t1 (us): every multiple of the minor
// step, and of those the multiples of the major step labelled.
struct TimeTick
{
    qint64 time; // us
    bool major;
};

// Minor step 10 k and major step 50 k us with k = integer part of
// ((t1 - t0) / 400 + 1), over the whole numbers from the integer part of
// (t0 + 1) to the integer part of t1; none when t1 <= t0.
QVector<TimeTick> timeRulerTicks(double t0, double t1);

// Left edge of the 40-pixel box of a tick label at x: centred on the tick, or
// ending at it when the label would reach the right end of the scale.
int timeLabelLeft(double x, int labelWidth, double scaleRight);

// The row of labels under a time scale from t0 to t1 drawn from scaleLeft to
// scaleRight: the start time, ending a gap left of the scale, then the value
// of every major tick, centred in its box (timeLabelLeft); a value that would
// come near a label before it is left out. None for an empty range.
QVector<RowLabel> timeScaleLabels(double t0, double t1, double scaleLeft, double scaleRight,
                                  const QFontMetrics &metrics);

#endif // WAVEPLOTSCALE_H
