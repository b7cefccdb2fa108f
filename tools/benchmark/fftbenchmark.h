#ifndef FFTBENCHMARK_H
#define FFTBENCHMARK_H

#include "fft.h"

#include <vector>

// The program's radix-2 transform against FFTW's complex in-place transform
// (measured plan, one thread) on the same values, at one size.
class FftBenchmark
{
public:
    explicit FftBenchmark(int size);
    void run() const;
    double secondsPerFftwTransform() const;
    // FFTW's real-input transform of the real parts (measured plan, one thread).
    double secondsPerFftwRealTransform() const;

private:
    // Transforms run back to back between two refills of the input; they grow
    // the values by at most size^(Batch / 2), far from overflowing a double.
    static constexpr int Batch = 64;
    // Alternating measurements of both transforms, each the best of five runs.
    static constexpr int Rounds = 3;

    double secondsPerProjectTransform() const;
    int transformsPerRun() const;

    int m_size;
    std::vector<Complex> m_input;
};

#endif // FFTBENCHMARK_H
