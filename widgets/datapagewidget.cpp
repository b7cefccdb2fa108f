/*
 * Ties one open file to the page's panels. Setters write to the open file, whose signals then call
 * showFileHeader() and showWaveData(), so a change made elsewhere to the same file reaches the
 * page the same way. Both protected constructors first run the private one, which makes the open
 * file and the splitter, and then add their two panels.
 */
#include "datapagewidget.h"

#include "datatablewidget.h"
#include "filelistwidget.h"
#include "minisplitter.h"

#include <QVBoxLayout>

DataPageWidget::DataPageWidget(FileKind kind, QWidget *parent)
    : QWidget(parent)
    , m_openFile(new OpenFile(kind, this))
{
    followOpenFile();
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setSpacing(2);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pSplitter = new MiniSplitter(this);
    m_pSplitter->setOrientation(Qt::Horizontal);
    m_pSplitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pLayout->addWidget(m_pSplitter);
}

DataPageWidget::DataPageWidget(FileKind kind, const QString &fileFilterName, const QStringList &tableLabels,
                               QWidget *parent)
    : DataPageWidget(kind, parent)
{
    m_pFileListWidget = new FileListWidget(m_pSplitter);
    m_pFileListWidget->setFileFilter(fileFilterName, QStringLiteral(".tmu"));
    // The corner label is not a column, hence one less: five labels make four columns.
    m_pDataTableWidget = new DataTableWidget(0, tableLabels.size() - 1, tableLabels, m_pSplitter);
    addPanels(m_pFileListWidget, m_pDataTableWidget);
}

DataPageWidget::DataPageWidget(FileKind kind, QWidget *sidePanel, FileListWidget *fileList, QWidget *dataPanel,
                               QWidget *parent)
    : DataPageWidget(kind, parent)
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
    // Index 1 is the data panel, the second one added; it takes the extra width when the page
    // grows.
    m_pSplitter->setStretchFactor(1, 1);
}

void DataPageWidget::setOpenFile(OpenFile *file)
{
    // Without this check, handing the page its own file again would delete it and then keep the
    // dangling pointer.
    if (file == m_openFile)
        return;
    // A file the page made is its child and is deleted, which also ends its connections. One
    // handed in belongs elsewhere, so only its connections to this page are cut.
    if (m_openFile->parent() == this)
        delete m_openFile;
    else
        m_openFile->disconnect(this);
    m_openFile = file;
    followOpenFile();
}

void DataPageWidget::followOpenFile()
{
    // The lambdas run when a signal arrives, after construction, so the virtual calls reach the
    // derived page's versions. They read m_openFile at that moment.
    connect(m_openFile, &OpenFile::headerChanged, this, [this] { showFileHeader(m_openFile->header()); });
    connect(m_openFile, &OpenFile::pointsReplaced, this, [this] { showWaveData(m_openFile->points()); });
}

void DataPageWidget::setFileDir(const QString &strDir)
{
    m_openFile->setFolder(strDir);
}

QString DataPageWidget::fileDir() const
{
    return m_openFile->folder();
}

void DataPageWidget::setFileName(const QString &strFileName)
{
    m_openFile->setPath(strFileName);
}

QString DataPageWidget::fileName() const
{
    return m_openFile->path();
}

void DataPageWidget::openFile(const QString &strFileName)
{
    m_pFileListWidget->setCurrentFile(strFileName);
}

void DataPageWidget::showFileInList(const QString &strFileName)
{
    m_pFileListWidget->showFile(strFileName);
}

void DataPageWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_openFile->setHeader(fileHeader);
}

void DataPageWidget::clearData()
{
    m_openFile->clearRecords();
    // A page that builds its own panels has no data table here.
    if (m_pDataTableWidget)
        m_pDataTableWidget->clearTable();
}

void DataPageWidget::closeFile()
{
    // This virtual call lets a derived page empty its views before the open file is closed.
    clearData();
    m_openFile->close();
}

bool DataPageWidget::isEmpty() const
{
    return m_openFile->isEmpty();
}

int DataPageWidget::waveCount() const
{
    return m_openFile->pointCount();
}

const WaveAnalyzeInfoPtr &DataPageWidget::waveDataAt(int index) const
{
    return m_openFile->pointAt(index);
}

const WaveGroupPtr &DataPageWidget::waveGroupAt(int index) const
{
    return m_openFile->groupAt(index);
}

int DataPageWidget::isModified() const
{
    // The result is a set of bits, so one kind of change is asked for with a mask, as in
    // isModified() & PointsModified.
    return m_openFile->isModified();
}

void DataPageWidget::markSaved()
{
    m_openFile->markSaved();
}

void DataPageWidget::markStateRestored()
{
    m_openFile->markStateRestored();
}

const FileHeaderPtr *DataPageWidget::fileHeader() const
{
    // Points at the open file's own header, not a copy; do not keep it across setOpenFile(), which
    // may delete that file.
    return &m_openFile->header();
}

int DataPageWidget::browseFile()
{
    return m_pFileListWidget->browseFile(m_openFile->folder()) ? 1 : 0;
}

const QList<WaveAnalyzeInfoPtr> *DataPageWidget::waveData() const
{
    // The list is the open file's own as well, so the same limit holds for this pointer.
    return &m_openFile->points();
}

void DataPageWidget::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    m_openFile->setPoints(waveDataList);
}

bool DataPageWidget::detachHeldRecords(int first, int last)
{
    return m_openFile->detachHeldRecords(first, last);
}

const QList<WaveGroupPtr> *DataPageWidget::waveGroupList() const
{
    return &m_openFile->groups();
}

int DataPageWidget::waveGroupCount() const
{
    return m_openFile->groupCount();
}

void DataPageWidget::setWaveGroupList(const QList<WaveGroupPtr> &waveGroupList)
{
    m_openFile->setGroups(waveGroupList);
}

FileListWidget *DataPageWidget::fileListWidget() const
{
    return m_pFileListWidget;
}

DataTableWidget *DataPageWidget::dataTableWidget() const
{
    return m_pDataTableWidget;
}
