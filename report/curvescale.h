#ifndef CURVESCALE_H
#define CURVESCALE_H

// Whole steps of a curve scale from min to max: the quotient (max - min) /
// step taken in double precision and truncated. The steps are single-precision
// constants a little above their decimal value (0.2f is 0.20000000298), so a
// span that is a whole multiple of the step gives one step fewer: 0 .. 7 km/s
// at 0.2f gives 34. 0 for an empty, reversed or undefined span.
int curveScaleIntervals(float min, float max, float step);

#endif // CURVESCALE_H
