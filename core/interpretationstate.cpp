/*
 * Bundles header, held points and current statistics into one state; header is dereferenced, so it
 * must be set.
 */
#include "interpretationstate.h"

InterpretationStatePtr captureInterpretationState(const FileHeaderPtr &header, const QList<WaveAnalyzeInfoPtr> &points)
{
    return InterpretationStatePtr(
        new InterpretationState{header, HeldList<WaveAnalyzeInfo>(points), SectionStatistics::of(*header)});
}
