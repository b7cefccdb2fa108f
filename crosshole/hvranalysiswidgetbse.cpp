#include "hvranalysiswidgetbse.h"

#include "pointlists.h"
#include "tmuformat.h"

HvrAnalysisWidgetBse::HvrAnalysisWidgetBse(QWidget *parent)
    : QWidget(parent)
    , m_sSection(NO_VALUE)
    , m_sFocusWaveIndex(NO_VALUE)
    , m_sCustomTimePoint(NO_VALUE)
{
}

void HvrAnalysisWidgetBse::refresh()
{
    update();
}

const WaveAnalyzeInfoPtr &HvrAnalysisWidgetBse::waveDataAt(int index) const
{
    return sharedAt(m_waveDataList, index);
}

void HvrAnalysisWidgetBse::clearWaveData()
{
    m_waveDataList.clear();
    m_sSection = NO_VALUE;
}
