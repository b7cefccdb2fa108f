#include "numerics.h"

#include <QtTest>

#include <cmath>

class TestNumerics : public QObject
{
    Q_OBJECT

private slots:
    void choleskySolvesSymmetricPositiveDefinite();
    void choleskyRejects_data();
    void choleskyRejects();
    void fitRecoversLogarithmicCurve();
};

void TestNumerics::choleskySolvesSymmetricPositiveDefinite()
{
    const QVector<double> x = choleskySolve<double>({{4, 2}, {2, 3}}, {2, 1});
    QCOMPARE(x.size(), 2);
    QCOMPARE(x[0], 0.5);
    QCOMPARE(x[1] + 1.0, 1.0);
}

void TestNumerics::choleskyRejects_data()
{
    QTest::addColumn<Matrix<double>>("a");
    QTest::addColumn<QVector<double>>("b");
    QTest::newRow("not symmetric") << Matrix<double>{{4, 2}, {1, 3}} << QVector<double>{2, 1};
    QTest::newRow("indefinite") << Matrix<double>{{1, 2}, {2, 1}} << QVector<double>{2, 1};
    QTest::newRow("not square") << Matrix<double>{{4, 2}, {2}} << QVector<double>{2, 1};
    QTest::newRow("size differs from b") << Matrix<double>{{4, 2}, {2, 3}} << QVector<double>{2, 1, 0};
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
    QVERIFY(std::abs(coefficients[2]) < 1e-9);
    for (int i = 0; i < x.size(); ++i)
        QVERIFY(std::abs(fitting.evaluate(x[i]) - y[i]) < 1e-9);
}

QTEST_APPLESS_MAIN(TestNumerics)

#include "tst_numerics.moc"
