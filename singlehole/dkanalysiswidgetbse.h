#ifndef DKANALYSISWIDGETBSE_H
#define DKANALYSISWIDGETBSE_H

#include "analysiscolumnbase.h"

// What the two analysis panels of the single-hole page share: the channel,
// the focused point, a sample index chosen on the focused wave, and the
// page's points (page order) and header.
class DkAnalysisWidgetBse : public AnalysisColumnBase
{
    Q_OBJECT

public:
    explicit DkAnalysisWidgetBse(QWidget *parent = nullptr);

    const FileHeaderPtr &fileHeader() const { return header(); }
    // The list index of the focused point: a focus past the end means the
    // last point; -1 without points or without focus.
    int focusedListIndex() const;
};

#endif // DKANALYSISWIDGETBSE_H
