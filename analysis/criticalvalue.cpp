#include "criticalvalue.h"

#include "sortedwindows.h"
#include "tmuformat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <numeric>
#include <vector>

namespace {

constexpr double LambdaTable0[] = {
    1.64, 1.69, 1.73, 1.77, 1.80, 1.83, 1.86, 1.89, 1.91, 1.94, 1.96, 1.98, 2.00, 2.02, 2.04,
    2.05, 2.07, 2.09, 2.10, 2.11, 2.13, 2.14, 2.15, 2.17, 2.18, 2.19, 2.20, 2.21, 2.22, 2.23,
    2.24, 2.25, 2.26, 2.27, 2.28, 2.29, 2.29, 2.30, 2.31, 2.32, 2.33, 2.34, 2.36, 2.38, 2.39,
    2.41, 2.42, 2.43, 2.45, 2.46, 2.47, 2.50, 2.52, 2.54, 2.56, 2.58, 2.61, 2.64, 2.67, 2.69};
constexpr double LambdaTable1[] = {
    1.65, 1.69, 1.73, 1.77, 1.80, 1.83, 1.86, 1.89, 1.92, 1.94, 1.96, 1.98, 2.00, 2.02, 2.04, 2.05, 2.07,
    2.09, 2.10, 2.12, 2.13, 2.14, 2.15, 2.17, 2.18, 2.19, 2.20, 2.21, 2.22, 2.23, 2.24, 2.25, 2.26, 2.27,
    2.28, 2.29, 2.30, 2.30, 2.31, 2.31, 2.32, 2.35, 2.36, 2.38, 2.40, 2.41, 2.43, 2.45, 2.48, 2.50};
// The third table can only be looked up at its first value.
constexpr double LambdaTable2First = 1.05;

static_assert(std::size(LambdaTable0) == 60 && std::size(LambdaTable1) == 50, "lambda table sizes");

// Clamps of the two-sided rule on the coefficient of variation.
constexpr double LowCv = 0.015;
constexpr double HighCv = 0.045;
constexpr double SafetyShare = 0.105;
constexpr int StandardWithoutCvClamps = 6;

enum class Rule { None, TwoSigma, OneSided, OneSidedReadd, TwoSidedTable0, TwoSidedTable1 };

int lambdaIndex0(int count)
{
    if (count <= 20)
        return 0;
    if (count <= 100)
        return (count - 20) / 2;
    if (count <= 150)
        return (count - 100) / 5 + 40;
    if (count <= 200)
        return (count - 150) / 10 + 50;
    if (count <= 280)
        return (count - 200) / 20 + 55;
    return 59;
}

int lambdaIndex1(int count)
{
    if (count <= 20)
        return 0;
    if (count <= 100)
        return (count - 20) / 2;
    if (count <= 125)
        return (count - 100) / 5 + 40;
    if (count <= 160)
        return (count - 125) / 10 + 46;
    return 49;
}

Rule speedRule(int standard)
{
    switch (standard) {
    case 0: case 6: case 7: case 9: case 11: case 12: case 13: case 14:
        return Rule::TwoSidedTable0;
    case 8:
        return Rule::TwoSidedTable1;
    case 5:
        return Rule::OneSided;
    case 3: case 4:
        return Rule::OneSidedReadd;
    case 1: case 2: case 10:
        return Rule::TwoSigma;
    default:
        return Rule::None;
    }
}

Rule ruleFor(int standard, int quantity)
{
    const Rule rule = speedRule(standard);
    if (rule == Rule::None || quantity == QuantitySpeed)
        return rule;
    return Rule::TwoSigma;
}

double coefficientOfVariation(double sd, double mean)
{
    return mean != 0.0 ? double((long double)sd / mean) : 0.0;
}

using Deviation = double (*)(const float *values, int count, double mean);

// Mean, deviation, Cv and the critical value mean - factor * sd of the first count values.
Criteria criteriaWithFactor(const float *values, int count, double factor, Deviation deviation)
{
    Criteria result;
    result.mean = SortedWindows::meanOf(values, count);
    result.sd = deviation(values, count, result.mean);
    result.cv = coefficientOfVariation(result.sd, result.mean);
    result.critical = result.mean - factor * result.sd;
    return result;
}

Criteria lambdaCriteria(const float *values, int count, int table, Deviation deviation)
{
    return criteriaWithFactor(values, count, lookupLambda(count, table), deviation);
}

// The size of the window from the first value at which a one-sided rule
// stops: the smallest value of each window is dropped while drops says so,
// down to no value at all.
template <typename Drops>
int lastWindow(const SortedWindows &windows, int count, int table, Drops drops)
{
    int window = count;
    while (window > 0 && drops(windows.pass(0, window, lookupLambda(window, table)), window))
        --window;
    return window;
}

Criteria criteriaOf(const float *sorted, int count, int standard, int quantity)
{
    switch (ruleFor(standard, quantity)) {
    case Rule::TwoSigma:
        return calcCriteriaTwoSigma(sorted, count);
    case Rule::OneSided:
        return calcCriteriaOneSided(sorted, count, 0);
    case Rule::OneSidedReadd:
        return calcCriteriaOneSidedReadd(sorted, count, 1);
    case Rule::TwoSidedTable0:
        return calcCriteriaTwoSided(sorted, count, standard, 0);
    case Rule::TwoSidedTable1:
        return calcCriteriaTwoSided(sorted, count, standard, 1);
    case Rule::None:
        break;
    }
    return Criteria();
}

// Hole-filling partition around the truncated first value, larger values to
// the left; returns where the pivot ends.
int partitionTruncating(float *values, int low, int high)
{
    const float pivot = std::trunc(values[low]);
    while (low < high) {
        while (low < high && values[high] <= pivot)
            --high;
        values[low] = std::trunc(values[high]);
        while (low < high && values[low] >= pivot)
            ++low;
        values[high] = std::trunc(values[low]);
    }
    values[low] = pivot;
    return low;
}

void sortRangeTruncating(float *values, int low, int high)
{
    while (low < high) {
        const int pivot = partitionTruncating(values, low, high);
        // Recursing into the shorter side only keeps the depth logarithmic.
        if (pivot - low < high - pivot) {
            sortRangeTruncating(values, low, pivot - 1);
            low = pivot + 1;
        } else {
            sortRangeTruncating(values, pivot + 1, high);
            high = pivot - 1;
        }
    }
}

// A key whose ascending order is the descending order of the values; values
// that compare equal get equal keys, the two zeros included.
quint32 descendingKey(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    if ((bits & 0x7fffffffu) == 0)
        bits = 0;
    const quint32 ascending = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
    return ~ascending;
}

// The order of std::stable_sort with std::greater, in linear time: passes
// over the keys' bytes keep the order of equal keys, as the comparison sort
// keeps that of equal values, so each value ends where it would, bit for
// bit. NaN has no place in that order and leaves it to the comparison sort.
void sortDescending(float *values, int count)
{
    if (std::any_of(values, values + count, [](float value) { return std::isnan(value); })) {
        std::stable_sort(values, values + count, std::greater<float>());
        return;
    }
    thread_local std::vector<quint32> keys;
    thread_local std::vector<quint32> otherKeys;
    thread_local std::vector<float> otherValues;
    keys.resize(size_t(count));
    otherKeys.resize(size_t(count));
    otherValues.resize(size_t(count));
    std::transform(values, values + count, keys.begin(), descendingKey);
    quint32 *fromKeys = keys.data();
    quint32 *toKeys = otherKeys.data();
    float *from = values;
    float *to = otherValues.data();
    // Four passes, so that the values end where they began.
    for (int shift = 0; shift < 32; shift += 8) {
        std::array<int, 257> starts{};
        for (int i = 0; i < count; ++i)
            ++starts[((fromKeys[i] >> shift) & 0xffu) + 1];
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        for (int i = 0; i < count; ++i) {
            const int at = starts[(fromKeys[i] >> shift) & 0xffu]++;
            toKeys[at] = fromKeys[i];
            to[at] = from[i];
        }
        std::swap(fromKeys, toKeys);
        std::swap(from, to);
    }
}

} // namespace

