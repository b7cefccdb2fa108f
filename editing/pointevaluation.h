#ifndef POINTEVALUATION_H
#define POINTEVALUATION_H

#include "editingparts.h"
#include "interpretationstate.h"

#include <QObject>

class PointListEditing;

// The evaluation of the open cross-hole or single-hole file of the active
// page (section -1: every section) and the automatic interpretation, which
// is undoable. With keepFlags false the visited points count as changed;
// the open file tells of the marks.
class PointEvaluation : public QObject
{
    Q_OBJECT

public:
    PointEvaluation(const EditingParts &parts, PointListEditing *lists, QObject *parent = nullptr);

    void calcSectionFirstArrival(int section, bool keepFlags);
    void calcSectionMainFreq(int section, bool keepFlags);
    void calcSectionPsd(int section, bool keepFlags);
    void calcSectionCriticalValues(int section, int standard, bool keepFlags);
    void calcAllProfileParams(bool keepFlags);
    void modifiedFileVersion2Newest();
    void markEmptySections();
    // The picks stay; times, speeds and the statistics follow the header's
    // zero calibration.
    void recalibrateSection(int section);
    // The cross-hole page has written a new checking standard into the header:
    // the critical values of every section follow, which no undo step takes
    // back, so the undo history goes.
    void standardChanged();

    // The automatic first arrival run again on the focused section or on
    // every section, discarding the manual picks there; one undo command.
    // An empty file is left alone, and so is a strength file by
    // interpretSection.
    void interpretSection();
    void interpretAllSections();
    // The focused-wave view has written a new threshold into the header: a
    // single-hole file is interpreted again on both channels, a cross-hole
    // file on the focused section.
    void thresholdChanged();

private:
    InterpretationStatePtr beginInterpretation() const;
    void pushInterpretation(const InterpretationStatePtr &before);

    EditingParts m_parts;
    PointListEditing *m_lists;
};

#endif // POINTEVALUATION_H
