/*
 * Builds a fixed set of columns, each with an info widget above a curve widget, and hands header
 * and points to both widgets of each column. The header decides how many columns take part in a
 * refresh, so it has to be set before refreshColumns can show anything. The focus is one number
 * that holds section and point; a refresh splits it, gives each column in use its section and the
 * common point, and then decides which columns are visible. Clicks travel the other way: a curve
 * widget reports a point, and this widget adds the section and emits the result.
 */
#include "hvrcurvewidget.h"

#include "focusindex.h"
#include "hvranalysiscurvewidget.h"
#include "hvranalysisinfowidget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

HvrCurveWidget::HvrCurveWidget(QWidget *parent)
    : CurveColumnsWidget(parent)
{
    setupUi();
    connectColumns();
}

void HvrCurveWidget::setupUi()
{
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < ColumnCount; ++i) {
        m_pColumns[i] = new QWidget(this);
        // Columns start hidden; refreshColumns shows them once a header has given a section count.
        m_pColumns[i]->hide();
        auto *columnLayout = new QVBoxLayout(m_pColumns[i]);
        columnLayout->setSpacing(0);
        columnLayout->setContentsMargins(0, 0, 0, 0);
        m_pInfoWidgets[i] = new HvrAnalysisInfoWidget(m_pColumns[i]);
        m_pCurveWidgets[i] = new HvrAnalysisCurveWidget(m_pColumns[i]);
        columnLayout->addWidget(m_pInfoWidgets[i], 0);
        columnLayout->addWidget(m_pCurveWidgets[i], 0);
        m_pLayout->addWidget(m_pColumns[i]);
        connect(m_pCurveWidgets[i], &HvrAnalysisCurveWidget::focusWaveIndexChanged, this,
                &HvrCurveWidget::onFocusWaveIndexChanged);
    }
}

void HvrCurveWidget::connectColumns()
{
    for (HvrAnalysisCurveWidget *curveWidget : m_pCurveWidgets)
        connectCurveMenu(curveWidget);
}

HvrAnalysisInfoWidget *HvrCurveWidget::infoWidget(int column) const
{
    // A column number outside the array gives a null pointer, so callers have to check the result.
    return column >= 0 && column < ColumnCount ? m_pInfoWidgets[column] : nullptr;
}

HvrAnalysisCurveWidget *HvrCurveWidget::curveWidget(int column) const
{
    return column >= 0 && column < ColumnCount ? m_pCurveWidgets[column] : nullptr;
}

// All columns get the header, used or not, but the section count kept here limits the loop in
// refreshColumns. A null header gives 0, and a refresh then changes no column.
void HvrCurveWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    for (int i = 0; i < ColumnCount; ++i) {
        m_pInfoWidgets[i]->setFileHeader(fileHeader);
        m_pCurveWidgets[i]->setFileHeader(fileHeader);
    }
    m_iSectionCount = fileHeader ? fileHeader->usableSectionCount() : 0;
}

void HvrCurveWidget::prependWaveData(const WaveAnalyzeInfoPtr &point)
{
    for (int i = 0; i < ColumnCount; ++i) {
        m_pInfoWidgets[i]->prependWaveData(point);
        m_pCurveWidgets[i]->prependWaveData(point);
    }
}

void HvrCurveWidget::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    for (int i = 0; i < ColumnCount; ++i) {
        m_pInfoWidgets[i]->setWaveData(waveDataList);
        m_pCurveWidgets[i]->setWaveData(waveDataList);
    }
}

void HvrCurveWidget::clearData()
{
    for (int i = 0; i < ColumnCount; ++i) {
        m_pInfoWidgets[i]->clearWaveData();
        m_pCurveWidgets[i]->clearData();
        m_pColumns[i]->hide();
    }
    m_blShowAllSections = false;
    m_iSectionCount = 0;
    // Without a focus the next refresh starts at section 0, point 0 again, even when it is called
    // without a reset.
    m_dwFocusWaveIndex = NoFocus;
}

void HvrCurveWidget::refreshColumns(bool resetFocus)
{
    if (resetFocus || m_dwFocusWaveIndex == NoFocus)
        m_dwFocusWaveIndex = 0;
    // The leading :: is needed: the member focusWaveIndex() hides the free function that takes the
    // point out of the combined index.
    const qint16 point = qint16(::focusWaveIndex(m_dwFocusWaveIndex));
    const int focusedSection = focusSection(m_dwFocusWaveIndex);
    // Columns from the section count on are left as they are; clearData is what hides them.
    for (int i = 0; i < m_iSectionCount; ++i) {
        for (HvrAnalysisWidgetBse *widget : {static_cast<HvrAnalysisWidgetBse *>(m_pInfoWidgets[i]),
                                             static_cast<HvrAnalysisWidgetBse *>(m_pCurveWidgets[i])}) {
            widget->setSection(qint16(i));
            widget->setFocusWaveIndex(point);
            // A sample chosen earlier belongs to the wave that had the focus then, so it is
            // dropped on each refresh.
            widget->setCustomTimePoint(NO_VALUE);
        }
        // With three sections and the focus in section 1, only column 1 is shown; with all
        // sections on, columns 0 to 2 are.
        m_pColumns[i]->setVisible(m_blShowAllSections || i == focusedSection);
        m_pInfoWidgets[i]->refresh();
        m_pCurveWidgets[i]->refresh();
    }
}

void HvrCurveWidget::setFocusWaveIndex(qint64 dwWaveIndex)
{
    // The same focus again does no work, which also ends the round trip when a listener hands back
    // the focus emitted by a click.
    if (dwWaveIndex == m_dwFocusWaveIndex)
        return;
    m_dwFocusWaveIndex = dwWaveIndex;
    refreshColumns(false);
}

void HvrCurveWidget::setShowAllSections(bool showAll)
{
    m_blShowAllSections = showAll;
    refreshColumns(false);
}

// The info widgets get a fixed height 30 pixels below that of the given pane: a height of 230
// gives 200.
void HvrCurveWidget::setInfoPanelSize(const QSize &size)
{
    for (HvrAnalysisInfoWidget *infoWidget : m_pInfoWidgets)
        infoWidget->setFixedHeight(size.height() - 30);
}

// Finds the column by the sender, so it works only as a slot of the curve widgets; a direct call
// matches no column. The focus is not stored here: the owner is expected to answer through
// setFocusWaveIndex.
void HvrCurveWidget::onFocusWaveIndexChanged(short waveIndex)
{
    for (int i = 0; i < ColumnCount; ++i) {
        if (sender() == m_pCurveWidgets[i]) {
            const qint64 focus = focusIndexOf(i, waveIndex);
            // The comparison covers section and point together. With the focus on section 0, point
            // 5, a click on point 5 in column 2 still counts as a change.
            if (focus != m_dwFocusWaveIndex)
                emit focusWaveIndexChanged(focus);
            return;
        }
    }
}

