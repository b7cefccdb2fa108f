#include "showcqwavedatawidget.h"

#include "datatablewidget.h"
#include "filelistwidget.h"
#include "pointtable.h"

namespace {

// One cell per region: its speed in km/s.
QVector<QStringList> speedRows(const QList<WaveAnalyzeInfoPtr> &regions)
{
    QVector<QStringList> rows;
    rows.reserve(regions.size());
    for (const WaveAnalyzeInfoPtr &region : regions)
        rows.append({region ? QString::number(double(region->speed()), 'f', 3) : QString()});
    return rows;
}

} // namespace

ShowCqWaveDataWidget::ShowCqWaveDataWidget(QWidget *parent)
    : DataPageWidget(tr("测强数据文件"), {tr("测区"), tr("声速(km/s)")}, parent)
{
    connect(fileListWidget(), &FileListWidget::selectedFile, this, &ShowCqWaveDataWidget::selectedFile);
}

void ShowCqWaveDataWidget::appendWaveGroup(const WaveGroupPtr &waveGroup)
{
    waveGroupList()->append(waveGroup);
}

void ShowCqWaveDataWidget::appendWaveData(const WaveAnalyzeInfoPtr &region)
{
    waveData()->append(region);
}

int ShowCqWaveDataWidget::currentRegionIndex() const
{
    return m_iCurrentRegionIndex;
}

int ShowCqWaveDataWidget::currentPointIndex() const
{
    return m_iCurrentPointIndex;
}

void ShowCqWaveDataWidget::setCurrentRegionIndex(int regionIndex)
{
    if (regionIndex == m_iCurrentRegionIndex)
        return;
    m_iCurrentRegionIndex = regionIndex;
    selectExistingRow(dataTableWidget(), m_iCurrentRegionIndex);
}

void ShowCqWaveDataWidget::updateWaveWidget(bool reset)
{
    if (reset) {
        m_iCurrentRegionIndex = 0;
        m_iCurrentPointIndex = 0;
    }
    updateAllDataTable();
}

void ShowCqWaveDataWidget::updateAllDataTable()
{
    fillTableRows(dataTableWidget(), speedRows(*waveData()));
    selectExistingRow(dataTableWidget(), m_iCurrentRegionIndex);
}

void ShowCqWaveDataWidget::updateInfoWidget()
{
}

QStringList ShowCqWaveDataWidget::exportTableData() const
{
    return dataTableWidget()->headerLabels();
}

void ShowCqWaveDataWidget::setWaveDispType(int type)
{
    m_iWaveDispType = type;
}

bool ShowCqWaveDataWidget::isHeaderChanged(const FileHeader &header) const
{
    if (header.strengthHeaderChanged() == 0)
        return false;
    qDebug("文件头改变!");
    return true;
}
