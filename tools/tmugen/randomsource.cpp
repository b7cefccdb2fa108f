/*
 * Advances a 64-bit state by a fixed odd step, mixes it into integers, and derives reals, ranges,
 * chances and normal values from these by plain arithmetic. The conversions share that state, so
 * the number and order of calls decide every later value.
 */
#include "randomsource.h"

#include <QtGlobal>

#include <cmath>

namespace {

constexpr quint64 GoldenGamma = 0x9E3779B97F4A7C15ULL;
constexpr double TwoToMinus53 = 1.0 / 9007199254740992.0;

quint64 mix(quint64 z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

RandomSource::RandomSource(quint64 seed)
    : m_state(seed)
{
}

RandomSource RandomSource::stream(quint64 seed, quint64 streamId)
{
    // The + 1 keeps stream 0 from passing zero to mix, which maps zero to zero.
    return RandomSource(mix(seed) ^ mix(streamId * GoldenGamma + 1));
}

quint64 RandomSource::next()
{
    m_state += GoldenGamma;
    return mix(m_state);
}

double RandomSource::uniform()
{
    // Keeps 53 bits, which a double holds exactly, so the result never rounds up to 1.
    return double(next() >> 11) * TwoToMinus53;
}

double RandomSource::uniform(double low, double high)
{
    return low + (high - low) * uniform();
}

int RandomSource::uniformInt(int low, int high)
{
    // For 1 to 48 the product stays below 48, giving at most 1 + 47; high must not be below low.
    return low + int(uniform() * double(high - low + 1));
}

bool RandomSource::chance(double probability)
{
    return uniform() < probability;
}

double RandomSource::normal()
{
    if (m_hasSpareNormal) {
        m_hasSpareNormal = false;
        return m_spareNormal;
    }
    // Marsaglia's polar method: two normal values per accepted pair.
    double u = 0.0;
    double v = 0.0;
    double s = 0.0;
    do {
        u = uniform(-1.0, 1.0);
        v = uniform(-1.0, 1.0);
        s = u * u + v * v;
    } while (s >= 1.0 || s == 0.0);
    const double factor = std::sqrt(-2.0 * std::log(s) / s);
    m_spareNormal = v * factor;
    m_hasSpareNormal = true;
    return u * factor;
}

double RandomSource::boundedNormal()
{
    return qBound(-3.0, normal(), 3.0);
}