double lookupLambda(int count, int table)
{
    if (table == 0)
        return LambdaTable0[lambdaIndex0(count)];
    if (table == 1)
        return LambdaTable1[lambdaIndex1(count)];
    return LambdaTable2First;
}

float calcCriticalValue(float *values, int count, QuantityStats *stats, int standard, int quantity)
{
    if (!values || count <= 0)
        return 0.0f;
    sortDescending(values, count);
    const Criteria result = criteriaOf(values, count, standard, quantity);
    stats->mean = float(result.mean);
    stats->critical = float(result.critical);
    stats->sd = float(result.sd);
    stats->cv = float(result.cv * 100.0);
    return stats->critical;
}

Criteria calcCriteriaTwoSigma(const float *sorted, int count)
{
    if (!sorted || count <= 0)
        return Criteria();
    return criteriaWithFactor(sorted, count, 2.0, SortedWindows::deviationAboutTheMean);
}

Criteria calcCriteriaOneSided(const float *sorted, int count, int table)
{
    if (!sorted || count <= 0)
        return Criteria();
    SortedWindows windows(sorted, count, SortedWindows::Deviation::AboutTheMean);
    const int window = lastWindow(windows, count, table, [sorted](SortedWindows::Pass pass, int size) {
        return size > 1 && pass.lowerReaches(sorted[size - 1]);
    });
    return lambdaCriteria(sorted, window, table, SortedWindows::deviationAboutTheMean);
}

