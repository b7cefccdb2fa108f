#include "showhvrwavewidget.h"

#include "datatablewidget.h"
#include "focusindex.h"
#include "minisplitter.h"
#include "pointlists.h"
#include "pointtable.h"
#include "signalrelay.h"

#include <QVBoxLayout>

ShowHvrWaveWidget::ShowHvrWaveWidget(QWidget *parent)
    : QWidget(parent)
{
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setSpacing(2);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pSplitter = new MiniSplitter(this);
    m_pSplitter->setOrientation(Qt::Horizontal);
    m_pSplitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pLayout->addWidget(m_pSplitter);

    const QStringList tableLabels{tr("测点序号"),  tr("深度(m)"),   tr("管距(mm)"),  tr("声时(μs)"),
                                  tr("声速(km/s)"), tr("波幅(dB)"), tr("主频(kHz)"), QStringLiteral("PSD(μs²/m)")};
    m_pDataTableWidget = new DataTableWidget(0, tableLabels.size() - 1, tableLabels, m_pSplitter);
    m_pDataTableWidget->setMinimumWidth(100);
    m_pSplitter->addWidget(m_pDataTableWidget);

    connect(m_pDataTableWidget, SIGNAL(selectedChanged(int)), this, SLOT(onTableRowSelected(int)));
    relaySignals(m_pDataTableWidget, this, {"measurePointDataChanged(int,int,float)"});
}

bool ShowHvrWaveWidget::isEmpty() const
{
    return m_waveDataList.isEmpty();
}

int ShowHvrWaveWidget::waveCount() const
{
    return m_waveDataList.size();
}

void ShowHvrWaveWidget::clearData()
{
    m_waveDataList.clear();
    m_pDataTableWidget->clearTable();
}

FileHeaderPtr *ShowHvrWaveWidget::fileHeader()
{
    return &m_pFileHeader;
}

void ShowHvrWaveWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pFileHeader = fileHeader;
}

const WaveAnalyzeInfoPtr &ShowHvrWaveWidget::waveDataAt(int index) const
{
    return sharedAt(m_waveDataList, index);
}

QList<WaveAnalyzeInfoPtr> *ShowHvrWaveWidget::waveData()
{
    return &m_waveDataList;
}

void ShowHvrWaveWidget::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    m_waveDataList = waveDataList;
}

void ShowHvrWaveWidget::prependWaveData(const WaveAnalyzeInfoPtr &point)
{
    m_waveDataList.prepend(point);
}

void ShowHvrWaveWidget::updateWaveWidget(bool reset)
{
    qDebug("ShowHvrWaveWidget::updateWaveWidget: 波形个数为 ... %d", waveCount());
    if (reset || m_dwFocusWaveIndex == NoFocus)
        m_dwFocusWaveIndex = 0;
    refreshTable();
}

void ShowHvrWaveWidget::setFocusWaveIndex(qint64 dwWaveIndex)
{
    m_dwFocusWaveIndex = dwWaveIndex;
    showFocusInTable();
}

void ShowHvrWaveWidget::setViewType(short type)
{
    if (quint16(type) > 4)
        return;
    m_sViewType = type;
}

void ShowHvrWaveWidget::selectedRange(int *first, int *last)
{
    m_pDataTableWidget->getSelectedRange(first, last);
}

void ShowHvrWaveWidget::onTableRowSelected(int row)
{
    if (row < 0)
        return;
    m_dwFocusWaveIndex = withFocusPoint(m_dwFocusWaveIndex, row);
    emit focusWaveIndexChanged(m_dwFocusWaveIndex);
}

void ShowHvrWaveWidget::refreshTable()
{
    fillTableRows(m_pDataTableWidget, depthRows(m_waveDataList));
    showFocusInTable();
}

void ShowHvrWaveWidget::showFocusInTable()
{
    selectExistingRow(m_pDataTableWidget, focusPoint(m_dwFocusWaveIndex));
}
