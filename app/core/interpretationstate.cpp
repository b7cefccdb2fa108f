/*
 * Takes a snapshot around an interpretation, copying each point so that later edits to the page's
 * points leave it unchanged; header must not be null.
 */
#include "interpretationstate.h"

InterpretationStatePtr captureInterpretationState(const FileHeaderPtr &header, const QList<WaveAnalyzeInfoPtr> &points)
{
    InterpretationStatePtr state(new InterpretationState{header, {}, SectionStatistics::of(*header)});
    state->points.reserve(points.size());
    for (const WaveAnalyzeInfoPtr &point : points)
        state->points.append(WaveAnalyzeInfoPtr(new WaveAnalyzeInfo(*point)));
    return state;
}
