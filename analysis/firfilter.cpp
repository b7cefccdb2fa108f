/*
 * Designs windowed FIR kernels and convolves waves with them, next to a few stateless signal
 * helpers. A design turns type and window indices into names, samples the ideal response,
 * multiplies it tap by tap with the window and divides by the gain midway between the band edges,
 * keeping all three arrays in the object. Both filter overloads only read the stored kernel and go
 * through alignedConvolution, so a design has to come first. The moving average, the Kaiser window
 * and the 2048-point spectrum neither read nor change that state.
 */
#include "firfilter.h"

#include "fft.h"
#include "sampleconversion.h"

#include <QtDebug>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr double TwoPi = 6.283185307179586;
constexpr double Pi = 3.141592653589793;

QString typeName(int type)
{
    switch (type) {
    case 0:
        return QStringLiteral("lowpass");
    case 1:
        return QStringLiteral("highpass");
    case 3:
        return QStringLiteral("bandstop");
    // Index 2, which designBandPass passes, has no case of its own and lands here.
    default:
        return QStringLiteral("bandpass");
    }
}

QString windowName(int window)
{
    switch (window) {
    case 0:
        return QStringLiteral("Rectangle");
    case 1:
        return QStringLiteral("Bartlett");
    case 2:
        return QStringLiteral("Hanning");
    case 3:
        return QStringLiteral("Hamming");
    default:
        return QStringLiteral("Blackman");
    }
}

// Every ideal response is a signed sum of ideal low-pass responses
// sin(w l) / (pi l) with the cutoffs w1, pi (which passes everything) and w2.
struct IdealBand
{
    double atW1;
    double atPi;
    double atW2;
};

IdealBand idealBand(const QString &type)
{
    if (type == QLatin1String("lowpass"))
        return {1.0, 0.0, 0.0};
    if (type == QLatin1String("highpass"))
        return {-1.0, 1.0, 0.0};
    if (type == QLatin1String("bandpass"))
        return {-1.0, 0.0, 1.0};
    // Any name not matched above ends here, whereas typeName sends unknown indices to band pass.
    return {1.0, 1.0, -1.0}; // band stop
}

// Weight of tap i of a window over span + 1 taps, before scaling by the amplitude.
using WindowShape = double (*)(int i, int span);

double rectangle(int, int)
{
    return 1.0;
}

// Gives the rising half only: 0 at the edge, 1 at mid span. Past the middle it would keep growing,
// so it relies on symmetricWindow to mirror it.
double bartlett(int i, int span)
{
    return 2.0 * i / span;
}

double hanning(int i, int span)
{
    return 0.5 - 0.5 * std::cos(TwoPi * i / span);
}

double hamming(int i, int span)
{
    return 0.54 - 0.46 * std::cos(TwoPi * i / span);
}

double blackman(int i, int span)
{
    return 0.42 - 0.5 * std::cos(TwoPi * i / span) + 0.08 * std::cos(2.0 * TwoPi * i / span);
}

// The match is case-sensitive, so these strings must stay equal to those windowName returns;
// otherwise designs by index end with an empty kernel.
WindowShape windowShape(const QString &name)
{
    static const std::pair<const char *, WindowShape> shapes[] = {
        {"Rectangle", rectangle}, {"Bartlett", bartlett}, {"Hanning", hanning},
        {"Hamming", hamming},     {"Blackman", blackman},
    };
    for (const auto &shape : shapes) {
        if (name == QLatin1String(shape.first))
            return shape.second;
    }
    return nullptr;
}

// Symmetric window values over taps: the first half by the shape, mirrored;
// a single tap is the centre, where every shape is 1.
template <typename Shape>
QVector<double> symmetricWindow(int taps, double amplitude, Shape shape)
{
    QVector<double> values(taps);
    const int span = taps - 1;
    // The bound includes the middle tap of an odd count: 5 taps compute 0, 1 and 2 and mirror to
    // 4, 3 and 2, while 4 taps compute 0 and 1 and mirror to 3 and 2.
    for (int i = 0; i < (taps + 1) / 2; ++i) {
        values[i] = span == 0 ? amplitude : amplitude * shape(i, span);
        values[span - i] = values[i];
    }
    return values;
}

