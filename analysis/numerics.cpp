/*
 * Fits by least squares and samples the fitted curve at the given x; calcCoefs has to run before
 * the coefficients are read or evaluated.
 */
#include "numerics.h"

#include <QtDebug>

#include <algorithm>

QVector<double> fitCurve(const QVector<double> &x, const QVector<double> &y, int coefficientCount)
{
    if (coefficientCount <= 1 || x.size() != y.size())
        return y;
    LSFitting<double> fitting(x, y, coefficientCount);
    fitting.calcCoefs();
    const QVector<double> coefficients = fitting.coefficients();
    // Empty input ends here too, as its all-zero normal matrix is not positive definite.
    if (coefficients.isEmpty())
        return y;
    for (int i = 0; i < coefficients.size(); ++i)
        qDebug("计算的系数为 .... %d, %f", i, coefficients[i]);
    QVector<double> fitted(x.size());
    std::transform(x.cbegin(), x.cend(), fitted.begin(), [&fitting](double value) { return fitting.evaluate(value); });
    return fitted;
}
