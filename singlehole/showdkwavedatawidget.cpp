#include "showdkwavedatawidget.h"

#include "datatablewidget.h"
#include "filelistwidget.h"
#include "focusindex.h"
#include "minisplitter.h"
#include "pointlists.h"
#include "pointtable.h"

#include <QCoreApplication>
#include <QVBoxLayout>

ShowDkWaveDataWidget::ShowDkWaveDataWidget(QWidget *parent)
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
    m_pFileListWidget->setFileFilter(tr("声波仪数据文件"), QStringLiteral(".tmu"));
    m_pFileListWidget->setMinimumWidth(50);
    m_pDataTableWidget = new DataTableWidget(0, 7,
                                             {tr("测点序号"), tr("深度(m)"), tr("L1(mm)"), tr("T1(μs)"),
                                              tr("L2(mm)"), tr("T2(μs)"), tr("T(μs)"), tr("Vp(km/s)")},
                                             m_pSplitter);
    m_pDataTableWidget->setMinimumWidth(100);
    m_pSplitter->addWidget(m_pFileListWidget);
    m_pSplitter->addWidget(m_pDataTableWidget);
    m_pSplitter->setStretchFactor(1, 1);

    connect(m_pFileListWidget, SIGNAL(selectedFile(QString, QString)), this, SLOT(onSelectedFile(QString, QString)));
    connect(m_pDataTableWidget, SIGNAL(selectedChanged(int)), this, SLOT(onTableRowSelected(int)));
}

void ShowDkWaveDataWidget::setFileDir(const QString &strDir)
{
    m_strFileDir = strDir;
}

QString ShowDkWaveDataWidget::fileDir() const
{
    return m_strFileDir;
}

void ShowDkWaveDataWidget::setFileName(const QString &strFileName)
{
    m_strFileName = strFileName;
}

QString ShowDkWaveDataWidget::fileName() const
{
    return m_strFileName;
}

void ShowDkWaveDataWidget::openFile(const QString &strFileName)
{
    m_pFileListWidget->setCurrentFile(strFileName);
}

void ShowDkWaveDataWidget::clearData()
{
    m_waveDataList.clear();
    m_waveGroupList.clear();
    m_pDataTableWidget->clearTable();
}

void ShowDkWaveDataWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pFileHeader = fileHeader;
}

void ShowDkWaveDataWidget::prependWaveGroup(const WaveGroupPtr &waveGroup)
{
    m_waveGroupList.prepend(waveGroup);
}

void ShowDkWaveDataWidget::prependWaveData(const WaveAnalyzeInfoPtr &waveData)
{
    m_waveDataList.prepend(waveData);
}

bool ShowDkWaveDataWidget::isEmpty() const
{
    return m_waveDataList.isEmpty();
}

int ShowDkWaveDataWidget::waveCount() const
{
    return m_waveDataList.size();
}

const WaveAnalyzeInfoPtr &ShowDkWaveDataWidget::waveDataAt(int index) const
{
    return sharedAt(m_waveDataList, index);
}

QList<WaveAnalyzeInfoPtr> *ShowDkWaveDataWidget::waveData()
{
    return &m_waveDataList;
}

const WaveGroupPtr &ShowDkWaveDataWidget::waveGroupAt(int index) const
{
    return sharedAt(m_waveGroupList, index);
}

QList<WaveGroupPtr> *ShowDkWaveDataWidget::waveGroupList()
{
    return &m_waveGroupList;
}

void ShowDkWaveDataWidget::setWaveGroupList(const QList<WaveGroupPtr> &waveGroupList)
{
    if (!m_waveGroupList.isSharedWith(waveGroupList))
        m_waveGroupList = waveGroupList;
}

void ShowDkWaveDataWidget::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    m_waveDataList = waveDataList;
}

int ShowDkWaveDataWidget::isModified() const
{
    if (!m_pFileHeader || m_waveDataList.isEmpty())
        return 0;
    int modified = 0;
    if (m_pFileHeader->headerChanged() != 0) {
        qDebug("文件头改变!");
        modified = HeaderModified;
    }
    const int firstModified = firstModifiedIndex(m_waveDataList);
    if (firstModified >= 0) {
        qDebug("波形数据被改变 ... %d", firstModified);
        modified |= PointsModified;
    }
    return modified;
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
    m_pDataTableWidget->getSelectedRange(top, bottom);
}

QStringList ShowDkWaveDataWidget::tableHeaderLabels() const
{
    return m_pDataTableWidget->headerLabels();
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

void ShowDkWaveDataWidget::setAmpLineVisible(bool visible)
{
    m_blAmpLineVisible = visible;
}

void ShowDkWaveDataWidget::setThresholdLineVisible(bool visible)
{
    m_blThresholdLineVisible = visible;
}

void ShowDkWaveDataWidget::setManualAssistLineVisible(bool visible)
{
    m_blManualAssistLineVisible = visible;
}

void ShowDkWaveDataWidget::setWaveAmpScale(float level)
{
    m_fWaveAmpScale = level;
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

void ShowDkWaveDataWidget::onSelectedFile(const QString &strDir, const QString &strFileName)
{
    emit selectedFile(strDir, strFileName);
}

void ShowDkWaveDataWidget::onTableRowSelected(int row)
{
    if (row < 0)
        return;
    m_dwFocusWaveIndex = withFocusPoint(m_dwFocusWaveIndex, row);
}

void ShowDkWaveDataWidget::refreshTable()
{
    fillTableRows(m_pDataTableWidget, depthRows(m_waveDataList));
    showFocusInTable();
}

void ShowDkWaveDataWidget::showFocusInTable()
{
    selectExistingRow(m_pDataTableWidget, focusPoint(m_dwFocusWaveIndex));
}
