#ifndef POINTCORRECTIONS_H
#define POINTCORRECTIONS_H

#include "detectdepthsteps.h"
#include "editingparts.h"
#include "wavecorrections.h"

#include <QObject>

#include <array>
#include <memory>

class FirFilter;
class PointEvaluation;
class PointListEditing;

// The corrections of the open cross-hole or single-hole file that the tool
// and information dialogs ask for, once the dialog has been answered: header
// edits, hole distances, zero calibrations, the detected depth, the digital
// filter, the time correction of sections and the tube inclination. None
// of them is undoable: each that changes point records clears the undo
// history and marks the points it changed, and each repaints the page it
// changed.
class PointCorrections : public QObject
{
    Q_OBJECT

public:
    using ZeroCalibrations = std::array<qint32, MAX_SECTIONS>;

    // Bits of the single-hole dialogs' parameter changes.
    static constexpr int SingleHoleDepthBit = 0x20;
    static constexpr int SingleHoleDistanceBits = 0xC0;
    static constexpr int SingleHoleZeroBits = 0x300;

    static ZeroCalibrations zeroCalibrations(const FileHeader &header);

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

    // A dialog changed header fields that only the information fields of
    // the cross-hole page show.
    void crossHoleHeaderEdited();
    // The cross-hole header holds a new detected depth: points are added or
    // removed to follow it. False when they cannot and nothing changed.
    bool crossHoleDepthEdited();
    // A single-hole dialog changed the detected depth, the distances, the
    // zero calibrations (both channels are evaluated again) or other header
    // fields, as paramBits tell; each of them leaves a change mark.
    void singleHoleProjectEdited(int paramBits);
    void singleHoleSampleEdited(int paramBits);
    // A dialog wrote the zero calibrations of the cross-hole header; those
    // that differ from before reach the file like any other header edit, and
    // the times of their sections follow at once.
    void zeroCalibrationsEdited(const ZeroCalibrations &before);

private:
    void setHoleDistances(int firstSection, int lastSection);
    void filterActiveWaves(const WaveFilterChoice &choice);
    // Moves the waves of one cross-hole section by a time in us; false when nothing moved.
    bool shiftSectionTime(int section, float time);
    void singleHoleHeaderEdited(int paramBits, bool logDepths);
    void headerEdited(PointView *view);
    // Moves the detected depth by the point spacings between the header's
    // depth and the last point of view; false when the points cannot follow.
    bool detectDepthEdited(PointView *view, SpacingRounding rounding);

    EditingParts m_parts;
    PointListEditing *m_lists;
    PointEvaluation *m_evaluation;
    std::unique_ptr<FirFilter> m_filter;
};

#endif // POINTCORRECTIONS_H
