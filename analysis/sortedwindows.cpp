#include "sortedwindows.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace {

// The rounding unit of long double arithmetic.
constexpr long double Unit = LDBL_EPSILON / 2;
// The exponent of the smallest normal float.
constexpr int FloatMinExponent = FLT_MIN_EXP - 1;

long double sumOf(const float *values, int count)
{
    long double sum = 0.0L;
    for (int i = 0; i < count; ++i)
        sum += values[i];
    return sum;
}

double deviationFromSquares(long double squares, int count, double mean)
{
    // Rounding can leave the variance of nearly equal values slightly below
    // zero, which counts as zero.
    const long double variance = (squares - count * (long double)mean * mean) / (count - 1);
    return double(std::sqrt(std::max(variance, 0.0L)));
}

// Whether every sum of some of the values is exact in long double: all of them
// are whole multiples of the last place of the smallest, and the sum of their
// magnitudes stays a bit below 2^64 such places.
bool sumsAreExact(const float *values, int count, long double absoluteSum)
{
    int lastPlace = INT_MAX;
    for (int i = 0; i < count; ++i) {
        if (values[i] != 0.0f)
            lastPlace = std::min(lastPlace, std::max(std::ilogb(values[i]), FloatMinExponent) - (FLT_MANT_DIG - 1));
    }
    return lastPlace == INT_MAX || absoluteSum < std::ldexp(1.0L, lastPlace + 62);
}

} // namespace

SortedWindows::RunningSums &SortedWindows::threadSums()
{
    thread_local RunningSums sums;
    return sums;
}

SortedWindows::SortedWindows(const float *sorted, int count, Deviation deviation)
    : m_values(sorted)
    , m_count(count)
    , m_deviation(deviation)
    , m_sums(threadSums().values)
    , m_squares(threadSums().squares)
    , m_distances(threadSums().distances)
    , m_squaredDistances(threadSums().squaredDistances)
{
    RunningSums &sums = threadSums();
    const size_t ends = size_t(count) + 1;
    sums.values.resize(ends);
    sums.values[0] = 0.0L;
    long double absoluteSum = 0.0L;
    bool finite = true;
    for (int i = 0; i < count; ++i) {
        sums.values[size_t(i) + 1] = sums.values[size_t(i)] + sorted[i];
        absoluteSum += std::abs(sorted[i]);
        finite = finite && std::isfinite(sorted[i]);
    }
    m_exactSums = finite && sumsAreExact(sorted, count, absoluteSum);
    if (deviation == Deviation::BySquares) {
        sums.squares.resize(ends);
        sums.squares[0] = 0.0L;
        for (int i = 0; i < count; ++i)
            sums.squares[size_t(i) + 1] = sums.squares[size_t(i)] + (long double)sorted[i] * sorted[i];
        return;
    }
    m_bounded = finite && count > 0;
    if (!m_bounded)
        return;
    m_middle = sorted[count / 2];
    sums.distances.resize(ends);
    sums.squaredDistances.resize(ends);
    sums.distances[0] = sums.squaredDistances[0] = 0.0L;
    for (int i = 0; i < count; ++i) {
        const long double distance = sorted[i] - (long double)m_middle;
        sums.distances[size_t(i) + 1] = sums.distances[size_t(i)] + distance;
        sums.squaredDistances[size_t(i) + 1] = sums.squaredDistances[size_t(i)] + distance * distance;
        m_absoluteDistances += std::abs(distance);
    }
}

double SortedWindows::meanOf(const float *values, int count)
{
    return double(sumOf(values, count) / count);
}

long double SortedWindows::squaredDeviations(const float *values, int count, double mean)
{
    long double squares = 0.0L;
    for (int i = 0; i < count; ++i) {
        const long double difference = values[i] - (long double)mean;
        squares += difference * difference;
    }
    return squares;
}

double SortedWindows::deviationAboutTheMean(const float *values, int count, double mean)
{
    if (count <= 1)
        return 0.0;
    return double(std::sqrt(squaredDeviations(values, count, mean) / (count - 1)));
}

double SortedWindows::deviationBySquares(const float *values, int count, double mean)
{
    if (count <= 1)
        return 0.0;
    long double squares = 0.0L;
    for (int i = 0; i < count; ++i)
        squares += (long double)values[i] * values[i];
    return deviationFromSquares(squares, count, mean);
}

