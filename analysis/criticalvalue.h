#ifndef CRITICALVALUE_H
#define CRITICALVALUE_H

#include "sectionanalysisinfo.h"

// Statistics of one quantity of one section as a rule reports them.
struct Criteria
{
    double critical = 0.0;
    double mean = 0.0;
    double sd = 0.0;
    double cv = 0.0; // a fraction, not per cent
};

// Bounds of one window of values by lambda.
struct WindowCriteria
{
    double lower = 0.0; // |mean - lambda sd|
    double upper = 0.0;
    double sd = 0.0;
    double mean = 0.0;
    double cv = 0.0; // a fraction, not per cent
};

// Sorts values (the set values of one quantity of one section) in place,
// largest first, and applies the rule of the check standard: speed (quantity
// 1) by the standard, the other quantities by two sigma, standards 15 and
// above none (all zero). Writes mean, critical value, deviation and Cv in per
// cent to stats and returns the critical value; min, max and the reserved
// word are left to the caller. No values: returns 0 and writes nothing.
float calcCriticalValue(float *values, int count, QuantityStats *stats, int standard, int quantity);

// Factor lambda for count values from table 0 or 1; table 2 holds only 1.05.
double lookupLambda(int count, int table);

// The rules, over values sorted largest first (count >= 1).
Criteria calcCriteriaTwoSigma(const float *sorted, int count);
Criteria calcCriteriaOneSided(const float *sorted, int count, int table);
// Reports no Cv (0).
Criteria calcCriteriaOneSidedReadd(const float *sorted, int count, int table);
// Standard 6 takes the lower bound without the Cv clamps.
Criteria calcCriteriaTwoSided(const float *sorted, int count, int standard, int table);

// Criteria of values first..last (c values) of an array of count: tables 1
// and 2 divide the squared deviations by c - 1 and look lambda up for c - 1,
// other tables use c. All zero when first..last is empty or leaves the array.
WindowCriteria calcWindowCriteria(const float *values, int count, int first, int last, int table);

// Recursive quicksort, largest first, that truncates its pivot and every value
// it moves to a whole number; values never moved keep their fraction.
void quickSortTruncating(float *values, int count);

#endif // CRITICALVALUE_H
