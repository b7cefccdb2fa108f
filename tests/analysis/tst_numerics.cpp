/*
 * Checks the small linear algebra and curve fitting templates with systems whose solutions are
 * known in advance. The factorisation is tested first on real and complex matrices, then the
 * triangular solves, and the logarithmic fit through both LSFitting and fitCurve. Bad input is
 * expected to show in the result, not in an exception: the solvers return something empty, and
 * fitCurve hands back the y values it was given.
 */
#include "numerics.h"

#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <complex>

// Lets a test table carry Matrix<double> as a column type. It has to stand outside any namespace
// and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Matrix<double>)

namespace {

template <typename R>
using ComplexMatrix = Matrix<std::complex<R>>;

// A = [[4, 2i], [-2i, 2]] = L L^H with L = [[2, 0], [-i, 1]]; every step is exact.
template <typename R>
void verifyComplexCholesky()
{
    using C = std::complex<R>;
    const C i(0, 1);
    CholeskyDecomposition<C> cholesky;
    // The factors are written R(2) and not 2 because the operators of std::complex take a scalar
    // of exactly the element type; a plain int would not compile.
    cholesky.decompose(ComplexMatrix<R>{{C(4), R(2) * i}, {R(-2) * i, C(2)}});
    QVERIFY(cholesky.isSpd());
    const ComplexMatrix<R> &lower = cholesky.lower();
    QCOMPARE(lower(1, 1), C(2));
    // The part above the diagonal must be zero, not a leftover of the input's 2i.
    QCOMPARE(lower(1, 2), C(0));
    QCOMPARE(lower(2, 1), -i);
    QCOMPARE(lower(2, 2), C(1));
    // A [1, i] = [2, 0], and L [1, i] = [2, 0] too.
    QCOMPARE(cholesky.solve({C(2), C(0)}), (QVector<C>{C(1), i}));
    const C b[] = {C(2), C(0)};
    const Vector<C> x = solveLowerTriangular(lower, Vector<C>(2, b));
    QCOMPARE(x.size(), 2);
    QCOMPARE(x(1), C(1));
    QCOMPARE(x(2), i);
    // Column by column: L [[1, 2], [i, 1]] = [[2, 4], [0, 1 - 2i]].
    const ComplexMatrix<R> right{{C(2), C(4)}, {C(0), C(1) - R(2) * i}};
    const ComplexMatrix<R> columns = solveLowerTriangular(lower, right);
    QCOMPARE(columns[0][0], C(1));
    QCOMPARE(columns[0][1], C(2));
    QCOMPARE(columns[1][0], i);
    QCOMPARE(columns[1][1], C(1));

    // Both off-diagonal entries are now 2i, so the matrix equals its transpose but not its
    // conjugate transpose, and it must be refused. Using the same object again also shows that a
    // past success does not linger.
    cholesky.decompose(ComplexMatrix<R>{{C(4), R(2) * i}, {R(2) * i, C(2)}});
    QVERIFY(!cholesky.isSpd());
}

} // namespace

class TestNumerics : public QObject
{
    Q_OBJECT

private slots:
    void choleskySolvesSymmetricPositiveDefinite();
    void choleskyRejects_data();
    void choleskyRejects();
    void fitRecoversLogarithmicCurve();
    void matrixAndVectorAddressing();
    void complexCholeskyAndTriangularSolves();
    void triangularSolvesReject();
    void fitCurveLogsItsCoefficients();
    void fitCurveKeepsYWhenItCannotFit_data();
    void fitCurveKeepsYWhenItCannotFit();
};

void TestNumerics::choleskySolvesSymmetricPositiveDefinite()
{
    const QVector<double> x = choleskySolve<double>({{4, 2}, {2, 3}}, {2, 1});
    QCOMPARE(x.size(), 2);
    QCOMPARE(x[0], 0.5);
    // The exact value is 0, and QCOMPARE allows doubles a relative error, which shrinks to nothing
    // near 0. Adding 1 to both sides makes room for rounding.
    QCOMPARE(x[1] + 1.0, 1.0);
}

void TestNumerics::choleskyRejects_data()
{
    QTest::addColumn<Matrix<double>>("a");
    QTest::addColumn<QVector<double>>("b");
    QTest::newRow("not symmetric") << Matrix<double>{{4, 2}, {1, 3}} << QVector<double>{2, 1};
    // Symmetric, but the second pivot is 1 - 2 * 2 = -3, which has no real square root.
    QTest::newRow("indefinite") << Matrix<double>{{1, 2}, {2, 1}} << QVector<double>{2, 1};
    // Rows of unequal length make an empty matrix, as matrixAndVectorAddressing checks, so this
    // row tests empty input. The last row holds the matrix that really is 2 by 3.
    QTest::newRow("not square") << Matrix<double>{{4, 2}, {2}} << QVector<double>{2, 1};
    QTest::newRow("size differs from b") << Matrix<double>{{4, 2}, {2, 3}} << QVector<double>{2, 1, 0};
    QTest::newRow("two by three") << Matrix<double>(2, 3, 1.0) << QVector<double>{2, 1};
}

void TestNumerics::choleskyRejects()
{
    QFETCH(Matrix<double>, a);
    QFETCH(QVector<double>, b);
    QVERIFY(choleskySolve(a, b).isEmpty());
}

