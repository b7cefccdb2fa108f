/*
 * Checks FIR filter design from its parts up to filtered waves. Windows and ideal kernels are
 * compared with closed-form values, finished designs are measured through their frequency
 * response, and filtering is compared with a convolution summed directly. A design has to come
 * before filtering, since a filter without a kernel must leave its input alone. Several tests work
 * out their expected values before calling filter, because it overwrites the samples in place. The
 * remaining tests cover the static helpers, which need no design: moving average, Bessel series,
 * Kaiser window and a spectrum of fixed length.
 */
#include "firfilter.h"

#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <random>

namespace {

constexpr double TwoPi = 6.283185307179586;
constexpr double Pi = 3.141592653589793;
// The digital-filter command's usual setting: 0.4 µs sampling, 20 to 60 kHz.
constexpr double Rate = 2.5e6;
constexpr double LowEdge = 20000.0;
constexpr double HighEdge = 60000.0;
// Position of the window in the index numbering that indicesSelectTypeAndWindow pins down.
constexpr int Blackman = 4;

// Magnitude of the kernel's frequency response, the sum of the taps turned by the phase a tone
// gains per sample. At frequency 0 this is simply the absolute sum of the taps.
double responseAt(const QVector<double> &kernel, double frequency, double rate)
{
    std::complex<double> sum;
    for (int i = 0; i < kernel.size(); ++i)
        sum += kernel[i] * std::polar(1.0, -TwoPi * frequency / rate * i);
    return std::abs(sum);
}

QVector<qint16> sineWave(int n, double frequency, double amplitude)
{
    QVector<qint16> wave(n);
    for (int i = 0; i < n; ++i)
        wave[i] = qint16(std::lround(amplitude * std::sin(TwoPi * frequency / Rate * i + 0.3)));
    return wave;
}

QVector<qint16> randomWave(int n)
{
    std::mt19937 generator(21);
    std::uniform_int_distribution<int> sample(-2000, 2000);
    QVector<qint16> wave(n);
    for (qint16 &value : wave)
        value = qint16(sample(generator));
    return wave;
}

// The convolution summed tap by tap, aligned like the filter's output.
QVector<double> directConvolution(const QVector<qint16> &wave, const QVector<double> &kernel)
{
    // The output is moved back by half the kernel so that it lines up with the input: for 11 taps
    // the delay is 5, and tap 5 meets sample i itself. An even count rounds down, so 2 taps have
    // no delay.
    const int delay = (kernel.size() - 1) / 2;
    QVector<double> result(wave.size());
    for (int i = 0; i < wave.size(); ++i) {
        double sum = 0.0;
        for (int j = 0; j < kernel.size(); ++j) {
            const int source = i + delay - j;
            // Positions before the start and past the end count as zeros; the wave does not wrap
            // round.
            if (source >= 0 && source < wave.size())
                sum += kernel[j] * wave[source];
        }
        result[i] = sum;
    }
    return result;
}

bool allFinite(const QVector<double> &values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// QCOMPARE and QVERIFY2 leave only the function they stand in, so after a failure the caller would
// carry on. The tests therefore call this as their last statement.
void compareValues(const QVector<double> &actual, const QVector<double> &expected)
{
    // The sizes must agree before the loop, which indexes both vectors by the size of the first.
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        const QString message = QStringLiteral("tap %1: %2, expected %3")
                                    .arg(i)
                                    .arg(actual[i], 0, 'g', 17)
                                    .arg(expected[i], 0, 'g', 17);
        // A NaN fails here too, because comparing it with the limit gives false.
        QVERIFY2(std::abs(actual[i] - expected[i]) < 1e-12, qPrintable(message));
    }
}

} // namespace

