/*
 * Works out the figures once at construction, so the getters only read stored values.
 */
#include "valuestatistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

ValueStatistics::ValueStatistics(const QVector<double> &values)
{
    const int n = values.size();
    m_mean = std::accumulate(values.cbegin(), values.cend(), 0.0) / n;
    const double squares = std::inner_product(values.cbegin(), values.cend(), values.cbegin(), 0.0);
    // Rounding can leave the difference slightly negative when the values are nearly equal; the
    // clamp keeps the root from giving NaN.
    m_deviation = n > 1 ? std::sqrt(std::max(0.0, (squares - n * m_mean * m_mean) / (n - 1))) : 0.0;
    const auto range = std::minmax_element(values.cbegin(), values.cend());
    m_minimum = *range.first;
    m_maximum = *range.second;
}
