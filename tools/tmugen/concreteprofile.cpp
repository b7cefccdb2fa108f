/*
 * Draws a random concrete model once, in the constructor, and afterwards answers queries by depth
 * and section without further randomness. Speed is a base value plus a section offset and two sine
 * waves over the depth, lowered inside a flaw zone. The three factor queries all go through
 * zoneAt.
 */
#include "concreteprofile.h"

#include "randomsource.h"

#include <QtMath>

namespace {

constexpr double FlawFrequencyFactor = 0.88;

} // namespace

// The order of the draws decides what a seed yields: base speed, drifts, section offsets, then
// zones. Reordering the members changes the profile.
ConcreteProfile::ConcreteProfile(const QVector<QPair<double, double>> &flaws, RandomSource *random)
    : m_baseSpeed(random->uniform(3900.0, 4500.0))
    , m_drift{{random->uniform(40.0, 120.0), random->uniform(8000.0, 20000.0), random->uniform(0.0, 2.0 * M_PI)},
              {random->uniform(20.0, 60.0), random->uniform(2000.0, 5000.0), random->uniform(0.0, 2.0 * M_PI)}}
{
    for (double &offset : m_sectionOffset)
        offset = 40.0 * random->boundedNormal();
    for (const auto &flaw : flaws) {
        m_zones.append({qRound(flaw.first * 1000.0), qRound(flaw.second * 1000.0), random->uniform(0.72, 0.85),
                        random->uniform(0.3, 0.5)});
    }
}

double ConcreteProfile::speed(qint32 depth, int section) const
{
    double value = m_baseSpeed + m_sectionOffset[section];
    for (const Drift &drift : m_drift)
        value += drift.amplitude * std::sin(2.0 * M_PI * depth / drift.wavelength + drift.phase);
    const int zone = zoneAt(depth);
    return zone < 0 ? value : value * m_zones.at(zone).speedFactor;
}

double ConcreteProfile::amplitudeFactor(qint32 depth) const
{
    const int zone = zoneAt(depth);
    return zone < 0 ? 1.0 : m_zones.at(zone).amplitudeFactor;
}

double ConcreteProfile::frequencyFactor(qint32 depth) const
{
    return inFlaw(depth) ? FlawFrequencyFactor : 1.0;
}

// Both ends count as inside, and the first matching zone wins where flaws overlap.
int ConcreteProfile::zoneAt(qint32 depth) const
{
    for (int zone = 0; zone < m_zones.size(); ++zone) {
        if (depth >= m_zones.at(zone).from && depth <= m_zones.at(zone).to)
            return zone;
    }
    return -1;
}
