#ifndef VIEWSTATE_H
#define VIEWSTATE_H

#include <QString>

// Values shared by every view, the reports and the dialogs for the whole run.
// Only the GUI thread reads and writes them; a report job works on the copy
// its flags took when it started.

// Samples per wave drawn by the views, kept within 512..2048.
int getWaveSampleCount();
void setWaveSampleCount(int count);

bool getWaveHStretch();
void setWaveHStretch(bool stretch);

// Amplitude level of the wave views, kept within 1.0..9.0; 5.0 is natural size.
constexpr float DefaultWaveAmpScale = 5.0f;
constexpr float MinWaveAmpScale = 1.0f;
constexpr float MaxWaveAmpScale = 9.0f;
float getWaveAmpScale();
void setWaveAmpScale(float scale);

// Row spacing level of the wave list and gray image, kept within 1.0..5.0.
constexpr float DefaultWaveSpacingScale = 1.0f;
constexpr float MinWaveSpacingScale = 1.0f;
constexpr float MaxWaveSpacingScale = 5.0f;
float getWaveSpacingScale();
void setWaveSpacingScale(float scale);

bool isSingleHoleMode();
void setSingleHoleMode(bool singleHole);

bool isStrengthMode();
void setStrengthMode(bool strength);

bool isCurveSmooth();
void setCurveSmooth(bool smooth);

bool isManualAssist();
void setManualAssist(bool active);

// Reports print one page per section.
bool isSplitSection();
void setSplitSection(bool split);

// Full path of the last cross-hole file loaded, despite the name.
QString getCurrentDataDir();
void setCurrentDataDir(const QString &filePath);

#endif // VIEWSTATE_H
