#ifndef CROSSHOLEANALYSIS_H
#define CROSSHOLEANALYSIS_H

#include "waveanalyzeinfo.h"

#include <QList>

class FileHeader;
struct PointDesign;
struct WaveGroup;

// Analysed records of cross-hole, single-hole and crack-depth files as the
// program stores them after its evaluation, and the section statistics of
// the header.
class CrossHoleAnalysis
{
public:
    CrossHoleAnalysis(const FileHeader &header, bool singleHole);

    // group holds the converted waves.
    WaveAnalyzeInfoPtr record(const WaveGroup &group, const PointDesign &design) const;
    // Results that depend on the neighbours and the section statistics;
    // pageOrder runs from the last file slot to the first, as the program's lists.
    void finish(const QList<WaveAnalyzeInfoPtr> &pageOrder, FileHeader *header) const;

private:
    void fillPsd(const QList<WaveAnalyzeInfoPtr> &pageOrder) const;
    static void fillReceiverSpeed(WaveAnalyzeInfo *info);
    void fillStatistics(const QList<WaveAnalyzeInfoPtr> &pageOrder, FileHeader *header) const;

    const FileHeader &m_header;
    bool m_singleHole;
};

#endif // CROSSHOLEANALYSIS_H
