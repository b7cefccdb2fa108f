#ifndef FIRFILTER_H
#define FIRFILTER_H

#include <QSharedPointer>
#include <QString>
#include <QVector>

// FIR kernel designed by the window method, applied by fast convolution.
// Filter types by index: 0 "lowpass", 1 "highpass", 3 "bandstop", any other
// "bandpass". Windows by index: 0 "Rectangle", 1 "Bartlett", 2 "Hanning",
// 3 "Hamming", any other "Blackman".
class FirFilter
{
public:
    // The largest order the filter dialog offers; designs are kept within 1..MaxOrder.
    static constexpr int MaxOrder = 2000;
    static constexpr int SpectrumSize = 2048;

    FirFilter() = default;

    void design(int type, int window, double f1, double f2, double fs, int order, double amplitude);
    void designLowPass(int window, int order, double f1, double f2, double fs, double amplitude);
    void designHighPass(int window, int order, double f1, double f2, double fs, double amplitude);
    void designBandPass(int window, int order, double f1, double f2, double fs, double amplitude);
    // Designs order + 1 taps normalised to gain 1 at (f1 + f2) / 2. An unknown
    // window name leaves the kernel empty, so that filtering changes nothing.
    void designByName(const QString &type, const QString &window, double f1, double f2, double fs, int order,
                      double amplitude);

    // Windowless taps; all 0 when a band edge over the rate is not a finite number.
    static QVector<double> makeIdealKernel(const QString &type, double f1, double f2, double fs, int taps);
    // Window values, symmetric; empty for an unknown name or fewer than one tap.
    static QVector<double> makeWindow(const QString &window, int taps, double amplitude);
    // Kaiser window of shape beta, symmetric; empty for fewer than one tap and
    // all 0 when besselI0(beta) does not converge.
    static QVector<double> makeKaiserWindow(int taps, double beta, double amplitude);
    // Modified Bessel function of order 0 by its power series; 0 when 20
    // terms do not bring the added square below 2^-52.
    static double besselI0(double x);
    // Magnitude of the response of the first taps of the kernel at (f1 + f2) / 2;
    // 0 without taps or when that frequency over the rate is not a finite number.
    double gainAt(double f1, double f2, double fs, int taps) const;

    // Replaces the samples by the filtered ones, aligned with the input and
    // saturated to the 16-bit range. Without a kernel the samples stay as they are.
    void filter(qint16 *samples, int count) const;
    // The same for real values, written back without rounding; logs when done.
    void filter(QVector<double> *values) const;

    // Mean of each sample and the window - 1 before it (the window kept within
    // the count), in integers; the first samples take the mean of those so far.
    static void movingAverage(qint16 *samples, int count, int window);
    // Magnitudes of the 2048-point transform of up to 2048 samples; missing
    // samples count as 0.
    static QSharedPointer<QVector<double>> calcSpectrum2048(const qint16 *samples, int count);

    const QVector<double> &kernel() const { return m_kernel; }
    const QVector<double> &window() const { return m_window; }
    const QVector<double> &idealKernel() const { return m_idealKernel; }

private:
    QVector<double> m_kernel;
    QVector<double> m_window;
    QVector<double> m_idealKernel;
};

#endif // FIRFILTER_H
