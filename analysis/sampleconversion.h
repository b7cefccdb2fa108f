#ifndef SAMPLECONVERSION_H
#define SAMPLECONVERSION_H

#include "fft.h"
#include "fileheader.h"
#include "waveanalyzeinfo.h"
#include "wavegroup.h"

#include <QtGlobal>

// One recorded 14-bit offset-binary sample (8192 is zero) on the analysis
// scale of full scale +-2000: 0 gives -1999, 16383 gives 2000, 8186..8194 give 0.
qint16 convertRawSample(qint16 raw);
// The reverse: -2000 gives 0, 0 gives 8192, 2000 gives 16383; kept within 0..16383.
qint16 convertToRawSample(qint16 value);
// The reverse that raw copies of analysed files use: value * 8192 / 2000 + 8192.5
// truncated toward zero. It differs from convertToRawSample by up to one code
// (1000 gives 12288 here, 12287 there); 2000 would give 16384 and is kept at 16383.
qint16 convertToInstrumentSample(qint16 value);

// Fills a freshly constructed analysis record from a recorded point of a
// cross-hole or single-hole file. Sections follow the header's count and
// samples the point's count, both kept within the record's capacity. In
// single-hole mode the delay is the point's own and the time correction is 0.
void fillAnalyzeInfo(WaveAnalyzeInfo *info, const WaveGroup &group, const FileHeader &header, bool singleHoleMode);
// The same for a record constructed with WavesAndSpectraToFill: every byte of
// its waves and spectra is written, so it ends as a new record filled by
// fillAnalyzeInfo, without zeroing first the samples the conversion writes.
void fillNewAnalyzeInfo(WaveAnalyzeInfo *info, const WaveGroup &group, const FileHeader &header, bool singleHoleMode);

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

// Turns the point's samples in place from 14-bit offset binary into signed
// two's complement on the recorded scale (8192 gives 0, 0 gives -8192).
void convertToTwosComplement(WaveGroup *group);

// A real value truncated toward zero and held within the 16-bit range; NaN gives 0.
qint16 truncatedSample(double value);

// Writes the real parts of the first half of count values, at most 2048 of
// them, as truncated samples; returns how many were written.
int convertComplexToSamples(const Complex *values, int count, qint16 *samples);

// int((b - c) * 1000 / e + (a - b) * 1000 / d + 0.5) with real quotients and
// the sum rounded to float first; 0 when d or e is 0.
int sumOfScaledQuotients(int a, int b, int c, int d, int e);

#endif // SAMPLECONVERSION_H
