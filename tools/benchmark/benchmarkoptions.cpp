/*
 * Turns the command line into a list of part names and up to three pile sizes, or ends the
 * process: with status 2 and a reason on the error output for bad input, with status 0 after the
 * help. A size that was not given stays 0, which pile() and piles() read as "keep the default". An
 * empty part list makes runs() hold for whatever part it is asked about.
 */
#include "benchmarkoptions.h"

#include "tmugenerator.h"

#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>

namespace {

// Does not return, so the code after a failed check can rely on the value being good.
[[noreturn]] void fail(const QString &reason)
{
    std::fprintf(stderr, "tmubench: %s\n", qPrintable(reason));
    std::exit(2);
}

// 0 when the option was not given.
int sizeOption(const QCommandLineParser &parser, const QCommandLineOption &option, int least, int most)
{
    // 0 is free to mean "not given" because the least value the callers accept is above it (1, 3
    // and 512).
    if (!parser.isSet(option))
        return 0;
    bool ok = false;
    const int value = parser.value(option).toInt(&ok);
    // toInt() clears ok for text that is no whole number or does not fit an int, so "abc" and
    // "2.5" end here along with sizes out of range.
    if (!ok || value < least || value > most)
        fail(QStringLiteral("--%1 takes a whole number from %2 to %3").arg(option.names().first()).arg(least).arg(most));
    return value;
}

} // namespace

const QStringList &BenchmarkOptions::partNames()
{
    // Built on the first call. The help text and the check of the given names both use this list,
    // so a new part must be added here before the command line accepts it.
    static const QStringList names = {QStringLiteral("read"),  QStringLiteral("fft"),   QStringLiteral("evaluation"),
                                      QStringLiteral("edit"),  QStringLiteral("save"),  QStringLiteral("paint"),
                                      QStringLiteral("report-pages"), QStringLiteral("word"), QStringLiteral("window"),
                                      QStringLiteral("open")};
    return names;
}

BenchmarkOptions::BenchmarkOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Times the program's work on generated files against plain references and prints one "
                       "figure a line. Run it by hand in a Release build.\n"
                       "Parts: %1 (all when none is named).\n"
                       "Each part has its own pile (read, evaluation, edit: 2000 points, 6 sections, 2048 "
                       "samples; report-pages: 1200, 6, 2048; word: 250, 1200 and 8000 points, 6, 1024; "
                       "window: 8000, 6, 1024 with a defect zone over the middle tenth; "
                       "open: 4000, 6, 512); "
                       "a size given here replaces that size in every part. The short files of save and the views of paint "
                       "keep their own sizes.")
            .arg(partNames().join(QStringLiteral(", "))));
    parser.addHelpOption();
    const QCommandLineOption points(QStringLiteral("points"),
                                    QStringLiteral("Points of the pile: 1 to %1.").arg(TmuGenerator::MaxPoints),
                                    QStringLiteral("count"));
    const QCommandLineOption sections(QStringLiteral("sections"), QStringLiteral("Sections of the pile: 3 or 6."),
                                      QStringLiteral("count"));
    const QCommandLineOption samples(QStringLiteral("samples"),
                                     QStringLiteral("Samples per wave: 512, 1024 or 2048."), QStringLiteral("count"));
    parser.addOptions({points, sections, samples});
    parser.addPositionalArgument(QStringLiteral("parts"), QStringLiteral("The parts to run."),
                                 QStringLiteral("[part...]"));
    // parse() neither prints nor exits by itself, so errors and --help are handled here. The help
    // comes before the sizes are checked and is therefore printed even beside a size out of range.
    if (!parser.parse(arguments))
        fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        std::printf("%s", qPrintable(parser.helpText()));
        std::exit(0);
    }
    // The generator makes the piles: it takes no more points.
    m_points = sizeOption(parser, points, 1, TmuGenerator::MaxPoints);
    // The range alone lets 4 sections or 1000 samples through; the checks below refuse those and
    // let 0 pass as "not given".
    m_sections = sizeOption(parser, sections, 3, 6);
    m_samples = sizeOption(parser, samples, 512, 2048);
    if (m_sections != 0 && m_sections != 3 && m_sections != 6)
        fail(QStringLiteral("--sections takes 3 or 6"));
    if (m_samples != 0 && m_samples != 512 && m_samples != 1024 && m_samples != 2048)
        fail(QStringLiteral("--samples takes 512, 1024 or 2048"));
    m_parts = parser.positionalArguments();
    for (const QString &part : qAsConst(m_parts)) {
        if (!partNames().contains(part))
            fail(QStringLiteral("no part named %1; --help lists them").arg(part));
    }
}

bool BenchmarkOptions::runs(const QString &part) const
{
    return m_parts.isEmpty() || m_parts.contains(part);
}

BenchmarkOptions::Pile BenchmarkOptions::pile(const Pile &defaults) const
{
    // With only --points 500 given, a default of 2000, 6, 2048 becomes 500, 6, 2048.
    return {m_points ? m_points : defaults.points, m_sections ? m_sections : defaults.sections,
            m_samples ? m_samples : defaults.samples};
}

QVector<BenchmarkOptions::Pile> BenchmarkOptions::piles(const QVector<Pile> &defaults) const
{
    QVector<Pile> result;
    for (const Pile &defaultPile : defaults) {
        const Pile sized = pile(defaultPile);
        // Defaults of 250, 1200 and 8000 points with equal sections and samples all turn into the
        // same pile under --points 500, which is then kept once. Otherwise the order of the
        // defaults is kept.
        if (!result.contains(sized))
            result.append(sized);
    }
    return result;
}
