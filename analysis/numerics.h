#ifndef NUMERICS_H
#define NUMERICS_H

#include <QVector>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

// Dense matrix as rows of equal length.
template <typename T>
using Matrix = QVector<QVector<T>>;

// A = L L^T for a symmetric positive definite A.
template <typename T>
class CholeskyDecomposition
{
public:
    void decompose(const Matrix<T> &a)
    {
        const int n = a.size();
        m_spd = std::all_of(a.cbegin(), a.cend(), [n](const QVector<T> &row) { return row.size() == n; });
        m_lower = Matrix<T>(m_spd ? n : 0, QVector<T>(n, T(0)));
        for (int i = 0; i < m_lower.size(); ++i) {
            T squares = T(0);
            for (int j = 0; j < i; ++j) {
                T value = a[i][j];
                for (int k = 0; k < j; ++k)
                    value -= m_lower[j][k] * m_lower[i][k];
                m_lower[i][j] = m_lower[j][j] != T(0) ? value / m_lower[j][j] : T(0);
                m_spd = m_spd && a[i][j] == a[j][i];
                squares += m_lower[i][j] * m_lower[i][j];
            }
            const T diagonal = a[i][i] - squares;
            m_spd = m_spd && diagonal > T(0);
            m_lower[i][i] = std::sqrt(std::max(diagonal, T(0)));
        }
    }

    bool isSpd() const { return m_spd; }

    // x with A x = b, by forward substitution with L and backward with L^T.
    QVector<T> solve(const QVector<T> &b) const
    {
        const int n = m_lower.size();
        if (!m_spd || b.size() != n)
            return {};
        QVector<T> x(b);
        for (int i = 0; i < n; ++i) {
            for (int k = 0; k < i; ++k)
                x[i] -= m_lower[i][k] * x[k];
            x[i] /= m_lower[i][i];
        }
        for (int i = n - 1; i >= 0; --i) {
            for (int k = i + 1; k < n; ++k)
                x[i] -= m_lower[k][i] * x[k];
            x[i] /= m_lower[i][i];
        }
        return x;
    }

private:
    bool m_spd = false;
    Matrix<T> m_lower;
};

// Solves A x = b in one call; empty when A is not symmetric positive definite
// or its size does not match b.
template <typename T>
QVector<T> choleskySolve(const Matrix<T> &a, const QVector<T> &b)
{
    if (a.size() != b.size())
        return {};
    CholeskyDecomposition<T> cholesky;
    cholesky.decompose(a);
    if (!cholesky.isSpd()) {
        std::cerr << "Factorization was not complete!" << std::endl;
        return {};
    }
    return cholesky.solve(b);
}

// Least-squares fit of y over x with the first coefficientCount (at most 4)
// functions of the basis 1, ln x, x, x^2.
template <typename T>
class LSFitting
{
public:
    LSFitting(const QVector<T> &x, const QVector<T> &y, int coefficientCount)
        : m_x(x)
        , m_y(y)
        , m_coefficientCount(qMax(coefficientCount, 0))
    {
    }

    void calcCoefs()
    {
        const int samples = qMin(m_x.size(), m_y.size());
        Matrix<T> normal(m_coefficientCount, QVector<T>(m_coefficientCount, T(0)));
        QVector<T> right(m_coefficientCount, T(0));
        for (int s = 0; s < samples; ++s) {
            for (int i = 0; i < m_coefficientCount; ++i) {
                const T bi = basis(i, m_x[s]);
                for (int j = 0; j < m_coefficientCount; ++j)
                    normal[i][j] += bi * basis(j, m_x[s]);
                right[i] += bi * m_y[s];
            }
        }
        m_coefficients = choleskySolve(normal, right);
    }

    // Empty until calcCoefs has run, and when the fit could not be solved.
    QVector<T> coefficients() const { return m_coefficients; }

    T evaluate(T x) const
    {
        T value = T(0);
        for (int i = 0; i < m_coefficients.size(); ++i)
            value += m_coefficients[i] * basis(i, x);
        return value;
    }

private:
    static T basis(int index, T x)
    {
        switch (index) {
        case 0:
            return T(1);
        case 1:
            return std::log(std::max(x, std::numeric_limits<T>::epsilon()));
        case 2:
            return x;
        case 3:
            return x * x;
        default:
            std::cerr << "The dimension 'i' exceed the bound!" << std::endl;
            return T(0);
        }
    }

    QVector<T> m_x;
    QVector<T> m_y;
    int m_coefficientCount;
    QVector<T> m_coefficients;
};

#endif // NUMERICS_H
