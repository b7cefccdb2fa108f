/*
 * Keeps the settings in file-local variables that other code reaches only through the getter and
 * setter pairs. The numeric ones are brought into range when written, so the getters hand them out
 * unchecked, and the start values lie within the same ranges. No setter announces a change:
 * whoever alters a value has to get the views redrawn. Nothing is locked here either.
 */
#include "viewstate.h"

#include "tmuformat.h"

#include <algorithm>
#include <cmath>

namespace {

int waveSampleCount = MAX_WAVE_SAMPLES;
bool waveHStretch = false;
float waveAmpScale = DefaultWaveAmpScale;
float waveSpacingScale = DefaultWaveSpacingScale;
bool singleHoleMode = false;
bool strengthMode = false;
bool curveSmooth = false;
bool manualAssist = false;
bool splitSection = false;
QString currentDataDir;

// std::clamp passes a NaN through, and a NaN is no level anybody chose.
float clampedLevel(float level, float lowest, float highest, float fallback)
{
    return std::isnan(level) ? fallback : std::clamp(level, lowest, highest);
}

} // namespace

int getWaveSampleCount()
{
    return waveSampleCount;
}

void setWaveSampleCount(int count)
{
    // An int has no NaN, so the plain clamp is enough: 100 becomes 512 and 5000 becomes 2048.
    waveSampleCount = std::clamp(count, MIN_WAVE_SAMPLES, MAX_WAVE_SAMPLES);
}

bool getWaveHStretch()
{
    return waveHStretch;
}

void setWaveHStretch(bool stretch)
{
    waveHStretch = stretch;
}

float getWaveAmpScale()
{
    return waveAmpScale;
}

void setWaveAmpScale(float scale)
{
    // 12 is stored as 9 and 0 as 1, while NaN goes back to 5.
    waveAmpScale = clampedLevel(scale, MinWaveAmpScale, MaxWaveAmpScale, DefaultWaveAmpScale);
}

float getWaveSpacingScale()
{
    return waveSpacingScale;
}

void setWaveSpacingScale(float scale)
{
    waveSpacingScale = clampedLevel(scale, MinWaveSpacingScale, MaxWaveSpacingScale, DefaultWaveSpacingScale);
}

bool isSingleHoleMode()
{
    return singleHoleMode;
}

void setSingleHoleMode(bool singleHole)
{
    singleHoleMode = singleHole;
}

bool isStrengthMode()
{
    return strengthMode;
}

void setStrengthMode(bool strength)
{
    // Independent of the single-hole flag: setting one does not clear the other.
    strengthMode = strength;
}

bool isCurveSmooth()
{
    return curveSmooth;
}

void setCurveSmooth(bool smooth)
{
    curveSmooth = smooth;
}

bool isManualAssist()
{
    return manualAssist;
}

void setManualAssist(bool active)
{
    manualAssist = active;
}

bool isSplitSection()
{
    return splitSection;
}

void setSplitSection(bool split)
{
    splitSection = split;
}

QString getCurrentDataDir()
{
    return currentDataDir;
}

void setCurrentDataDir(const QString &filePath)
{
    currentDataDir = filePath;
}
