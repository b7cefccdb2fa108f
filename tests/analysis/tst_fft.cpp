/*
 * Checks the FFT routines and the wave analysis built on them at two levels of strictness. Slow
 * direct sums show that the results are mathematically right within a tolerance, while a plainly
 * written loop, referenceTransform, fixes them down to the last bit. The wave tests then follow
 * samples through zero padding, transform, magnitude, scaling and the choice of the main
 * frequency. The self-tests return nothing, so their log output is captured through a temporary Qt
 * message handler that shares one global pointer with linesLoggedBy.
 */
#include "fft.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr double TwoPi = 6.283185307179586;

// The fixed seed makes a failing row repeatable, and calling this again with the same arguments
// gives the same values.
std::vector<Complex> randomValues(int count, unsigned seed)
{
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> value(-1000.0, 1000.0);
    std::vector<Complex> values(count);
    for (Complex &v : values)
        v = Complex(value(generator), value(generator));
    return values;
}

// X[k] = sum of x[j] e^(sign 2 pi i jk / N), summed term by term.
std::vector<Complex> directDft(const std::vector<Complex> &x, double sign)
{
    const int count = int(x.size());
    std::vector<Complex> result(count);
    for (int k = 0; k < count; ++k) {
        Complex sum;
        for (int j = 0; j < count; ++j) {
            // Reducing j * k modulo count keeps the angle below one turn, where cos and sin lose
            // less precision. With count 8, j = 3 and k = 5, the product 15 becomes 7, the same
            // point on the circle.
            const double angle = sign * TwoPi * double((qint64(j) * k) % count) / count;
            sum += x[j] * Complex(std::cos(angle), std::sin(angle));
        }
        result[k] = sum;
    }
    return result;
}

// Only the length of a is looked at, so b must hold at least as many values.
double largestDifference(const std::vector<Complex> &a, const std::vector<Complex> &b)
{
    double largest = 0.0;
    for (size_t i = 0; i < a.size(); ++i)
        largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

// The transform exactly as the iterative decimation-in-time loop is written
// down: the running product w *= w_L restarts in every block.
void referenceTransform(std::vector<Complex> &a, double sign)
{
    const int count = int(a.size());
    // j runs through the bit-reversed counterparts of i, starting with that of 1. For 8 values it
    // goes 4, 2, 6, 1, 5, 3 while i goes from 1 to 6; the first and last index map to themselves
    // and are left out.
    int j = count / 2;
    for (int i = 1; i < count - 1; ++i) {
        // Swapping only when i is the smaller index exchanges each pair once; without the test the
        // second visit would undo the first.
        if (i < j)
            std::swap(a[i], a[j]);
        int k = count / 2;
        // This adds one to j with the carry running from the highest bit downwards: set bits are
        // cleared until a clear one is found, which is then set. From 6 (110) the bits 4 and 2 are
        // cleared and 1 is set, giving 1.
        while (k <= j) {
            j -= k;
            k /= 2;
        }
        j += k;
    }
    for (int length = 2; length <= count; length *= 2) {
        const double angle = sign * (6.283185307179586 / length);
        const Complex stageFactor(std::cos(angle), std::sin(angle));
        for (int block = 0; block < count; block += length) {
            // The repeated multiplication gathers rounding errors that belong to the expected
            // result. Taking cos and sin afresh for each m would be closer to the true values but
            // would no longer give the same bits.
            Complex w(1.0, 0.0);
            for (int m = 0; m < length / 2; ++m) {
                // The product has to be taken before either slot is written, and the upper slot is
                // written first because both results need the old a[block + m].
                const Complex t = w * a[block + m + length / 2];
                a[block + m + length / 2] = a[block + m] - t;
                a[block + m] = a[block + m] + t;
                w *= stageFactor;
            }
        }
    }
    // Only the inverse divides by the count, so a forward transform followed by an inverse one
    // returns the input.
    if (sign > 0) {
        for (Complex &v : a)
            v /= double(count);
    }
}

// transformSize is separate from n so that a wave shorter than the transform can still be tuned to
// a bin of the padded length. The sum of offset and amplitude must fit in 16 bits.
QVector<qint16> cosineWave(int n, int bin, int transformSize, double amplitude, double offset = 0.0)
{
    QVector<qint16> samples(n);
    for (int j = 0; j < n; ++j)
        samples[j] = qint16(std::lround(offset + amplitude * std::cos(TwoPi * bin * j / transformSize)));
    return samples;
}

// A Qt message handler is a plain function without a user argument, so the list it fills has to be
// reachable globally. It must be set for as long as logLine is installed.
QStringList *loggedLines = nullptr;

void logLine(QtMsgType, const QMessageLogContext &, const QString &message)
{
    loggedLines->append(message);
}

QStringList linesLoggedBy(void (*run)())
{
    QStringList lines;
    // The pointer is set before the handler goes in and cleared after the previous one is back, so
    // no message can reach logLine while it is null.
    loggedLines = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(logLine);
    run();
    qInstallMessageHandler(previous);
    loggedLines = nullptr;
    return lines;
}

} // namespace

