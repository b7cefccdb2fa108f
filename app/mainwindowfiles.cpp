// The file road of the main window: open, save, close and Save As.
#include "mainwindow.h"

#include "actionstates.h"
#include "busystate.h"
#include "datafolder.h"
#include "hvrtimeamenddlg.h"
#include "loadedrecords.h"
#include "openfile.h"
#include "openingdefaults.h"
#include "pendingedit.h"
#include "pointlistediting.h"
#include "printeroperation.h"
#include "settings.h"
#include "showcqwavedatawidget.h"
#include "showdkwavedatawidget.h"
#include "showhvrwavedatawidget.h"
#include "strengthediting.h"
#include "versiontext.h"
#include "viewstate.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUndoStack>


namespace {

constexpr char englishLanguage[] = "en_US";

DataMode dataModeOf(FileKind kind)
{
    switch (kind) {
    case FileKind::SingleHole:
        return SingleHoleMode;
    case FileKind::Strength:
        return StrengthMode;
    case FileKind::CrossHole:
    case FileKind::CrackDepth:
        break;
    }
    return CrossHoleMode;
}

QString readingText(const QString &fileName)
{
    return MainWindow::tr("正在读入 %1 …").arg(QFileInfo(fileName).fileName());
}

} // namespace

// Opening files

void MainWindow::on_actionFileOpen_triggered()
{
    const QString fileName = m_fileRoad->chooseFileToOpen();
    if (!fileName.isEmpty())
        openNamedFile(fileName);
}

// Every road that opens a file ends here: File > Open, the start-up file and
// the file lists of the pages, which offer every .tmu file of a folder. What
// can refuse the file without changing anything is decided first, then comes
// the question about the changes of the file open now, then what changes the
// disk (an unfinished save of the chosen file is settled); only a file that
// passed them all is shown, as its own kind, in one step that cannot fail.
// Reading a large file keeps the window from answering for seconds: the
// status bar and the cursor say so, except while the question waits.
void MainWindow::openNamedFile(const QString &fileName, const DataPageWidget *listedOn)
{
    FileRoad::Examined file;
    if (examineFile(fileName, &file) && maybeSave())
        settleAndShow(&file, listedOn);
}

bool MainWindow::examineFile(const QString &fileName, FileRoad::Examined *file)
{
    const BusyState busy(m_pStatusBar, readingText(fileName));
    return m_fileRoad->examine(fileName, file);
}

void MainWindow::settleAndShow(FileRoad::Examined *file, const DataPageWidget *listedOn)
{
    const BusyState busy(m_pStatusBar, readingText(file->fileName));
    if (m_fileRoad->settle(file))
        showOpenedFile(*file, listedOn);
}

// The file's own version text decides the mode, the title and the page; the
// page's file list shows the file (unless it was chosen there), which is read
// from here.
void MainWindow::showOpenedFile(const FileRoad::Examined &file, const DataPageWidget *listedOn)
{
    const DataMode mode = dataModeOf(file.file.kind);
    enterFileKind(mode);
    closeOtherFiles(activePage());
    if (mode == SingleHoleMode)
        isHvrStorage = file.file.newerStorage;
    if (activePage() != listedOn)
        activePage()->showFileInList(file.fileName);
    if (mode == StrengthMode)
        loadStrengthFile(file);
    else
        loadPointFile(file);
    switchDataMode(mode);
}

// The window holds one file. The pages of the other kinds let go of theirs:
// the cross-hole and single-hole files share one header object, which the
// file opened now fills, and the header of the other kind is cleared.
void MainWindow::closeOtherFiles(DataPageWidget *shown)
{
    for (DataPageWidget *page : {static_cast<DataPageWidget *>(m_pHvrWaveDataWidget),
                                 static_cast<DataPageWidget *>(m_pDkWaveDataWidget),
                                 static_cast<DataPageWidget *>(m_pCqWaveDataWidget)}) {
        if (page != shown)
            page->closeFile();
    }
}

// A file the page did not open (the save question was cancelled, the file
// was refused, or it is of another kind and went to its own page) leaves the
// page's file list marking the file the page holds, where it holds one.
void MainWindow::keepOpenFileMarked(DataPageWidget *page, const QString &chosen)
{
    const QString open = page->fileName();
    if (!open.isEmpty() && open != chosen)
        page->showFileInList(open);
}

