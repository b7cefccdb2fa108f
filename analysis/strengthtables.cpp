/*
 * Builds four correction tables, angle and face for each standard, with one row per whole Rm, and
 * answers lookups from them. The 2005 tables are interpolated between anchors, the 2020 angle
 * table is expanded from a shorter list, and the 2020 face table is computed in tenths. All four
 * sit in one static object, so whichever init function or lookup runs first builds them together.
 * A lookup picks the table by standard, turns Rm into a row, limits the column and returns the
 * stored value.
 */
#include "strengthtables.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr int MinRm = 20;
constexpr int MaxRm = 50;
// Both ends count: 50 - 20 + 1 = 31 rows.
constexpr int RmRows = MaxRm - MinRm + 1;
constexpr int AnchorStep = 5;
// Anchors stand at Rm 20, 25 .. 50, which makes 30 / 5 + 1 = 7.
constexpr int AnchorRows = (MaxRm - MinRm) / AnchorStep + 1;
// From this Rm on, the CECS02-2020 angle list has one row for two Rm.
constexpr int SharedRowsFromRm = 40;
// 20 single rows, 5 shared rows and the row of Rm 50 make 26.
constexpr int AngleListRows = SharedRowsFromRm - MinRm + (MaxRm - SharedRowsFromRm) / 2 + 1;

using AngleTable = double[RmRows][TestAngleCount];
using FaceTable = double[RmRows][TestFaceCount];

// The CECS02-2005 angle anchors are single precision; the rows between them
// keep the float error of the anchors (Rm 22 at +45 degrees is -3.9199999...).
constexpr float angleAnchors2005[AnchorRows][TestAngleCount] = {
    {-6.0f, -5.0f, -4.0f, -3.0f, 0.0f, 2.5f, 3.0f, 3.5f, 4.0f},
    {-5.5f, -4.5f, -3.8f, -2.8f, 0.0f, 2.3f, 2.8f, 3.3f, 3.8f},
    {-5.0f, -4.0f, -3.5f, -2.5f, 0.0f, 2.0f, 2.5f, 3.0f, 3.5f},
    {-4.5f, -3.8f, -3.3f, -2.3f, 0.0f, 1.8f, 2.3f, 2.8f, 3.3f},
    {-4.0f, -3.5f, -3.0f, -2.0f, 0.0f, 1.5f, 2.0f, 2.5f, 3.0f},
    {-3.8f, -3.3f, -2.8f, -1.8f, 0.0f, 1.3f, 1.8f, 2.3f, 2.8f},
    {-3.5f, -3.0f, -2.5f, -1.5f, 0.0f, 1.0f, 1.5f, 2.0f, 2.5f},
};

// Columns follow TopFace, BottomFace, SideFace.
constexpr double faceAnchors2005[AnchorRows][TestFaceCount] = {
    {2.5, -3.0, 0.0}, {2.0, -2.5, 0.0}, {1.5, -2.0, 0.0}, {1.0, -1.5, 0.0},
    {0.5, -1.0, 0.0}, {0.0, -0.5, 0.0}, {0.0, 0.0, 0.0},
};

