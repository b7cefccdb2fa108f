#ifndef NUMERICS_H
#define NUMERICS_H

#include <QVector>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <initializer_list>
#include <iostream>
#include <limits>
#include <vector>

// Dense matrix stored row by row: m[i][j] counts from 0, m(i, j) from 1.
template <typename T>
class Matrix
{
public:
    Matrix() = default;
    Matrix(int rows, int columns, const T &fill = T())
    {
        resize(rows, columns);
        std::fill(m_values.begin(), m_values.end(), fill);
    }
    // Rows of differing length give an empty matrix.
    Matrix(std::initializer_list<std::initializer_list<T>> rows)
    {
        const int columns = rows.size() == 0 ? 0 : int(rows.begin()->size());
        if (std::any_of(rows.begin(), rows.end(), [columns](const auto &row) { return int(row.size()) != columns; }))
            return;
        m_rows = int(rows.size());
        m_columns = columns;
        for (const auto &row : rows)
            m_values.insert(m_values.end(), row.begin(), row.end());
    }

    // Value-initialised elements; negative sizes count as 0.
    void resize(int rows, int columns)
    {
        m_rows = std::max(rows, 0);
        m_columns = std::max(columns, 0);
        m_values.assign(size_t(m_rows) * size_t(m_columns), T());
    }
    void destroy() { resize(0, 0); }

    int rows() const { return m_rows; }
    int cols() const { return m_columns; }
    int size() const { return int(m_values.size()); }

    T *operator[](int row) { return m_values.data() + ptrdiff_t(row) * m_columns; }
    const T *operator[](int row) const { return m_values.data() + ptrdiff_t(row) * m_columns; }
    T &operator()(int row, int column) { return (*this)[row - 1][column - 1]; }
    const T &operator()(int row, int column) const { return (*this)[row - 1][column - 1]; }

private:
    std::vector<T> m_values;
    int m_rows = 0;
    int m_columns = 0;
};

// Owned sequence: v[i] counts from 0, v(i) from 1.
template <typename T>
class Vector
{
public:
    Vector() = default;
    explicit Vector(int size, const T &fill = T())
        : m_values(size_t(std::max(size, 0)), fill)
    {
    }
    // A null array gives value-initialised elements.
    Vector(int size, const T *values)
        : Vector(size)
    {
        if (values)
            std::copy_n(values, m_values.size(), m_values.begin());
    }

    // Value-initialised elements; a negative size counts as 0.
    void resize(int size) { m_values.assign(size_t(std::max(size, 0)), T()); }
    void destroy() { resize(0); }

    int size() const { return int(m_values.size()); }

    T &operator[](int i) { return m_values[size_t(i)]; }
    const T &operator[](int i) const { return m_values[size_t(i)]; }
    T &operator()(int i) { return m_values[size_t(i - 1)]; }
    const T &operator()(int i) const { return m_values[size_t(i - 1)]; }

private:
    std::vector<T> m_values;
};

namespace NumericsDetail {

// Real part, conjugate and squared magnitude of real and complex elements alike.
template <typename T>
struct Scalar
{
    using Real = T;
    static T conjugate(T x) { return x; }
    static Real real(T x) { return x; }
    static Real squaredMagnitude(T x) { return x * x; }
};

template <typename R>
struct Scalar<std::complex<R>>
{
    using Real = R;
    static std::complex<R> conjugate(std::complex<R> x) { return std::conj(x); }
    static Real real(std::complex<R> x) { return x.real(); }
    static Real squaredMagnitude(std::complex<R> x) { return std::norm(x); }
};

// Solves L y = x in place, L lower triangular with a non-zero diagonal.
template <typename T, typename Values>
void forwardSubstitute(const Matrix<T> &lower, Values &x)
{
    for (int i = 0; i < x.size(); ++i) {
        for (int k = 0; k < i; ++k)
            x[i] -= lower[i][k] * x[k];
        x[i] /= lower[i][i];
    }
}

// Solves L^H y = x in place (L^T for real elements).
template <typename T, typename Values>
void backwardSubstituteAdjoint(const Matrix<T> &lower, Values &x)
{
    const int n = x.size();
    for (int i = n - 1; i >= 0; --i) {
        for (int k = i + 1; k < n; ++k)
            x[i] -= Scalar<T>::conjugate(lower[k][i]) * x[k];
        x[i] /= Scalar<T>::conjugate(lower[i][i]);
    }
}

template <typename T>
bool isInvertibleLower(const Matrix<T> &lower)
{
    if (lower.rows() != lower.cols())
        return false;
    for (int i = 0; i < lower.rows(); ++i) {
        if (lower[i][i] == T(0))
            return false;
    }
    return true;
}

} // namespace NumericsDetail

