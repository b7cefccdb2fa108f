/*
 * Starts a column with section, focus and custom index all unset, and leaves the bounds check of a
 * point lookup to sharedAt.
 */
#include "analysiscolumnbase.h"

#include "pointlists.h"
#include "tmuformat.h"

AnalysisColumnBase::AnalysisColumnBase(QWidget *parent)
    : QWidget(parent)
    , m_sSection(NO_VALUE)
    , m_sFocusWaveIndex(NO_VALUE)
    , m_sCustomTimePoint(NO_VALUE)
{
}

const WaveAnalyzeInfoPtr &AnalysisColumnBase::waveDataAt(int index) const
{
    return sharedAt(m_waveDataList, index);
}

void AnalysisColumnBase::clearWaveData()
{
    m_waveDataList.clear();
    m_sSection = NO_VALUE;
}