// The class has no fields: a test that needs a filter builds its own, so no row sees the kernel of
// another.
class TestFirFilter : public QObject
{
    Q_OBJECT

private slots:
    void windowValues_data();
    void windowValues();
    void idealKernels_data();
    void idealKernels();
    void indicesSelectTypeAndWindow_data();
    void indicesSelectTypeAndWindow();
    void shortcutsDesignTheirType();
    void designHasGainOneAtTheBandCentre_data();
    void designHasGainOneAtTheBandCentre();
    void kernelPassesAndStops_data();
    void kernelPassesAndStops();
    void longBandPassFiltersSines_data();
    void longBandPassFiltersSines();
    void filterIsTheAlignedLinearConvolution_data();
    void filterIsTheAlignedLinearConvolution();
    void fullScaleOutputSaturates();
    void degenerateDesignsStayFinite_data();
    void degenerateDesignsStayFinite();
    void filterWithoutKernelChangesNothing();
    void realValuesFilterIsTheAlignedLinearConvolution();
    void movingAverage_data();
    void movingAverage();
    void besselSeries_data();
    void besselSeries();
    void kaiserWindow_data();
    void kaiserWindow();
    void spectrumOf2048Samples_data();
    void spectrumOf2048Samples();
};

void TestFirFilter::windowValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("taps");
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<QVector<double>>("expected");
    QTest::newRow("Rectangle") << "Rectangle" << 5 << 2.0 << QVector<double>{2, 2, 2, 2, 2};
    // The window spans taps - 1 steps and reaches zero at both ends: with 6 taps the rise is 2 * i
    // / 5, which gives 0, 0.4, 0.8, and no tap sits on the peak.
    QTest::newRow("Bartlett, even") << "Bartlett" << 6 << 1.0 << QVector<double>{0, 0.4, 0.8, 0.8, 0.4, 0};
    QTest::newRow("Hanning") << "Hanning" << 5 << 1.0 << QVector<double>{0, 0.5, 1, 0.5, 0};
    // The amplitude multiplies the finished window: the ends are 2 * 0.08 and the quarter points 2
    // * 0.54.
    QTest::newRow("Hamming") << "Hamming" << 5 << 2.0 << QVector<double>{0.16, 1.08, 2, 1.08, 0.16};
    QTest::newRow("Blackman") << "Blackman" << 5 << 1.0 << QVector<double>{0, 0.34, 1, 0.34, 0};
    // A single tap is the amplitude itself. The usual formula divides by taps - 1, which is 0
    // here.
    QTest::newRow("one tap") << "Blackman" << 1 << 3.0 << QVector<double>{3};
    QTest::newRow("no tap") << "Hanning" << 0 << 1.0 << QVector<double>{};
    // Names are case-sensitive, and one that is not recognised gives an empty window instead of a
    // default.
    QTest::newRow("other case") << "blackman" << 5 << 1.0 << QVector<double>{};
    QTest::newRow("unknown") << "Kaiser" << 5 << 1.0 << QVector<double>{};
}

void TestFirFilter::windowValues()
{
    QFETCH(QString, name);
    QFETCH(int, taps);
    QFETCH(double, amplitude);
    QFETCH(QVector<double>, expected);
    compareValues(FirFilter::makeWindow(name, taps, amplitude), expected);
}

