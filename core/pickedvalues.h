#ifndef PICKEDVALUES_H
#define PICKEDVALUES_H

#include "waveanalyzeinfo.h"

// What a pick by hand or a value typed into the data table changes in one
// section of a point: both markers, since a first arrival set by hand also
// moves the amplitude marker, the amplitude typed by hand and the results
// computed from them.
struct PickedValues
{
    qint32 timePos = 0;
    qint32 ampPos = 0;
    float manualAmp = 0.0f;
    float results[QuantityCount] = {};

    static PickedValues of(const WaveAnalyzeInfo &point, int section);
    void applyTo(WaveAnalyzeInfo *point, int section) const;
};

#endif // PICKEDVALUES_H
