#include "fft.h"

#include <QtDebug>

#include <algorithm>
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
// one direction, with their real and imaginary parts apart: stage L keeps
// its L/2 factors at [L/2, L). Each stage's factors are the running product
// w *= w_L, which gives the same values as computing them inside every
// block; they depend on nothing else, so each thread computes them once.
struct Twiddles
{
    std::vector<double> re = std::vector<double>(1, 1.0);
    std::vector<double> im = std::vector<double>(1, 0.0);
};

const Twiddles &stageTwiddles(int count, double direction)
{
    thread_local Twiddles forward;
    thread_local Twiddles inverse;
    Twiddles &table = direction < 0.0 ? forward : inverse;
    for (int length = 2 * int(table.re.size()); length <= count; length *= 2) {
        const double angle = direction * TwoPi / length;
        const Complex stageFactor(std::cos(angle), std::sin(angle));
        table.re.resize(length);
        table.im.resize(length);
        Complex w(1.0, 0.0);
        for (int j = length / 2; j < length; ++j) {
            table.re[j] = w.real();
            table.im[j] = w.imag();
            w = multiply(w, stageFactor);
        }
    }
    return table;
}

// The butterflies of one stage over the values of a block. Real and
// imaginary parts in arrays of their own let the compiler run several
// butterflies at once; every value still comes from the same operations, in
// the same order, as in the complex product above.
void butterflies(double *__restrict lowRe, double *__restrict lowIm, double *__restrict highRe,
                 double *__restrict highIm, int half, const double *__restrict wRe, const double *__restrict wIm)
{
    for (int j = 0; j < half; ++j) {
        const double tRe = wRe[j] * highRe[j] - wIm[j] * highIm[j];
        const double tIm = wRe[j] * highIm[j] + wIm[j] * highRe[j];
        highRe[j] = lowRe[j] - tRe;
        highIm[j] = lowIm[j] - tIm;
        lowRe[j] = lowRe[j] + tRe;
        lowIm[j] = lowIm[j] + tIm;
    }
}

// realInput: every imaginary part is +0. The first stage's twiddle is then 1
// and its products leave the real parts as they are and the imaginary parts
// +0, so that stage is sums and differences of real parts alone.
void transform(double *re, double *im, int count, double direction, bool realInput)
{
    if (count < 2 || !isPowerOfTwo(count))
        return;
    for (const auto &swap : cachedBitReversalSwaps(count)) {
        std::swap(re[swap.first], re[swap.second]);
        if (!realInput)
            std::swap(im[swap.first], im[swap.second]);
    }
    const Twiddles &twiddles = stageTwiddles(count, direction);
    int length = 2;
    if (realInput) {
        for (int block = 0; block < count; block += 2) {
            const double low = re[block];
            const double high = re[block + 1];
            re[block + 1] = low - high;
            re[block] = low + high;
        }
        length = 4;
    }
    for (; length <= count; length *= 2) {
        const int half = length / 2;
        const double *wRe = twiddles.re.data() + half;
        const double *wIm = twiddles.im.data() + half;
        for (int block = 0; block < count; block += length)
            butterflies(re + block, im + block, re + block + half, im + block + half, half, wRe, wIm);
    }
}

// Values of one transform in split form; each thread keeps its own, so a
// transform allocates nothing once the size has been met.
struct SplitValues
{
    std::vector<double> re;
    std::vector<double> im;
    std::vector<double> magnitude;

    void resize(int count)
    {
        re.resize(size_t(count));
        im.resize(size_t(count));
        magnitude.resize(size_t(count));
    }
};

SplitValues &scratch(int count)
{
    thread_local SplitValues values;
    values.resize(count);
    return values;
}

void complexTransform(Complex *values, int count, double direction)
{
    if (count < 2 || !isPowerOfTwo(count))
        return;
    SplitValues &split = scratch(count);
    for (int i = 0; i < count; ++i) {
        split.re[i] = values[i].real();
        split.im[i] = values[i].imag();
    }
    transform(split.re.data(), split.im.data(), count, direction, false);
    for (int i = 0; i < count; ++i)
        values[i] = Complex(split.re[i], split.im[i]);
}

// The magnitudes sqrt(re^2 + im^2) of the first n bins of the transform of
// n values zero-padded to a power of two, in the thread's scratch values.
template <typename Value>
const double *realSpectrum(const Value *values, int n)
{
    const int size = nextPow2(n);
    SplitValues &split = scratch(size);
    std::copy(values, values + n, split.re.begin());
    std::fill(split.re.begin() + n, split.re.end(), 0.0);
    std::fill(split.im.begin(), split.im.end(), 0.0);
    transform(split.re.data(), split.im.data(), size, -1.0, true);
    for (int k = 0; k < n; ++k)
        split.magnitude[k] = std::sqrt(split.re[k] * split.re[k] + split.im[k] * split.im[k]);
    return split.magnitude.data();
}

template <typename Value>
QVector<double> spectrumOf(const Value *values, int n)
{
    if (!values || n <= 0)
        return {};
    const double *magnitudes = realSpectrum(values, n);
    return QVector<double>(magnitudes, magnitudes + n);
}

// sqrt(re^2 + im^2) of the first n values.
QVector<double> firstMagnitudes(const std::vector<Complex> &values, int n)
{
    QVector<double> magnitudes(n);
    for (int k = 0; k < n; ++k)
        magnitudes[k] = std::sqrt(values[k].real() * values[k].real() + values[k].imag() * values[k].imag());
    return magnitudes;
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
    complexTransform(values, count, -1.0);
}

void ifftRadix2(Complex *values, int count)
{
    if (!isPowerOfTwo(count))
        return;
    complexTransform(values, count, 1.0);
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
    const double *spectrum = realSpectrum(samples, n);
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
