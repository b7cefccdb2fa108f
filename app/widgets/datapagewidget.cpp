/*
 * Keeps the data behind one page, a header, a point list and a group list, and lays out a side
 * panel and a data panel in a splitter. Points and groups belong together by index, though the
 * group list may be the shorter one. The lists share their records with whoever handed them over,
 * so detachHeldRecords() comes before a change made in place. setFileName(), markSaved() and
 * markStateRestored() drive two flags that isModified() reads beside the records' own changes.
 */
#include "datapagewidget.h"

#include "datatablewidget.h"
#include "filelistwidget.h"
#include "heldrecords.h"
#include "minisplitter.h"
#include "pointlists.h"

#include <QCoreApplication>

#include <algorithm>
#include <QVBoxLayout>

DataPageWidget::DataPageWidget(QWidget *parent)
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
}

// The delegated constructor runs first, so the splitter exists when the panels are created in it.
DataPageWidget::DataPageWidget(const QString &fileFilterName, const QStringList &tableLabels, QWidget *parent)
    : DataPageWidget(parent)
{
    m_pFileListWidget = new FileListWidget(m_pSplitter);
    m_pFileListWidget->setFileFilter(fileFilterName, QStringLiteral(".tmu"));
    // The first label belongs to the corner button, hence one column fewer than labels: five
    // labels make four columns.
    m_pDataTableWidget = new DataTableWidget(0, tableLabels.size() - 1, tableLabels, m_pSplitter);
    addPanels(m_pFileListWidget, m_pDataTableWidget);
}

// The file list may sit anywhere inside the side panel; the panel is what goes into the splitter.
// No table is set here, which is why clearData() tests for one.
DataPageWidget::DataPageWidget(QWidget *sidePanel, FileListWidget *fileList, QWidget *dataPanel, QWidget *parent)
    : DataPageWidget(parent)
{
    m_pFileListWidget = fileList;
    addPanels(sidePanel, dataPanel);
}

// The side panel keeps the width its forms need (their minimum size), so
// that the splitter widens it when another language needs longer captions.
void DataPageWidget::addPanels(QWidget *sidePanel, QWidget *dataPanel)
{
    dataPanel->setMinimumWidth(100);
    m_pSplitter->addWidget(sidePanel);
    m_pSplitter->addWidget(dataPanel);
    // Index 1 is the data panel, added second, so it takes the extra width when the page grows.
    m_pSplitter->setStretchFactor(1, 1);
}

void DataPageWidget::setFileDir(const QString &strDir)
{
    m_strFileDir = strDir;
}

QString DataPageWidget::fileDir() const
{
    return m_strFileDir;
}

void DataPageWidget::setFileName(const QString &strFileName)
{
    m_strFileName = strFileName;
    // A new file name starts a new history: a save or a restored state of the previous file must
    // not count for this one.
    m_savedSinceLoad = false;
    m_stateRestoredSinceSave = false;
}

QString DataPageWidget::fileName() const
{
    return m_strFileName;
}

void DataPageWidget::openFile(const QString &strFileName)
{
    m_pFileListWidget->setCurrentFile(strFileName);
}

void DataPageWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pFileHeader = fileHeader;
}

void DataPageWidget::clearData()
{
    m_waveDataList.clear();
    m_waveGroupList.clear();
    if (m_pDataTableWidget)
        m_pDataTableWidget->clearTable();
}

bool DataPageWidget::isEmpty() const
{
    return m_waveDataList.isEmpty();
}

int DataPageWidget::waveCount() const
{
    return m_waveDataList.size();
}

const WaveAnalyzeInfoPtr &DataPageWidget::waveDataAt(int index) const
{
    return sharedAt(m_waveDataList, index);
}

const WaveGroupPtr &DataPageWidget::waveGroupAt(int index) const
{
    return sharedAt(m_waveGroupList, index);
}

int DataPageWidget::isModified() const
{
    // Without a header or without points there is nothing to save, so this test comes before the
    // flags.
    if (!m_pFileHeader || m_waveDataList.isEmpty())
        return 0;
    // After a save, a restored state may differ from the file without its records showing a
    // change, so all bits are reported without asking them.
    if (m_stateRestoredSinceSave)
        return PointsModified | HeaderModified | AllModified;
    int modified = isHeaderChanged(*m_pFileHeader) ? HeaderModified : 0;
    const int firstModified = firstModifiedIndex(m_waveDataList);
    if (firstModified >= 0) {
        qDebug("波形数据被改变 ... %d", firstModified);
        modified |= PointsModified;
    }
    return modified;
}

void DataPageWidget::markSaved()
{
    m_savedSinceLoad = true;
    m_stateRestoredSinceSave = false;
}

void DataPageWidget::markStateRestored()
{
    // A restore counts only after a save. Load, edit, undo leaves the flag false and the records
    // decide; load, edit, save, undo sets it, and isModified() reports everything until the next
    // markSaved() or setFileName().
    m_stateRestoredSinceSave = m_savedSinceLoad;
}

FileHeaderPtr *DataPageWidget::fileHeader()
{
    return &m_pFileHeader;
}

int DataPageWidget::browseFile()
{
    return m_pFileListWidget->browseFile(m_strFileDir) ? 1 : 0;
}

// Gives the live list, not a copy: what a caller changes through the pointer is changed in the
// page at once.
QList<WaveAnalyzeInfoPtr> *DataPageWidget::waveData()
{
    return &m_waveDataList;
}

void DataPageWidget::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    m_waveDataList = waveDataList;
}

bool DataPageWidget::detachHeldRecords(int first, int last)
{
    bool replaced = false;
    // The range is cut to the list: with four points, -1 to 9 visits 0 to 3. An empty or reversed
    // range visits nothing.
    for (int i = std::max(first, 0); i <= last && i < m_waveDataList.size(); ++i) {
        const WaveAnalyzeInfo *point = m_waveDataList.at(i).data();
        // A changed address shows that the record was replaced. The call stands left of the || so
        // that it still runs once replaced is true; the other way round, later records would stay
        // shared.
        replaced = writableAt(&m_waveDataList, i) != point || replaced;
        if (i < m_waveGroupList.size()) {
            const WaveGroup *group = m_waveGroupList.at(i).data();
            replaced = writableAt(&m_waveGroupList, i) != group || replaced;
        }
    }
    if (replaced) {
        setWaveData(m_waveDataList);
        // Sent after the whole range is done, so receivers that fetch records again find the new
        // ones.
        emit recordsReplaced();
    }
    return replaced;
}

QList<WaveGroupPtr> *DataPageWidget::waveGroupList()
{
    return &m_waveGroupList;
}

int DataPageWidget::waveGroupCount() const
{
    return m_waveGroupList.size();
}

void DataPageWidget::setWaveGroupList(const QList<WaveGroupPtr> &waveGroupList)
{
    // Lists that share their storage have the same content, so there is nothing to assign.
    if (!m_waveGroupList.isSharedWith(waveGroupList))
        m_waveGroupList = waveGroupList;
}

FileListWidget *DataPageWidget::fileListWidget() const
{
    return m_pFileListWidget;
}

DataTableWidget *DataPageWidget::dataTableWidget() const
{
    return m_pDataTableWidget;
}
