// Benchmark of the data layer, the evaluation, edits through the main window,
// the painted views and the report pages on generated files, and of the
// transform against FFTW. Not a test: it prints its figures, one per line, and
// is run by hand in a Release build. "tmubench report-pages" runs the report
// pages alone.
#include "editbenchmark.h"
#include "evaluationbenchmark.h"
#include "fftbenchmark.h"
#include "paintbenchmark.h"
#include "peakmemory.h"
#include "readbenchmark.h"
#include "reportpagebenchmark.h"
#include "savebenchmark.h"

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

} // namespace

int main(int argc, char *argv[])
{
    PaintBenchmark::selectOffscreenPlatform();
    QApplication app(argc, argv);
    qInstallMessageHandler(dropMessages);
    const QStringList arguments = app.arguments();
    if (arguments.value(1) == QLatin1String(PeakMemory::Option)) {
        PeakMemory::markStart();
        ReadBenchmark::readRecords(arguments.value(2));
        std::printf("%lld\n", PeakMemory::growthSinceStart());
        return 0;
    }
    if (arguments.value(1) == QLatin1String("report-pages")) {
        ReportPageBenchmark().run();
        return 0;
    }
    QTemporaryDir dir;
    if (!dir.isValid())
        qFatal("no temporary folder");

    const QStringList pile = {QStringLiteral("--kind"), QStringLiteral("crosshole"), QStringLiteral("--points"),
                              QStringLiteral("2000"), QStringLiteral("--sections"), QStringLiteral("6"),
                              QStringLiteral("--samples"), QStringLiteral("2048"), QStringLiteral("--seed"),
                              QStringLiteral("11")};
    const QString analysed = generate(dir, QStringLiteral("analysed.tmu"), pile + QStringList{QStringLiteral("--analysed")});
    const QString raw = generate(dir, QStringLiteral("raw.tmu"), pile);

    ReadBenchmark(QStringLiteral("analysed 2000 points"), analysed).run();
    ReadBenchmark(QStringLiteral("raw 2000 points"), raw).run();
    for (int size : {512, 1024, 2048})
        FftBenchmark(size).run();
    EvaluationBenchmark(QStringLiteral("raw 2000 points"), raw).run();
    EditBenchmark(raw, dir.path()).run();

    const QStringList shortPile = {QStringLiteral("--kind"), QStringLiteral("crosshole"), QStringLiteral("--analysed"),
                                   QStringLiteral("--samples"), QStringLiteral("512"), QStringLiteral("--seed"),
                                   QStringLiteral("12")};
    const QString hundred = generate(dir, QStringLiteral("analysed100.tmu"),
                                     shortPile + QStringList{QStringLiteral("--points"), QStringLiteral("100")});
    const QString fourThousand = generate(dir, QStringLiteral("analysed4000.tmu"),
                                          shortPile + QStringList{QStringLiteral("--points"), QStringLiteral("4000")});
    SaveBenchmark(hundred, fourThousand, raw, dir.path()).run();
    PaintBenchmark().run();
    ReportPageBenchmark().run();
    return 0;
}
