/*
 * Builds each sample as a double in analysis units, summing noise, a burst and an optional
 * saturated start, and only then scales, rounds and clamps it to the 14-bit code. A burst carries
 * its phase and envelopes from call to call, so each wave needs a new one. The peak search steps
 * the same burst without noise, so its offset fits the waves drawn.
 */
#include "wavesynthesizer.h"

#include "randomsource.h"

#include "tmuformat.h"

#include <QtGlobal>

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int RawZero = 8192;
constexpr int RawMaximum = 16383;
constexpr double FullScale = WAVE_FULL_SCALE;
constexpr double AnalysisPerRaw = FullScale / RawZero;
constexpr double RisePeriods = 0.25;
constexpr double DecayPeriods = 2.0;
constexpr double FadedAmplitude = 0.05; // far below one raw step
constexpr double ClipRelaxSamples = 6.0;
constexpr int ClipTailSamples = 60;

// A damped sine that starts at zero: it rises within a quarter period and
// decays over two periods. Stepped sample by sample with a rotating phasor,
// so that no sine or exponential is evaluated per sample.
class Burst
{
public:
    Burst(double frequency, double amplitude, double sampleInterval)
        : m_amplitude(amplitude)
    {
        const double period = 1.0e6 / frequency; // us
        // Phase advance per sample in radians: 50 kHz has a period of 20 us, so at 0.5 us a step
        // is 2 pi / 40.
        const double step = 2.0 * Pi * sampleInterval / period;
        m_cos = std::cos(step);
        m_sin = std::sin(step);
        m_riseStep = std::exp(-sampleInterval / (RisePeriods * period));
        m_decayStep = std::exp(-sampleInterval / (DecayPeriods * period));
    }

    // Tests the decay envelope, not the value, so a zero crossing of the sine does not end the
    // burst.
    bool faded() const { return m_amplitude * m_decay < FadedAmplitude; }

    double next()
    {
        const double value = m_amplitude * (1.0 - m_rise) * m_decay * m_im;
        // Kept apart because the next line still needs the old m_re.
        const double re = m_re * m_cos - m_im * m_sin;
        m_im = m_re * m_sin + m_im * m_cos;
        m_re = re;
        m_rise *= m_riseStep;
        m_decay *= m_decayStep;
        return value;
    }

private:
    double m_amplitude;
    double m_cos = 1.0;
    double m_sin = 0.0;
    double m_riseStep = 0.0;
    double m_decayStep = 0.0;
    double m_re = 1.0;
    double m_im = 0.0;
    double m_rise = 1.0;
    double m_decay = 1.0;
};

} // namespace

WaveSynthesizer::WaveSynthesizer(int sampleCount, double sampleInterval)
    : m_sampleCount(sampleCount)
    , m_sampleInterval(sampleInterval)
{
}

int WaveSynthesizer::firstPeakOffset(double frequency) const
{
    Burst burst(frequency, 1.0, m_sampleInterval);
    double previous = burst.next();
    double current = burst.next();
    for (int offset = 1; offset < m_sampleCount; ++offset) {
        const double following = burst.next();
        // Of two equal samples at the top, the second counts as the peak.
        if (current >= previous && current > following)
            return offset;
        previous = current;
        current = following;
    }
    return 0;
}

void WaveSynthesizer::synthesize(const PointDesign &point, int section, RandomSource *noise, qint16 *raw) const
{
    Burst burst(point.frequency[section], point.amplitude[section], m_sampleInterval);
    const int onset = point.onset[section];
    const int clipLength = point.clipLength[section];
    for (int i = 0; i < m_sampleCount; ++i) {
        // Drawn for every sample, burst or not, so a wave takes the same number of random values
        // whatever its design.
        double value = NoiseLevel * noise->normal();
        if (i >= onset && !burst.faded())
            value += burst.next();
        if (clipLength > 0)
            value += saturation(i, clipLength);
        raw[i] = toRaw(value);
    }
}

qint16 WaveSynthesizer::toAnalysis(qint16 raw)
{
    return qint16((raw - RawZero) * AnalysisPerRaw + 0.5);
}

qint16 WaveSynthesizer::toRaw(double value)
{
    // Clamped before the cast: twice full scale gives 8192 + 16384 = 24576, which is stored as
    // 16383.
    const double code = std::floor(RawZero + value / AnalysisPerRaw + 0.5);
    return qint16(qBound(0.0, code, double(RawMaximum)));
}

// A receiver overdriven at the start: pinned to the rail, then relaxing fast.
double WaveSynthesizer::saturation(int sample, int clipLength)
{
    // The extra full scale is a margin that keeps noise and burst from pulling the sample off the
    // rail.
    if (sample < clipLength)
        return 2.0 * FullScale;
    const int after = sample - clipLength;
    // After 60 samples the tail is down to exp(-10) of full scale, less than half a raw step, so
    // cutting it leaves no visible jump.
    return after < ClipTailSamples ? FullScale * std::exp(-after / ClipRelaxSamples) : 0.0;
}
