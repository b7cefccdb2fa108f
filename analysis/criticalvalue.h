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

#endif // CRITICALVALUE_H