// x with L x = b for a lower-triangular L; empty when the sizes differ or a
// diagonal element is 0.
template <typename T>
Vector<T> solveLowerTriangular(const Matrix<T> &lower, const Vector<T> &b)
{
    if (lower.rows() != b.size() || !NumericsDetail::isInvertibleLower(lower))
        return {};
    Vector<T> x(b);
    NumericsDetail::forwardSubstitute(lower, x);
    return x;
}

// X with L X = B, column by column.
template <typename T>
Matrix<T> solveLowerTriangular(const Matrix<T> &lower, const Matrix<T> &b)
{
    if (lower.rows() != b.rows() || !NumericsDetail::isInvertibleLower(lower))
        return {};
    Matrix<T> x(b);
    Vector<T> column(b.rows());
    for (int j = 0; j < b.cols(); ++j) {
        for (int i = 0; i < b.rows(); ++i)
            column[i] = b[i][j];
        NumericsDetail::forwardSubstitute(lower, column);
        for (int i = 0; i < b.rows(); ++i)
            x[i][j] = column[i];
    }
    return x;
}

// A = L L^H for a Hermitian positive definite A (symmetric for real elements).
template <typename T>
class CholeskyDecomposition
{
public:
    void decompose(const Matrix<T> &a)
    {
        using Scalar = NumericsDetail::Scalar<T>;
        using Real = typename Scalar::Real;
        const int n = a.rows();
        m_spd = a.cols() == n;
        m_lower = Matrix<T>(m_spd ? n : 0, m_spd ? n : 0);
        for (int i = 0; i < m_lower.rows(); ++i) {
            Real squares = Real(0);
            for (int j = 0; j < i; ++j) {
                T value = a[i][j];
                for (int k = 0; k < j; ++k)
                    value -= m_lower[i][k] * Scalar::conjugate(m_lower[j][k]);
                m_lower[i][j] = m_lower[j][j] != T(0) ? value / m_lower[j][j] : T(0);
                m_spd = m_spd && a[i][j] == Scalar::conjugate(a[j][i]);
                squares += Scalar::squaredMagnitude(m_lower[i][j]);
            }
            const Real diagonal = Scalar::real(a[i][i]) - squares;
            m_spd = m_spd && diagonal > Real(0);
            m_lower[i][i] = T(std::sqrt(std::max(diagonal, Real(0))));
        }
    }

    bool isSpd() const { return m_spd; }
    const Matrix<T> &lower() const { return m_lower; }

    // x with A x = b, by forward substitution with L and backward with L^H.
    QVector<T> solve(const QVector<T> &b) const
    {
        if (!m_spd || b.size() != m_lower.rows())
            return {};
        QVector<T> x(b);
        NumericsDetail::forwardSubstitute(m_lower, x);
        NumericsDetail::backwardSubstituteAdjoint(m_lower, x);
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
    if (a.rows() != b.size())
        return {};
    CholeskyDecomposition<T> cholesky;
    cholesky.decompose(a);
    if (!cholesky.isSpd()) {
        std::cerr << "Factorization was not complete!" << std::endl;
        return {};
    }
    return cholesky.solve(b);
}

// A curve through samples: its coefficients are computed once, then it is
// evaluated anywhere.
template <typename T>
class Interpolation
{
public:
    virtual ~Interpolation() = default;
    virtual void calcCoefs() = 0;
    virtual T evaluate(T x) const = 0;
};

// Least-squares fit of y over x with the first coefficientCount (at most 4)
// functions of the basis 1, ln x, x, x^2.
template <typename T>
class LSFitting : public Interpolation<T>
{
public:
    LSFitting(const QVector<T> &x, const QVector<T> &y, int coefficientCount)
        : m_x(x)
        , m_y(y)
        , m_coefficientCount(qMax(coefficientCount, 0))
    {
    }

    void calcCoefs() override
    {
        const int samples = qMin(m_x.size(), m_y.size());
        Matrix<T> normal(m_coefficientCount, m_coefficientCount, T(0));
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

    T evaluate(T x) const override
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

// The least-squares fit of y over x with coefficientCount functions of the
// LSFitting basis, evaluated at every x; each coefficient is logged. y as it
// is when fewer than two coefficients are asked for, the lengths differ or
// the fit cannot be solved.
QVector<double> fitCurve(const QVector<double> &x, const QVector<double> &y, int coefficientCount);

#endif // NUMERICS_H