class TestFft : public QObject
{
    Q_OBJECT

private slots:
    void powerOfTwoSizes_data();
    void powerOfTwoSizes();
    void forwardMatchesDirectSum_data();
    void forwardMatchesDirectSum();
    void inverseUndoesForward_data();
    void inverseUndoesForward();
    void bitsMatchTheRunningProductLoop_data();
    void bitsMatchTheRunningProductLoop();
    void quarterTurnTwiddleIsExact();
    void otherCountsAreLeftAlone();
    void spectrumOfZeroPaddedWave_data();
    void spectrumOfZeroPaddedWave();
    void spectrumOutputIsScaled();
    void mainFrequency_data();
    void mainFrequency();
    void mirroredBinNeverWins();
    void waveSpectrumBitsMatchTheComplexLoop_data();
    void waveSpectrumBitsMatchTheComplexLoop();
    void spectrumOfRealValues_data();
    void spectrumOfRealValues();
    void selfTestsLogScaledMagnitudes_data();
    void selfTestsLogScaledMagnitudes();
};

void TestFft::powerOfTwoSizes_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("pow2");
    QTest::addColumn<int>("log2");
    // Counts of 1 and below share the smallest size, 1, with logarithm 0. Otherwise the size is
    // rounded up, so 1025 needs 2048 and 11 stages.
    QTest::newRow("negative") << -5 << 1 << 0;
    QTest::newRow("0") << 0 << 1 << 0;
    QTest::newRow("1") << 1 << 1 << 0;
    QTest::newRow("2") << 2 << 2 << 1;
    QTest::newRow("3") << 3 << 4 << 2;
    QTest::newRow("1024") << 1024 << 1024 << 10;
    QTest::newRow("1025") << 1025 << 2048 << 11;
}

void TestFft::powerOfTwoSizes()
{
    QFETCH(int, n);
    QFETCH(int, pow2);
    QFETCH(int, log2);
    QCOMPARE(nextPow2(n), pow2);
    QCOMPARE(log2Ceil(n), log2);
}

void TestFft::forwardMatchesDirectSum_data()
{
    QTest::addColumn<int>("count");
    for (int count : {2, 4, 8, 32, 2048})
        QTest::addRow("%d", count) << count;
}

void TestFft::forwardMatchesDirectSum()
{
    QFETCH(int, count);
    const std::vector<Complex> input = randomValues(count, 7);
    std::vector<Complex> fast = input;
    fftRadix2(fast.data(), count);
    // A bin sums count values whose parts reach 1000, so the permitted error grows with the count:
    // about 2e-6 for 2048 values.
    QVERIFY(largestDifference(fast, directDft(input, -1.0)) < 1e-12 * 1000.0 * count);
}

void TestFft::inverseUndoesForward_data()
{
    QTest::addColumn<int>("count");
    for (int count : {1, 2, 16, 2048})
        QTest::addRow("%d", count) << count;
}

void TestFft::inverseUndoesForward()
{
    QFETCH(int, count);
    const std::vector<Complex> input = randomValues(count, 3);
    std::vector<Complex> values = input;
    fftRadix2(values.data(), count);
    ifftRadix2(values.data(), count);
    QVERIFY(largestDifference(values, input) < 1e-9);
}

void TestFft::bitsMatchTheRunningProductLoop_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("inverse");
    // Larger sizes first as well as smaller ones first; from 64 values on the
    // first stages run on rows of eight blocks.
    for (int count : {2048, 2, 512, 8, 64, 32}) {
        QTest::addRow("forward %d", count) << count << false;
        QTest::addRow("inverse %d", count) << count << true;
    }
}