// The linear convolution of count values with the kernel by one block of
// transforms, delayed by half a kernel so that it lines up with the input.
template <typename Value>
std::vector<double> alignedConvolution(const Value *values, int count, const QVector<double> &kernel)
{
    const int taps = kernel.size();
    // Twice the padded wave, and never shorter than the full linear
    // convolution, so that a long kernel neither overruns nor wraps around.
    const int size = std::max(2 * nextPow2(count), nextPow2(count + taps - 1));
    std::vector<Complex> wave(size);
    std::vector<Complex> response(size);
    for (int i = 0; i < count; ++i)
        wave[i] = Complex(values[i], 0.0);
    for (int i = 0; i < taps; ++i)
        response[i] = Complex(kernel[i], 0.0);
    // The size is a power of two by construction, which matters because fftRadix2 leaves any other
    // count untransformed.
    fftRadix2(wave.data(), size);
    fftRadix2(response.data(), size);
    // Multiplying the transforms bin by bin convolves circularly over size points, which equals
    // the linear convolution because size is at least count + taps - 1.
    for (int k = 0; k < size; ++k)
        wave[k] *= response[k];
    ifftRadix2(wave.data(), size);
    // The same centre index as in makeIdealKernel. With 101 taps, output sample 0 is read from
    // index 50 of the convolution.
    const int delay = (taps - 1) / 2;
    std::vector<double> aligned(count);
    for (int i = 0; i < count; ++i)
        aligned[i] = wave[delay + i].real();
    return aligned;
}

} // namespace

void FirFilter::design(int type, int window, double f1, double f2, double fs, int order, double amplitude)
{
    designByName(typeName(type), windowName(window), f1, f2, fs, order, amplitude);
}

// The three wrappers fix the type index; note that they take order before the frequencies, while
// design takes it after fs.
void FirFilter::designLowPass(int window, int order, double f1, double f2, double fs, double amplitude)
{
    design(0, window, f1, f2, fs, order, amplitude);
}

void FirFilter::designHighPass(int window, int order, double f1, double f2, double fs, double amplitude)
{
    design(1, window, f1, f2, fs, order, amplitude);
}

void FirFilter::designBandPass(int window, int order, double f1, double f2, double fs, double amplitude)
{
    design(2, window, f1, f2, fs, order, amplitude);
}

void FirFilter::designByName(const QString &type, const QString &window, double f1, double f2, double fs, int order,
                             double amplitude)
{
    // A single tap would make the window formulas divide by zero.
    const int taps = std::clamp(order, 1, MaxOrder) + 1;
    // The ideal taps and the window are replaced even when the window name is unknown; only the
    // kernel is then left empty.
    m_idealKernel = makeIdealKernel(type, f1, f2, fs, taps);
    m_window = makeWindow(window, taps, amplitude);
    m_kernel.clear();
    if (m_window.isEmpty())
        return;
    m_kernel.resize(taps);
    for (int i = 0; i < taps; ++i)
        m_kernel[i] = m_idealKernel[i] * m_window[i];
    // A kernel without response at that frequency cannot be brought to gain 1.
    const double gain = gainAt(f1, f2, fs, taps);
    if (gain > 0.0) {
        for (double &tap : m_kernel)
            tap /= gain;
    }
}

QVector<double> FirFilter::makeIdealKernel(const QString &type, double f1, double f2, double fs, int taps)
{
    QVector<double> ideal(std::max(taps, 0), 0.0);
    const double w1 = TwoPi * f1 / fs;
    const double w2 = TwoPi * f2 / fs;
    if (!std::isfinite(w1) || !std::isfinite(w2))
        return ideal;
    const IdealBand band = idealBand(type);
    const int centre = (taps - 1) / 2;
    for (int i = 0; i < ideal.size(); ++i) {
        const int l = i - centre;
        // The limit of sin(w l) / (pi l) at l = 0 is w / pi; the general formula would divide 0 by
        // 0.
        if (l == 0) {
            ideal[i] = (band.atW1 * w1 + band.atPi * Pi + band.atW2 * w2) / Pi;
        } else {
            ideal[i] = (band.atW1 * std::sin(w1 * l) + band.atPi * std::sin(Pi * l) + band.atW2 * std::sin(w2 * l))
                / (Pi * l);
        }
    }
    return ideal;
}

