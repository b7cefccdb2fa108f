#ifndef DESIGNEDRESULTS_H
#define DESIGNEDRESULTS_H

struct PointDesign;
struct WaveAnalyzeInfo;

// The per-section values that the program's evaluation stores in an analysed
// record, taken from the design: the picks sit at the designed onset and
// first peak, and time, speed and amplitude follow from them as the program
// computes them.
class DesignedResults
{
public:
    // The section's converted wave must already be in the record.
    // timeCorrection: zero calibration plus time correction, in us.
    static void fill(const PointDesign &design, int section, float sampleInterval, float timeCorrection,
                     WaveAnalyzeInfo *info);
    static float amplitudeDb(int sample);
};

#endif // DESIGNEDRESULTS_H
