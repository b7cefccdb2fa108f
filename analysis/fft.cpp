#include "fft.h"

#include "vectorclones.h"

#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double TwoPi = 6.283185307179586;
// Blocks of a transform whose first stages run side by side (see Workspace).
constexpr int Lanes = 8;

bool isPowerOfTwo(int n)
{
    return n > 0 && (n & (n - 1)) == 0;
}

int reverseBits(int value, int bits)
{
    int reversed = 0;
    for (int bit = 0; bit < bits; ++bit, value >>= 1)
        reversed = reversed << 1 | (value & 1);
    return reversed;
}

// The bit-reversed index of each row; they depend on the number of rows
// only, so each thread lists them once per size.
const std::vector<int> &rowSources(int rows)
{
    thread_local std::vector<int> bySize[32];
    const int bits = log2Ceil(rows);
    std::vector<int> &sources = bySize[bits];
    for (int i = int(sources.size()); i < rows; ++i)
        sources.push_back(reverseBits(i, bits));
    return sources;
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

// The butterfly low +- w * high, with the operations of the complex product
// above in their order.
inline void butterfly(double &lowRe, double &lowIm, double &highRe, double &highIm, double wRe, double wIm)
{
    const double tRe = wRe * highRe - wIm * highIm;
    const double tIm = wRe * highIm + wIm * highRe;
    highRe = lowRe - tRe;
    highIm = lowIm - tIm;
    lowRe = lowRe + tRe;
    lowIm = lowIm + tIm;
}

// The values of a transform of count values, with real and imaginary parts
// apart. The bit-reversal permutation splits them into Lanes blocks, which
// the stages up to the length of a block transform each on its own. So the
// values start in rows: row i holds value i of every block, lane l that of
// block reverseBits(l), which makes a row Lanes consecutive input values.
// Each butterfly of those stages is then one vector operation over the
// blocks, however short the stage's blocks are. The later stages run on the
// values in order, where their blocks are long enough to fill vectors by
// themselves. Every value still comes from the same operations in the same
// order as in the plain loop; only independent butterflies change places.
// Each thread keeps its own, so a transform allocates nothing once the size
// has been met.
struct Workspace
{
    std::vector<double> rowsRe;
    std::vector<double> rowsIm;
    std::vector<double> re;
    std::vector<double> im;
    std::vector<double> magnitude;

    void resize(int count)
    {
        for (std::vector<double> *values : {&rowsRe, &rowsIm, &re, &im, &magnitude})
            values->resize(size_t(count));
    }
};

Workspace &workspace(int count)
{
    thread_local Workspace space;
    space.resize(count);
    return space;
}

// At least as many rows as lanes, so that the stages after the rows have
// half blocks of whole rows; fewer values start in order, bit-reversed, as
// rows of one value.
bool inRows(int count)
{
    return count >= Lanes * Lanes;
}

// The first n of count values, zero-padded, into rows of LaneCount values.
template <int LaneCount, typename Value>
void fillRealRows(double *rows, const Value *values, int n, int count)
{
    const std::vector<int> &sources = rowSources(count / LaneCount);
    for (int i = 0; i < count / LaneCount; ++i) {
        const int first = sources[i] * LaneCount;
        double *row = rows + i * LaneCount;
        if (first + LaneCount <= n) {
            for (int l = 0; l < LaneCount; ++l)
                row[l] = double(values[first + l]);
        } else {
            for (int l = 0; l < LaneCount; ++l)
                row[l] = first + l < n ? double(values[first + l]) : 0.0;
        }
    }
}

template <int LaneCount>
void fillComplexRows(double *__restrict re, double *__restrict im, const Complex *values, int count)
{
    const std::vector<int> &sources = rowSources(count / LaneCount);
    for (int i = 0; i < count / LaneCount; ++i) {
        const Complex *source = values + sources[i] * LaneCount;
        for (int l = 0; l < LaneCount; ++l) {
            re[i * LaneCount + l] = source[l].real();
            im[i * LaneCount + l] = source[l].imag();
        }
    }
}

// Loops over the lanes of a row become vector operations of the target's
// width when they work on copies: every row is copied out whole before any
// is written back, so no write can change what a later read sees.
template <int LaneCount>
void copyRow(double *to, const double *from)
{
    for (int l = 0; l < LaneCount; ++l)
        to[l] = from[l];
}

// The first stage of real values: its twiddle is 1 and the imaginary parts
// +0, so its products leave the real parts as they are and the imaginary
// parts +0, and the stage is sums and differences of real parts alone.
template <int LaneCount>
void realFirstStage(double *re, int rows)
{
    for (int i = 0; i < rows; i += 2) {
        double low[LaneCount];
        double high[LaneCount];
        copyRow<LaneCount>(low, re + i * LaneCount);
        copyRow<LaneCount>(high, re + (i + 1) * LaneCount);
        for (int l = 0; l < LaneCount; ++l) {
            const double sum = low[l] + high[l];
            high[l] = low[l] - high[l];
            low[l] = sum;
        }
        copyRow<LaneCount>(re + i * LaneCount, low);
        copyRow<LaneCount>(re + (i + 1) * LaneCount, high);
    }
}

// The butterflies of the LaneCount values from low and from high; the twiddle
// factors step by FactorStep from wRe and wIm: 0 gives every lane the same.
template <int LaneCount, int FactorStep>
void butterfliesAt(double *re, double *im, int low, int high, const double *wRe, const double *wIm)
{
    double lowRe[LaneCount];
    double lowIm[LaneCount];
    double highRe[LaneCount];
    double highIm[LaneCount];
    copyRow<LaneCount>(lowRe, re + low);
    copyRow<LaneCount>(lowIm, im + low);
    copyRow<LaneCount>(highRe, re + high);
    copyRow<LaneCount>(highIm, im + high);
    for (int l = 0; l < LaneCount; ++l)
        butterfly(lowRe[l], lowIm[l], highRe[l], highIm[l], wRe[l * FactorStep], wIm[l * FactorStep]);
    copyRow<LaneCount>(re + low, lowRe);
    copyRow<LaneCount>(im + low, lowIm);
    copyRow<LaneCount>(re + high, highRe);
    copyRow<LaneCount>(im + high, highIm);
}

// A stage of the values in rows: all lanes of a row share the twiddle factor.
template <int LaneCount>
void rowStage(double *re, double *im, int rows, int length, const Twiddles &twiddles)
{
    const int half = length / 2;
    const double *wRe = twiddles.re.data() + half;
    const double *wIm = twiddles.im.data() + half;
    for (int block = 0; block < rows; block += length) {
        for (int j = 0; j < half; ++j)
            butterfliesAt<LaneCount, 0>(re, im, (block + j) * LaneCount, (block + half + j) * LaneCount, wRe + j, wIm + j);
    }
}

// A stage of the values in order whose half blocks are whole rows long: each
// lane has its own twiddle factor.
void orderedStage(double *re, double *im, int count, int length, const Twiddles &twiddles)
{
    const int half = length / 2;
    const double *wRe = twiddles.re.data() + half;
    const double *wIm = twiddles.im.data() + half;
    for (int block = 0; block < count; block += length) {
        for (int j = 0; j < half; j += Lanes)
            butterfliesAt<Lanes, 1>(re, im, block + j, block + half + j, wRe + j, wIm + j);
    }
}

// Lane l of the rows becomes block reverseBits(l) of the values in order.
void rowsInOrder(const double *__restrict rows, double *__restrict values, int rowCount)
{
    double *block[Lanes];
    for (int l = 0; l < Lanes; ++l)
        block[l] = values + rowCount * reverseBits(l, log2Ceil(Lanes));
    for (int i = 0; i < rowCount; ++i) {
        for (int l = 0; l < Lanes; ++l)
            block[l][i] = rows[i * Lanes + l];
    }
}

// The stages of the values filled into the workspace, in rows of LaneCount
// values, then, for rows of several values, the remaining stages on the
// values in order; the result ends in the workspace's re and im.
template <int LaneCount>
void transform(Workspace &space, int count, double direction, bool realInput)
{
    constexpr bool single = LaneCount == 1;
    double *re = single ? space.re.data() : space.rowsRe.data();
    double *im = single ? space.im.data() : space.rowsIm.data();
    const int rows = count / LaneCount;
    const Twiddles &twiddles = stageTwiddles(count, direction);
    int length = 2;
    if (realInput && rows >= 2) {
        realFirstStage<LaneCount>(re, rows);
        length = 4;
    }
    for (; length <= rows; length *= 2)
        rowStage<LaneCount>(re, im, rows, length, twiddles);
    if (single)
        return;
    rowsInOrder(space.rowsRe.data(), space.re.data(), rows);
    rowsInOrder(space.rowsIm.data(), space.im.data(), rows);
    for (; length <= count; length *= 2)
        orderedStage(space.re.data(), space.im.data(), count, length, twiddles);
}

VECTOR_CLONES void complexTransform(Complex *values, int count, double direction)
{
    if (count < 2 || !isPowerOfTwo(count))
        return;
    Workspace &space = workspace(count);
    if (inRows(count)) {
        fillComplexRows<Lanes>(space.rowsRe.data(), space.rowsIm.data(), values, count);
        transform<Lanes>(space, count, direction, false);
    } else {
        fillComplexRows<1>(space.re.data(), space.im.data(), values, count);
        transform<1>(space, count, direction, false);
    }
    for (int i = 0; i < count; ++i)
        values[i] = Complex(space.re[i], space.im[i]);
}

// The magnitudes sqrt(re^2 + im^2) of the first n bins of the transform of
// n values zero-padded to a power of two, in the thread's workspace.
template <typename Value>
VECTOR_CLONES const double *realSpectrum(const Value *values, int n)
{
    const int size = nextPow2(n);
    Workspace &space = workspace(size);
    if (inRows(size)) {
        fillRealRows<Lanes>(space.rowsRe.data(), values, n, size);
        std::fill(space.rowsIm.begin(), space.rowsIm.end(), 0.0);
        transform<Lanes>(space, size, -1.0, true);
    } else {
        fillRealRows<1>(space.re.data(), values, n, size);
        std::fill(space.im.begin(), space.im.end(), 0.0);
        transform<1>(space, size, -1.0, true);
    }
    const double *re = space.re.data();
    const double *im = space.im.data();
    double *magnitude = space.magnitude.data();
    for (int k = 0; k < n; ++k)
        magnitude[k] = std::sqrt(re[k] * re[k] + im[k] * im[k]);
    return magnitude;
}

// The first bin of the largest of the magnitudes [0, last]: the bin that a
// scan up from 0 keeps when it takes only a larger one. Magnitudes of
// samples are never NaN, so the largest is a maximum over lanes.
VECTOR_CLONES int firstLargest(const double *magnitudes, int last)
{
    double largestInLane[Lanes];
    std::fill(std::begin(largestInLane), std::end(largestInLane), magnitudes[0]);
    int k = 1;
    for (; k + Lanes - 1 <= last; k += Lanes) {
        for (int l = 0; l < Lanes; ++l)
            largestInLane[l] = magnitudes[k + l] > largestInLane[l] ? magnitudes[k + l] : largestInLane[l];
    }
    double largest = *std::max_element(std::begin(largestInLane), std::end(largestInLane));
    for (; k <= last; ++k)
        largest = std::max(largest, magnitudes[k]);
    return int(std::find(magnitudes, magnitudes + last + 1, largest) - magnitudes);
}

// out[k] = float(magnitudes[k] * 2 / n) for k in [1, n), out[0] = 0. Dividing
// by a power of two and multiplying by its reciprocal, which is exact, give
// the same real number and so the same rounding; the product is quicker.
VECTOR_CLONES void scaleToOutput(const double *magnitudes, float *out, int n)
{
    out[0] = 0.0f;
    if (isPowerOfTwo(n)) {
        const double reciprocal = 1.0 / n;
        for (int k = 1; k < n; ++k)
            out[k] = float(magnitudes[k] * 2 * reciprocal);
    } else {
        for (int k = 1; k < n; ++k)
            out[k] = float(magnitudes[k] * 2 / n);
    }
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
    const int peak = firstLargest(spectrum, std::min(n - 1, nextPow2(n) / 2));
    scaleToOutput(spectrum, spectrumOut, n);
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
