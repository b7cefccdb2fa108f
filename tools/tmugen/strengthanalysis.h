#ifndef STRENGTHANALYSIS_H
#define STRENGTHANALYSIS_H

#include "waveanalyzeinfo.h"

#include <QList>

class FileHeader;
class RandomSource;
struct PointDesign;
struct WaveGroup;

// Analysed test regions of strength files: the ultrasonic results of the
// measuring points, the rebound readings and the strengths as the program
// stores them. The generated files test horizontally on a side face with
// opposite probes, where neither rebound nor speed is corrected.
class StrengthAnalysis
{
public:
    explicit StrengthAnalysis(const FileHeader &header);

    // group holds the converted waves; random draws the rebound readings.
    WaveAnalyzeInfoPtr record(const WaveGroup &group, const PointDesign &design, RandomSource *random) const;
    // Region strengths, the member statistics and the formula coefficients.
    void finish(const QList<WaveAnalyzeInfoPtr> &regions, FileHeader *header) const;

private:
    void fillPoint(const WaveGroup &group, const PointDesign &design, int point, WaveAnalyzeInfo *info) const;
    void fillRebounds(RandomSource *random, WaveAnalyzeInfo *info) const;
    static void fillRegionSpeed(WaveAnalyzeInfo *info);
    bool isStandard2020() const;

    const FileHeader &m_header;
};

#endif // STRENGTHANALYSIS_H