void TestFirFilter::idealKernels_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("fs");
    QTest::addColumn<int>("taps");
    QTest::addColumn<QVector<double>>("expected");
    // f1 is a quarter and f2 half of the rate's half: w1 = pi / 4, w2 = pi / 2.
    const double edge = (1.0 - std::sqrt(0.5)) / Pi;
    QTest::newRow("lowpass") << "lowpass" << 1000.0 << 3
                             << QVector<double>{std::sqrt(0.5) / Pi, 0.25, std::sqrt(0.5) / Pi};
    // The centre of an even kernel is at index (4 - 1) / 2 = 1, so the last tap lies two steps
    // away, sin(pi / 2) / (2 pi), and has no partner on the left.
    QTest::newRow("lowpass, even") << "lowpass" << 1000.0 << 4
                                   << QVector<double>{std::sqrt(0.5) / Pi, 0.25, std::sqrt(0.5) / Pi, 1 / (2 * Pi)};
    // The high-pass uses the lower edge f1, as the low-pass does: its centre is 1 - 0.25 and its
    // other taps are the negated low-pass ones.
    QTest::newRow("highpass") << "highpass" << 1000.0 << 3
                              << QVector<double>{-std::sqrt(0.5) / Pi, 0.75, -std::sqrt(0.5) / Pi};
    QTest::newRow("bandpass") << "bandpass" << 1000.0 << 3 << QVector<double>{edge, 0.25, edge};
    QTest::newRow("bandstop") << "bandstop" << 1000.0 << 3 << QVector<double>{-edge, 0.75, -edge};
    // A type name that is not recognised is treated as a band-stop, unlike an unknown window name,
    // which yields nothing.
    QTest::newRow("other name") << "notch" << 1000.0 << 3 << QVector<double>{-edge, 0.75, -edge};
    // An unusable rate keeps the requested number of taps but makes them zero.
    QTest::newRow("rate 0") << "bandpass" << 0.0 << 3 << QVector<double>{0, 0, 0};
    QTest::newRow("rate NaN") << "lowpass" << std::numeric_limits<double>::quiet_NaN() << 2 << QVector<double>{0, 0};
}

void TestFirFilter::idealKernels()
{
    QFETCH(QString, type);
    QFETCH(double, fs);
    QFETCH(int, taps);
    QFETCH(QVector<double>, expected);
    compareValues(FirFilter::makeIdealKernel(type, 125.0, 250.0, fs, taps), expected);
}

void TestFirFilter::indicesSelectTypeAndWindow_data()
{
    QTest::addColumn<int>("typeIndex");
    QTest::addColumn<int>("windowIndex");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("window");
    QTest::newRow("0 0") << 0 << 0 << "lowpass" << "Rectangle";
    QTest::newRow("1 1") << 1 << 1 << "highpass" << "Bartlett";
    QTest::newRow("2 2") << 2 << 2 << "bandpass" << "Hanning";
    QTest::newRow("3 3") << 3 << 3 << "bandstop" << "Hamming";
    // Type indices outside 0 to 3 fall back to band-pass, and window indices outside the list fall
    // back to Blackman. Here an unknown type index does not mean band-stop, as an unknown type
    // name does.
    QTest::newRow("5 4") << 5 << 4 << "bandpass" << "Blackman";
    QTest::newRow("-1 7") << -1 << 7 << "bandpass" << "Blackman";
    QTest::newRow("2 -1") << 2 << -1 << "bandpass" << "Blackman";
}

void TestFirFilter::indicesSelectTypeAndWindow()
{
    QFETCH(int, typeIndex);
    QFETCH(int, windowIndex);
    QFETCH(QString, type);
    QFETCH(QString, window);
    FirFilter byIndex;
    byIndex.design(typeIndex, windowIndex, 100000.0, 300000.0, Rate, 20, 1.0);
    FirFilter byName;
    byName.designByName(type, window, 100000.0, 300000.0, Rate, 20, 1.0);
    // Window and ideal kernel are compared as well as the product, so a mismatch shows which of
    // the two indices was mapped differently.
    QCOMPARE(byIndex.window(), byName.window());
    QCOMPARE(byIndex.idealKernel(), byName.idealKernel());
    QCOMPARE(byIndex.kernel(), byName.kernel());
}

