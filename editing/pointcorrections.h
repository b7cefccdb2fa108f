#ifndef POINTCORRECTIONS_H
#define POINTCORRECTIONS_H

#include "editingparts.h"
#include "wavecorrections.h"

#include <QObject>

#include <memory>

class FirFilter;
class PointEvaluation;
class PointListEditing;

// The corrections of the open cross-hole or single-hole file that the tool
// and information dialogs ask for, once the dialog has been answered: hole
// distances, the digital filter, the time correction of sections and the
// tube inclination. None of them is undoable; each repaints the page it
// changed.
class PointCorrections : public QObject
{
    Q_OBJECT

public:
    PointCorrections(const EditingParts &parts, PointListEditing *lists, PointEvaluation *evaluation,
                     QObject *parent = nullptr);
    ~PointCorrections() override;

    // The header holds the new distances: single-hole files take both
    // channels, cross-hole files the focused section.
    void holeDistancesChanged();
    // The choice goes into the header; every wave is filtered from the
    // recorded one, so filtering twice does not add up.
    void filterWaves(const WaveFilterChoice &choice);
    // One time in us per cross-hole section, NO_VALUE_F where none is asked for.
    void shiftTimes(const float *times);
    // The tube inclination of the cross-hole section between the header's
    // marks is corrected.
    void correctInclination(int section);

signals:
    void fileChanged();

private:
    void setHoleDistances(int firstSection, int lastSection);
    void filterActiveWaves(const WaveFilterChoice &choice);
    // Moves the waves of one cross-hole section by a time in us; false when nothing moved.
    bool shiftSectionTime(int section, float time);

    EditingParts m_parts;
    PointListEditing *m_lists;
    PointEvaluation *m_evaluation;
    std::unique_ptr<FirFilter> m_filter;
};

#endif // POINTCORRECTIONS_H
