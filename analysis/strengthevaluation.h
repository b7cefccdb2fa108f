#ifndef STRENGTHEVALUATION_H
#define STRENGTHEVALUATION_H

#include "waveanalyzeinfo.h"

#include <QList>
#include <QVector>
#include <QtGlobal>

class FileHeader;

// Ultrasonic-rebound strength of concrete after CECS02-2005 and CECS02-2020:
// each test region gets a corrected mean rebound R and a corrected speed v
// (km/s), its strength is f = a * v^b * R^c (MPa), and the member gets the
// mean, deviation and estimated strength of its regions. Which standard value
// selects which rule is told in strengthtables.h.

// Test methods of the ultrasonic points of a region.
constexpr int OppositeMethod = 0;
constexpr int PlanarMethod = 1;
constexpr int CornerMethod = 2;

// Slots written by calcReboundAverage in each of its two output arrays.
constexpr int DroppedReadingSlots = 6;

// Readings per region as the rebound table and the reports show them: 10
// under CECS02-2020 (standard 1 only), else 16.
int getReboundCount(int standard);

// Mean of the valid readings among the first count (valid flag exactly 1; a
// reading that is not a finite number counts as not valid), leaving out the
// lowest and the highest one under CECS02-2020 when more than two remain, and
// the three lowest and three highest under CECS02-2005 when more than six
// remain. The indices left out go to lowDropped and highDropped, each in
// ascending order of their readings (equal readings by index), -1 in the
// unused slots. Without a valid reading the result is the no-value mark.
float calcReboundAverage(const float *readings, int count, const qint32 *valid,
                         qint32 (&lowDropped)[DroppedReadingSlots], qint32 (&highDropped)[DroppedReadingSlots],
                         int standard);

// Factor by which the speed of a region is corrected for its test method and
// face (beta).
float getSiteCoeff(int method, int face);

// Region speed in km/s from the distances (mm) and sound times (us) of its
// measuring points: the mean speed of the points with a positive distance and
// time (a point that was not measured comes as 0 and 0), and that speed
// corrected for the test method and face; a planar test is first multiplied by
// planarSpeedCoeff (lambda). Without a measured point both stay at the
// no-value mark.
void calcRegionSpeed(const QVector<float> &distances, const QVector<float> &times, int method, int face,
                     float planarSpeedCoeff, float *speed, float *speedAmended);

// The coefficients of f = a * v^b * R^c.
void getStrengthCoeffs(int standard, int aggregateType, float *a, float *b, float *c);

// Strengths of n regions from their corrected speeds and rebounds (n = the
// number of speeds; a missing rebound counts as the no-value mark). A region
// with a speed or rebound that is missing or not above 0 has strength 0. The
// corrected strength is f + eta under CECS02-2020, f * eta under CECS02-2005;
// mean, deviation, minimum and estimate are taken over the corrected
// strengths. The estimate is the minimum for fewer than ten regions or a
// minimum below 10 MPa, else mean - 1.645 deviation. Returns -1 and writes
// nothing when there is no region, else 0.
int calcStrengthStats(const QVector<float> &speeds, const QVector<float> &rebounds, float a, float b, float c,
                      float eta, QVector<float> *strengths, QVector<float> *amendedStrengths, float *mean,
                      float *deviation, float *estimate, int standard);

// The results of a region as the tables and reports show them: each holds
// the no-value mark where it could not be computed, whatever the record
// stores. Without a valid reading there is no mean rebound and so no
// correction of it; without a corrected speed and rebound above 0 there is
// no strength (the evaluation stores 0 there, or the correction alone).
struct ShownRegionResults
{
    float reboundAvg = NO_VALUE_F;
    float reboundAngleAmend = NO_VALUE_F;
    float reboundSideAmend = NO_VALUE_F;
    float reboundAmended = NO_VALUE_F;
    float speed = NO_VALUE_F;
    float speedAmended = NO_VALUE_F;
    float strength = NO_VALUE_F;
    float strengthAmended = NO_VALUE_F;
};
ShownRegionResults shownRegionResults(const WaveAnalyzeInfo &region);

// The member's mean, deviation and estimate as shown: they are taken over
// every region, so they hold the no-value mark unless each region has a
// strength.
struct ShownMemberResults
{
    float mean = NO_VALUE_F;
    float deviation = NO_VALUE_F;
    float estimate = NO_VALUE_F;
};
ShownMemberResults shownMemberResults(const FileHeader &header, const QList<WaveAnalyzeInfoPtr> &regions);
// Whether every region has the corrected speed and rebound of a strength,
// without which the member has no results to show.
bool everyRegionHasStrength(const QList<WaveAnalyzeInfoPtr> &regions);

// The stages run by the strength edits, on regions of a strength file. Each
// marks the regions it visits as modified.
// Rebound stage: reading count, mean, dropped readings and corrections.
void evaluateRegionRebound(const FileHeader &header, WaveAnalyzeInfo *region);
// Speed stage, from the sound times already picked for the present points.
void evaluateRegionSpeed(const FileHeader &header, WaveAnalyzeInfo *region);
// Strength stage over all regions: the region strengths and the member's
// mean, deviation and estimate in the header, which is marked as changed.
// Nothing happens without regions.
void evaluateStrengthResults(FileHeader *header, const QList<WaveAnalyzeInfoPtr> &regions);
// Speed and rebound stages of every region, then the strength stage.
void evaluateStrengthRegions(FileHeader *header, const QList<WaveAnalyzeInfoPtr> &regions);

#endif // STRENGTHEVALUATION_H