void TestFirFilter::shortcutsDesignTheirType()
{
    FirFilter shortcut;
    FirFilter reference;
    // The shortcuts take the window and then the order ahead of the band edges, while designByName
    // takes the order after the sampling rate. Using one object for all three types also shows
    // that a new design replaces the previous kernel.
    shortcut.designLowPass(1, 12, 100000.0, 300000.0, Rate, 1.0);
    reference.designByName(QStringLiteral("lowpass"), QStringLiteral("Bartlett"), 100000.0, 300000.0, Rate, 12, 1.0);
    QCOMPARE(shortcut.kernel(), reference.kernel());
    shortcut.designHighPass(2, 12, 100000.0, 300000.0, Rate, 1.0);
    reference.designByName(QStringLiteral("highpass"), QStringLiteral("Hanning"), 100000.0, 300000.0, Rate, 12, 1.0);
    QCOMPARE(shortcut.kernel(), reference.kernel());
    shortcut.designBandPass(3, 12, 100000.0, 300000.0, Rate, 1.0);
    reference.designByName(QStringLiteral("bandpass"), QStringLiteral("Hamming"), 100000.0, 300000.0, Rate, 12, 1.0);
    QCOMPARE(shortcut.kernel(), reference.kernel());
}

void TestFirFilter::designHasGainOneAtTheBandCentre_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("order");
    QTest::addColumn<double>("f1");
    QTest::addColumn<double>("f2");
    QTest::newRow("bandpass, order 10") << 2 << 10 << LowEdge << HighEdge;
    QTest::newRow("lowpass") << 0 << 10 << LowEdge << HighEdge;
    QTest::newRow("highpass") << 1 << 40 << 200000.0 << 600000.0;
    QTest::newRow("bandstop") << 3 << 40 << 200000.0 << 600000.0;
    QTest::newRow("bandpass, order 2000") << 2 << 2000 << LowEdge << HighEdge;
}

void TestFirFilter::designHasGainOneAtTheBandCentre()
{
    QFETCH(int, type);
    QFETCH(int, order);
    QFETCH(double, f1);
    QFETCH(double, f2);
    FirFilter filter;
    filter.design(type, Blackman, f1, f2, Rate, order, 1.0);
    const QVector<double> &kernel = filter.kernel();
    QCOMPARE(kernel.size(), order + 1);
    // The taps must mirror about the middle, which delays every frequency equally and lets the
    // filter line its output up with the input. The orders in the table are even, so the tap count
    // is odd and there is a middle tap.
    for (int i = 0; i < kernel.size(); ++i)
        QCOMPARE(kernel[i], kernel[order - i]);
    // gainAt expects the number of taps, not the order, hence the added one. The next check
    // measures the same gain independently from the finished taps.
    QVERIFY(std::abs(filter.gainAt(f1, f2, Rate, order + 1) - 1.0) < 1e-9);
    QVERIFY(std::abs(responseAt(kernel, (f1 + f2) / 2, Rate) - 1.0) < 1e-9);
}

void TestFirFilter::kernelPassesAndStops_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("f1");
    QTest::addColumn<double>("f2");
    QTest::addColumn<double>("pass");
    QTest::addColumn<double>("stop");
    QTest::newRow("lowpass") << 0 << 200000.0 << 600000.0 << 50000.0 << 500000.0;
    QTest::newRow("highpass") << 1 << 200000.0 << 600000.0 << 800000.0 << 50000.0;
    QTest::newRow("bandpass") << 2 << 200000.0 << 600000.0 << 400000.0 << 900000.0;
    // The gain is set to 1 at (f1 + f2) / 2 for this type as well, and that is 400 kHz, the very
    // frequency to be stopped. Only the ratio between passed and stopped response is therefore
    // meaningful.
    QTest::newRow("bandstop, below") << 3 << 200000.0 << 600000.0 << 50000.0 << 400000.0;
    QTest::newRow("bandstop, above") << 3 << 200000.0 << 600000.0 << 900000.0 << 400000.0;
}

void TestFirFilter::kernelPassesAndStops()
{
    QFETCH(int, type);
    QFETCH(double, f1);
    QFETCH(double, f2);
    QFETCH(double, pass);
    QFETCH(double, stop);
    FirFilter filter;
    filter.design(type, Blackman, f1, f2, Rate, 200, 1.0);
    const double passing = responseAt(filter.kernel(), pass, Rate);
    QVERIFY(passing > 0.0);
    // A ratio of 1e-3 in amplitude is 60 dB.
    QVERIFY2(responseAt(filter.kernel(), stop, Rate) < 1e-3 * passing, "stop band not attenuated by 60 dB");
}

