#ifndef TMUFORMAT_H
#define TMUFORMAT_H

#include <QtGlobal>

// Sizes and marks of the .tmu container: a 4096-byte header, then one
// WaveGroup per point, then (analysed files only) one WaveAnalyzeInfo per point.
constexpr int FILE_HEAD_SIZE = 4096;
constexpr int WAVE_GROUP_SIZE = 24712;
constexpr int WAVE_ANALYZE_INFO_SIZE = 75096;

constexpr quint32 TMU_MAGIC_NUMBER = 0x1234ABCD;

// A value that is not set or not computed.
constexpr int NO_VALUE = -100;
constexpr float NO_VALUE_F = -100.0f;

constexpr int MAX_SECTIONS = 6;
constexpr int MAX_WAVE_SAMPLES = 2048;
constexpr int MIN_WAVE_SAMPLES = 512;
// Converted samples run from -WAVE_FULL_SCALE to +WAVE_FULL_SCALE.
constexpr int WAVE_FULL_SCALE = 2000;

// Quantities of one section, as columns of WaveAnalyzeInfo::sectionResult and
// entries of SectionAnalysisInfo.
enum SectionQuantity {
    QuantityDelay = 0,
    QuantitySpeed = 1,
    QuantityTime = 2,
    QuantityAmplitude = 3,
    QuantityFrequency = 4,
    QuantityPsd = 5,
    QuantityReceiverSpeed = 6,
    QuantityCount = 7
};

#endif // TMUFORMAT_H
