#include "showhvrwavedatawidget.h"

#include "datatablewidget.h"
#include "filelistwidget.h"
#include "filecheck.h"
#include "focusindex.h"
#include "pointtable.h"

bool isFileCorrect(const QString &strFileName)
{
    return FileCheck::isFileCorrect(strFileName);
}

ShowHvrWaveDataWidget::ShowHvrWaveDataWidget(QWidget *parent)
    : DataPageWidget(tr("声波仪数据文件"),
                     {tr("测点序号"), tr("深度(m)"), tr("管距(mm)"), tr("声时(μs)"), tr("声速(km/s)"), tr("波幅(dB)"),
                      tr("主频(kHz)"), QStringLiteral("PSD(μs²/m)")},
                     parent)
{
    connect(fileListWidget(), &FileListWidget::selectedFile, this, &ShowHvrWaveDataWidget::selectedFile);
    connect(dataTableWidget(), SIGNAL(selectedChanged(int)), this, SLOT(onTableRowSelected(int)));
    connect(dataTableWidget(), SIGNAL(measurePointDataChanged(int, int, float)), this,
            SIGNAL(measurePointDataChanged(int, int, float)));
}

void ShowHvrWaveDataWidget::prependWaveGroup(const WaveGroupPtr &waveGroup)
{
    waveGroupList()->prepend(waveGroup);
}

void ShowHvrWaveDataWidget::prependWaveData(const WaveAnalyzeInfoPtr &point)
{
    waveData()->prepend(point);
}

void ShowHvrWaveDataWidget::updateWaveWidget(bool reset)
{
    // The commands index the point list with the stored focus, so a newly
    // opened file starts at section 0, point 0 here as in the views.
    if (reset)
        m_dwFocusWaveIndex = 0;
    refreshTable();
}

void ShowHvrWaveDataWidget::updateInfoWidget()
{
}

float ShowHvrWaveDataWidget::waveSpaceScale() const
{
    return m_fWaveSpaceScale;
}

void ShowHvrWaveDataWidget::setWaveSpaceScale(float level)
{
    m_fWaveSpaceScale = level;
}

void ShowHvrWaveDataWidget::setViewType(short type)
{
    if (type >= 0 && type <= 4)
        m_sViewType = type;
}

void ShowHvrWaveDataWidget::setWaveDispType(short type)
{
    m_sWaveDispType = type;
}

qint64 ShowHvrWaveDataWidget::focusWaveIndex() const
{
    return m_dwFocusWaveIndex;
}

void ShowHvrWaveDataWidget::setFocusWaveIndex(qint64 dwWaveIndex)
{
    if (dwWaveIndex == m_dwFocusWaveIndex)
        return;
    m_dwFocusWaveIndex = dwWaveIndex;
    showFocusInTable();
}

void ShowHvrWaveDataWidget::selectedRange(int *first, int *last)
{
    dataTableWidget()->getSelectedRange(first, last);
}

void ShowHvrWaveDataWidget::switchSection(int section)
{
    onSectionChanged(section);
}

void ShowHvrWaveDataWidget::onFocusWaveIndexChanged(qlonglong dwWaveIndex)
{
    m_dwFocusWaveIndex = dwWaveIndex;
}

void ShowHvrWaveDataWidget::onSectionChanged(int sectionIndex)
{
    if (sectionIndex == focusSection(m_dwFocusWaveIndex))
        return;
    m_dwFocusWaveIndex = focusIndexOf(sectionIndex, focusPoint(m_dwFocusWaveIndex));
    showFocusInTable();
}

void ShowHvrWaveDataWidget::onTableRowSelected(int row)
{
    if (row < 0)
        return;
    onFocusWaveIndexChanged(withFocusPoint(m_dwFocusWaveIndex, row));
}

bool ShowHvrWaveDataWidget::isHeaderChanged(const FileHeader &header) const
{
    return header.headerChanged() != 0;
}

void ShowHvrWaveDataWidget::refreshTable()
{
    fillTableRows(dataTableWidget(), depthRows(*waveData()));
    showFocusInTable();
}

void ShowHvrWaveDataWidget::showFocusInTable()
{
    selectExistingRow(dataTableWidget(), focusPoint(m_dwFocusWaveIndex));
}
