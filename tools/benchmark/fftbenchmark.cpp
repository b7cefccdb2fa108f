/*
 * Compares the fftRadix2() transform with FFTW at one size and on the same pseudo-random input. A
 * measurement takes the fastest of five runs and divides it by the transforms in a run; run()
 * alternates the two complex ones and keeps the least of each. The constructor makes the input
 * once. The complex measurements work in place, so they copy it into their own array before each
 * batch, and that copy is part of both times.
 */
#include "fftbenchmark.h"

#include "benchmarkclock.h"

#include <fftw3.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <random>

namespace {

// Memory from FFTW's allocators must go back through fftw_free. A plan is itself a pointer to
// fftw_plan_s, which lets unique_ptr hold it like the arrays.
struct FftwDeleter
{
    void operator()(fftw_complex *data) const { fftw_free(data); }
    void operator()(double *data) const { fftw_free(data); }
    void operator()(fftw_plan_s *plan) const { fftw_destroy_plan(plan); }
};

} // namespace

FftBenchmark::FftBenchmark(int size)
    : m_size(size)
    , m_input(size)
{
    // The fixed seed gives the same input in each run of the program, so that figures can be
    // compared between runs.
    std::mt19937 generator(1);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    for (Complex &v : m_input)
        v = Complex(value(generator), value(generator));
}

// About the same work for every size.
int FftBenchmark::transformsPerRun() const
{
    // Dividing and multiplying by Batch rounds down to whole batches, with one batch as the least.
    // The loops advance by Batch, so with any other count they would do more transforms than the
    // time is divided by. At size 1024 the count before rounding is 8388608 / 1024 = 8192.
    return std::max(Batch, (1 << 23) / m_size / Batch * Batch);
}

double FftBenchmark::secondsPerProjectTransform() const
{
    std::vector<Complex> values(m_size);
    const double seconds = BenchmarkClock::bestOfFive([&] {
        for (int done = 0; done < transformsPerRun(); done += Batch) {
            std::copy(m_input.begin(), m_input.end(), values.begin());
            for (int i = 0; i < Batch; ++i)
                fftRadix2(values.data(), m_size);
        }
    });
    return seconds / transformsPerRun();
}

double FftBenchmark::secondsPerFftwTransform() const
{
    const std::unique_ptr<fftw_complex, FftwDeleter> data(fftw_alloc_complex(m_size));
    // Declared after the array it refers to, so the plan is destroyed first.
    const std::unique_ptr<fftw_plan_s, FftwDeleter> plan(
        fftw_plan_dft_1d(m_size, data.get(), data.get(), FFTW_FORWARD, FFTW_MEASURE));
    // Planning has overwritten the array: the input goes in afterwards.
    Complex *values = reinterpret_cast<Complex *>(data.get());
    const double seconds = BenchmarkClock::bestOfFive([&] {
        for (int done = 0; done < transformsPerRun(); done += Batch) {
            // FFTW does not scale its results: at size 1024 each transform in place makes the
            // values about 32 times larger in root mean square. Starting afresh limits that growth
            // to one batch.
            std::copy(m_input.begin(), m_input.end(), values);
            for (int i = 0; i < Batch; ++i)
                fftw_execute(plan.get());
        }
    });
    return seconds / transformsPerRun();
}

double FftBenchmark::secondsPerFftwRealTransform() const
{
    const std::unique_ptr<double, FftwDeleter> input(fftw_alloc_real(m_size));
    // The spectrum of real input is symmetric, so FFTW stores only half of it and one more value:
    // 513 for size 1024.
    const std::unique_ptr<fftw_complex, FftwDeleter> output(fftw_alloc_complex(m_size / 2 + 1));
    const std::unique_ptr<fftw_plan_s, FftwDeleter> plan(
        fftw_plan_dft_r2c_1d(m_size, input.get(), output.get(), FFTW_MEASURE | FFTW_PRESERVE_INPUT));
    // The input is not changed by the transform: it is filled once, after planning.
    std::transform(m_input.begin(), m_input.end(), input.get(), [](const Complex &v) { return v.real(); });
    const double seconds = BenchmarkClock::bestOfFive([&] {
        for (int done = 0; done < transformsPerRun(); ++done)
            fftw_execute(plan.get());
    });
    return seconds / transformsPerRun();
}

void FftBenchmark::run() const
{
    double project = std::numeric_limits<double>::max();
    double fftw = project;
    // Taking turns keeps a change of the machine's load from favouring either.
    for (int round = 0; round < Rounds; ++round) {
        project = std::min(project, secondsPerProjectTransform());
        fftw = std::min(fftw, secondsPerFftwTransform());
    }
    std::printf("fft %d: radix-2 transform: %.2f µs\n", m_size, project * 1e6);
    std::printf("fft %d: FFTW transform (measured plan, one thread): %.2f µs\n", m_size, fftw * 1e6);
    std::printf("fft %d: ratio to FFTW: %.2f (target <= 6)\n", m_size, project / fftw);
}