// One row per Rm from 20 to 39, then one row for each pair 40/41 .. 48/49,
// then Rm 50.
constexpr double angleList2020[AngleListRows][TestAngleCount] = {
    {-6.0, -5.0, -4.0, -3.0, 0.0, 2.5, 3.0, 3.5, 4.0},
    {-5.9, -4.9, -4.0, -3.0, 0.0, 2.5, 3.0, 3.5, 4.0},
    {-5.8, -4.8, -3.9, -2.9, 0.0, 2.4, 2.9, 3.4, 3.9},
    {-5.7, -4.7, -3.9, -2.9, 0.0, 2.4, 2.9, 3.4, 3.9},
    {-5.6, -4.6, -3.8, -2.8, 0.0, 2.3, 2.8, 3.3, 3.8},
    {-5.5, -4.5, -3.8, -2.8, 0.0, 2.3, 2.8, 3.3, 3.8},
    {-5.4, -4.4, -3.7, -2.7, 0.0, 2.2, 2.7, 3.2, 3.7},
    {-5.3, -4.3, -3.7, -2.7, 0.0, 2.2, 2.7, 3.2, 3.7},
    {-5.2, -4.2, -3.6, -2.6, 0.0, 2.1, 2.6, 3.1, 3.6},
    {-5.1, -4.1, -3.6, -2.6, 0.0, 2.1, 2.6, 3.1, 3.6},
    {-5.0, -4.0, -3.5, -2.5, 0.0, 2.0, 2.5, 3.0, 3.5},
    {-4.9, -4.0, -3.5, -2.5, 0.0, 2.0, 2.5, 3.0, 3.5},
    {-4.8, -3.9, -3.4, -2.4, 0.0, 1.9, 2.4, 2.9, 3.4},
    {-4.7, -3.9, -3.4, -2.4, 0.0, 1.9, 2.4, 2.9, 3.4},
    {-4.6, -3.8, -3.3, -2.3, 0.0, 1.8, 2.3, 2.8, 3.3},
    {-4.5, -3.8, -3.3, -2.3, 0.0, 1.8, 2.3, 2.8, 3.3},
    {-4.4, -3.7, -3.2, -2.2, 0.0, 1.7, 2.2, 2.7, 3.2},
    {-4.3, -3.7, -3.2, -2.2, 0.0, 1.7, 2.2, 2.7, 3.2},
    {-4.2, -3.6, -3.1, -2.1, 0.0, 1.6, 2.1, 2.6, 3.1},
    {-4.1, -3.6, -3.1, -2.1, 0.0, 1.6, 2.1, 2.6, 3.1},
    {-4.0, -3.5, -3.0, -2.0, 0.0, 1.5, 2.0, 2.5, 3.0},
    {-3.9, -3.4, -2.9, -1.9, 0.0, 1.4, 1.9, 2.4, 2.9},
    {-3.8, -3.3, -2.8, -1.8, 0.0, 1.3, 1.8, 2.3, 2.8},
    {-3.7, -3.2, -2.7, -1.7, 0.0, 1.2, 1.7, 2.2, 2.7},
    {-3.6, -3.1, -2.6, -1.6, 0.0, 1.1, 1.6, 2.1, 2.6},
    {-3.5, -3.0, -2.5, -1.5, 0.0, 1.0, 1.5, 2.0, 2.5},
};

// Straight lines between anchors every five Rm, in extended precision.
template <typename Anchor, int Columns>
void interpolateAnchors(const Anchor (&anchors)[AnchorRows][Columns], double (&table)[RmRows][Columns])
{
    // The last row is left out because its anchor index is already 6, and anchor + 1 would read
    // past the table.
    for (int row = 0; row < RmRows - 1; ++row) {
        const int anchor = row / AnchorStep;
        const int offset = row - anchor * AnchorStep;
        for (int column = 0; column < Columns; ++column) {
            const long double low = anchors[anchor][column];
            const long double high = anchors[anchor + 1][column];
            // Rm 22 at +90 degrees is row 2, so anchor 0 and offset 2: -6.0 + 0.5 * 2 / 5 = -5.8.
            table[row][column] = double(low + (high - low) * offset / AnchorStep);
        }
    }
    for (int column = 0; column < Columns; ++column)
        table[RmRows - 1][column] = anchors[AnchorRows - 1][column];
}

// Expects rm within 20..50. Rm 43 gives 20 + 3 / 2 = 21, the row it shares with 42; Rm 50 gives 20
// + 5 = 25, the last row.
int angleListRow(int rm)
{
    return rm < SharedRowsFromRm ? rm - MinRm : SharedRowsFromRm - MinRm + (rm - SharedRowsFromRm) / 2;
}

