#ifndef INTERPRETATIONSTATE_H
#define INTERPRETATIONSTATE_H

#include "fileheader.h"
#include "heldrecords.h"
#include "sectionstatistics.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QSharedPointer>

// The page's header object (shared, not copied) with the section statistics
// it held and its point list, before or after an interpretation. The list
// shares its records with the page and holds them.
struct InterpretationState
{
    FileHeaderPtr header;
    HeldList<WaveAnalyzeInfo> points;
    SectionStatistics statistics;
};

using InterpretationStatePtr = QSharedPointer<InterpretationState>;

// The header object itself with its statistics and the points as they are.
InterpretationStatePtr captureInterpretationState(const FileHeaderPtr &header, const QList<WaveAnalyzeInfoPtr> &points);

#endif // INTERPRETATIONSTATE_H
