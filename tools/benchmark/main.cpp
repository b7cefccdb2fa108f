// Benchmark of the data layer, the evaluation, edits through the main window,
// the painted views, the report pages and jobs on generated files, and of the
// transform against FFTW. Not a test: it prints its figures, one per line, and
// is run by hand in a Release build. "tmubench --help" lists its parts and
// options; "tmubench word open" runs those two parts alone.
#include "benchmarkoptions.h"
#include "editbenchmark.h"
#include "evaluationbenchmark.h"
#include "fftbenchmark.h"
#include "freshprocess.h"
#include "openbenchmark.h"
#include "paintbenchmark.h"
#include "readbenchmark.h"
#include "reportpagebenchmark.h"
#include "savebenchmark.h"
#include "windowbenchmark.h"
#include "wordbenchmark.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// Keeps the output down to the figures, while the text of a qFatal still reaches standard error.
// In a child that is where FreshProcess::measure picks up the reason for a failure; Qt ends the
// process once this returns from a fatal message.
void dropMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Runs the generator to its end and returns the path of the new file, which disappears with dir,
// so dir must outlive every use of the path.
QString generate(const QTemporaryDir &dir, const QString &name, const QStringList &options)
{
    const QString fileName = dir.filePath(name);
    // execute returns a negative value when the program cannot start or crashes, so the test
    // against zero covers these cases as well as an error code of the generator.
    const int exitCode = QProcess::execute(QStringLiteral(TMUGEN_PATH),
                                           options + QStringList{QStringLiteral("-o"), fileName});
    if (exitCode != 0)
        qFatal("the generator failed on %s", qPrintable(name));
    return fileName;
}

// The options all cross-hole files of a given size share; callers append their own, such as
// --analysed. The same pile and seed give two calls the same arguments.
QStringList pileOptions(const BenchmarkOptions::Pile &pile, int seed)
{
    return {QStringLiteral("--kind"), QStringLiteral("crosshole"), QStringLiteral("--points"),
            QString::number(pile.points), QStringLiteral("--sections"), QString::number(pile.sections),
            QStringLiteral("--samples"), QString::number(pile.samples), QStringLiteral("--seed"),
            QString::number(seed)};
}

// A defect zone over the middle tenth of the pile's depth, as the
// generator's --flaw takes it: the generated points lie 100 mm apart from
// 0.5 m down.
QString defectZone(const BenchmarkOptions::Pile &pile)
{
    constexpr double TopMetres = 0.5;
    constexpr double SpacingMetres = 0.1;
    // Example: 8000 points span 7999 * 0.1 = 799.9 m, so the zone runs from 0.5 + 359.955 to 0.5 +
    // 439.945 m, which one decimal turns into "360.5:440.4".
    const double length = (pile.points - 1) * SpacingMetres;
    return QStringLiteral("%1:%2").arg(TopMetres + 0.45 * length, 0, 'f', 1).arg(TopMetres + 0.55 * length, 0, 'f', 1);
}

// Gives for example "raw 2000 points", the start of the printed lines of a part.
QString label(const char *kind, const BenchmarkOptions::Pile &pile)
{
    return QStringLiteral("%1 %2 points").arg(QLatin1String(kind)).arg(pile.points);
}

// The work of a fresh process that FreshProcess starts.
std::shared_ptr<const void> runRoad(const QString &road, const QString &fileName)
{
    // Each road returns its result on the heap behind a pointer to void; the shared pointer
    // remembers the real type, so the result is still destroyed properly when FreshProcess::serve
    // lets go of it.
    if (road == QLatin1String(ReadBenchmark::RecordsRoad))
        return std::make_shared<StoredRecords>(ReadBenchmark::readRecords(fileName));
    if (road == QLatin1String(OpenBenchmark::OpenRoad)) {
        FileHeader header;
        return std::make_shared<LoadedRecords>(ReadBenchmark::openCrossHoleFile(fileName, &header));
    }
    if (road == QLatin1String(EvaluationBenchmark::RawOpenRoad))
        return std::make_shared<EvaluationBenchmark::LoadedFile>(EvaluationBenchmark::openRawFile(fileName));
    if (road == QLatin1String(ReadBenchmark::HugePageRoad))
        return ReadBenchmark::readIntoOneRecordBlock(fileName);
    if (road == QLatin1String(ReadBenchmark::SmallPageRoad))
        return ReadBenchmark::readIntoOneBuffer(fileName);
    // Ends the child abnormally, which FreshProcess::measure in the parent takes as a failure.
    qFatal("no road named %s", qPrintable(road));
}

} // namespace

// Plays two parts: started with the fresh-process option it runs one road and exits, otherwise it
// runs the chosen parts one after another. Missing a printed target does not change the exit code;
// a failed step ends the program through qFatal.
int main(int argc, char *argv[])
{
    // The platform is picked while QApplication is constructed, so the variable has to be set
    // before that.
    PaintBenchmark::selectOffscreenPlatform();
    QApplication app(argc, argv);
    qInstallMessageHandler(dropMessages);
    const QStringList arguments = app.arguments();
    // Tested before the options are parsed and the temporary folder is made: a child has its own
    // argument layout, and must do as little as possible before its road runs.
    if (arguments.value(1) == QLatin1String(FreshProcess::Option))
        return FreshProcess::serve(arguments, runRoad);
    const BenchmarkOptions options(arguments);
    QTemporaryDir dir;
    if (!dir.isValid())
        qFatal("no temporary folder");

    const BenchmarkOptions::Pile pile = options.pile({2000, 6, 2048});
    // These four parts share the two files below. For a run without them nothing is generated and
    // both names stay empty, so a new part that uses either file has to be added to this
    // condition.
    const bool mainPile = options.runs(QStringLiteral("read")) || options.runs(QStringLiteral("evaluation"))
                          || options.runs(QStringLiteral("edit")) || options.runs(QStringLiteral("save"));
    QString analysed;
    QString raw;
    if (mainPile) {
        // Both files come from the same pile and seed and differ in --analysed alone, so their
        // figures can be compared.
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
        // The two files for the save part differ in their number of points alone, 100 against
        // 4000, so a difference between their figures comes from the length of the pile.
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
        // The small pile shows the cost of each page, the large one a document
        // that grows faster than its pages.
        for (const BenchmarkOptions::Pile &wordPile : options.piles({{250, 6, 1024}, {1200, 6, 1024}, {8000, 6, 1024}}))
            WordBenchmark(wordPile, dir.path()).run();
    }
    if (options.runs(QStringLiteral("window"))) {
        const BenchmarkOptions::Pile windowPile = options.pile({8000, 6, 1024});
        // The generator takes the zone as "from:to"; the window benchmark gets the same text with
        // the unit appended.
        const QString zone = defectZone(windowPile);
        const QString shown = generate(dir, QStringLiteral("window.tmu"),
                                       pileOptions(windowPile, 13)
                                           << QStringLiteral("--analysed") << QStringLiteral("--flaw") << zone);
        WindowBenchmark(shown, zone + QStringLiteral(" m"), dir.path()).run();
    }
    if (options.runs(QStringLiteral("open"))) {
        const BenchmarkOptions::Pile openPile = options.pile({4000, 6, 512});
        const QString opened = generate(dir, QStringLiteral("open.tmu"),
                                        pileOptions(openPile, 12) << QStringLiteral("--analysed"));
        OpenBenchmark(label("open analysed", openPile), opened).run();
    }
    return 0;
}
