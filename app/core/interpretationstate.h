#ifndef INTERPRETATIONSTATE_H
#define INTERPRETATIONSTATE_H

#include "fileheader.h"
#include "sectionstatistics.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QSharedPointer>

// The page's header object (shared, not copied) with the section statistics
// it held and a copy of its point list, before or after an interpretation.
struct InterpretationState
{
    FileHeaderPtr header;
    QList<WaveAnalyzeInfoPtr> points;
    SectionStatistics statistics;
};

using InterpretationStatePtr = QSharedPointer<InterpretationState>;

// The header object itself with a copy of every point, each in a new record.
InterpretationStatePtr captureInterpretationState(const FileHeaderPtr &header, const QList<WaveAnalyzeInfoPtr> &points);

#endif // INTERPRETATIONSTATE_H
