#ifndef CONCRETEPROFILE_H
#define CONCRETEPROFILE_H

#include "tmuformat.h"

#include <QPair>
#include <QVector>

class RandomSource;

// The concrete along a pile: a sound speed that drifts slowly with the depth
// and differs a little between sections, and flaw zones in which the waves
// arrive later, weaker and lower in frequency. Within one section every flaw
// point is slower than every sound point.
class ConcreteProfile
{
public:
    // flaws: depth ranges in m.
    ConcreteProfile(const QVector<QPair<double, double>> &flaws, RandomSource *random);

    double baseSpeed() const { return m_baseSpeed; } // m/s
    double speed(qint32 depth, int section) const; // m/s, without point jitter
    bool inFlaw(qint32 depth) const { return zoneAt(depth) >= 0; }
    double amplitudeFactor(qint32 depth) const;
    double frequencyFactor(qint32 depth) const;

private:
    struct Zone
    {
        qint32 from; // mm
        qint32 to;
        double speedFactor;
        double amplitudeFactor;
    };
    struct Drift
    {
        double amplitude; // m/s
        double wavelength; // mm
        double phase;
    };

    int zoneAt(qint32 depth) const;

    double m_baseSpeed;
    Drift m_drift[2];
    double m_sectionOffset[MAX_SECTIONS];
    QVector<Zone> m_zones;
};

#endif // CONCRETEPROFILE_H
