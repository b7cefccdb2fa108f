#ifndef MANUALPICKS_H
#define MANUALPICKS_H

#include "editingparts.h"
#include "movepositionrecord.h"
#include "waveanalyzeinfo.h"

#include <QObject>

class PointEvaluation;
class PointListEditing;
class PointView;

// Markers moved by hand on the focused wave of the cross-hole or single-hole
// page, and values typed into the cross-hole data table. Each is an undo step
// of its own that keeps what it changed in that section of the point; the
// point and its section are computed again.
class ManualPicks : public QObject
{
    Q_OBJECT

public:
    ManualPicks(const EditingParts &parts, PointListEditing *lists, PointEvaluation *evaluation,
                QObject *parent = nullptr);

    // A marker not moved is NO_VALUE.
    void pickCrossHole(int timePoint, int ampPoint);
    void pickSingleHole(int channel, int timePoint, int ampPoint);
    // A typed time moves the first arrival to the sample of that time.
    void tableValueChanged(int index, int column, float value);

private:
    struct Pick
    {
        int index;
        int section;
        int timePoint;
        int ampPoint;
        bool singleHole;
    };

    // A pick needs a point in the list, a section of it that is not left out
    // and marker positions inside its wave.
    bool isPickable(const WaveAnalyzeInfoPtr &point, const Pick &pick) const;
    void applyPick(PointView *view, const Pick &pick);
    // The record of a change of one section of a point, with the values
    // before it; the point's record is the file's own afterwards.
    MovePositionRecordPtr beginChange(OpenFile *file, int index, int section);
    // Marks and computes the changed point again and pushes the change as
    // an undo step that moves the amplitude or the first-arrival marker.
    void pushChange(const MovePositionRecordPtr &record, bool amplitudeMarker);
    void logAmplitudeSearch(const Pick &pick, const WaveAnalyzeInfo &point, int crest, int valley) const;
    // Moves the amplitude marker to the nearer extremum after a first arrival
    // set by hand; false, keeping the marker, when there is none.
    bool followFirstArrival(WaveAnalyzeInfo *point, int section, int *crest, int *valley) const;
    // Time, speed and amplitude of the point, then PSD and critical values of the section.
    void recomputePickedPoint(WaveAnalyzeInfo *point, int section);

    EditingParts m_parts;
    PointListEditing *m_lists;
    PointEvaluation *m_evaluation;
};

#endif // MANUALPICKS_H
