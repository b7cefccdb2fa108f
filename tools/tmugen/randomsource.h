#ifndef RANDOMSOURCE_H
#define RANDOMSOURCE_H

#include <QtGlobal>

// A small deterministic random source (splitmix64) with its own uniform and
// normal conversions, so that a seed gives the same bytes on every platform
// and standard library.
class RandomSource
{
public:
    explicit RandomSource(quint64 seed);

    // An independent stream of the same seed, so that one part of a design
    // does not shift when another part draws more or fewer numbers.
    static RandomSource stream(quint64 seed, quint64 streamId);

    quint64 next();
    double uniform(); // [0, 1)
    double uniform(double low, double high);
    int uniformInt(int low, int high); // both ends included
    bool chance(double probability);
    double normal(); // mean 0, deviation 1
    // A normal value cut at three deviations, for design values with hard bounds.
    double boundedNormal();

private:
    quint64 m_state;
    double m_spareNormal = 0.0;
    bool m_hasSpareNormal = false;
};

#endif // RANDOMSOURCE_H
