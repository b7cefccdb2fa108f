#include "fft.h"

#include <QtDebug>

#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr double TwoPi = 6.283185307179586;

using IndexPairs = std::vector<std::pair<int, int>>;

bool isPowerOfTwo(int n)
{
    return n > 0 && (n & (n - 1)) == 0;
}

// The positions that the bit-reversal permutation of count values swaps.
IndexPairs bitReversalSwaps(int count)
{
    IndexPairs swaps;
    int j = count / 2;
    for (int i = 1; i < count - 1; ++i) {
        if (i < j)
            swaps.emplace_back(i, j);
        int k = count / 2;
        while (k <= j) {
            j -= k;
            k /= 2;
        }
        j += k;
    }
    return swaps;
}

// The swaps depend on the size only, so each thread lists them once per size.
const IndexPairs &cachedBitReversalSwaps(int count)
{
    thread_local IndexPairs bySize[32];
    IndexPairs &swaps = bySize[log2Ceil(count)];
    if (swaps.empty())
        swaps = bitReversalSwaps(count);
    return swaps;
}

// The product as the standard complex type computes it for finite values,
// without its slow path for infinities and NaNs.
inline Complex multiply(const Complex &a, const Complex &b)
{
    return Complex(a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real());
}

// The twiddle factors of every stage up to the longest transform so far, for
// one direction: stage L keeps its L/2 factors at [L/2, L). Each stage's
// factors are the running product w *= w_L, which gives the same values as
// computing them inside every block; they depend on nothing else, so each
// thread computes them once.
const Complex *stageTwiddles(int count, double direction)
{
    thread_local std::vector<Complex> forward(1);
    thread_local std::vector<Complex> inverse(1);
    std::vector<Complex> &table = direction < 0.0 ? forward : inverse;
    for (int length = 2 * int(table.size()); length <= count; length *= 2) {
        const double angle = direction * TwoPi / length;
        const Complex stageFactor(std::cos(angle), std::sin(angle));
        table.resize(length);
        Complex w(1.0, 0.0);
        for (int j = length / 2; j < length; ++j) {
            table[j] = w;
            w = multiply(w, stageFactor);
        }
    }
    return table.data();
}

void transform(Complex *values, int count, double direction)
{
    if (count < 2 || !isPowerOfTwo(count))
        return;
    for (const auto &swap : cachedBitReversalSwaps(count))
        std::swap(values[swap.first], values[swap.second]);
    const Complex *twiddles = stageTwiddles(count, direction);
    for (int length = 2; length <= count; length *= 2) {
        const int half = length / 2;
        const Complex *stage = twiddles + half;
        for (int block = 0; block < count; block += length) {
            Complex *low = values + block;
            Complex *high = low + half;
            for (int j = 0; j < half; ++j) {
                const Complex t = multiply(stage[j], high[j]);
                high[j] = low[j] - t;
                low[j] = low[j] + t;
            }
        }
    }
}

// sqrt(re^2 + im^2) of the first n values.
QVector<double> firstMagnitudes(const std::vector<Complex> &values, int n)
{
    QVector<double> magnitudes(n);
    for (int k = 0; k < n; ++k)
        magnitudes[k] = std::sqrt(values[k].real() * values[k].real() + values[k].imag() * values[k].imag());
    return magnitudes;
}

template <typename Value>
QVector<double> spectrumOf(const Value *values, int n)
{
    if (!values || n <= 0)
        return {};
    const int size = nextPow2(n);
    std::vector<Complex> padded(size);
    for (int j = 0; j < n; ++j)
        padded[j] = Complex(values[j], 0.0);
    fftRadix2(padded.data(), size);
    return firstMagnitudes(padded, n);
}

constexpr int SelfTestSize = 1024;
constexpr int SelfTestBins[] = {20, 80, 120};

QVector<double> selfTestSignal()
{
    QVector<double> signal(SelfTestSize, 0.0);
    for (int j = 0; j < SelfTestSize; ++j) {
        for (int bin : SelfTestBins)
            signal[j] += std::cos(TwoPi * bin / SelfTestSize * j);
    }
    return signal;
}

void logScaledMagnitudes(const QVector<double> &magnitudes)
{
    for (int k = 0; k < magnitudes.size(); ++k)
        qDebug("%f", k == 0 ? magnitudes[k] / SelfTestSize : magnitudes[k] * 2 / SelfTestSize);
}

} // namespace

int nextPow2(int n)
{
    constexpr int Largest = 1 << 30;
    int size = 1;
    while (size < n && size < Largest)
        size *= 2;
    return size;
}

int log2Ceil(int n)
{
    int doublings = 0;
    for (int size = 1; size < n; size *= 2)
        ++doublings;
    return doublings;
}

void fftRadix2(Complex *values, int count)
{
    transform(values, count, -1.0);
}

void ifftRadix2(Complex *values, int count)
{
    if (!isPowerOfTwo(count))
        return;
    transform(values, count, 1.0);
    for (int i = 0; i < count; ++i)
        values[i] = Complex(values[i].real() / count, values[i].imag() / count);
}

QSharedPointer<QVector<double>> calcWaveSpectrum(const qint16 *samples, int n)
{
    return QSharedPointer<QVector<double>>::create(spectrumOf(samples, n));
}

QVector<double> calcSpectrum(const QVector<double> &values)
{
    return spectrumOf(values.constData(), values.size());
}

QSharedPointer<QVector<double>> calcSpectrum(const double *values, int n)
{
    return QSharedPointer<QVector<double>>::create(spectrumOf(values, n));
}

float calcMainFrequency(const qint16 *samples, float *spectrumOut, int n, double rate)
{
    if (n <= 0)
        return 0.0f;
    const QSharedPointer<QVector<double>> magnitudes = calcWaveSpectrum(samples, n);
    const QVector<double> &spectrum = *magnitudes;
    // Bins above the middle mirror the lower half; searching only up to the
    // middle keeps a rounding difference from reporting a mirrored frequency.
    const int searchEnd = std::min(n - 1, nextPow2(n) / 2);
    int peak = 0;
    for (int k = 1; k <= searchEnd; ++k) {
        if (spectrum[k] > spectrum[peak])
            peak = k;
    }
    spectrumOut[0] = 0.0f;
    for (int k = 1; k < n; ++k)
        spectrumOut[k] = float(spectrum[k] * 2 / n);
    if (n < 2 || !std::isfinite(rate) || rate <= 0.0) {
        qDebug("主频计算参数不对 n, rate ... %d, %f", n, rate);
        return 0.0f;
    }
    return float(rate / (n - 1) * peak);
}

void spectrumSelfTest()
{
    logScaledMagnitudes(calcSpectrum(selfTestSignal()));
}

void inverseTransformSelfTest()
{
    const QVector<double> signal = selfTestSignal();
    std::vector<Complex> values(signal.cbegin(), signal.cend());
    ifftRadix2(values.data(), SelfTestSize);
    logScaledMagnitudes(firstMagnitudes(values, SelfTestSize));
}
