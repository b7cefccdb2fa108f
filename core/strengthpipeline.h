#ifndef STRENGTHPIPELINE_H
#define STRENGTHPIPELINE_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"
#include "wavegroup.h"

#include <QList>
#include <QVector>

// The evaluation of an open strength file as its edits run it: picks and main
// frequencies of the measuring points, then per region the rebound and speed
// stages, then the strength stage over all regions. Regions are in file
// order; groups[i] is the recorded region of regions[i].
//
// A region argument of -1 means every region and a point argument of -1 the
// points 0..2; any other index outside the lists selects nothing. With
// keepFlags false every visited region is marked modified.
class StrengthPipeline
{
public:
    StrengthPipeline(FileHeader *header, const QList<WaveAnalyzeInfoPtr> &regions, const QList<WaveGroupPtr> &groups);

    void updateRegionRebound(int region, bool keepFlags);
    void updateRegionSpeed(int region, bool keepFlags);
    void updateStrengthResults();
    // Nothing is picked, with a log line, when the header's sample interval
    // gives no pick window.
    void calcStrFirstArrival(int point, bool keepFlags);
    // A region without a positive sample interval is left out, with a log line.
    void calcStrMainFreq(int point, bool keepFlags);
    void calcStrAllProfileParams(bool keepFlags);

    // Edits of the inputs; each returns whether it changed a region. The
    // stages that follow an edit are the caller's.
    bool setRebound(int region, int reading, float value);
    bool setMeasureDistance(int region, int point, float distance);
    // The first arrival of the sample nearest to the typed time. A region
    // without a positive sample interval is left out, with a log line.
    bool setSonicTime(int region, int point, float time);
    // A marker moved by hand; NO_VALUE marks the marker that stayed.
    bool setCustomFirstPoint(int region, int point, int timePoint, int ampPoint);
    // The corrected speed of every planar region that has one becomes the
    // face factor times coeff times its speed.
    bool applyPlanarSpeedCoeff(float coeff);

private:
    bool hasRegion(int region) const;
    QVector<int> selectedRegions(int region) const;
    void pickPoint(int region, int point, int window) const;
    // Runs stage(index) on the selected regions and sets their marks.
    template <typename Stage>
    void forEachRegion(int region, bool keepFlags, Stage stage) const;

    FileHeader *m_header;
    QList<WaveAnalyzeInfoPtr> m_regions;
    QList<WaveGroupPtr> m_groups;
};

#endif // STRENGTHPIPELINE_H
