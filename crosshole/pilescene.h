#ifndef PILESCENE_H
#define PILESCENE_H

#include "screenshotpath.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QVector>
#include <QVector2D>
#include <QVector3D>

// Scene values of the 3D pile view, free of any widget or GL call.
// World coordinates: z is the pile axis, depth d lies at z = d - h/2.

// Depth in m -> section index -> speed in m/s, of the points below the threshold.
using LowSpeedMap = QMap<float, QMap<int, int>>;

struct LowSpeedPoints
{
    LowSpeedMap map;
    int minimumSpeed = 3500; // lower end of the colour scale, m/s
    int maximumSpeed = 5000; // upper end of the colour scale, m/s
};

struct SectionDisc
{
    float depth = 0.0f;
    int section = 0;
    int speed = 0;
};

constexpr int PILE_OUTLINE_POINTS = 12;
constexpr int DISC_FAN_STEPS = 40;

// The threshold edit's text as a whole number, 0 when it is none.
int speedThresholdFromText(const QString &text);

// Speeds of every section of every point: those with 0 < v < threshold go into
// the map; the colour scale spans the speeds seen, at least 3500..5000 wide
// on neither side (minimum raised to 3500, maximum capped at 5000).
LowSpeedPoints collectLowSpeedPoints(const QList<WaveAnalyzeInfoPtr> &points, int sectionCount,
                                     int threshold);

// Tube k of tubeCount, at 0.8 of the pile radius.
QVector2D tubePosition(int tube, int tubeCount, float radius);
// The corners of the pile outline, a 12-gon of the pile radius.
QVector<QVector2D> pileOutline(float radius);

// A pile height or radius usable for drawing: 0 for a negative or
// non-finite value, bounded above.
float usableSceneLength(float length);
// Half the height of the scene box along the pile axis: 8.5, or enough for
// the whole pile and its tube labels when it is deeper than 15 m.
float sceneHalfHeight(float pileHeight);
// Depths of the metre rings: every whole metre up to h when h >= 1, and the
// toe when h has a fractional part.
QVector<float> depthRingDepths(float pileHeight);

// The discs to draw, in ascending depth, up to the pile toe; only those of
// the sections between the tubes (sectionCountOfTubes).
QVector<SectionDisc> visibleDiscs(const LowSpeedMap &map, float pileHeight, int tubeCount);
// Colour of a disc: blue below the scale, shading to green at its upper end.
QVector3D discColour(int speed, int minimumSpeed, int maximumSpeed);
// A closed triangle fan between two tube points at one height: the centre,
// then 41 points of an ellipse 0.6 wide (the last equal to the first).
QVector<QVector3D> discFan(const QVector3D &tube1, const QVector3D &tube2);

// The middle third of a picture: from x = W / 3, W / 3 wide, full height.
QRect middleThird(const QSize &size);

// A label of the scene where it would be drawn on screen (pixels, y down),
// and the step by which it moves when it would cover a label placed before
// it.
struct ScreenLabel
{
    QRectF box;
    QPointF step;
};
// The shift of each label, in pixels, so that no two labels overlap: the
// labels are placed in order, each moved by whole steps until it is clear of
// those placed before it. A label without a step stays where it is.
QVector<QPointF> separatedLabelShifts(const QVector<ScreenLabel> &labels);

#endif // PILESCENE_H
