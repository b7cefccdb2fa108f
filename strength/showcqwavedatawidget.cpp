#include "showcqwavedatawidget.h"

#include "datatablewidget.h"
#include "filelistwidget.h"
#include "minisplitter.h"
#include "pointlists.h"
#include "pointtable.h"

#include <QCoreApplication>
#include <QVBoxLayout>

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
    : QWidget(parent)
    , m_strFileDir(QCoreApplication::applicationDirPath())
{
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setSpacing(2);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pSplitter = new MiniSplitter(this);
    m_pSplitter->setOrientation(Qt::Horizontal);
    m_pLayout->addWidget(m_pSplitter);

    m_pFileListWidget = new FileListWidget(m_pSplitter);
    m_pFileListWidget->setFileFilter(tr("测强数据文件"), QStringLiteral(".tmu"));
    m_pFileListWidget->setMinimumWidth(50);
    m_pDataTableWidget = new DataTableWidget(0, 1, {tr("测区"), tr("声速(km/s)")}, m_pSplitter);
    m_pDataTableWidget->setMinimumWidth(100);
    m_pSplitter->addWidget(m_pFileListWidget);
    m_pSplitter->addWidget(m_pDataTableWidget);
    m_pSplitter->setStretchFactor(1, 1);

    connect(m_pFileListWidget, SIGNAL(selectedFile(QString, QString)), this, SLOT(onSelectedFile(QString, QString)));
}

void ShowCqWaveDataWidget::setFileDir(const QString &strDir)
{
    m_strFileDir = strDir;
}

QString ShowCqWaveDataWidget::fileDir() const
{
    return m_strFileDir;
}

void ShowCqWaveDataWidget::setFileName(const QString &strFileName)
{
    m_strFileName = strFileName;
}

QString ShowCqWaveDataWidget::fileName() const
{
    return m_strFileName;
}

void ShowCqWaveDataWidget::openFile(const QString &strFileName)
{
    m_pFileListWidget->setCurrentFile(strFileName);
}

void ShowCqWaveDataWidget::clearData()
{
    m_waveDataList.clear();
    m_waveGroupList.clear();
    m_pDataTableWidget->clearTable();
}

void ShowCqWaveDataWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pFileHeader = fileHeader;
}

void ShowCqWaveDataWidget::appendWaveGroup(const WaveGroupPtr &waveGroup)
{
    m_waveGroupList.append(waveGroup);
}

void ShowCqWaveDataWidget::appendWaveData(const WaveAnalyzeInfoPtr &waveData)
{
    m_waveDataList.append(waveData);
}

bool ShowCqWaveDataWidget::isEmpty() const
{
    return m_waveDataList.isEmpty();
}

int ShowCqWaveDataWidget::waveCount() const
{
    return m_waveDataList.size();
}

const WaveAnalyzeInfoPtr &ShowCqWaveDataWidget::waveDataAt(int index) const
{
    return sharedAt(m_waveDataList, index);
}

const WaveGroupPtr &ShowCqWaveDataWidget::waveGroupAt(int index) const
{
    return sharedAt(m_waveGroupList, index);
}

int ShowCqWaveDataWidget::isModified() const
{
    if (!m_pFileHeader || m_waveDataList.isEmpty())
        return 0;
    int modified = 0;
    if (m_pFileHeader->strengthHeaderChanged() != 0) {
        qDebug("文件头改变!");
        modified = HeaderModified;
    }
    if (firstModifiedIndex(m_waveDataList) >= 0)
        modified |= RegionsModified;
    return modified;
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
    selectExistingRow(m_pDataTableWidget, m_iCurrentRegionIndex);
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
    fillTableRows(m_pDataTableWidget, speedRows(m_waveDataList));
    selectExistingRow(m_pDataTableWidget, m_iCurrentRegionIndex);
}

void ShowCqWaveDataWidget::updateInfoWidget()
{
}

QStringList ShowCqWaveDataWidget::exportTableData() const
{
    return m_pDataTableWidget->headerLabels();
}

void ShowCqWaveDataWidget::setWaveAmpScale(float level)
{
    m_fWaveAmpScale = level;
}

void ShowCqWaveDataWidget::setWaveDispType(int type)
{
    m_iWaveDispType = type;
}

void ShowCqWaveDataWidget::setAmpLineVisible(bool visible)
{
    m_blAmpLineVisible = visible;
}

void ShowCqWaveDataWidget::setThresholdLineVisible(bool visible)
{
    m_blThresholdLineVisible = visible;
}

void ShowCqWaveDataWidget::setManualAssistLineVisible(bool visible)
{
    m_blManualAssistLineVisible = visible;
}

void ShowCqWaveDataWidget::onSelectedFile(const QString &strDir, const QString &strFileName)
{
    emit selectedFile(strDir, strFileName);
}