// A window of one value always drops, as its critical value equals it; the
// last value dropped is put back.
Criteria calcCriteriaOneSidedReadd(const float *sorted, int count, int table)
{
    if (!sorted || count <= 0)
        return Criteria();
    SortedWindows windows(sorted, count, SortedWindows::Deviation::BySquares);
    const int window = lastWindow(windows, count, table, [sorted](SortedWindows::Pass pass, int size) {
        return pass.lowerReaches(sorted[size - 1]);
    });
    Criteria result = lambdaCriteria(sorted, std::min(window + 1, count), table, SortedWindows::deviationBySquares);
    result.cv = 0.0;
    return result;
}

Criteria calcCriteriaTwoSided(const float *sorted, int count, int standard, int table)
{
    if (!sorted || count <= 0)
        return Criteria();
    SortedWindows windows(sorted, count, SortedWindows::Deviation::AboutTheMean);
    int top = 0;    // values dropped at the top
    int bottom = 0; // values dropped at the bottom
    int passTop = 0;
    int passSize = count;
    for (;;) {
        passTop = top;
        passSize = count - bottom - top;
        SortedWindows::Pass pass = windows.pass(passTop, passSize, lookupLambda(passSize, table));
        const bool dropsBottom = pass.lowerReaches(sorted[count - 1 - bottom]);
        const bool dropsTop = pass.reachesUpper(sorted[top]);
        bottom += dropsBottom ? 1 : 0;
        top += dropsTop ? 1 : 0;
        if (top >= count || count - 1 - bottom < 0 || count - bottom - top <= 0)
            break;
        if (pass.aboveLower(sorted[count - 1 - bottom]) && pass.belowUpper(sorted[top]))
            break;
    }

    // The results are those of the last pass, before its drops.
    const double lambda = lookupLambda(passSize, table);
    Criteria result = criteriaWithFactor(sorted + passTop, passSize, lambda, SortedWindows::deviationAboutTheMean);
    const double safety = SafetyShare * result.mean;
    const bool clamped = standard != StandardWithoutCvClamps;
    if (clamped && result.cv < LowCv)
        result.critical = result.mean * (1.0 - LowCv * lambda) - safety;
    else if (clamped && result.cv > HighCv)
        result.critical = result.mean * (1.0 - HighCv * lambda) - safety;
    else
        result.critical -= safety;
    return result;
}

WindowCriteria calcWindowCriteria(const float *values, int count, int first, int last, int table)
{
    if (!values || first < 0 || last < first || last >= count)
        return WindowCriteria();
    const int size = last - first + 1;
    const float *window = values + first;
    const int reduced = table == 1 || table == 2 ? size - 1 : size;
    WindowCriteria result;
    result.mean = SortedWindows::meanOf(window, size);
    result.sd =
        reduced > 0 ? double(std::sqrt(SortedWindows::squaredDeviations(window, size, result.mean) / reduced)) : 0.0;
    const double lambda = lookupLambda(reduced, table);
    result.lower = std::abs(result.mean - lambda * result.sd);
    result.upper = result.mean + lambda * result.sd;
    result.cv = coefficientOfVariation(result.sd, result.mean);
    return result;
}

void quickSortTruncating(float *values, int count)
{
    if (values)
        sortRangeTruncating(values, 0, count - 1);
}