QVector<double> FirFilter::makeWindow(const QString &window, int taps, double amplitude)
{
    const WindowShape shape = windowShape(window);
    if (!shape || taps < 1)
        return {};
    return symmetricWindow(taps, amplitude, shape);
}

QVector<double> FirFilter::makeKaiserWindow(int taps, double beta, double amplitude)
{
    if (taps < 1)
        return {};
    const double atCentre = besselI0(beta);
    return symmetricWindow(taps, amplitude, [beta, atCentre](int i, int span) {
        // A shape parameter beyond the series' reach has no window.
        if (atCentre == 0.0)
            return 0.0;
        // The argument is 0 at the edge, giving 1 / besselI0(beta), and reaches beta at mid span,
        // giving 1. It never exceeds beta in size, so the series converges here whenever it did
        // for the centre.
        return besselI0(beta * 2.0 * std::sqrt(double(i) * (span - i)) / span) / atCentre;
    });
}

double FirFilter::besselI0(double x)
{
    constexpr int MaxTerms = 20;
    const double half = x / 2.0;
    double term = 1.0;
    double sum = 1.0;
    for (int k = 1; k <= MaxTerms; ++k) {
        // The term is (x/2)^k / k!, built from the previous one so that no factorial is formed,
        // and its square is what the series adds. For x = 2 the squares 1, 1/4, 1/36 ... bring the
        // sum to about 2.2796.
        term = term * half / k;
        const double added = term * term;
        sum += added;
        if (added < std::numeric_limits<double>::epsilon())
            return sum;
    }
    // Zero cannot be mistaken for a result, since the sum starts at 1 and only grows.
    return 0.0;
}

double FirFilter::gainAt(double f1, double f2, double fs, int taps) const
{
    const double omega = TwoPi * 0.5 * (f1 + f2) / fs;
    const int count = std::min(taps, m_kernel.size());
    if (count < 1 || !std::isfinite(omega))
        return 0.0;
    double real = 0.0;
    double imaginary = 0.0;
    for (int i = 0; i < count; ++i) {
        // Correlates the taps with a cosine and a sine at omega; the sign of the sine part does
        // not affect the magnitude.
        real += m_kernel[i] * std::cos(omega * i);
        imaginary += m_kernel[i] * std::sin(omega * i);
    }
    return std::sqrt(real * real + imaginary * imaginary);
}

void FirFilter::filter(qint16 *samples, int count) const
{
    if (!samples || count <= 0 || m_kernel.isEmpty())
        return;
    const std::vector<double> filtered = alignedConvolution(samples, count, m_kernel);
    std::transform(filtered.begin(), filtered.end(), samples, truncatedSample);
}

void FirFilter::filter(QVector<double> *values) const
{
    if (!values || values->isEmpty() || m_kernel.isEmpty())
        return;
    const std::vector<double> filtered = alignedConvolution(values->constData(), values->size(), m_kernel);
    // Calling begin() detaches the vector, so other QVector copies sharing its data keep the
    // unfiltered values.
    std::copy(filtered.begin(), filtered.end(), values->begin());
    qDebug("滤波完成\r\n");
}

void FirFilter::movingAverage(qint16 *samples, int count, int window)
{
    if (!samples || count <= 0 || window <= 0)
        return;
    const int span = std::min(window, count);
    // The samples are overwritten as the loop goes, yet the value leaving the window must be the
    // unsmoothed one, hence the copy.
    const std::vector<qint16> original(samples, samples + count);
    qint64 sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += original[i];
        if (i >= span)
            sum -= original[i - span];
        // The division truncates toward zero. With window 3, the samples 3, 6, 9, 12 become 3, 4,
        // 6, 9: 9 / 2 gives 4, and the last sum is 30 - 3 = 27.
        samples[i] = qint16(sum / std::min(i + 1, span));
    }
}

QSharedPointer<QVector<double>> FirFilter::calcSpectrum2048(const qint16 *samples, int count)
{
    // Starts as zeros, so a null pointer or a negative count yields the spectrum of silence; of
    // 3000 samples only the first 2048 are used.
    std::array<qint16, SpectrumSize> padded{};
    if (samples)
        std::copy_n(samples, qBound(0, count, SpectrumSize), padded.begin());
    return calcWaveSpectrum(padded.data(), SpectrumSize);
}
