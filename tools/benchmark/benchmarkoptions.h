#ifndef BENCHMARKOPTIONS_H
#define BENCHMARKOPTIONS_H

#include <QStringList>
#include <QVector>

// The command line of the benchmark: which parts to run and, where given,
// the size of the generated pile that replaces each part's own default.
class BenchmarkOptions
{
public:
    struct Pile
    {
        int points;
        int sections;
        int samples;

        bool operator==(const Pile &other) const
        {
            return points == other.points && sections == other.sections && samples == other.samples;
        }
    };

    // Parses the arguments; prints the help and ends the program for
    // --help, prints the reason and ends it for anything it cannot take.
    explicit BenchmarkOptions(const QStringList &arguments);

    // Whether the part was named, or no part was named at all.
    bool runs(const QString &part) const;
    // The part's default pile with the sizes given on the command line.
    Pile pile(const Pile &defaults) const;
    // Each of the part's default piles so, those that became the same once.
    QVector<Pile> piles(const QVector<Pile> &defaults) const;

    static const QStringList &partNames();

private:
    QStringList m_parts;
    int m_points = 0;
    int m_sections = 0;
    int m_samples = 0;
};

#endif // BENCHMARKOPTIONS_H
