/*
 * Times the evaluation of a loaded file on one thread and on the machine's ideal thread count, and
 * sets both against the time of one FFTW transform multiplied by the number of usable waves.
 * load() and evaluate() together make up openRawFile(); run() calls them apart, so that reading
 * the file stays out of the evaluation's time. The opening as a whole is measured at the end
 * through ReadBenchmark.
 */
#include "evaluationbenchmark.h"

#include "benchmarkclock.h"
#include "fftbenchmark.h"
#include "readbenchmark.h"

#include "sectionevaluation.h"

#include <QThread>

#include <cstdio>

namespace {
// What the opening of an instrument file writes before the evaluation.
constexpr int FirstArrivalThreshold = 300;
} // namespace

EvaluationBenchmark::EvaluationBenchmark(const QString &label, const QString &fileName)
    : m_label(label)
    , m_fileName(fileName)
{
}

EvaluationBenchmark::LoadedFile EvaluationBenchmark::load(const QString &fileName)
{
    LoadedFile file;
    const LoadedRecords records = ReadBenchmark::openCrossHoleFile(fileName, &file.header);
    // Both settings go in after the read, which is given this header to fill, and before
    // evaluate() uses it.
    file.header.setFirstArrivalThreshold(FirstArrivalThreshold);
    file.header.setCheckStandard(0);
    file.groups = records.groups;
    file.points = records.points;
    return file;
}

void EvaluationBenchmark::evaluate(LoadedFile *file, int threads)
{
    // Takes the header by address and the records by shared pointer, so repeated runs work on the
    // same records and the caller's file must outlive this object.
    SectionEvaluation evaluation(&file->header, file->points, file->groups, SectionEvaluation::CrossHoleMode, true);
    evaluation.setThreadCount(threads);
    evaluation.calcAllProfileParams(false);
}

EvaluationBenchmark::LoadedFile EvaluationBenchmark::openRawFile(const QString &fileName)
{
    LoadedFile file = load(fileName);
    evaluate(&file, QThread::idealThreadCount());
    return file;
}

void EvaluationBenchmark::run()
{
    LoadedFile file = load(m_fileName);
    const int cores = QThread::idealThreadCount();
    qint64 waves = 0;
    // Adds up the usable sections of each point: 2000 points with 6 each make 12000 waves. The
    // list must not be empty, since its first point sets the transform size below.
    for (const WaveAnalyzeInfoPtr &point : file.points)
        waves += point->usableSectionCount();

    const double serial = BenchmarkClock::bestOfFive([&file] { evaluate(&file, 1); });
    const double parallel = BenchmarkClock::bestOfFive([&file, cores] { evaluate(&file, cores); });
    // The program transforms each wave at the power of two that holds its samples.
    const FftBenchmark fftwAtSize(nextPow2(file.points.first()->usableSampleCount()));
    // At 5 µs a transform, 12000 waves come to 60 ms.
    const double fftw = fftwAtSize.secondsPerFftwTransform() * double(waves);
    const double fftwReal = fftwAtSize.secondsPerFftwRealTransform() * double(waves);
    // Assigning an empty file lets go of the records held here before the opening is measured.
    file = LoadedFile();

    const QByteArray label = m_label.toUtf8();
    std::printf("%s: waves: %lld\n", label.constData(), waves);
    std::printf("%s: cores: %d\n", label.constData(), cores);
    std::printf("%s: evaluation, serial: %.1f ms\n", label.constData(), serial * 1e3);
    std::printf("%s: evaluation, %d threads: %.1f ms\n", label.constData(), cores, parallel * 1e3);
    std::printf("%s: FFTW, one complex transform per wave, one thread: %.1f ms\n", label.constData(), fftw * 1e3);
    std::printf("%s: FFTW, one real-input transform per wave, one thread: %.1f ms\n", label.constData(),
                fftwReal * 1e3);
    std::printf("%s: serial ratio to FFTW complex: %.2f (target <= 5)\n", label.constData(), serial / fftw);
    // The FFTW time is that of one thread here too, so this ratio depends on the number of cores:
    // 90 ms on all of them against 60 ms gives 1.50.
    std::printf("%s: parallel ratio to FFTW complex: %.2f (target <= 1.5)\n", label.constData(), parallel / fftw);
    std::printf("%s: parallel ratio to FFTW real-input: %.2f\n", label.constData(), parallel / fftwReal);
    ReadBenchmark::againstHugePageRead(m_label, "open (validate, read, convert, evaluate)", RawOpenRoad, m_fileName,
                                       6.0);
}
