#ifndef FFT_H
#define FFT_H

#include <QSharedPointer>
#include <QVector>

#include <complex>

using Complex = std::complex<double>;

// Smallest power of two >= n; 1 for n <= 1.
int nextPow2(int n);
// Number of doublings from 1 that reach n; 0 for n <= 1.
int log2Ceil(int n);

// In-place radix-2 transforms of a power-of-two number of values; the inverse
// divides by the size. Fewer than two values are left as they are (the
// inverse of one value divides it by 1), and so is any other count.
void fftRadix2(Complex *values, int count);
void ifftRadix2(Complex *values, int count);

// Magnitudes of the transform of n samples zero-padded to a power of two:
// n values, no window.
QSharedPointer<QVector<double>> calcWaveSpectrum(const qint16 *samples, int n);
// The same for real values.
QVector<double> calcSpectrum(const QVector<double> &values);
QSharedPointer<QVector<double>> calcSpectrum(const double *values, int n);

// Dominant frequency in Hz of n samples taken at rate Hz; writes the scaled
// spectrum (n values, the first one 0) to spectrumOut.
float calcMainFrequency(const qint16 *samples, float *spectrumOut, int n, double rate);

// Checks of the transforms by eye: a 1024-sample sum of cosines at bins 20, 80
// and 120 is transformed forward (through calcSpectrum) or inversely, and each
// magnitude, bin 0 scaled by 1/1024 and the others by 2/1024, is logged as "%f".
void spectrumSelfTest();
void inverseTransformSelfTest();

#endif // FFT_H