void MainWindow::enterFileKind(int mode)
{
    if (mode == SingleHoleMode) {
        setWindowTitle(tr("HX-RD30 声波测井仪数据分析软件"));
        qDebug("on_actionFileOpen_triggered: 检测到单孔文件!");
    } else if (mode == StrengthMode) {
        setWindowTitle(tr("HX-RD30 声波测强仪数据分析软件"));
    } else {
        setWindowTitle(tr("HX-RD30 声波测试仪数据分析软件"));
    }
    setSingleHoleMode(mode == SingleHoleMode);
    setStrengthMode(mode == StrengthMode);
}

void MainWindow::onSelectedFile(QString strDir, QString strFileName)
{
    qDebug("打开的目录，文件名为 strDir, strFileName ... %s, %s", qPrintable(strDir), qPrintable(strFileName));
    DataPageWidget *page = activePage();
    openNamedFile(strFileName, page);
    keepOpenFileMarked(page, strFileName);
}

void MainWindow::loadPointFile(const FileRoad::Examined &file)
{
    DataPageWidget *page = activePage();
    const FileRoad::OpenRequest request{m_fileHeader, page->openFile(), [this, page, &file](bool raw) {
                                            beginPointFile(page, file.fileName, raw);
                                        }};
    const FileRoad::Opened opened = m_fileRoad->load(file, request);
    m_pPrinterOperation->setOpenFile(page->openFile());
    handOverPoints(opened);
}

// The header just read gets the defaults of its file before the page shows it.
void MainWindow::beginPointFile(DataPageWidget *page, const QString &strFileName, bool raw)
{
    page->clearData();
    if (!isSingleHoleMode())
        setCurrentDataDir(strFileName);
    m_fileName = strFileName;
    m_strFileHeader->clearFields(FileHeader::StrengthFields);
    qDebug("文件版本号 ... %s", qPrintable(m_fileHeader->version()));
    qDebug("波形个数为 ... %d", m_fileHeader->waveCount());
    applyPointFileDefaults(raw);
    if (getLanguage() == QLatin1String(englishLanguage))
        m_fileHeader->setCurveSpeed(0);
}

void MainWindow::applyPointFileDefaults(bool raw)
{
    if (raw) {
        qDebug("onSelectedFile: 原始测量文件!");
        const bool english = getLanguage() == QLatin1String(englishLanguage);
        applyRawFileDefaults(m_fileHeader.data(), english ? QStringLiteral("Pile Test Report") : tr("基桩检测报告"),
                             english);
    } else {
        qDebug("onSelectedFile: 分析文件!");
        applyAnalysedFileDefaults(m_fileHeader.data());
    }
    applyMachineName(m_fileHeader.data(), isSingleHoleMode());
}

// View reset and evaluation of an opened cross-hole or single-hole file.
void MainWindow::handOverPoints(const FileRoad::Opened &opened)
{
    const bool singleHole = isSingleHoleMode();
    if (singleHole)
        isHvrStorage = VersionText::isNewerStorage(m_fileHeader->version());
    if (opened.raw)
        calcAllProfileParams(false);

    resetViewLevels(opened.largestSampleCount);
    setViewType(WaveListView);
    resetDisplayAndLines();
    if (!singleHole)
        resetTimeCorrections();
    disableFileActions(false);
    checkDepthConsistency();
    if (singleHole)
        qDebug("onSelectedFile: 更新波形界面以及参数界面");
    activePage()->updateWaveWidget(true);

    if (opened.raw) {
        markAnalysed();
    } else {
        modifiedFileVersion2Newest();
        markEmptySections();
    }
    m_undoStack->clear();
    tellLeftOutPoints(opened.leftOut);
}

// The first save removes them from the disk: the user hears of it once the
// file is shown.
void MainWindow::tellLeftOutPoints(const QVector<qint32> &depths)
{
    if (depths.isEmpty())
        return;
    const QString fileName = QDir::toNativeSeparators(activePage()->openFile()->path());
    qDebug("打开时没有载入深度不在顺序上的测点 ... %d", depths.size());
    sayWhenShown([fileName, depths] { return FileRoad::leftOutText(fileName, depths); });
}

// A raw file is analysed once it is loaded: its first save writes the
// analysis records.
void MainWindow::markAnalysed()
{
    activePage()->openFile()->markAnalysed();
}

void MainWindow::onSelectedStrFile(QString strDir, QString strFileName)
{
    qDebug("测强文件打开 strDir, strFileName ... %s, %s", qPrintable(strDir), qPrintable(strFileName));
    openNamedFile(strFileName, m_pCqWaveDataWidget);
    keepOpenFileMarked(m_pCqWaveDataWidget, strFileName);
}

