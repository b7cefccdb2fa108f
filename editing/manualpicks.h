#ifndef MANUALPICKS_H
#define MANUALPICKS_H

#include "editingparts.h"
#include "waveanalyzeinfo.h"

#include <QObject>

class PointEvaluation;
class PointListEditing;
class PointView;

// Markers moved by hand on the focused wave of the cross-hole or single-hole
// page, and values typed into the cross-hole data table. A marker moved by
// hand is undoable; a typed value is not. The point and its section are
// computed again either way.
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

signals:
    void fileChanged();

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