void TestFirFilter::longBandPassFiltersSines_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("lowestGain");
    QTest::addColumn<double>("highestGain");
    // This tone lies at the centre of the band, where the gain is normalised, so its limits are
    // tighter than those of the tones nearer the edges.
    QTest::newRow("40 kHz") << 40000.0 << 0.995 << 1.005;
    QTest::newRow("30 kHz") << 30000.0 << 0.98 << 1.02;
    QTest::newRow("52 kHz") << 52000.0 << 0.98 << 1.02;
    QTest::newRow("constant") << 0.0 << 0.0 << 0.01;
    QTest::newRow("5 kHz") << 5000.0 << 0.0 << 0.01;
    QTest::newRow("150 kHz") << 150000.0 << 0.0 << 0.01;
    QTest::newRow("600 kHz") << 600000.0 << 0.0 << 0.01;
}

void TestFirFilter::longBandPassFiltersSines()
{
    QFETCH(double, frequency);
    QFETCH(double, lowestGain);
    QFETCH(double, highestGain);
    const int order = 2000;
    const int n = 8192;
    const double amplitude = 1000.0;
    FirFilter filter;
    filter.designBandPass(Blackman, order, LowEdge, HighEdge, Rate, 1.0);
    // sineWave at frequency 0 would only hold 1000 * sin(0.3), about 296, so the constant wave is
    // built at full amplitude directly.
    QVector<qint16> wave = frequency > 0.0 ? sineWave(n, frequency, amplitude)
                                           : QVector<qint16>(n, qint16(amplitude));
    filter.filter(wave.data(), n);
    // Only where the whole kernel lies over the wave.
    int peak = 0;
    // The kernel reaches 1000 samples to either side. Skipping 2000 at each end therefore leaves
    // out the stretches where zeros beyond the wave enter the sum.
    for (int i = order; i < n - order; ++i)
        peak = std::max(peak, std::abs(int(wave[i])));
    // The largest sample stands in for the amplitude. At 40 kHz a period has 62.5 samples, so one
    // falls within half a step of a crest and reaches at least cos(2.9 degrees) = 0.9987 of it.
    const double gain = peak / amplitude;
    QVERIFY2(gain >= lowestGain && gain <= highestGain, qPrintable(QString::number(gain)));
}

void TestFirFilter::filterIsTheAlignedLinearConvolution_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("order");
    // In the rows with long kernels the kernel exceeds the wave, so no output sample has the whole
    // kernel over data and both ends are cut off at once.
    QTest::newRow("2001 taps, 512 samples") << 512 << 2000;
    QTest::newRow("1201 taps, 300 samples") << 300 << 1200;
    QTest::newRow("11 taps, 2048 samples") << 2048 << 10;
    QTest::newRow("2001 taps, 1 sample") << 1 << 2000;
    QTest::newRow("2 taps, 5 samples") << 5 << 1;
}

void TestFirFilter::filterIsTheAlignedLinearConvolution()
{
    QFETCH(int, n);
    QFETCH(int, order);
    FirFilter filter;
    filter.designHighPass(Blackman, order, 100000.0, 300000.0, Rate, 1.0);
    QVector<qint16> wave = randomWave(n);
    // This has to be computed before the call below, which replaces the samples it reads.
    const QVector<double> expected = directConvolution(wave, filter.kernel());
    filter.filter(wave.data(), n);
    for (int i = 0; i < n; ++i)
        QVERIFY2(std::abs(wave[i] - std::trunc(expected[i])) <= 1.0,
                 qPrintable(QStringLiteral("sample %1: %2, expected %3").arg(i).arg(wave[i]).arg(expected[i])));
}