void MainWindow::loadStrengthFile(const FileRoad::Examined &file)
{
    const FileRoad::OpenRequest request{m_strFileHeader, m_strengthFile, [this](bool raw) { beginStrengthFile(raw); }};
    const FileRoad::Opened opened = m_fileRoad->load(file, request);
    m_pPrinterOperation->setOpenFile(m_strengthFile);
    handOverRegions(opened);
}

void MainWindow::beginStrengthFile(bool raw)
{
    m_pCqWaveDataWidget->clearData();
    m_fileHeader->clearFields(FileHeader::CrossHoleFields);
    qDebug("波形个数为 ... %d", m_strFileHeader->waveCount());
    qDebug("测试规程为 ... %d", m_strFileHeader->checkStandard());
    if (raw) {
        qDebug("onSelectedStrFile: 原始测量文件!");
        applyRawStrengthDefaults(m_strFileHeader.data());
        m_strengthEditing->initStrCoefficients();
    } else {
        qDebug("onSelectedFile: 分析文件!");
        applyAnalysedStrengthDefaults(m_strFileHeader.data());
    }
    m_strengthEditing->initStrRuleParams();
    qDebug("声波测强读取波形结构");
}

void MainWindow::handOverRegions(const FileRoad::Opened &opened)
{
    if (opened.raw) {
        qDebug("原始文件波形组个数 ... %d", m_strengthFile->pointCount());
        calcStrAllProfileParams(false);
    } else {
        qDebug("分析文件波形组个数 ... %d", m_strengthFile->pointCount());
        m_strengthEditing->initStrCoefficients();
    }

    resetViewLevels(opened.largestSampleCount);
    resetDisplayAndLines();
    disableFileActions(false);
    m_pCqWaveDataWidget->updateWaveWidget(true);
    if (opened.raw)
        markStrAnalysed();
    // Strength edits have no undo: nothing of another file may be replayed.
    m_undoStack->clear();
}

void MainWindow::markStrAnalysed()
{
    m_strengthFile->markAnalysed();
}

// Saving and closing

void MainWindow::on_actionFileSave_triggered()
{
    saveActiveFile();
}

// Save writes what the open file of the active page holds.
bool MainWindow::saveActiveFile()
{
    const OpenFile *file = activePage()->openFile();
    const FileSaver::Outcome outcome = m_fileRoad->save(FileRoad::saveRequestOf(*file));
    // The change marks stay and Save stays enabled: the edits can still be saved.
    if (outcome == FileSaver::Outcome::Failed)
        return false;
    if (file->kind() != FileKind::Strength && outcome == FileSaver::Outcome::UpdatedInPlace)
        resetTimeCorrections();
    markSaved();
    return true;
}

void MainWindow::resetTimeCorrections()
{
    m_pHvrTimeAmendDlg->resetData(m_fileHeader->sectionCount(), float(m_fileHeader->sampleInterval() * 0.1),
                                  largestSampleCountOf(m_crossHoleFile->groups()));
}

void MainWindow::markSaved()
{
    OpenFile *file = activePage()->openFile();
    file->markSaved();
    clearHeaderChanged();
    clearModifiedFlags();
    file->tellModified();
}

void MainWindow::clearModifiedFlags()
{
    activePage()->openFile()->setPointsModified(0);
}

void MainWindow::clearHeaderChanged()
{
    m_fileHeader->setHeaderChanged(0);
    m_strFileHeader->setStrengthHeaderChanged(0);
}

bool MainWindow::maybeSave()
{
    if (!PendingEdit::commit())
        return false;
    DataPageWidget *page = activePage();
    return m_fileRoad->maybeSave(page->isModified(), page->fileName(), [this] { return saveActiveFile(); });
}

// The questions come first; a report still being written is then waited for.
bool MainWindow::mayClose()
{
    return maybeSave() && m_pPrinterOperation->finishJobsBeforeClosing();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (mayClose())
        event->accept();
    else
        event->ignore();
}

void MainWindow::on_actionFileExit_triggered()
{
    constexpr int pendingEventTime = 500; // ms
    if (!mayClose())
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents, pendingEventTime);
    QCoreApplication::quit();
}

// The copy is taken from the file on disk: changes not yet saved are not in
// it, and the open file's change marks stay as they are.
void MainWindow::on_actionFileSaveAs_triggered()
{
    const OpenFile *file = activePage()->openFile();
    m_fileRoad->saveAs(file->path(), file->diskStamp());
}