void TestFft::bitsMatchTheRunningProductLoop()
{
    QFETCH(int, count);
    QFETCH(bool, inverse);
    std::vector<Complex> values = randomValues(count, 11);
    std::vector<Complex> expected = values;
    referenceTransform(expected, inverse ? 1.0 : -1.0);
    if (inverse)
        ifftRadix2(values.data(), count);
    else
        fftRadix2(values.data(), count);
    // Comparing bytes is stricter than ==, which would accept -0.0 in place of 0.0.
    QVERIFY(std::memcmp(values.data(), expected.data(), sizeof(Complex) * count) == 0);
}

void TestFft::quarterTurnTwiddleIsExact()
{
    // The second bin of a unit impulse at index 1 is the 4-point twiddle
    // itself: cos and sin of -6.283185307179586 / 4, not rounded further.
    Complex values[4] = {0.0, 1.0, 0.0, 0.0};
    fftRadix2(values, 4);
    // The tiny real part is what cos gives for the double nearest to a quarter turn. A special
    // case returning exactly 0 would fail, as the comparison is relative.
    QCOMPARE(values[1].real(), 6.123233995736766e-17);
    QCOMPARE(values[1].imag(), -1.0);
}

// 1000 is not a power of two, and both directions must then return without touching the values.
void TestFft::otherCountsAreLeftAlone()
{
    const std::vector<Complex> input = randomValues(1000, 2);
    std::vector<Complex> values = input;
    fftRadix2(values.data(), 1000);
    QVERIFY(values == input);
    ifftRadix2(values.data(), 1000);
    QVERIFY(values == input);
    // Nor does it spoil a later transform of the next power of two.
    values.resize(1024);
    const std::vector<Complex> expected = directDft(values, -1.0);
    fftRadix2(values.data(), 1024);
    QVERIFY(largestDifference(values, expected) < 1e-6);
}

void TestFft::spectrumOfZeroPaddedWave_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("transformSize");
    QTest::newRow("1000 samples") << 1000 << 1024;
    QTest::newRow("2048 samples") << 2048 << 2048;
    QTest::newRow("one sample") << 1 << 1;
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("negative") << -4 << 0;
}

void TestFft::spectrumOfZeroPaddedWave()
{
    QFETCH(int, n);
    QFETCH(int, transformSize);
    std::mt19937 generator(5);
    std::uniform_int_distribution<int> sample(-2000, 2000);
    // A QVector cannot have a negative size, but the negative n itself still goes to
    // calcWaveSpectrum, which must answer with an empty vector rather than a null pointer.
    QVector<qint16> wave(std::max(n, 0));
    std::vector<Complex> padded(transformSize);
    for (int j = 0; j < wave.size(); ++j) {
        wave[j] = qint16(sample(generator));
        padded[j] = Complex(wave[j], 0.0);
    }
    const std::vector<Complex> expected = directDft(padded, -1.0);

    const QSharedPointer<QVector<double>> spectrum = calcWaveSpectrum(wave.constData(), n);
    QVERIFY(spectrum);
    QCOMPARE(spectrum->size(), wave.size());
    // The result has one entry per sample, not per transform bin: 1000 samples are transformed as
    // 1024 values, and the last 24 bins are not returned.
    for (int k = 0; k < spectrum->size(); ++k)
        QVERIFY2(std::abs(spectrum->at(k) - std::abs(expected[k])) < 1e-6, qPrintable(QString::number(k)));
}

void TestFft::spectrumOutputIsScaled()
{
    const int n = 2048;
    const QVector<qint16> wave = cosineWave(n, 40, n, 1000.0, 1500.0);
    // Magnitudes cannot be negative, so an entry that was never written would show up as -1.
    std::vector<float> out(n, -1.0f);
    calcMainFrequency(wave.constData(), out.data(), n, 2.5e6);
    const QVector<double> spectrum = *calcWaveSpectrum(wave.constData(), n);
    // The offset of 1500 puts a large value in bin 0, yet the output there must be zero.
    QCOMPARE(out[0], 0.0f);
    for (int k = 1; k < n; ++k)
        QCOMPARE(out[k], float(spectrum[k] * 2 / n));
    // A cosine of amplitude A gives A * n / 2 in its bin, here 1000 * 1024, and the factor 2 / n
    // turns that back into 1000. The tolerance leaves room for rounding the samples to integers.
    QVERIFY(std::abs(out[40] - 1000.0f) < 0.5f);
}

