#ifndef WAVEANALYZEINFO_H
#define WAVEANALYZEINFO_H

#include "sectionrules.h"
#include "tmuformat.h"

#include <QSharedPointer>

#include <cstddef>
#include <type_traits>

// One measuring point as analysed: converted samples, picks, results, spectra
// and edit marks. The members are the cross-hole and single-hole reading;
// strength files store a test region in the same bytes, read through the
// accessors further down (several overlay members of another type).
struct WaveAnalyzeInfo
{
    enum RecordKind { CrossHoleRecord, StrengthRecord };

    qint32 depth;                                  // mm
    qint32 sectionCount;
    float sampleInterval;                          // us
    float timeAmend[MAX_SECTIONS];
    float calibZero[MAX_SECTIONS];                 // us
    qint32 sectionExtra3[MAX_SECTIONS];
    qint32 holeDistance[MAX_SECTIONS];             // mm
    qint32 timePos[MAX_SECTIONS];
    qint32 ampPos[MAX_SECTIONS];
    float sectionResult[MAX_SECTIONS][QuantityCount];
    qint16 wave[MAX_SECTIONS][MAX_WAVE_SAMPLES];   // zero-centred, full scale +-2000
    float spectrum[MAX_SECTIONS][MAX_WAVE_SAMPLES];
    qint16 flawType[MAX_SECTIONS];
    qint32 sampleCount;
    quint8 modified;
    quint8 reserved1[3];
    qint32 holeDistanceAmend[MAX_SECTIONS];        // mm
    qint8 flawMark[MAX_SECTIONS];                  // 0 none, 1 flaw begins, 2 flaw ends
    quint8 sectionSkip[MAX_SECTIONS];
    float manualAmp[MAX_SECTIONS];                 // dB, 0 none
    qint16 assistPos[MAX_SECTIONS];
    quint8 reserved2[952];

    // A new record with the start values of its kind.
    explicit WaveAnalyzeInfo(RecordKind kind = CrossHoleRecord);
    // A new cross-hole record whose waves and spectra hold nothing defined
    // yet: for those who write every byte of them at once.
    enum WavesToFill { WavesAndSpectraToFill };
    explicit WaveAnalyzeInfo(WavesToFill);

    int usableSectionCount() const { return ::usableSectionCount(sectionCount); }
    int usableSampleCount() const;

    // Whether the point was cleared in section (Edit > Clear): it takes no
    // part in the section and holds no wave there, so its results there,
    // the zeros the clear left, are no measurements.
    bool isClearedIn(int section) const;
    // A result of section as tables and panels show it: the no-value mark
    // where the point was cleared, else the stored value.
    float shownResult(int section, SectionQuantity quantity) const;

    // Strength reading; point is 0..2 (0..5 where the record has six slots),
    // reading 0..15. Out-of-range indices read as zero and are not written.
    qint32 pointPresent(int point) const;
    void setPointPresent(int point, qint32 present);
    float measureDistance(int point) const; // mm
    void setMeasureDistance(int point, float distance);
    qint32 reboundValid(int reading) const;
    void setReboundValid(int reading, qint32 valid);
    float rebound(int reading) const;
    void setRebound(int reading, float value);
    float *pointSpectrum(int point);
    const float *pointSpectrum(int point) const;
    qint32 testAngle() const;
    void setTestAngle(qint32 index);
    qint32 testMethod() const;
    void setTestMethod(qint32 index);
    qint32 testSide() const;
    void setTestSide(qint32 index);
    float speed() const; // km/s
    void setSpeed(float value);
    float speedAmended() const;
    void setSpeedAmended(float value);
    float strength() const; // MPa
    void setStrength(float value);
    float strengthAmended() const;
    void setStrengthAmended(float value);
    qint32 reboundCount() const;
    void setReboundCount(qint32 count);
    float reboundAvg() const;
    void setReboundAvg(float value);
    float reboundAngleAmend() const;
    void setReboundAngleAmend(float value);
    float reboundSideAmend() const;
    void setReboundSideAmend(float value);
    float reboundAmended() const;
    void setReboundAmended(float value);
    qint32 lowDroppedCount() const;
    void setLowDroppedCount(qint32 count);
    qint32 highDroppedCount() const;
    void setHighDroppedCount(qint32 count);
    qint32 lowDropped(int slot) const;
    void setLowDropped(int slot, qint32 reading);
    qint32 highDropped(int slot) const;
    void setHighDropped(int slot, qint32 reading);

    static constexpr int StrengthPoints = 3;
    static constexpr int ReboundSlots = MAX_WAVE_SAMPLES;
    static constexpr int DroppedSlots = 10;

private:
    void initCrossHole();
    void initStrength();
};

using WaveAnalyzeInfoPtr = QSharedPointer<WaveAnalyzeInfo>;

static_assert(sizeof(WaveAnalyzeInfo) == WAVE_ANALYZE_INFO_SIZE, "WaveAnalyzeInfo is read and written whole");
static_assert(std::is_standard_layout<WaveAnalyzeInfo>::value && std::is_trivially_copyable<WaveAnalyzeInfo>::value,
              "WaveAnalyzeInfo is a plain byte record");
static_assert(offsetof(WaveAnalyzeInfo, timeAmend) == 12 && offsetof(WaveAnalyzeInfo, calibZero) == 36
                  && offsetof(WaveAnalyzeInfo, sectionExtra3) == 60 && offsetof(WaveAnalyzeInfo, holeDistance) == 84
                  && offsetof(WaveAnalyzeInfo, timePos) == 108 && offsetof(WaveAnalyzeInfo, ampPos) == 132
                  && offsetof(WaveAnalyzeInfo, sectionResult) == 156 && offsetof(WaveAnalyzeInfo, wave) == 324,
              "WaveAnalyzeInfo head offsets");
static_assert(offsetof(WaveAnalyzeInfo, spectrum) == 24900 && offsetof(WaveAnalyzeInfo, flawType) == 74052
                  && offsetof(WaveAnalyzeInfo, sampleCount) == 74064 && offsetof(WaveAnalyzeInfo, modified) == 74068
                  && offsetof(WaveAnalyzeInfo, holeDistanceAmend) == 74072
                  && offsetof(WaveAnalyzeInfo, flawMark) == 74096 && offsetof(WaveAnalyzeInfo, sectionSkip) == 74102
                  && offsetof(WaveAnalyzeInfo, manualAmp) == 74108 && offsetof(WaveAnalyzeInfo, assistPos) == 74132
                  && offsetof(WaveAnalyzeInfo, reserved2) == 74144,
              "WaveAnalyzeInfo tail offsets");

#endif // WAVEANALYZEINFO_H