// Whole Rm, halves upward, limited to the table.
int tableRow(double rm)
{
    const double rounded = std::floor(rm + 0.5);
    // Written as a negation so that a NaN, which fails every comparison, also ends here and never
    // reaches the conversion to int.
    if (!(rounded > MinRm))
        return 0;
    // Limiting before the conversion keeps a huge or infinite Rm from overflowing int.
    if (rounded >= MaxRm)
        return RmRows - 1;
    return int(rounded) - MinRm;
}

template <int Columns>
double lookUp(const double (&table)[RmRows][Columns], double rm, int column)
{
    // A column outside the table reads the nearest edge column: angle index 9 reads the one for
    // -90 degrees, -1 the one for +90.
    return table[tableRow(rm)][qBound(0, column, Columns - 1)];
}

void fillAngleAmend2020(AngleTable &table)
{
    for (int row = 0; row < RmRows; ++row) {
        const auto &listed = angleList2020[angleListRow(MinRm + row)];
        std::copy(std::begin(listed), std::end(listed), std::begin(table[row]));
    }
}

// The same values as the CECS02-2005 face table, as exact tenths: the top
// correction falls by 0.1 per Rm to 0 at Rm 45, the bottom one rises from
// -3.0 to 0 at Rm 50.
void fillFaceAmend2020(FaceTable &table)
{
    constexpr int TopTenthsAtMinRm = 25;
    constexpr int BottomTenthsAtMinRm = -30;
    for (int row = 0; row < RmRows; ++row) {
        // Whole tenths divided once give the double nearest to the decimal value, with no error
        // building up from row to row. Rm 27 is row 7: (25 - 7) / 10 = 1.8 for the top and (-30 +
        // 7) / 10 = -2.3 for the bottom. The max stops the top correction from turning negative
        // above Rm 45.
        table[row][TopFace] = std::max(TopTenthsAtMinRm - row, 0) / 10.0;
        table[row][BottomFace] = (BottomTenthsAtMinRm + row) / 10.0;
        table[row][SideFace] = 0.0;
    }
}

// The four tables, built on first use; afterwards they are only read, from
// any thread.
struct CorrectionTables
{
    CorrectionTables()
    {
        interpolateAnchors(angleAnchors2005, angleAmend2005);
        fillAngleAmend2020(angleAmend2020);
        interpolateAnchors(faceAnchors2005, faceAmend2005);
        fillFaceAmend2020(faceAmend2020);
    }

    AngleTable angleAmend2005 = {};
    AngleTable angleAmend2020 = {};
    FaceTable faceAmend2005 = {};
    FaceTable faceAmend2020 = {};
};

const CorrectionTables &correctionTables()
{
    // C++ runs this initialisation once and makes other threads wait for it, so the lookups need
    // no lock.
    static const CorrectionTables tables;
    return tables;
}

} // namespace

// Builds all four tables, not only the one in its name; once any init function or lookup has run,
// this and the other three have nothing left to do.
void initReboundAngleAmend()
{
    correctionTables();
}

void initReboundAngleAmendList()
{
    correctionTables();
}

void initReboundFaceAmend()
{
    correctionTables();
}

void initReboundFaceAmendList()
{
    correctionTables();
}

double reboundAngleAmend(int standard, double rm, int angleIndex)
{
    const CorrectionTables &tables = correctionTables();
    // Rm 43.4 at +90 degrees rounds to 43. Under CECS02-2020 it reads the shared 42/43 row, -3.9;
    // under CECS02-2005 it reads the interpolated -4.0 + 0.2 * 3 / 5, about -3.88.
    return lookUp(usesCecs2020Rules(standard) ? tables.angleAmend2020 : tables.angleAmend2005, rm, angleIndex);
}

double reboundFaceAmend(int standard, double rm, int faceIndex)
{
    const CorrectionTables &tables = correctionTables();
    return lookUp(usesCecs2020Rules(standard) ? tables.faceAmend2020 : tables.faceAmend2005, rm, faceIndex);
}
