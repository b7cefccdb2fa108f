#ifndef SECTIONEVALUATION_H
#define SECTIONEVALUATION_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"
#include "wavegroup.h"

#include <QList>

#include <functional>
#include <vector>

// Evaluation of the sections of an open cross-hole or single-hole file: the
// per-point results (first arrival, sound time, speed, amplitude, main
// frequency, PSD) into the point records, and the section statistics with
// critical values into the header. The point lists are in page order
// (increasing depth); groups[i] is the recorded point of points[i].
//
// A section argument of -1 means every section of the file (its profiles,
// sectionrules.h); any other value is clamped to them. A file without a
// profile has nothing to evaluate. Single-hole files always evaluate both
// channels. With keepFlags false every point whose values changed is marked
// modified.
// Each operation returns true when it set a change mark on a point or on the
// header, so that the caller can offer to save.
//
// A point record is changed only where a value differs; a record that an
// undo state holds is then replaced in the evaluation's lists by a changed
// copy, and the caller hands the lists back to their owner.
class SectionEvaluation
{
public:
    enum Mode { CrossHoleMode, SingleHoleMode };

    // manualAssistEnabled: whether picks start at the manual-assist line; read
    // from the settings once by the caller.
    SectionEvaluation(FileHeader *header, const QList<WaveAnalyzeInfoPtr> &points, const QList<WaveGroupPtr> &groups,
                      Mode mode, bool manualAssistEnabled);

    // Points are evaluated on at most this many threads (1: serially; at most
    // the pool's threads and the caller); the results do not depend on it.
    void setThreadCount(int threads);

    bool calcSectionFirstArrival(int section, bool keepFlags);
    // Sound time, speed and amplitude from the picks as they stand, after a
    // change of the section's zero calibration; no pick moves.
    bool calcSectionResults(int section, bool keepFlags);
    bool calcSectionMainFreq(int section, bool keepFlags);
    bool calcSectionPsd(int section, bool keepFlags);
    bool calcSectionCriticalValues(int section, int standard, bool keepFlags);
    bool calcAllProfileParams(bool keepFlags);
    // Older analysed files become current ones; their main frequencies are
    // computed again.
    bool modifiedFileVersion2Newest();
    // Leaves out of a section of the file every point whose speed and time
    // are both 0.
    bool markEmptySections();

    // The lists as evaluated, with the records that had to be copied.
    const QList<WaveAnalyzeInfoPtr> &points() const { return m_points; }
    const QList<WaveGroupPtr> &groups() const { return m_groups; }

private:
    struct SectionRange
    {
        int first;
        int last;
    };

    SectionRange sectionRange(int section) const;
    void forEachPoint(int sections, int wavesPerThread, const std::function<void(int)> &work) const;
    // Records are replaced from several threads only in detached lists.
    void detachLists();
    // The record of a point about to change, which is then marked.
    WaveAnalyzeInfo *changedPoint(int index);
    bool markPoints(bool keepFlags);
    // update(point, section) for every point and section of the range, on
    // the evaluation's threads where each gets wavesPerThread waves; then the
    // changed points are marked.
    bool evaluatePoints(int section, bool keepFlags, int wavesPerThread, void (SectionEvaluation::*update)(int, int));
    void pickPoint(int index, int section);
    void pickUnlessSkipped(int index, int section);
    void pickAndMeasure(int index, int section);
    void updateResults(int index, int section);
    void updateMainFrequency(int index, int section);
    void setResult(int index, int section, int quantity, float value);
    void collectStatistics(int section, int quantity, int standard, std::vector<float> *buffer) const;
    void calcReceiverSpeeds();

    FileHeader *m_header;
    QList<WaveAnalyzeInfoPtr> m_points;
    QList<WaveGroupPtr> m_groups;
    Mode m_mode;
    bool m_manualAssistEnabled;
    int m_threads;
    // Per point: a value changed (chars, each written by one thread only).
    std::vector<char> m_changed;
};

#endif // SECTIONEVALUATION_H