void TestFft::mainFrequency_data()
{
    QTest::addColumn<QVector<qint16>>("wave");
    QTest::addColumn<double>("rate");
    QTest::addColumn<float>("expected");
    const double rate = 2.5e6;
    const QVector<qint16> bin40 = cosineWave(2048, 40, 2048, 1000.0);
    // A bin is worth rate / (n - 1), not rate / n: 2.5e6 / 2047 * 40 is about 48852 Hz.
    QTest::newRow("bin 40 of 2048") << bin40 << rate << float(rate / 2047 * 40);
    // Bin 0 takes part in the search although its output is zeroed: 1500 * 2048 there beats 1000 *
    // 1024 at the tone, and the frequency becomes 0.
    QTest::newRow("offset above the tone") << cosineWave(2048, 40, 2048, 1000.0, 1500.0) << rate << 0.0f;
    QTest::newRow("near the middle") << cosineWave(2048, 1023, 2048, 1000.0) << rate << float(rate / 2047 * 1023);
    QTest::newRow("at the middle") << cosineWave(2048, 1024, 2048, 1000.0) << rate << float(rate / 2047 * 1024);
    // The bin number refers to the padded length 2048, while the spacing still follows from the
    // 1500 samples. The middle bin, 1024, is included in the search.
    QTest::newRow("padded middle") << cosineWave(1500, 1024, 2048, 1000.0) << rate << float(rate / 1499 * 1024);
    QTest::newRow("rate 0") << bin40 << 0.0 << 0.0f;
    QTest::newRow("rate negative") << bin40 << -rate << 0.0f;
    QTest::newRow("rate inf") << bin40 << std::numeric_limits<double>::infinity() << 0.0f;
    QTest::newRow("rate NaN") << bin40 << std::numeric_limits<double>::quiet_NaN() << 0.0f;
    // With one sample the spacing would divide by n - 1 = 0, so the answer has to be 0.
    QTest::newRow("one sample") << QVector<qint16>{700} << rate << 0.0f;
}

void TestFft::mainFrequency()
{
    QFETCH(QVector<qint16>, wave);
    QFETCH(double, rate);
    QFETCH(float, expected);
    std::vector<float> out(wave.size(), -1.0f);
    const float frequency = calcMainFrequency(wave.constData(), out.data(), wave.size(), rate);
    QCOMPARE(frequency, expected);
    QCOMPARE(out[0], 0.0f);
    for (float value : out)
        QVERIFY(std::isfinite(value));
}

void TestFft::mirroredBinNeverWins()
{
    // For this tone the rounding of the transform makes the mirror image at
    // 2048 - 98 a little larger than bin 98 itself.
    const int n = 2048;
    const QVector<qint16> wave = cosineWave(n, 98, n, 1000.0);
    const QVector<double> spectrum = *calcWaveSpectrum(wave.constData(), n);
    // Checks the premise first: if rounding ever stops favouring the mirror image, the comparison
    // below would pass without proving anything.
    QVERIFY2(spectrum[n - 98] > spectrum[98], "the case no longer shows a larger mirror image");
    std::vector<float> out(n);
    QCOMPARE(calcMainFrequency(wave.constData(), out.data(), n, 2.5e6), float(2.5e6 / 2047 * 98));
}

void TestFft::waveSpectrumBitsMatchTheComplexLoop_data()
{
    QTest::addColumn<int>("n");
    for (int n : {2, 3, 60, 512, 1000, 1024, 2048})
        QTest::addRow("%d samples", n) << n;
}

