// Benchmark of the data layer, the evaluation, edits through the main window,
// the painted views, the report pages and jobs on generated files, and of the
// transform against FFTW. Not a test: it prints its figures, one per line, and
// is run by hand in a Release build. "tmubench --help" lists its parts and
// options; "tmubench word open" runs those two parts alone.
#include "benchmarkoptions.h"
#include "editbenchmark.h"
#include "evaluationbenchmark.h"
#include "fftbenchmark.h"
#include "openbenchmark.h"
#include "paintbenchmark.h"
#include "peakmemory.h"
#include "readbenchmark.h"
#include "reportpagebenchmark.h"
#include "savebenchmark.h"
#include "windowbenchmark.h"
#include "wordbenchmark.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void dropMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

QString generate(const QTemporaryDir &dir, const QString &name, const QStringList &options)
{
    const QString fileName = dir.filePath(name);
    const int exitCode = QProcess::execute(QStringLiteral(TMUGEN_PATH),
                                           options + QStringList{QStringLiteral("-o"), fileName});
    if (exitCode != 0)
        qFatal("the generator failed on %s", qPrintable(name));
    return fileName;
}

QStringList pileOptions(const BenchmarkOptions::Pile &pile, int seed)
{
    return {QStringLiteral("--kind"), QStringLiteral("crosshole"), QStringLiteral("--points"),
            QString::number(pile.points), QStringLiteral("--sections"), QString::number(pile.sections),
            QStringLiteral("--samples"), QString::number(pile.samples), QStringLiteral("--seed"),
            QString::number(seed)};
}

QString label(const char *kind, const BenchmarkOptions::Pile &pile)
{
    return QStringLiteral("%1 %2 points").arg(QLatin1String(kind)).arg(pile.points);
}

// The peak memory of a read, in the child that PeakMemory starts.
int measurePeakMemory(const QStringList &arguments)
{
    PeakMemory::markStart();
    if (arguments.value(3) == QLatin1String(OpenBenchmark::ChildRoad)) {
        FileHeader header;
        const LoadedRecords records = ReadBenchmark::openCrossHoleFile(arguments.value(2), &header);
        std::printf("%lld\n", PeakMemory::growthSinceStart());
        return 0;
    }
    ReadBenchmark::readRecords(arguments.value(2));
    std::printf("%lld\n", PeakMemory::growthSinceStart());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    PaintBenchmark::selectOffscreenPlatform();
    QApplication app(argc, argv);
    qInstallMessageHandler(dropMessages);
    const QStringList arguments = app.arguments();
    if (arguments.value(1) == QLatin1String(PeakMemory::Option))
        return measurePeakMemory(arguments);
    const BenchmarkOptions options(arguments);
    QTemporaryDir dir;
    if (!dir.isValid())
        qFatal("no temporary folder");

    const BenchmarkOptions::Pile pile = options.pile({2000, 6, 2048});
    const bool mainPile = options.runs(QStringLiteral("read")) || options.runs(QStringLiteral("evaluation"))
                          || options.runs(QStringLiteral("edit")) || options.runs(QStringLiteral("save"));
    QString analysed;
    QString raw;
    if (mainPile) {
        analysed = generate(dir, QStringLiteral("analysed.tmu"), pileOptions(pile, 11) << QStringLiteral("--analysed"));
        raw = generate(dir, QStringLiteral("raw.tmu"), pileOptions(pile, 11));
    }
    if (options.runs(QStringLiteral("read"))) {
        ReadBenchmark(label("analysed", pile), analysed).run();
        ReadBenchmark(label("raw", pile), raw).run();
    }
    if (options.runs(QStringLiteral("fft"))) {
        for (int size : {512, 1024, 2048})
            FftBenchmark(size).run();
    }
    if (options.runs(QStringLiteral("evaluation")))
        EvaluationBenchmark(label("raw", pile), raw).run();
    if (options.runs(QStringLiteral("edit")))
        EditBenchmark(raw, dir.path()).run();
    if (options.runs(QStringLiteral("save"))) {
        const QStringList shortPile = {QStringLiteral("--kind"), QStringLiteral("crosshole"), QStringLiteral("--analysed"),
                                       QStringLiteral("--samples"), QStringLiteral("512"), QStringLiteral("--seed"),
                                       QStringLiteral("12")};
        const QString hundred = generate(dir, QStringLiteral("analysed100.tmu"),
                                         shortPile + QStringList{QStringLiteral("--points"), QStringLiteral("100")});
        const QString fourThousand = generate(dir, QStringLiteral("analysed4000.tmu"),
                                              shortPile + QStringList{QStringLiteral("--points"), QStringLiteral("4000")});
        SaveBenchmark(hundred, fourThousand, raw, dir.path()).run();
    }
    if (options.runs(QStringLiteral("paint")))
        PaintBenchmark().run();
    if (options.runs(QStringLiteral("report-pages")))
        ReportPageBenchmark(options.pile({1200, 6, 2048})).run();
    if (options.runs(QStringLiteral("word"))) {
        // The large pile shows a document that grows faster than its pages.
        for (const BenchmarkOptions::Pile &wordPile : options.piles({{1200, 6, 1024}, {8000, 6, 1024}}))
            WordBenchmark(wordPile, dir.path()).run();
    }
    if (options.runs(QStringLiteral("window"))) {
        const BenchmarkOptions::Pile windowPile = options.pile({4000, 6, 1024});
        const QString shown = generate(dir, QStringLiteral("window.tmu"),
                                       pileOptions(windowPile, 13) << QStringLiteral("--analysed"));
        WindowBenchmark(shown, dir.path()).run();
    }
    if (options.runs(QStringLiteral("open"))) {
        const BenchmarkOptions::Pile openPile = options.pile({4000, 6, 512});
        const QString opened = generate(dir, QStringLiteral("open.tmu"),
                                        pileOptions(openPile, 12) << QStringLiteral("--analysed"));
        OpenBenchmark(label("open analysed", openPile), opened).run();
    }
    return 0;
}
