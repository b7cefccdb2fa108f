#include "showhvrwavewidget.h"

#include "focusindex.h"
#include "hvrdatatablewidget.h"
#include "minisplitter.h"
#include "pointlists.h"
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

    m_pDataTableWidget = new HvrDataTableWidget(m_pSplitter);
    m_pDataTableWidget->setMinimumWidth(100);
    m_pSplitter->addWidget(m_pDataTableWidget);

    connect(m_pDataTableWidget, SIGNAL(focusWaveIndexChanged(qlonglong)), this,
            SLOT(onTableFocusChanged(qlonglong)));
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
    m_pDataTableWidget->clearData();
}

FileHeaderPtr *ShowHvrWaveWidget::fileHeader()
{
    return &m_pFileHeader;
}

void ShowHvrWaveWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pFileHeader = fileHeader;
    m_pDataTableWidget->setFileHeader(fileHeader);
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
    m_pDataTableWidget->setWaveData(waveDataList);
}

void ShowHvrWaveWidget::prependWaveData(const WaveAnalyzeInfoPtr &point)
{
    m_waveDataList.prepend(point);
    m_pDataTableWidget->prependWaveData(point);
}

void ShowHvrWaveWidget::updateWaveWidget(bool reset)
{
    qDebug("ShowHvrWaveWidget::updateWaveWidget: 波形个数为 ... %d", waveCount());
    if (reset || m_dwFocusWaveIndex == NoFocus)
        m_dwFocusWaveIndex = 0;
    m_pDataTableWidget->updateWaveWidget(reset);
}

void ShowHvrWaveWidget::setFocusWaveIndex(qint64 dwWaveIndex)
{
    m_dwFocusWaveIndex = dwWaveIndex;
    m_pDataTableWidget->setFocusWaveIndex(dwWaveIndex);
}

void ShowHvrWaveWidget::setViewType(short type)
{
    if (quint16(type) > 4)
        return;
    m_sViewType = type;
}

void ShowHvrWaveWidget::selectedRange(int *first, int *last)
{
    m_pDataTableWidget->selectedRange(first, last);
}

void ShowHvrWaveWidget::onTableFocusChanged(qlonglong dwWaveIndex)
{
    m_dwFocusWaveIndex = dwWaveIndex;
    emit focusWaveIndexChanged(m_dwFocusWaveIndex);
}
