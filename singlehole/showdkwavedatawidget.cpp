#include "showdkwavedatawidget.h"

#include "datatablewidget.h"
#include "filelistwidget.h"
#include "focusindex.h"
#include "pointtable.h"

ShowDkWaveDataWidget::ShowDkWaveDataWidget(QWidget *parent)
    : DataPageWidget(tr("声波仪数据文件"),
                     {tr("测点序号"), tr("深度(m)"), tr("L1(mm)"), tr("T1(μs)"), tr("L2(mm)"), tr("T2(μs)"), tr("T(μs)"),
                      tr("Vp(km/s)")},
                     parent)
{
    connect(fileListWidget(), &FileListWidget::selectedFile, this, &ShowDkWaveDataWidget::selectedFile);
    connect(dataTableWidget(), SIGNAL(selectedChanged(int)), this, SLOT(onTableRowSelected(int)));
}

void ShowDkWaveDataWidget::prependWaveGroup(const WaveGroupPtr &waveGroup)
{
    waveGroupList()->prepend(waveGroup);
}

void ShowDkWaveDataWidget::prependWaveData(const WaveAnalyzeInfoPtr &point)
{
    waveData()->prepend(point);
}

qint64 ShowDkWaveDataWidget::focusWaveIndex() const
{
    return m_dwFocusWaveIndex;
}

void ShowDkWaveDataWidget::setFocusWaveIndex(qint64 dwWaveIndex)
{
    if (dwWaveIndex == m_dwFocusWaveIndex)
        return;
    m_dwFocusWaveIndex = dwWaveIndex;
    showFocusInTable();
}

void ShowDkWaveDataWidget::selectedRange(int *top, int *bottom)
{
    dataTableWidget()->getSelectedRange(top, bottom);
}

QStringList ShowDkWaveDataWidget::tableHeaderLabels() const
{
    return dataTableWidget()->headerLabels();
}

void ShowDkWaveDataWidget::setViewType(short type)
{
    if (type >= 0 && type <= 3)
        m_sViewType = type;
}

void ShowDkWaveDataWidget::setWaveDispType(int type)
{
    m_iWaveDispType = type;
}

void ShowDkWaveDataWidget::setWaveSpaceScale(float level)
{
    m_fWaveSpaceScale = level;
}

void ShowDkWaveDataWidget::setHStretch(bool on)
{
    m_blHStretch = on;
}

void ShowDkWaveDataWidget::updateWaveWidget(bool reset)
{
    qDebug("updateWaveWidget: 更新波形界面显示");
    // The commands index the point list with the stored focus, so a newly
    // opened file starts at channel 1, point 0 here as in the views.
    if (reset)
        m_dwFocusWaveIndex = 0;
    refreshTable();
}

void ShowDkWaveDataWidget::updateInfoWidget()
{
}

void ShowDkWaveDataWidget::onTableRowSelected(int row)
{
    if (row < 0)
        return;
    m_dwFocusWaveIndex = withFocusPoint(m_dwFocusWaveIndex, row);
}

bool ShowDkWaveDataWidget::isHeaderChanged(const FileHeader &header) const
{
    if (header.headerChanged() == 0)
        return false;
    qDebug("文件头改变!");
    return true;
}

void ShowDkWaveDataWidget::refreshTable()
{
    fillTableRows(dataTableWidget(), depthRows(*waveData()));
    showFocusInTable();
}

void ShowDkWaveDataWidget::showFocusInTable()
{
    selectExistingRow(dataTableWidget(), ::focusWaveIndex(m_dwFocusWaveIndex));
}
