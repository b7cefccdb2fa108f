/*
 * Feeds one focus, one header and one list of points to the numbers panel and the curve panel, and
 * decides when their common column shows. The focus packs the point into its low 16 bits and the
 * channel into the next 16. It reaches the panels only while m_iSectionCount is above 0, so a
 * header with sections has to be set before updateWaveWidget(). A point clicked on the curve is
 * only reported; the focus kept here moves when setFocusWaveIndex() is called.
 */
#include "dkcurvewidget.h"

#include "dkanalysiscurvewidget.h"
#include "dkanalysisinfowidget.h"
#include "tmuformat.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

DkCurveWidget::DkCurveWidget(QWidget *parent)
    : CurveColumnsWidget(parent)
{
    m_pHLayout = new QHBoxLayout(this);
    m_pHLayout->setSpacing(0);
    m_pHLayout->setContentsMargins(0, 0, 0, 0);
    m_pColumnWidget = new QWidget();
    m_pVLayout = new QVBoxLayout(m_pColumnWidget);
    m_pVLayout->setSpacing(0);
    m_pVLayout->setContentsMargins(0, 0, 0, 0);
    m_pInfoWidget = new DkAnalysisInfoWidget(m_pColumnWidget);
    m_pCurveWidget = new DkAnalysisCurveWidget(m_pColumnWidget);
    m_pVLayout->addWidget(m_pInfoWidget);
    m_pVLayout->addWidget(m_pCurveWidget);
    m_pHLayout->addWidget(m_pColumnWidget);
    m_pColumnWidget->hide();

    connect(m_pCurveWidget, &DkAnalysisCurveWidget::focusWaveIndexChanged, this,
            &DkCurveWidget::onFocusWaveIndexChanged);
    connectCurveMenu(m_pCurveWidget);
}

void DkCurveWidget::clearData()
{
    m_pInfoWidget->clearWaveData();
    m_pCurveWidget->clearData();
    m_pColumnWidget->hide();
    m_blShowAll = false;
    m_iSectionCount = 0;
    m_dwFocusWaveIndex = -1;
}

void DkCurveWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pInfoWidget->setFileHeader(fileHeader);
    m_pCurveWidget->setFileHeader(fileHeader);
    m_iSectionCount = fileHeader ? fileHeader->sectionCount() : 0;
}

void DkCurveWidget::prependWaveData(const WaveAnalyzeInfoPtr &point)
{
    m_pInfoWidget->prependWaveData(point);
    m_pCurveWidget->prependWaveData(point);
}

void DkCurveWidget::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    m_pInfoWidget->setWaveData(waveDataList);
    m_pCurveWidget->setWaveData(waveDataList);
}

void DkCurveWidget::updateWaveWidget(bool reset)
{
    if (reset || m_dwFocusWaveIndex == -1)
        m_dwFocusWaveIndex = 0;
    if (m_iSectionCount <= 0)
        return;
    for (DkAnalysisWidgetBse *panel : {static_cast<DkAnalysisWidgetBse *>(m_pInfoWidget),
                                       static_cast<DkAnalysisWidgetBse *>(m_pCurveWidget)}) {
        panel->setSection(0);
        panel->setFocusWaveIndex(qint16(m_dwFocusWaveIndex & 0xFFFF));
        // A sample index chosen on the wave shown before does not belong to this one.
        panel->setCustomTimePoint(NO_VALUE);
    }
    refreshPanels();
}

void DkCurveWidget::setFocusWaveIndex(qint64 dwWaveIndex)
{
    if (dwWaveIndex == m_dwFocusWaveIndex)
        return;
    // Stored before the section check, so a focus that arrives ahead of the header is used by the
    // next updateWaveWidget(false).
    m_dwFocusWaveIndex = dwWaveIndex;
    if (m_iSectionCount <= 0)
        return;
    for (DkAnalysisWidgetBse *panel : {static_cast<DkAnalysisWidgetBse *>(m_pInfoWidget),
                                       static_cast<DkAnalysisWidgetBse *>(m_pCurveWidget)}) {
        panel->setFocusWaveIndex(qint16(dwWaveIndex & 0xFFFF));
        panel->setCustomTimePoint(NO_VALUE);
    }
    refreshPanels();
}

void DkCurveWidget::refreshPanels()
{
    updateColumnVisibility();
    m_pInfoWidget->refresh();
    m_pCurveWidget->refresh();
}

void DkCurveWidget::updateColumnVisibility()
{
    // Focus 0x10005 is point 5 of channel 2 and gives 1 here, so the column hides; focus -1 gives
    // 0xFFFF and hides it too, unless all curves are shown.
    const bool channelOne = ((m_dwFocusWaveIndex >> 16) & 0xFFFF) == 0;
    m_pColumnWidget->setVisible(m_blShowAll || channelOne);
}

void DkCurveWidget::setShowAllCurves(bool showAll)
{
    m_blShowAll = showAll;
    updateWaveWidget(false);
}

void DkCurveWidget::setInfoHeight(QSize size)
{
    m_pInfoWidget->setFixedHeight(size.height() - 30);
}

void DkCurveWidget::onFocusWaveIndexChanged(short waveIndex)
{
    if (sender() != m_pCurveWidget)
        return;
    // Going through quint16 keeps the sign out of the channel bits: point 40000 arrives as -25536
    // and leaves as 40000, on channel 1.
    emit focusWaveIndexChanged(qlonglong(quint16(waveIndex)));
}

