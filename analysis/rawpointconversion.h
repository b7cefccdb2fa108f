#ifndef RAWPOINTCONVERSION_H
#define RAWPOINTCONVERSION_H

#include "fileheader.h"
#include "recordblocks.h"
#include "waveanalyzeinfo.h"
#include "wavegroup.h"

#include <QList>

#include <memory>

// Turns the points of a raw instrument file, handed over as the instruments
// record them (from the deepest point upward), into the page's lists, which
// run the other way, in increasing depth: each point gets a fresh analysis
// record with converted samples, which are also copied over the recorded
// waves. The records are taken in blocks for the points expected.
// Cross-hole points saturated from their first sample are repaired from the
// point handed over before them.
class RawPointConversion
{
public:
    enum Mode { CrossHoleMode, SingleHoleMode };

    RawPointConversion(const FileHeader &header, Mode mode, int expectedPoints);
    ~RawPointConversion();
    RawPointConversion(const RawPointConversion &) = delete;
    RawPointConversion &operator=(const RawPointConversion &) = delete;

    void addPoint(const WaveGroupPtr &group);

    const QList<WaveGroupPtr> &groups() const { return m_groups; }
    const QList<WaveAnalyzeInfoPtr> &points() const { return m_points; }

private:
    const FileHeader &m_header;
    Mode m_mode;
    RecordBlocks<WaveAnalyzeInfo> m_blocks;
    // The waves a cross-hole point is repaired from: those of the point
    // before, a new record's for the first.
    std::unique_ptr<const WaveAnalyzeInfo> m_blank;
    const WaveAnalyzeInfo *m_previous;
    QList<WaveGroupPtr> m_groups;
    QList<WaveAnalyzeInfoPtr> m_points;
};

#endif // RAWPOINTCONVERSION_H
