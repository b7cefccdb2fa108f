#ifndef WAVESYNTHESIZER_H
#define WAVESYNTHESIZER_H

#include "pointdesign.h"

class RandomSource;

// Draws the waves of a design as the instrument records them: background
// noise, a damped burst from the designed onset and, for clipped waves, a
// saturated start; samples in 14-bit offset binary.
class WaveSynthesizer
{
public:
    static constexpr double NoiseLevel = 2.0; // deviation of the background noise, analysis units

    WaveSynthesizer(int sampleCount, double sampleInterval); // us

    // Samples from a burst's onset to its first peak.
    int firstPeakOffset(double frequency) const;
    // Writes the first sampleCount samples of one wave.
    void synthesize(const PointDesign &point, int section, RandomSource *noise, qint16 *raw) const;

    // The program's conversion of an instrument sample to full scale +-2000.
    static qint16 toAnalysis(qint16 raw);

private:
    static qint16 toRaw(double value);
    static double saturation(int sample, int clipLength);

    int m_sampleCount;
    double m_sampleInterval;
};

#endif // WAVESYNTHESIZER_H
