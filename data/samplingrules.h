#ifndef SAMPLINGRULES_H
#define SAMPLINGRULES_H

#include "fileheader.h"
#include "numberformat.h"
#include "waveanalyzeinfo.h"
#include "wavegroup.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <limits>

// What the sampling values of a cross-hole or single-hole file may be. Every
// sound time of a point comes from them: sample k of a section lies at its
// delay + k x the sampling interval, less its zero calibration and its time
// correction. A value that no instrument writes makes every time, speed and
// statistic of the file meaningless, so a file holding one is damaged as a
// whole:
// - a point's wave of no sample, or of more than a record holds;
// - a sampling interval that is not positive, or so long that the times of a
//   wave of 2048 samples, counted in 0.1 us as the header counts them, pass
//   what 32 bits hold;
// - a zero calibration, the time the probes and their cables take, that is
//   negative or lies after the last sample of a wave as the views show it;
// - a time correction (cross-hole only: single-hole files keep the channel's
//   pair there) that moves the times by more than such a wave lasts;
// - a negative tube spacing of a cross-hole section, in the header or in a
//   point's record, from which every speed of the point is computed (a
//   spacing of 0 gives no speed, which the statistics leave out).
// The views show every wave over the samples of the file's longest, at
// least 512 (getWaveSampleCount of viewstate.h); a zero calibration typed
// into the sampling dialogs takes the same bounds, so that the program never
// writes a file it refuses.
// Only the sections the program computes with are looked at: those of the
// file's tubes, or the two channels of a single-hole file. An analysed file
// keeps the interval of each point in its analysis record, from which the
// point's times are computed, and the header's, which the views and the
// filters take: both are looked at. Records keep the values as stored.

constexpr qint32 LongestSampleIntervalTenths = std::numeric_limits<qint32>::max() / MAX_WAVE_SAMPLES;

// The first sampling value of a file that no instrument writes.
struct SamplingDamage
{
    enum Value {
        None,
        PointSampleCount,
        SampleInterval,
        PointSampleInterval,
        CalibZero,
        TimeAmend,
        TubeDistance,
        PointTubeDistance
    };

    Value value = None;
    // The section's name (CH1, CH2 for single-hole channels), or the point
    // (counted from 1 in file order) of a point's sample count, interval or
    // spacing.
    QString where;
    double stored = 0.0; // us; mm for a spacing; samples for a sample count
    double limit = 0.0;  // us: the latest zero calibration, the largest time correction
    QString section{};   // the section of a point's spacing

    bool found() const { return value != None; }
    // The value, where it is, and what it may be, for the user.
    QString text() const;
};

// sampleCount: the samples of a wave as the views show it; groups and
// infos: the records as stored, in file order (infos only in an analysed
// file; missing records are skipped).
SamplingDamage firstImplausibleSampling(const FileHeader &header, bool singleHole, int sampleCount,
                                        const QList<WaveGroupPtr> &groups, const QList<WaveAnalyzeInfoPtr> &infos);

// The time of a section's last sample (us), the latest zero calibration.
double latestZeroCalibration(const FileHeader &header, int section, int sampleCount);
// What a typed zero calibration of a section takes: whole us from 0 to the
// latest, the waves as the views show them now.
NumberFormat zeroCalibrationFormat(const FileHeader &header, int section);

#endif // SAMPLINGRULES_H
