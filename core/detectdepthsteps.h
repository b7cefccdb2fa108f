#ifndef DETECTDEPTHSTEPS_H
#define DETECTDEPTHSTEPS_H

#include <QtGlobal>

// The detected depth of a cross-hole file moves by whole point spacings, so
// that the number of points stays in step with it.
struct DetectDepthStep
{
    // Point spacings added (> 0) or removed (< 0); 0 leaves the depth as it is.
    int stepCount = 0;
    // The new depth in metres, valid when stepCount is not 0.
    float depth = 0.0f;
};

// How a distance between spacings becomes whole spacings: towards zero, or to
// the nearest spacing with halves rounded towards +infinity.
enum class SpacingRounding { TowardZero, HalfUp };

// Moves currentDepth towards typedDepth (metres) by whole spacings of
// spacingMm, never below 0. The distance is counted in whole millimetres so
// that a typed value on a spacing reaches it exactly; with HalfUp a distance
// under one spacing leaves the depth. A typed value that is not a number
// counts as 0. How far the points can follow is detectDepthRange's to say.
DetectDepthStep stepDetectDepth(double typedDepth, float currentDepth, int spacingMm,
                                SpacingRounding rounding = SpacingRounding::TowardZero);

// The spacings by which the detected depth of a list of points may move: the
// last points go as long as two stay, so that the hole still reaches below
// its first point, and copies of the last points follow, no more than there
// are points and no deeper than twice the depth.
struct DetectDepthRange
{
    int fewestSteps = 0; // 0 or less
    int mostSteps = 0;   // 0 or more
    // Where the steps are counted from.
    qint32 lastDepthMm = 0;
    int spacingMm = 0;

    bool contains(int steps) const { return steps >= fewestSteps && steps <= mostSteps; }
    // The depths in metres the range reaches.
    double shallowest() const { return depthAfter(fewestSteps); }
    double deepest() const { return depthAfter(mostSteps); }

private:
    double depthAfter(int steps) const;
};

// For pointCount points at spacingMm whose last lies at lastDepthMm.
DetectDepthRange detectDepthRange(int pointCount, qint32 lastDepthMm, int spacingMm);

// Whole spacings of spacingMm from a point at pointDepthMm to depth (metres),
// counted in whole millimetres as above and truncated toward zero or rounded
// half up (-2.5 spacings give -2). 0 when the depth is not finite or there is
// no spacing; the count saturates at the int range.
int spacingsToDepth(qint32 pointDepthMm, float depth, int spacingMm, SpacingRounding rounding);

#endif // DETECTDEPTHSTEPS_H
