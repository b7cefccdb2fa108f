/*
 * Turns the command line into GeneratorOptions, lets TmuGenerator write one file and prints a
 * summary. CommandLine holds the option definitions, which serve both to register them with the
 * parser and to look their values up later. Parsing errors are collected in a single string that
 * is empty as long as all is well; main checks it before it creates the generator, so a bad
 * command line writes nothing.
 */
#include "tmugenerator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTextStream>

namespace {

// The order must match GeneratorOptions::Kind, because the position in this list is cast to the
// enum and the enum indexes the list again for the summary.
const QStringList KindNames = {QStringLiteral("crosshole"), QStringLiteral("singlehole"), QStringLiteral("strength"),
                               QStringLiteral("crackdepth")};

QCommandLineOption valueOption(const char *name, const char *description, const char *valueName,
                               const char *defaultValue = "")
{
    return QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(description),
                              QString::fromLatin1(valueName), QString::fromLatin1(defaultValue));
}

QCommandLineOption flagOption(const char *name, const char *description)
{
    return QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(description));
}

// One object for each option, so that a name is spelled in one place only. The same instance is
// passed to the parser and to generatorOptions.
struct CommandLine
{
    QCommandLineOption kind =
        valueOption("kind", "crosshole, singlehole, strength or crackdepth.", "kind", "crosshole");
    QCommandLineOption analysed =
        flagOption("analysed", "Analysed file with analysis records, not a raw instrument file.");
    QCommandLineOption points =
        valueOption("points", "Points, test regions or crack groups, 1 to 8000 (default by kind).", "n", "0");
    QCommandLineOption sections = valueOption("sections", "Cross-hole sections: 1 (two tubes), 3 or 6.", "n", "6");
    QCommandLineOption samples = valueOption("samples", "Samples per wave: 512, 1024 or 2048.", "n", "1024");
    QCommandLineOption seed = valueOption("seed", "Seed of every random choice.", "n", "1");
    QCommandLineOption flaw = valueOption("flaw", "Flaw zone from one depth to another in m; repeatable.", "from:to");
    QCommandLineOption clipped = valueOption("clipped", "Points with one wave saturated from its start.", "n", "0");
    QCommandLineOption version = valueOption("version", "Version text (default by kind and --analysed).", "text");
    QCommandLineOption newerStorage =
        flagOption("newer-storage", "Single-hole newer storage: some points are not shallower than the one before.");
    QCommandLineOption standard = valueOption("standard", "Strength standard: 0 CECS02-2005, 1 CECS02-2020.", "n", "0");
    QCommandLineOption aggregate = valueOption("aggregate", "Strength aggregate: 0 pebble, 1 crushed stone.", "n", "1");
    QCommandLineOption spacing =
        valueOption("spacing", "Point spacing code 0..7 (20, 50, 100, 150, 200, 250, 500, 1000 mm).", "code", "2");
    QCommandLineOption topDepth = valueOption("top-depth", "Depth of the shallowest point in m.", "m", "0.5");
    QCommandLineOption topDown =
        flagOption("top-down", "Records run from the shallowest point down, not from the deepest point up.");
    QCommandLineOption strayFirst = flagOption(
        "stray-first",
        "The first record stands out of line: 0 m before an upward file, one spacing below the deepest point before "
        "a top-down one.");
    QCommandLineOption interval =
        valueOption("interval", "Shortest sample interval in 0.1 us; 0 fits it to the arrivals.", "n", "0");
    QCommandLineOption reservedNoise =
        flagOption("reserved-noise", "Fill the reserved bytes of header and analysis records with noise.");
    // The short name comes first and the long one last.
    QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("File to write."),
                              QStringLiteral("file")};

    // A new option must be added to this list as well; the parser doesn't recognise it otherwise,
    // and looking up its value only gives a warning and an empty text.
    void addTo(QCommandLineParser *parser) const
    {
        parser->addOptions({kind, analysed, points, sections, samples, seed, flaw, clipped, version, newerStorage,
                            standard, aggregate, spacing, topDepth, topDown, strayFirst, interval, reservedNoise,
                            output});
    }
};

// Reads a whole number; *error names the option when the text is not one.
int intValue(const QCommandLineParser &parser, const QCommandLineOption &option, QString *error)
{
    bool ok = false;
    const int value = parser.value(option).toInt(&ok);
    // On failure toInt returns 0, so the caller still gets a usable number and goes on; the
    // message is what stops the run.
    if (!ok)
        *error = QStringLiteral("--%1 takes a whole number").arg(option.names().last());
    return value;
}