void TestNumerics::fitRecoversLogarithmicCurve()
{
    QVector<double> x;
    QVector<double> y;
    // Steps of 0.5 are exact in binary, so the loop hits 8.0 and yields 16 points.
    for (double value = 0.5; value <= 8.0; value += 0.5) {
        x.append(value);
        y.append(2.0 + 3.0 * std::log(value));
    }
    LSFitting<double> fitting(x, y, 3);
    fitting.calcCoefs();
    const QVector<double> coefficients = fitting.coefficients();
    QCOMPARE(coefficients.size(), 3);
    QVERIFY(std::abs(coefficients[0] - 2.0) < 1e-9);
    QVERIFY(std::abs(coefficients[1] - 3.0) < 1e-9);
    // The data need just a constant and a logarithm, so the third coefficient has to vanish. An
    // absolute tolerance is needed for that.
    QVERIFY(std::abs(coefficients[2]) < 1e-9);
    for (int i = 0; i < x.size(); ++i)
        QVERIFY(std::abs(fitting.evaluate(x[i]) - y[i]) < 1e-9);
}

void TestNumerics::matrixAndVectorAddressing()
{
    Matrix<double> m(2, 3, 1.5);
    QCOMPARE(m.rows(), 2);
    QCOMPARE(m.cols(), 3);
    QCOMPARE(m.size(), 6);
    // Square brackets count from 0 and parentheses from 1: m[1][2] is m(2, 3), while m(1, 2) is
    // m[0][1]. The two writes therefore reach different elements.
    m[1][2] = 7.0;
    m(1, 2) = 8.0;
    QCOMPARE(m(2, 3), 7.0);
    QCOMPARE(m[0][1], 8.0);
    QCOMPARE(m[1][0], 1.5);
    // A negative dimension gives an empty matrix, and so do rows of unequal length.
    m.resize(-1, 4);
    QCOMPARE(m.size(), 0);
    QCOMPARE(Matrix<double>({{1, 2}, {3}}).size(), 0);

    const int values[] = {4, 5, 6};
    Vector<int> v(3, values);
    const Vector<int> copy(v);
    // Writing to v after the copy shows that the copy has its own elements.
    v(3) = 9;
    QCOMPARE(v[2], 9);
    QCOMPARE(copy(3), 6);
    QCOMPARE(Vector<int>(2, nullptr)[1], 0);
    v.destroy();
    QCOMPARE(v.size(), 0);
    v.resize(2);
    QCOMPARE(v(2), 0);
}

void TestNumerics::complexCholeskyAndTriangularSolves()
{
    verifyComplexCholesky<float>();
    verifyComplexCholesky<double>();
    verifyComplexCholesky<long double>();
}

void TestNumerics::triangularSolvesReject()
{
    // The zero on the diagonal would be a divisor in the second step.
    const Matrix<double> singular{{2, 0}, {1, 0}};
    QCOMPARE(solveLowerTriangular(singular, Vector<double>(2, 1.0)).size(), 0);
    QCOMPARE(solveLowerTriangular(singular, Matrix<double>(2, 2, 1.0)).size(), 0);
    const Matrix<double> lower{{2, 0}, {1, 1}};
    QCOMPARE(solveLowerTriangular(lower, Vector<double>(3, 1.0)).size(), 0);
    // The vector matches the three rows, so the refusal can come just from the matrix not being
    // square.
    QCOMPARE(solveLowerTriangular(Matrix<double>(3, 2, 1.0), Vector<double>(3, 1.0)).size(), 0);
}

void TestNumerics::fitCurveLogsItsCoefficients()
{
    const QVector<double> x{0.5, 1.0, 2.0, 4.0, 8.0};
    QVector<double> y;
    for (double value : x)
        y.append(2.0 + 3.0 * std::log(value));
    // The messages have to be announced before the call; Qt Test fails the slot if one of them
    // does not arrive. The optional minus allows for a third coefficient that rounding leaves
    // slightly below zero.
    for (const char *coefficient : {"0, 2\\.000000", "1, 3\\.000000", "2, -?0\\.000000"}) {
        const QString line = QStringLiteral("^计算的系数为 \\.\\.\\.\\. ") + QLatin1String(coefficient) + '$';
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(line));
    }
    const QVector<double> fitted = fitCurve(x, y, 3);
    QCOMPARE(fitted.size(), y.size());
    for (int i = 0; i < y.size(); ++i)
        QVERIFY(std::abs(fitted[i] - y[i]) < 1e-9);
}

void TestNumerics::fitCurveKeepsYWhenItCannotFit_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<int>("coefficients");
    const QVector<double> x{1, 2, 3, 4, 5, 6};
    QTest::newRow("one coefficient") << x << 1;
    QTest::newRow("lengths differ") << QVector<double>{1, 2, 3} << 3;
    QTest::newRow("basis exceeded") << x << 5;
}

void TestNumerics::fitCurveKeepsYWhenItCannotFit()
{
    QFETCH(QVector<double>, x);
    QFETCH(int, coefficients);
    // These values jump up and down, so a fit that ran by mistake would not reproduce them.
    const QVector<double> y{1, 4, 2, 8, 5, 7};
    QCOMPARE(fitCurve(x, y, coefficients), y);
}

QTEST_APPLESS_MAIN(TestNumerics)

#include "tst_numerics.moc"