// The spectrum and main frequency of a wave are bit for bit those of the
// complex transform loop run on the zero-padded wave.
void TestFft::waveSpectrumBitsMatchTheComplexLoop()
{
    QFETCH(int, n);
    std::mt19937 generator(29);
    std::uniform_int_distribution<int> sample(-2000, 2000);
    for (int wave = 0; wave < 20; ++wave) {
        QVector<qint16> samples(n);
        std::vector<Complex> padded(nextPow2(n));
        for (int j = 0; j < n; ++j) {
            // The random samples decay by a factor e every 300 positions, so a long wave ends in
            // values of at most 2 around index 2047.
            samples[j] = qint16(sample(generator) * std::exp(-j / 300.0));
            padded[j] = Complex(samples[j], 0.0);
        }
        referenceTransform(padded, -1.0);
        std::vector<double> expected(n);
        std::vector<float> expectedOut(n, 0.0f);
        int peak = 0;
        for (int k = 0; k < n; ++k) {
            // The root is spelled out because std::abs may round differently in the last bit.
            expected[k] = std::sqrt(padded[k].real() * padded[k].real() + padded[k].imag() * padded[k].imag());
            if (k > 0)
                expectedOut[k] = float(expected[k] * 2 / n);
            // Bins above the middle are mirror images and stay out of the search. The strict
            // comparison keeps the lowest of equal bins.
            if (k <= nextPow2(n) / 2 && expected[k] > expected[peak])
                peak = k;
        }

        const QVector<double> spectrum = *calcWaveSpectrum(samples.constData(), n);
        QVERIFY(std::memcmp(spectrum.constData(), expected.data(), sizeof(double) * n) == 0);
        std::vector<float> out(n, -1.0f);
        QCOMPARE(calcMainFrequency(samples.constData(), out.data(), n, 2.5e6), float(2.5e6 / (n - 1) * peak));
        QVERIFY(std::memcmp(out.data(), expectedOut.data(), sizeof(float) * n) == 0);
    }
}

void TestFft::spectrumOfRealValues_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QVector<double>>("expected");
    // 1, 1, 1 padded to 1, 1, 1, 0: bin 1 is 1 - i - 1, bin 2 is 1 - 1 + 1.
    QTest::newRow("padded to four") << QVector<double>{1, 1, 1} << QVector<double>{3, 1, 1};
    QTest::newRow("alternating") << QVector<double>{0.5, -0.5, 0.5, -0.5} << QVector<double>{0, 0, 2, 0};
    QTest::newRow("one value") << QVector<double>{-2.5} << QVector<double>{2.5};
    QTest::newRow("none") << QVector<double>{} << QVector<double>{};
}

void TestFft::spectrumOfRealValues()
{
    QFETCH(QVector<double>, values);
    QFETCH(QVector<double>, expected);
    const QVector<double> spectrum = calcSpectrum(values);
    // The pointer overload must agree with the one taking a vector, and the null call at the end
    // must still yield an empty vector to dereference.
    const QSharedPointer<QVector<double>> shared = calcSpectrum(values.constData(), values.size());
    QVERIFY(shared);
    QCOMPARE(*shared, spectrum);
    QCOMPARE(spectrum.size(), expected.size());
    for (int k = 0; k < spectrum.size(); ++k)
        QVERIFY2(std::abs(spectrum[k] - expected[k]) < 1e-12, qPrintable(QString::number(spectrum[k])));
    QVERIFY(calcSpectrum(nullptr, 3)->isEmpty());
}

void TestFft::selfTestsLogScaledMagnitudes_data()
{
    QTest::addColumn<bool>("inverse");
    QTest::addColumn<QString>("atTheTones");
    // Each cosine of amplitude 1 gives 512 in its bin and in the mirror bin;
    // the inverse divides that by 1024 before the scaling by 2/1024.
    QTest::newRow("forward") << false << "1.000000";
    QTest::newRow("inverse") << true << "0.000977";
}

void TestFft::selfTestsLogScaledMagnitudes()
{
    QFETCH(bool, inverse);
    QFETCH(QString, atTheTones);
    const QStringList lines = linesLoggedBy(inverse ? inverseTransformSelfTest : spectrumSelfTest);
    QCOMPARE(lines.size(), 1024);
    // The input is real, so each tone at bin k shows up again at 1024 - k, giving six bins that
    // are not zero.
    const QList<int> tones{20, 80, 120, 1024 - 120, 1024 - 80, 1024 - 20};
    for (int k = 0; k < lines.size(); ++k) {
        const QString expected = tones.contains(k) ? atTheTones : QStringLiteral("0.000000");
        // The whole text is compared, so even "-0.000000" or a trailing line break would count as
        // a difference.
        QVERIFY2(lines[k] == expected, qPrintable(QStringLiteral("bin %1: %2").arg(k).arg(lines[k])));
    }
}

QTEST_APPLESS_MAIN(TestFft)
#include "tst_fft.moc"
