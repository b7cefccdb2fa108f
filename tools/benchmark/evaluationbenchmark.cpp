#include "evaluationbenchmark.h"

#include "benchmarkclock.h"
#include "fftbenchmark.h"
#include "readbenchmark.h"

#include "sectionevaluation.h"

#include <QThread>

#include <cstdio>
#include <malloc.h>

namespace {
// What the opening of an instrument file writes before the evaluation.
constexpr int FirstArrivalThreshold = 300;
} // namespace

EvaluationBenchmark::EvaluationBenchmark(const QString &label, const QString &fileName)
    : m_label(label)
    , m_fileName(fileName)
{
}

EvaluationBenchmark::LoadedFile EvaluationBenchmark::load() const
{
    LoadedFile file;
    const LoadedRecords records = ReadBenchmark::openCrossHoleFile(m_fileName, &file.header);
    file.header.setFirstArrivalThreshold(FirstArrivalThreshold);
    file.header.setCheckStandard(0);
    file.groups = records.groups;
    file.points = records.points;
    return file;
}

void EvaluationBenchmark::evaluate(LoadedFile *file, int threads)
{
    SectionEvaluation evaluation(&file->header, file->points, file->groups, SectionEvaluation::CrossHoleMode, true);
    evaluation.setThreadCount(threads);
    evaluation.calcAllProfileParams(false);
}

void EvaluationBenchmark::run()
{
    LoadedFile file = load();
    const int cores = QThread::idealThreadCount();
    qint64 waves = 0;
    for (const WaveAnalyzeInfoPtr &point : file.points)
        waves += point->usableSectionCount();

    const double serial = BenchmarkClock::bestOfFive([&file] { evaluate(&file, 1); });
    const double parallel = BenchmarkClock::bestOfFive([&file, cores] { evaluate(&file, cores); });
    // The program transforms each wave at the power of two that holds its samples.
    const FftBenchmark fftwAtSize(nextPow2(file.points.first()->usableSampleCount()));
    const double fftw = fftwAtSize.secondsPerFftwTransform() * double(waves);
    const double fftwReal = fftwAtSize.secondsPerFftwRealTransform() * double(waves);
    const double open = BenchmarkClock::bestOfFive([this, cores] {
        LoadedFile opened = load();
        evaluate(&opened, cores);
        opened = LoadedFile();
        malloc_trim(0);
    });
    const double oneBuffer = BenchmarkClock::bestOfFive([this] { ReadBenchmark::readIntoOneBuffer(m_fileName); });
    const double oneBlock = BenchmarkClock::bestOfFive([this] { ReadBenchmark::readIntoOneRecordBlock(m_fileName); });

    const QByteArray label = m_label.toUtf8();
    std::printf("%s: waves: %lld\n", label.constData(), waves);
    std::printf("%s: cores: %d\n", label.constData(), cores);
    std::printf("%s: evaluation, serial: %.1f ms\n", label.constData(), serial * 1e3);
    std::printf("%s: evaluation, %d threads: %.1f ms\n", label.constData(), cores, parallel * 1e3);
    std::printf("%s: FFTW, one complex transform per wave, one thread: %.1f ms\n", label.constData(), fftw * 1e3);
    std::printf("%s: FFTW, one real-input transform per wave, one thread: %.1f ms\n", label.constData(),
                fftwReal * 1e3);
    std::printf("%s: serial ratio to FFTW complex: %.2f (target <= 5)\n", label.constData(), serial / fftw);
    std::printf("%s: parallel ratio to FFTW complex: %.2f (target <= 1.5)\n", label.constData(), parallel / fftw);
    std::printf("%s: parallel ratio to FFTW real-input: %.2f\n", label.constData(), parallel / fftwReal);
    std::printf("%s: open (validate, read, convert, evaluate): %.1f ms\n", label.constData(), open * 1e3);
    std::printf("%s: one read into a fresh buffer: %.1f ms\n", label.constData(), oneBuffer * 1e3);
    std::printf("%s: open ratio to one-buffer read: %.2f (target <= 2.5)\n", label.constData(), open / oneBuffer);
    std::printf("%s: one read into a fresh block on huge pages: %.1f ms\n", label.constData(), oneBlock * 1e3);
    std::printf("%s: open ratio to huge-page read: %.2f\n", label.constData(), open / oneBlock);
}
