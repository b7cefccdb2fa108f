#ifndef HVRANALYSISWIDGETBSE_H
#define HVRANALYSISWIDGETBSE_H

#include "analysiscolumnbase.h"

// What one column of the profile-curve area shows: its section, the focused
// point, a sample index chosen on the focused wave, and the page's points and
// header, shared with the page.
class HvrAnalysisWidgetBse : public AnalysisColumnBase
{
    Q_OBJECT

public:
    explicit HvrAnalysisWidgetBse(QWidget *parent = nullptr);

    // The shared header in place, for callers that change it.
    FileHeaderPtr *fileHeader() { return headerInPlace(); }
    // The focused point, or a null pointer while the focus is outside the list.
    const WaveAnalyzeInfoPtr &focusedWaveData() const { return waveDataAt(focusWaveIndex()); }
};

#endif // HVRANALYSISWIDGETBSE_H