// A window from the first value adds its values as the running sums do.
long double SortedWindows::sum(int first, int size) const
{
    if (first == 0)
        return m_sums[size_t(size)];
    if (m_exactSums)
        return m_sums[size_t(first + size)] - m_sums[size_t(first)];
    return sumOf(m_values + first, size);
}

SortedWindows::Pass SortedWindows::pass(int first, int size, double factor) const
{
    return Pass(*this, first, size, factor);
}

double SortedWindows::exactDeviation(int first, int size, double mean) const
{
    if (m_deviation == Deviation::BySquares)
        return first == 0 && size > 1 ? deviationFromSquares(m_squares[size_t(size)], size, mean)
                                      : deviationBySquares(m_values + first, size, mean);
    return deviationAboutTheMean(m_values + first, size, mean);
}

// With c the middle value, d = x - c and t = mean - c, the squared deviations
// from the mean sum to D2 - 2 t D1 + size t^2, D1 and D2 being the window's
// sums of d and d^2. Taken as differences of the running sums, that differs
// from the exact sum by less than 16 (count + 4) rounding units of
// S2 + |t| S1 + size t^2, S1 and S2 being the sums of |d| and d^2 over all
// values; the sum over the window itself, as the rules add it, by less than
// (size + 2) units of the exact sum. Twice as many units bound both.
void SortedWindows::deviationBounds(int first, int size, double mean, double *low, double *high) const
{
    const float *window = m_values + first;
    if (m_deviation == Deviation::BySquares || !m_bounded) {
        *low = *high = exactDeviation(first, size, mean);
        return;
    }
    // Equal values: the mean is their value, every deviation from it exactly 0.
    if (size <= 1 || (window[0] == window[size - 1] && double(window[0]) == mean)) {
        *low = *high = 0.0;
        return;
    }
    const size_t begin = size_t(first);
    const size_t end = size_t(first + size);
    const long double shift = mean - (long double)m_middle;
    const long double linear = m_distances[end] - m_distances[begin];
    const long double squared = m_squaredDistances[end] - m_squaredDistances[begin];
    const long double squares = squared - 2 * shift * linear + size * shift * shift;
    const long double units = 32 * (m_count + 8) * Unit;
    const long double error =
        units * (m_squaredDistances[size_t(m_count)] + std::abs(shift) * m_absoluteDistances + size * shift * shift);
    const long double most = (squares + error) * (1 + units);
    const long double least = std::max((squares - error) * (1 - units), 0.0L);
    *low = double(std::sqrt(least / (size - 1)));
    *high = double(std::sqrt(most / (size - 1)));
}

SortedWindows::Pass::Pass(const SortedWindows &windows, int first, int size, double factor)
    : m_windows(&windows)
    , m_first(first)
    , m_size(size)
    , m_factor(factor)
    , m_mean(double(windows.sum(first, size) / size))
{
    windows.deviationBounds(first, size, m_mean, &m_lowDeviation, &m_highDeviation);
}

void SortedWindows::Pass::computeDeviation()
{
    m_lowDeviation = m_highDeviation = m_windows->exactDeviation(m_first, m_size, m_mean);
}

// Each test is monotone in the deviation, as rounding is monotone: where both
// bounds give the same answer, every deviation between them gives it.
template <typename Test>
bool SortedWindows::Pass::answer(Test test)
{
    const bool atLow = test(m_mean - m_factor * m_lowDeviation, m_mean + m_factor * m_lowDeviation);
    if (m_lowDeviation == m_highDeviation)
        return atLow;
    if (test(m_mean - m_factor * m_highDeviation, m_mean + m_factor * m_highDeviation) == atLow)
        return atLow;
    computeDeviation();
    return answer(test);
}

bool SortedWindows::Pass::lowerReaches(float value)
{
    return answer([value](double lower, double) { return lower >= value; });
}

bool SortedWindows::Pass::aboveLower(float value)
{
    return answer([value](double lower, double) { return value > lower; });
}

bool SortedWindows::Pass::reachesUpper(float value)
{
    return answer([value](double, double upper) { return value >= upper; });
}

bool SortedWindows::Pass::belowUpper(float value)
{
    return answer([value](double, double upper) { return value < upper; });
}
