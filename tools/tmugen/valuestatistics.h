#ifndef VALUESTATISTICS_H
#define VALUESTATISTICS_H

#include <QVector>

// Mean, sample deviation and range of a non-empty list of values.
class ValueStatistics
{
public:
    explicit ValueStatistics(const QVector<double> &values);

    double mean() const { return m_mean; }
    double deviation() const { return m_deviation; } // 0 for a single value
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }

private:
    double m_mean;
    double m_deviation;
    double m_minimum;
    double m_maximum;
};

#endif // VALUESTATISTICS_H