void TestFirFilter::fullScaleOutputSaturates()
{
    // A full-scale square wave of 64 samples a period: its fundamental passes
    // with 4/pi of the full scale, its harmonics are stopped.
    const int n = 8192;
    // At 2.5 MHz this is a tone of about 39 kHz, inside the band, while its third harmonic near
    // 117 kHz lies outside.
    const int period = 64;
    const int order = 1000;
    QVector<qint16> wave(n);
    for (int i = 0; i < n; ++i)
        wave[i] = i % period < period / 2 ? 32767 : -32767;
    // Measures the fundamental on one period of the unfiltered wave, which is why it comes before
    // the call to filter.
    std::complex<double> line;
    for (int i = 0; i < period; ++i)
        line += double(wave[i]) * std::polar(1.0, -TwoPi * i / period);
    FirFilter filter;
    filter.designBandPass(Blackman, order, LowEdge, HighEdge, Rate, 1.0);
    filter.filter(wave.data(), n);
    int saturated = 0;
    for (int i = order; i < n - order; ++i) {
        const double fundamental = 2.0 / period * (line * std::polar(1.0, TwoPi * i / period)).real();
        // The fundamental peaks near 41700, beyond the 16-bit range. The filter must hold the
        // limit there; plain wrapping would turn 41700 into -23836.
        const double expected = std::clamp(fundamental, -32768.0, 32767.0);
        QVERIFY2(std::abs(wave[i] - expected) < 400.0,
                 qPrintable(QStringLiteral("sample %1: %2, expected %3").arg(i).arg(wave[i]).arg(expected)));
        // Adds one for each sample where clamping changed the expected value.
        saturated += expected != fundamental;
    }
    // Makes sure the case really overflows. A sine peaking at 4/pi of the limit exceeds it for
    // roughly 42 percent of the time, comfortably above the quarter asked for.
    QVERIFY(saturated > (n - 2 * order) / 4);
}

void TestFirFilter::degenerateDesignsStayFinite_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<double>("fs");
    QTest::addColumn<double>("f1");
    QTest::addColumn<double>("f2");
    QTest::addColumn<int>("taps");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The order is held between 1 and 2000, so the tap count, one more than the order, stays
    // between 2 and 2001.
    QTest::newRow("order 0") << 0 << Rate << LowEdge << HighEdge << 2;
    QTest::newRow("order -5") << -5 << Rate << LowEdge << HighEdge << 2;
    QTest::newRow("order 5000") << 5000 << Rate << LowEdge << HighEdge << 2001;
    QTest::newRow("rate 0") << 10 << 0.0 << LowEdge << HighEdge << 11;
    QTest::newRow("rate NaN") << 10 << nan << LowEdge << HighEdge << 11;
    QTest::newRow("rate inf") << 10 << inf << LowEdge << HighEdge << 11;
    QTest::newRow("edge inf") << 10 << Rate << LowEdge << inf << 11;
    // Equal edges cancel each other and leave an ideal kernel of zeros. Its gain at the centre is
    // zero too, and scaling the taps by it must not produce NaN or infinity.
    QTest::newRow("empty band") << 10 << Rate << LowEdge << LowEdge << 11;
}

void TestFirFilter::degenerateDesignsStayFinite()
{
    QFETCH(int, order);
    QFETCH(double, fs);
    QFETCH(double, f1);
    QFETCH(double, f2);
    QFETCH(int, taps);
    FirFilter filter;
    filter.designBandPass(Blackman, order, f1, f2, fs, 1.0);
    QCOMPARE(filter.kernel().size(), taps);
    QVERIFY(allFinite(filter.kernel()));
    QVERIFY(allFinite(filter.window()));
    QVERIFY(allFinite(filter.idealKernel()));
    QVERIFY(std::isfinite(filter.gainAt(f1, f2, fs, taps)));
    QVector<qint16> wave = randomWave(64);
    // The filtered values are not compared; the call only has to cope with such a kernel.
    filter.filter(wave.data(), wave.size());
}