QVector<QPair<double, double>> flaws(const QStringList &texts, QString *error)
{
    QVector<QPair<double, double>> ranges;
    for (const QString &text : texts) {
        const QStringList ends = text.split(QLatin1Char(':'));
        // Both flags start as false, so a text without exactly one colon is rejected by the same
        // test as a bad number. "3.5:4.2" gives the range 3.5 to 4.2, while "3.5" sets the error.
        bool fromOk = false;
        bool toOk = false;
        // A range with an unreadable end is appended too, but the error set below keeps it from
        // being used.
        if (ends.size() == 2)
            ranges.append({ends.at(0).toDouble(&fromOk), ends.at(1).toDouble(&toOk)});
        if (!fromOk || !toOk)
            *error = QStringLiteral("--flaw takes FROM:TO in m, not %1").arg(text);
    }
    return ranges;
}

// Reads all the options even after a mistake. Later messages replace earlier ones, so the user
// sees the last option that failed to parse. The caller must pass an empty error text and check it
// before using the result.
GeneratorOptions generatorOptions(const QCommandLineParser &parser, const CommandLine &line, QString *error)
{
    GeneratorOptions options;
    const int kind = KindNames.indexOf(parser.value(line.kind));
    if (kind < 0)
        *error = QStringLiteral("--kind is one of ") + KindNames.join(QStringLiteral(", "));
    // An unknown name has index -1; raising it to 0 keeps the cast within the enum until the error
    // is reported.
    options.kind = GeneratorOptions::Kind(qMax(kind, 0));
    options.analysed = parser.isSet(line.analysed);
    options.points = intValue(parser, line.points, error);
    options.sections = intValue(parser, line.sections, error);
    options.samples = intValue(parser, line.samples, error);
    bool seedOk = false;
    // Read as an unsigned 64-bit number, unlike the other whole numbers, so the full range of the
    // seed is available.
    options.seed = parser.value(line.seed).toULongLong(&seedOk);
    if (!seedOk)
        *error = QStringLiteral("--seed takes a whole number");
    // Uses values and not value, because the option may be given several times and each occurrence
    // adds a zone.
    options.flaws = flaws(parser.values(line.flaw), error);
    options.clipped = intValue(parser, line.clipped, error);
    options.version = parser.value(line.version);
    options.newerStorage = parser.isSet(line.newerStorage);
    options.standard = intValue(parser, line.standard, error);
    options.aggregate = intValue(parser, line.aggregate, error);
    options.spacingCode = intValue(parser, line.spacing, error);
    bool depthOk = false;
    options.topDepth = parser.value(line.topDepth).toDouble(&depthOk);
    if (!depthOk)
        *error = QStringLiteral("--top-depth takes a depth in m");
    options.topDown = parser.isSet(line.topDown);
    options.strayFirst = parser.isSet(line.strayFirst);
    options.sampleInterval = intValue(parser, line.interval, error);
    options.reservedNoise = parser.isSet(line.reservedNoise);
    // Ranges and combinations are checked only once all texts have been read. Otherwise the check
    // would judge the zeros left by failed conversions and replace the message that explains them.
    if (error->isEmpty())
        *error = TmuGenerator::optionsError(options);
    return options;
}

} // namespace

// Returns 2 for a command line that can't be used, 1 when the file can't be written and 0 on
// success.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tmugen"));
    // The container code logs every write for the program's log file; a
    // command line does not need those lines.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a synthetic .tmu file, deterministic from the seed."));
    parser.addHelpOption();
    const CommandLine line;
    line.addTo(&parser);
    // Needs the options registered beforehand. It handles --help and unknown options itself and
    // ends the program in those cases, so the code below sees only known options.
    parser.process(app);

    QTextStream err(stderr);
    QString error;
    const GeneratorOptions options = generatorOptions(parser, line, &error);
    // Reported only when nothing else is wrong, so a more specific message isn't replaced.
    if (error.isEmpty() && !parser.isSet(line.output))
        error = QStringLiteral("-o FILE is required");
    if (!error.isEmpty()) {
        err << "tmugen: " << error << Qt::endl;
        return 2;
    }

    // Started before the generator is constructed, so the time printed covers both its
    // construction and the writing.
    QElapsedTimer timer;
    timer.start();
    const TmuGenerator generator(options);
    const QString fileName = parser.value(line.output);
    if (!generator.write(fileName)) {
        err << "tmugen: cannot write " << fileName << Qt::endl;
        return 1;
    }
    // The summary asks the generator and not the options for the counts and the interval, since
    // options such as a point count of 0 leave the actual value to it. It goes to stdout, while
    // errors go to stderr.
    QTextStream(stdout) << fileName << ": " << KindNames.at(options.kind) << ", " << generator.version() << ", "
                        << generator.pointCount() << " points, " << generator.sectionCount() << " sections, "
                        << generator.sampleCount() << " samples at " << generator.sampleInterval() << " us, "
                        << timer.elapsed() << " ms" << Qt::endl;
    return 0;
}
