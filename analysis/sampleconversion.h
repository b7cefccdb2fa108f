#ifndef SAMPLECONVERSION_H
#define SAMPLECONVERSION_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"
#include "wavegroup.h"

#include <QtGlobal>

// One recorded 14-bit offset-binary sample (8192 is zero) on the analysis
// scale of full scale +-2000: 0 gives -1999, 16383 gives 2000, 8186..8194 give 0.
qint16 convertRawSample(qint16 raw);
// The reverse: -2000 gives 0, 0 gives 8192, 2000 gives 16383; kept within 0..16383.
qint16 convertToRawSample(qint16 value);

// Fills a freshly constructed analysis record from a recorded point of a
// cross-hole or single-hole file. Sections follow the header's count and
// samples the point's count, both kept within the record's capacity. In
// single-hole mode the delay is the point's own and the time correction is 0.
void fillAnalyzeInfo(WaveAnalyzeInfo *info, const WaveGroup &group, const FileHeader &header, bool singleHoleMode);

// Fills a freshly constructed strength record: the three measuring points
// whose presence flag is exactly 1 get their wave, calibration zero, delay and
// measuring distance; absent points keep the construction values.
void fillStrAnalyzeInfo(WaveAnalyzeInfo *info, const WaveGroup &group, const FileHeader &header);

// A cross-hole wave is bad when samples 0..50 all exceed 150 in magnitude.
// From the first bad slot on, that slot and every later one takes the wave of
// the point read before (a freshly constructed record for the first point).
void repairBadWaves(WaveAnalyzeInfo *current, const WaveAnalyzeInfo &previous);

// Writes the analysis record back as a recorded point (the reverse of
// fillAnalyzeInfo for the fields the instrument stores).
void fillWaveGroup(WaveGroup *group, const WaveAnalyzeInfo &info, const FileHeader &header);

#endif // SAMPLECONVERSION_H
