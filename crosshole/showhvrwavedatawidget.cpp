#include "showhvrwavedatawidget.h"

#include "datatablewidget.h"
#include "filecheck.h"
#include "filelistwidget.h"
#include "focusindex.h"
#include "minisplitter.h"
#include "pointlists.h"
#include "pointtable.h"

#include <QCoreApplication>
#include <QVBoxLayout>

bool isFileCorrect(const QString &strFileName)
{
    return FileCheck::isFileCorrect(strFileName);
}

ShowHvrWaveDataWidget::ShowHvrWaveDataWidget(QWidget *parent)
    : QWidget(parent)
    , m_strFileDir(QCoreApplication::applicationDirPath())
{
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setSpacing(2);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pSplitter = new MiniSplitter(this);
    m_pSplitter->setOrientation(Qt::Horizontal);
    m_pSplitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pLayout->addWidget(m_pSplitter);

    m_pFileListWidget = new FileListWidget(m_pSplitter);
    m_pFileListWidget->setFileFilter(tr("声波仪数据文件"), QStringLiteral(".tmu"));
    m_pFileListWidget->setMinimumWidth(50);
    m_pDataTableWidget = new DataTableWidget(0, 7,
                                             {tr("测点序号"), tr("深度(m)"), tr("管距(mm)"), tr("声时(μs)"),
                                              tr("声速(km/s)"), tr("波幅(dB)"), tr("主频(kHz)"),
                                              QStringLiteral("PSD(μs²/m)")},
                                             m_pSplitter);
    m_pDataTableWidget->setMinimumWidth(100);
    m_pSplitter->addWidget(m_pFileListWidget);
    m_pSplitter->addWidget(m_pDataTableWidget);
    m_pSplitter->setStretchFactor(0, 0);
    m_pSplitter->setStretchFactor(1, 1);

    connect(m_pFileListWidget, SIGNAL(selectedFile(QString, QString)), this, SLOT(onSelectedFile(QString, QString)));
    connect(m_pDataTableWidget, SIGNAL(selectedChanged(int)), this, SLOT(onTableRowSelected(int)));
    connect(m_pDataTableWidget, SIGNAL(measurePointDataChanged(int, int, float)), this,
            SIGNAL(measurePointDataChanged(int, int, float)));
}

void ShowHvrWaveDataWidget::setFileDir(const QString &strDir)
{
    m_strFileDir = strDir;
}

QString ShowHvrWaveDataWidget::fileDir() const
{
    return m_strFileDir;
}

void ShowHvrWaveDataWidget::setFileName(const QString &strFileName)
{
    m_strFileName = strFileName;
}

QString ShowHvrWaveDataWidget::fileName() const
{
    return m_strFileName;
}

void ShowHvrWaveDataWidget::openFile(const QString &strFileName)
{
    m_pFileListWidget->setCurrentFile(strFileName);
}

int ShowHvrWaveDataWidget::browseFile()
{
    return m_pFileListWidget->browseFile(m_strFileDir) ? 1 : 0;
}

FileHeaderPtr *ShowHvrWaveDataWidget::fileHeader()
{
    return &m_pFileHeader;
}

const WaveAnalyzeInfoPtr &ShowHvrWaveDataWidget::waveDataAt(int index) const
{
    return sharedAt(m_waveDataList, index);
}

QList<WaveAnalyzeInfoPtr> *ShowHvrWaveDataWidget::waveData()
{
    return &m_waveDataList;
}

void ShowHvrWaveDataWidget::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    m_waveDataList = waveDataList;
}

bool ShowHvrWaveDataWidget::isEmpty() const
{
    return m_waveDataList.isEmpty();
}

int ShowHvrWaveDataWidget::waveCount() const
{
    return m_waveDataList.size();
}

const WaveGroupPtr &ShowHvrWaveDataWidget::waveGroupAt(int index) const
{
    return sharedAt(m_waveGroupList, index);
}

QList<WaveGroupPtr> *ShowHvrWaveDataWidget::waveGroupList()
{
    return &m_waveGroupList;
}

int ShowHvrWaveDataWidget::waveGroupCount() const
{
    return m_waveGroupList.size();
}

void ShowHvrWaveDataWidget::setWaveGroupList(const QList<WaveGroupPtr> &waveGroupList)
{
    if (!m_waveGroupList.isSharedWith(waveGroupList))
        m_waveGroupList = waveGroupList;
}

void ShowHvrWaveDataWidget::prependWaveGroup(const WaveGroupPtr &waveGroup)
{
    m_waveGroupList.prepend(waveGroup);
}

void ShowHvrWaveDataWidget::prependWaveData(const WaveAnalyzeInfoPtr &waveData)
{
    m_waveDataList.prepend(waveData);
}

void ShowHvrWaveDataWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pFileHeader = fileHeader;
}

void ShowHvrWaveDataWidget::clearData()
{
    m_waveDataList.clear();
    m_waveGroupList.clear();
    m_pDataTableWidget->clearTable();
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

float ShowHvrWaveDataWidget::waveAmpScale() const
{
    return m_fWaveAmpScale;
}

void ShowHvrWaveDataWidget::setWaveAmpScale(float level)
{
    m_fWaveAmpScale = level;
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

void ShowHvrWaveDataWidget::setAmpLineVisible(bool visible)
{
    m_blAmpLineVisible = visible;
}

void ShowHvrWaveDataWidget::setThresholdLineVisible(bool visible)
{
    m_blThresholdLineVisible = visible;
}

void ShowHvrWaveDataWidget::setManualAssistLineVisible(bool visible)
{
    m_blManualAssistLineVisible = visible;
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
    m_pDataTableWidget->getSelectedRange(first, last);
}

void ShowHvrWaveDataWidget::switchSection(int section)
{
    onSectionChanged(section);
}

int ShowHvrWaveDataWidget::isModified() const
{
    if (!m_pFileHeader || m_waveDataList.isEmpty())
        return 0;
    int modified = m_pFileHeader->headerChanged() != 0 ? HeaderModified : 0;
    const int firstModified = firstModifiedIndex(m_waveDataList);
    if (firstModified >= 0) {
        qDebug("波形数据被改变 ... %d", firstModified);
        modified |= PointsModified;
    }
    return modified;
}

void ShowHvrWaveDataWidget::onSelectedFile(const QString &strDir, const QString &strFileName)
{
    emit selectedFile(strDir, strFileName);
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

void ShowHvrWaveDataWidget::refreshTable()
{
    fillTableRows(m_pDataTableWidget, depthRows(m_waveDataList));
    showFocusInTable();
}

void ShowHvrWaveDataWidget::showFocusInTable()
{
    selectExistingRow(m_pDataTableWidget, focusPoint(m_dwFocusWaveIndex));
}