void TestFirFilter::filterWithoutKernelChangesNothing()
{
    const QVector<qint16> original = randomWave(100);
    QVector<qint16> wave = original;
    FirFilter filter;
    filter.filter(wave.data(), wave.size());
    QCOMPARE(wave, original);
    // Kaiser is not among the names makeWindow accepts, so the design ends with an empty kernel
    // and filtering behaves as if none had been made.
    filter.designByName(QStringLiteral("bandpass"), QStringLiteral("Kaiser"), LowEdge, HighEdge, Rate, 10, 1.0);
    QVERIFY(filter.kernel().isEmpty());
    filter.filter(wave.data(), wave.size());
    QCOMPARE(wave, original);
    filter.designBandPass(Blackman, 10, LowEdge, HighEdge, Rate, 1.0);
    // Even with a valid kernel a count of zero means nothing is read or written, with or without a
    // pointer.
    filter.filter(nullptr, 0);
    filter.filter(wave.data(), 0);
    QCOMPARE(wave, original);
}

void TestFirFilter::realValuesFilterIsTheAlignedLinearConvolution()
{
    FirFilter filter;
    QVector<double> values{1.5, -2.0};
    filter.filter(&values);
    QCOMPARE(values, (QVector<double>{1.5, -2.0}));

    filter.designHighPass(Blackman, 300, 100000.0, 300000.0, Rate, 1.0);
    QVector<qint16> wave = randomWave(200);
    values = QVector<double>(wave.cbegin(), wave.cend());
    const QVector<double> expected = directConvolution(wave, filter.kernel());
    // The expected message has to be announced before the call that logs it. Qt Test also fails
    // the test if it never arrives, so this line checks that it is logged.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^滤波完成\r\n$")));
    filter.filter(&values);
    filter.filter(wave.data(), wave.size());
    for (int i = 0; i < values.size(); ++i) {
        QVERIFY2(std::abs(values[i] - expected[i]) < 1e-9, qPrintable(QString::number(i)));
        // Both overloads get the same input, and the 16-bit one must equal the real-valued result
        // with its fraction cut off, with no tolerance for a different order of summing.
        QCOMPARE(double(wave[i]), std::trunc(values[i]));
    }
    filter.filter(nullptr);
}

void TestFirFilter::movingAverage_data()
{
    QTest::addColumn<QVector<qint16>>("samples");
    QTest::addColumn<int>("window");
    QTest::addColumn<QVector<qint16>>("expected");
    // Each output is the mean of the sample and those before it, with fewer terms at the start:
    // 10, then (10 + 20) / 2 = 15, then (10 + 20 + 30) / 3 = 20. Averaging values already replaced
    // would give 18 for the third.
    QTest::newRow("window 3") << QVector<qint16>{10, 20, 30, 40, 50} << 3 << QVector<qint16>{10, 15, 20, 30, 40};
    QTest::newRow("negative means truncate toward zero")
        << QVector<qint16>{-1, -2, -4} << 2 << QVector<qint16>{-1, -1, -3};
    QTest::newRow("window beyond the count") << QVector<qint16>{4, 8} << 5 << QVector<qint16>{4, 6};
    QTest::newRow("window 1") << QVector<qint16>{7, -3} << 1 << QVector<qint16>{7, -3};
    // The sum of two samples, 65534, does not fit in 16 bits and needs a wider type.
    QTest::newRow("full scale does not overflow") << QVector<qint16>{32767, 32767, 32767} << 2
                                                  << QVector<qint16>{32767, 32767, 32767};
    // A window of zero or less leaves the samples unchanged instead of dividing by it.
    QTest::newRow("window 0") << QVector<qint16>{7, -3} << 0 << QVector<qint16>{7, -3};
    QTest::newRow("negative window") << QVector<qint16>{7, -3} << -4 << QVector<qint16>{7, -3};
    QTest::newRow("no samples") << QVector<qint16>{} << 3 << QVector<qint16>{};
}

void TestFirFilter::movingAverage()
{
    QFETCH(QVector<qint16>, samples);
    QFETCH(int, window);
    QFETCH(QVector<qint16>, expected);
    FirFilter::movingAverage(samples.data(), samples.size(), window);
    QCOMPARE(samples, expected);
}

