#ifndef STRENGTHEDITING_H
#define STRENGTHEDITING_H

#include "fileheader.h"
#include "strengthpipeline.h"

#include <QObject>
#include <QString>

class OpenFile;
class RegionView;

// The edits of an open strength file, on its regions and the strength
// header: each writes its value, runs the stages that depend on it and the
// strength stage, and repaints. They have no undo. The open file tells of
// the change marks an edit leaves.
class StrengthEditing : public QObject
{
    Q_OBJECT

public:
    // view: the page that shows file.
    StrengthEditing(const FileHeaderPtr &header, OpenFile *file, RegionView *view, QObject *parent = nullptr);

    // The stages on the file's regions (region -1: every region, point -1:
    // every measuring point).
    void updateRegionRebound(int region, bool keepFlags);
    void updateRegionSpeed(int region, bool keepFlags);
    void updateStrengthResults();
    void calcStrFirstArrival(int point, bool keepFlags);
    void calcStrMainFreq(int point, bool keepFlags);
    void calcStrAllProfileParams(bool keepFlags);

    // The header's coefficients after the standard and the aggregate, and the
    // face factor after the method and the side, as a file is opened.
    void initStrCoefficients();
    void initStrRuleParams();

    void reboundChanged(int region, int reading, float value);
    void testAngleChanged(int region, int angle);
    void testMethodChanged(int region, int method);
    void testSideChanged(int region, int side);
    void componentNameChanged(const QString &name);
    void regionIndexChanged(int region);
    // The standard's coefficients are taken; a strength correction that
    // holds the old standard's neutral value takes the new one's.
    void testStandardChanged(int standard);
    void aggregateTypeChanged(int type);
    void strengthCoeffChanged(float a, float b, float c);
    void sideSpeedCoeffChanged(float coeff);
    void planarSpeedCoeffChanged(float coeff);
    void strengthAmendCoeffChanged(float coeff);
    void customFirstPoint(int timePoint, int ampPoint);
    void firstLimenChanged();
    void holeDistanceChanged(int region, int point, float value);
    void sonicTimeChanged(int region, int point, float value);
    // Every first arrival picked again, then the speed and strength stages.
    void interpretAll();
    // The parameter dialog changed the header's texts.
    void parametersEdited();

signals:
    // A note for the status line.
    void statusMessage(const QString &text);

private:
    StrengthPipeline pipeline() const;
    // Sets the strength header's change mark.
    void markHeaderChanged();
    // The strength correction on the switch to standard.
    void carryStrengthCorrection(int standard);
    // The strength stage and a repaint of the view.
    void finishEdit();

    FileHeaderPtr m_header;
    OpenFile *m_file;
    RegionView *m_view;
};

#endif // STRENGTHEDITING_H
