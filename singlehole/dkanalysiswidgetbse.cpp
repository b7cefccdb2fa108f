#include "dkanalysiswidgetbse.h"

#include "pointlists.h"
#include "tmuformat.h"

DkAnalysisWidgetBse::DkAnalysisWidgetBse(QWidget *parent)
    : QWidget(parent)
    , m_sSection(NO_VALUE)
    , m_sFocusWaveIndex(NO_VALUE)
    , m_sCustomTimePoint(NO_VALUE)
{
}

const WaveAnalyzeInfoPtr &DkAnalysisWidgetBse::waveDataAt(int index) const
{
    return sharedAt(m_waveDataList, index);
}

int DkAnalysisWidgetBse::focusedListIndex() const
{
    if (m_waveDataList.isEmpty() || m_sFocusWaveIndex < 0)
        return -1;
    return qMin(int(m_sFocusWaveIndex), m_waveDataList.size() - 1);
}

void DkAnalysisWidgetBse::clearWaveData()
{
    m_waveDataList.clear();
    m_sSection = NO_VALUE;
}