void TestFirFilter::besselSeries_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    QTest::newRow("0") << 0.0 << 1.0;
    QTest::newRow("1") << 1.0 << 1.2660658777520082;
    QTest::newRow("-2") << -2.0 << 2.2795853023360673;
    // The series gives up after 20 terms and reports 0, a value the true function never takes,
    // since it is at least 1 for real arguments.
    QTest::newRow("beyond 20 terms") << 20.0 << 0.0;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0.0;
}

void TestFirFilter::besselSeries()
{
    QFETCH(double, x);
    QFETCH(double, expected);
    const double value = FirFilter::besselI0(x);
    QVERIFY2(std::abs(value - expected) < 1e-14, qPrintable(QString::number(value, 'g', 17)));
}

void TestFirFilter::kaiserWindow_data()
{
    QTest::addColumn<int>("taps");
    QTest::addColumn<double>("beta");
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<QVector<double>>("expected");
    // Three taps of beta 2: the ends are I0(0) / I0(2), the centre I0(2) / I0(2).
    const double end = 1.0 / 2.2795853023360673;
    QTest::newRow("beta 0 is a rectangle") << 5 << 0.0 << 2.0 << QVector<double>{2, 2, 2, 2, 2};
    QTest::newRow("beta 2") << 3 << 2.0 << 1.0 << QVector<double>{end, 1, end};
    QTest::newRow("one tap") << 1 << 3.0 << 1.5 << QVector<double>{1.5};
    QTest::newRow("no tap") << 0 << 3.0 << 1.0 << QVector<double>{};
    // The Bessel series does not settle for 30 and returns 0, so the window has to become zeros
    // rather than 0 / 0.
    QTest::newRow("beta beyond the series") << 4 << 30.0 << 1.0 << QVector<double>{0, 0, 0, 0};
}

void TestFirFilter::kaiserWindow()
{
    QFETCH(int, taps);
    QFETCH(double, beta);
    QFETCH(double, amplitude);
    QFETCH(QVector<double>, expected);
    compareValues(FirFilter::makeKaiserWindow(taps, beta, amplitude), expected);
}

void TestFirFilter::spectrumOf2048Samples_data()
{
    QTest::addColumn<QVector<qint16>>("samples");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("atZero");
    QTest::addColumn<double>("elsewhere");
    // The magnitudes are not scaled: an impulse of 5 gives 5 in every bin.
    QTest::newRow("impulse") << QVector<qint16>{5} << 1 << 5.0 << 5.0;
    // Only the first 2048 samples count, so bin 0 holds 2048 rather than 3000. The cut wave fills
    // the transform exactly, which leaves the other bins at zero.
    QTest::newRow("more than 2048 ones") << QVector<qint16>(3000, 1) << 3000 << 2048.0 << 0.0;
    QTest::newRow("no samples") << QVector<qint16>{} << 0 << 0.0 << 0.0;
    QTest::newRow("negative count") << QVector<qint16>{5} << -1 << 0.0 << 0.0;
}

void TestFirFilter::spectrumOf2048Samples()
{
    QFETCH(QVector<qint16>, samples);
    QFETCH(int, count);
    QFETCH(double, atZero);
    QFETCH(double, elsewhere);
    const QSharedPointer<QVector<double>> spectrum = FirFilter::calcSpectrum2048(samples.constData(), count);
    QVERIFY(spectrum);
    // The length is the same for every count, and without samples the result is 2048 zeros, not an
    // empty vector.
    QCOMPARE(spectrum->size(), 2048);
    QVERIFY(std::abs(spectrum->at(0) - atZero) < 1e-9);
    for (int k = 1; k < spectrum->size(); ++k)
        QVERIFY2(std::abs(spectrum->at(k) - elsewhere) < 1e-9, qPrintable(QString::number(k)));
}

QTEST_APPLESS_MAIN(TestFirFilter)
#include "tst_firfilter.moc"
