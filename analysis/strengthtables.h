#ifndef STRENGTHTABLES_H
#define STRENGTHTABLES_H

// Corrections of the mean rebound Rm of a test region for the angle of the
// rebound hammer and for the face of the member that was tested, after
// CECS02-2005 and CECS02-2020. The four tables are built on their first use
// and only read afterwards.

// Strength files store the standard as 0 (CECS02-2005) or 1 (CECS02-2020).
// The correction tables, the readings per region (on screen and in the Excel
// rows), the dropping of readings and the strength correction by eta take
// every other value as CECS02-2020 too, while the strength coefficients and
// the standard's title take only the value 1 as CECS02-2020.
constexpr bool usesCecs2020Rules(int standard) { return standard != 0; }
constexpr bool isCecs2020(int standard) { return standard == 1; }
// The strength correction eta is a factor under CECS02-2005 and an addend in
// MPa under CECS02-2020; this is the value that leaves the strength as it is.
constexpr float neutralStrengthCorrection(int standard) { return usesCecs2020Rules(standard) ? 0.0f : 1.0f; }

// What the corrections the user enters may be. The planar speed factor lambda
// is the ratio of the direct to the planar speed measured on the same
// concrete, and the strength factor eta of CECS02-2005 the ratio of measured
// to computed strengths: factors near 1, never halving or doubling a value.
// The amount of CECS02-2020 is the difference of measured and computed
// strengths, within a fraction of the strengths the curves cover (about 10 to
// 70 MPa). Values beyond these are typing errors, not corrections.
struct CorrectionRange
{
    double minimum;
    double maximum;
};
constexpr CorrectionRange CorrectionFactorRange{0.5, 2.0};
constexpr CorrectionRange CorrectionAmountRange{-20.0, 20.0};

// Angle index 0..8: +90, +60, +45, +30, 0 (horizontal), -30, -45, -60, -90
// degrees to the horizontal, upward positive.
constexpr int TestAngleCount = 9;
constexpr int HorizontalAngle = 4;
// Face index 0..2: top, bottom, side.
constexpr int TestFaceCount = 3;
constexpr int TopFace = 0;
constexpr int BottomFace = 1;
constexpr int SideFace = 2;

// Build the tables at once rather than on the first lookup; the main window
// calls them at start-up. A lookup never depends on them.
void initReboundAngleAmend();
void initReboundAngleAmendList();
void initReboundFaceAmend();
void initReboundFaceAmendList();

// Rm is rounded to a whole number (halves upward) and limited to 20..50, the
// index to the columns of the table; an Rm that is not a number reads the
// row of 20.
double reboundAngleAmend(int standard, double rm, int angleIndex);
double reboundFaceAmend(int standard, double rm, int faceIndex);

#endif // STRENGTHTABLES_H
