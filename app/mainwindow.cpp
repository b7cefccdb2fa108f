#include "mainwindow.h"

#include "actionstates.h"
#include "ampposmovecommand.h"
#include "applicationlanguage.h"
#include "cqsampleinfodlg.h"
#include "datafolder.h"
#include "deletedatacommand.h"
#include "emptydatacommand.h"
#include "dksampleinfodlg.h"
#include "filecheck.h"
#include "filekind.h"
#include "fileoperation.h"
#include "filesaver.h"
#include "firfilter.h"
#include "firstarrival.h"
#include "focusindex.h"
#include "hvrcurveadjustdlg.h"
#include "hvrdelayamenddlg.h"
#include "hvrdepthamenddlg.h"
#include "hvrdigitalfilterdlg.h"
#include "hvrfilerepairdlg.h"
#include "hvrfilesplitdlg.h"
#include "hvrpileinfodlg.h"
#include "hvrpileleanamenddlg.h"
#include "hvrprojectinfodlg.h"
#include "hvrsampleinfodlg.h"
#include "hvrspeedamenddlg.h"
#include "hvrtimeamenddlg.h"
#include "insertdatacommand.h"
#include "interpretationcommand.h"
#include "loadedrecords.h"
#include "logfile.h"
#include "maintoolbar.h"
#include "mainwindowactions.h"
#include "mainwindowwiring.h"
#include "openingdefaults.h"
#include "originalcopy.h"
#include "pastedatacommand.h"
#include "pastesectiondatacommand.h"
#include "pointresults.h"
#include "printeroperation.h"
#include "sectionevaluation.h"
#include "settings.h"
#include "showaboutdialog.h"
#include "showcqwavedatawidget.h"
#include "showdkwavedatawidget.h"
#include "showhvrwavedatawidget.h"
#include "strengthevaluation.h"
#include "strengthtables.h"
#include "timeposmovecommand.h"
#include "tubeinclination.h"
#include "undocmdhelper.h"
#include "versiontext.h"
#include "viewstate.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr int undoLimit = 10;
constexpr int statusBarMaximumHeight = 30;
constexpr int pageSpacing = 2;
constexpr char statusBarStyleSheet[] = "QStatusBar#statusBar{border: 1px solid #cdcdcd;\n"
                                       "border-radius: 0px;\n"
                                       "margin-left:   0px;\n"
                                       "margin-top:    0px;\n"
                                       "margin-right:  0px;\n"
                                       "margin-bottom: 0px;};";
constexpr char iconFolder[] = ":/images/Resources/png/";

constexpr float minViewLevel = 1.0f;
constexpr float maxAmplitudeLevel = 9.0f;
constexpr float maxSpacingLevel = 5.0f;
constexpr float naturalAmplitudeLevel = 5.0f;

// The view actions by view type: 0 wave list, 1 gray image, 2 data table,
// 3 profile curves, 4 3D view.
constexpr std::array<const char *, 5> viewActionNames = {
    "activeViewWaveListGraph", "activeViewGrayGraph", "activeViewDataListGraph", "activeViewDispCurveGraph",
    "activeViewHistogramGraph"};
constexpr int waveListView = 0;
constexpr int waveformDisplay = 0;
constexpr int spectrumDisplay = 1;

constexpr char manualAssistName[] = "activeToolManualAssist";
constexpr std::array<const char *, 3> lineActionNames = {
    "activeViewAmpInterpretation", "activeViewThresInterpretation", "activeViewManualAssistLine"};

constexpr char tmuSuffix[] = ".tmu";
constexpr char englishLanguage[] = "en_US";
constexpr double millimetresPerMetre = 1000.0;
// ASTM D6760-14.
constexpr int astmStandard = 17;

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

template <typename Page>
void setPointsModified(Page *page, quint8 mark)
{
    for (int i = 0; i < page->waveCount(); ++i)
        page->waveDataAt(i)->modified = mark;
}

} // namespace

struct MainWindow::ViewLevelStep
{
    ViewLevel level;
    float step;
    const char *logText;
    const char *towardsLimitAction; // disabled when the level reaches its limit
    const char *oppositeAction; // enabled again by every step
};

template <typename Call>
auto MainWindow::withViewPage(Call call)
{
    return isSingleHoleMode() ? call(m_pDkWaveDataWidget) : call(m_pHvrWaveDataWidget);
}

MainWindow::MainWindow(const QString &filePath, QWidget *parent)
    : QMainWindow(parent)
    , m_fileName(filePath)
{
    openLogFile(logFilePath());
    qInstallMessageHandler(logMessageHandler);
    initialize();
    openStartupFile();
}

MainWindow::~MainWindow()
{
    m_pPrinterOperation.reset();
    m_pHvrProjectInfoDlg.reset();
    m_pHvrPileInfoDlg.reset();
    m_pHvrSampleInfoDlg.reset();
    m_pDkSampleInfoDlg.reset();
    m_pCqSampleInfoDlg.reset();
    m_pHvrTimeAmendDlg.reset();
    m_pHvrSpeedAmendDlg.reset();
    m_pHvrDelayAmendDlg.reset();
    m_pHvrPileLeanAmendDlg.reset();
    m_pHvrDepthAmendDlg.reset();
    m_pHvrDigitalFilterDlg.reset();
    m_pHvrFileRepairDlg.reset();
    m_pHvrFileSplitDlg.reset();
    m_pHvrCurveAdjustDlg.reset();
    m_pShowAboutDialog.reset();
    m_firFilter.reset();
    m_fileName.clear();
    m_strFileHeader.reset();
    m_fileHeader.reset();
}

void MainWindow::initialize()
{
    initMembers();
    initUi();
    initConnections();
}

void MainWindow::initMembers()
{
    m_pPrinterOperation = std::make_unique<PrinterOperation>(nullptr);

    m_pHvrProjectInfoDlg = std::make_unique<HvrProjectInfoDlg>(nullptr);
    m_pHvrPileInfoDlg = std::make_unique<HvrPileInfoDlg>(nullptr);
    m_pHvrSampleInfoDlg = std::make_unique<HvrSampleInfoDlg>(nullptr);
    m_pDkSampleInfoDlg = std::make_unique<DkSampleInfoDlg>(nullptr);
    m_pCqSampleInfoDlg = std::make_unique<CqSampleInfoDlg>(nullptr);
    m_pHvrTimeAmendDlg = std::make_unique<HvrTimeAmendDlg>(nullptr);
    m_pHvrSpeedAmendDlg = std::make_unique<HvrSpeedAmendDlg>(nullptr);
    m_pHvrDelayAmendDlg = std::make_unique<HvrDelayAmendDlg>(nullptr);
    m_pHvrPileLeanAmendDlg = std::make_unique<HvrPileLeanAmendDlg>(nullptr);
    m_pHvrDepthAmendDlg = std::make_unique<HvrDepthAmendDlg>(nullptr);
    m_pHvrDigitalFilterDlg = std::make_unique<HvrDigitalFilterDlg>(nullptr);
    m_pHvrFileRepairDlg = std::make_unique<HvrFileRepairDlg>(nullptr);
    m_pHvrFileSplitDlg = std::make_unique<HvrFileSplitDlg>(nullptr);
    m_pHvrCurveAdjustDlg = std::make_unique<HvrCurveAdjustDlg>(nullptr);
    m_pShowAboutDialog = std::make_unique<ShowAboutDialog>(nullptr);

    m_fileHeader = FileHeaderPtr(new FileHeader);
    m_strFileHeader = FileHeaderPtr(new FileHeader);
    m_firFilter = std::make_unique<FirFilter>();
    resetFileHeaders();

    m_undoStack = new QUndoStack(this);
    m_undoStack->setUndoLimit(undoLimit);

    initReboundAngleAmend();
    initReboundAngleAmendList();
    initReboundFaceAmend();
    initReboundFaceAmendList();
}

void MainWindow::resetFileHeaders()
{
    m_fileHeader->clearFields(FileHeader::CrossHoleFields);
    m_strFileHeader->clearFields(FileHeader::StrengthFields);
}

void MainWindow::initUi()
{
    initWindowTitle();
    createToolActions();
    createToolBar();
    createStatusBar();
    createCentralWidget();
    switchDataMode(CrossHoleMode);
}

void MainWindow::initWindowTitle()
{
    setWindowTitle(tr("HX-RD30 声波测试仪/测井仪/测强仪/侧缺仪数据分析软件"));
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("HvrAnalysisMainDlg"));
    placeWindow();
}

// The window fills the available area of the primary screen below a title
// bar's height, always from the screen's left edge.
void MainWindow::placeWindow()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const int titleBarHeight = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, nullptr);
    setGeometry(0, titleBarHeight, available.width(), available.height() - titleBarHeight);
}

void MainWindow::createToolActions()
{
    m_pActions = std::make_unique<MainWindowActions>(this, getLanguage(), isManualAssistEnabled());
    QAction *chinese = m_pActions->chineseAction();
    QAction *english = m_pActions->englishAction();
    connect(chinese, &QAction::triggered, this, [this, english] { onLanguageChosen(english, QStringLiteral("zh_CN")); });
    connect(english, &QAction::triggered, this, [this, chinese] { onLanguageChosen(chinese, QStringLiteral("en_US")); });
    disableFileActions(true);
    qDebug("createToolActions: 设置菜单栏初始状态");
}

void MainWindow::createToolBar()
{
    m_pToolBar = std::make_unique<MainToolBar>(this, *m_pActions, isManualAssistEnabled());
}

void MainWindow::createStatusBar()
{
    m_pStatusBar = new QStatusBar(this);
    m_pStatusBar->setObjectName(QStringLiteral("statusBar"));
    m_pStatusBar->setMaximumHeight(statusBarMaximumHeight);
    m_pStatusBar->setSizeGripEnabled(false);
    m_pStatusBar->setStyleSheet(QString::fromLatin1(statusBarStyleSheet));
    setStatusBar(m_pStatusBar);
}

void MainWindow::createCentralWidget()
{
    m_pCentralWidget = new QWidget(this);
    m_pCentralLayout = new QVBoxLayout(m_pCentralWidget);
    m_pPageStack = new QStackedWidget(m_pCentralWidget);

    m_pHvrWaveDataWidget = new ShowHvrWaveDataWidget(nullptr);
    m_pDkWaveDataWidget = new ShowDkWaveDataWidget(nullptr);
    m_pCqWaveDataWidget = new ShowCqWaveDataWidget(nullptr);
    m_pBlankWidget = new QWidget(nullptr);

    m_pCentralLayout->setSpacing(pageSpacing);
    m_pCentralLayout->setContentsMargins(0, 0, 0, 0);

    m_pPageStack->addWidget(m_pHvrWaveDataWidget);
    m_pPageStack->addWidget(m_pDkWaveDataWidget);
    m_pPageStack->addWidget(m_pCqWaveDataWidget);
    m_pPageStack->addWidget(m_pBlankWidget);
    m_pCentralLayout->addWidget(m_pPageStack);
    setCentralWidget(m_pCentralWidget);
}

void MainWindow::initConnections()
{
    QMetaObject::connectSlotsByName(this);
    connectWiring(m_pHvrWaveDataWidget, crossHolePageWiring());
    connectWiring(m_pDkWaveDataWidget, singleHolePageWiring());
    connectWiring(m_pCqWaveDataWidget, strengthPageWiring());
    connectChecked(m_pPrinterOperation.get(), SIGNAL(projectInfoCilcked()), SLOT(on_actionInfoProject_triggered()));
    connectChecked(m_pPrinterOperation.get(), SIGNAL(pileInfoCilcked()), SLOT(on_actionInfoPile_triggered()));
    connectChecked(m_pPrinterOperation.get(), SIGNAL(printCtrlParamsChanged()), SLOT(onPrintCtrlParamsChanged()));
    connectChecked(m_pHvrPileLeanAmendDlg.get(), SIGNAL(pileLeanPosChanged()), SLOT(onPileLeanPosChanged()));
    connectChecked(m_pHvrCurveAdjustDlg.get(), SIGNAL(curveAdjustChanged()), SLOT(onCurveAdjustChanged()));
    connectChecked(m_undoStack, SIGNAL(indexChanged(int)), SLOT(onUndoStackIndexChanged(int)));
}

void MainWindow::connectWiring(QObject *sender, const QVector<SignalSlotPair> &wiring)
{
    for (const SignalSlotPair &pair : wiring)
        connectChecked(sender, pair.signal, pair.slot);
}

// A connection by signature fails silently at run time when a name does not
// match; every failure is logged and kept.
void MainWindow::connectChecked(QObject *sender, const char *signal, const char *slot)
{
    if (connect(sender, signal, this, slot))
        return;
    const QString failure = QStringLiteral("%1::%2 -> %3")
                                    .arg(QLatin1String(sender->metaObject()->className()),
                                         QLatin1String(signal + 1), QLatin1String(slot + 1));
    qWarning("连接失败 ... %s", qPrintable(failure));
    m_failedConnections.append(failure);
}

void MainWindow::openStartupFile()
{
    if (m_fileName.isEmpty())
        return;
    setLastOpenFilePath(QFileInfo(m_fileName).absolutePath());
    openClassifiedFile(m_fileName);
}

// Opening files

void MainWindow::on_actionFileOpen_triggered()
{
    const QString filter = QStringLiteral("%1 (*%2)").arg(tr("声波仪数据文件"), QLatin1String(tmuSuffix));
    const QString fileName = QFileDialog::getOpenFileName(this, tr("打开文件"), lastOpenFolderOrDesktop(), filter);
    const QFileInfo chosen(fileName);
    if (fileName.isEmpty() || !chosen.exists())
        return;
    setLastOpenFilePath(chosen.absolutePath());
    openClassifiedFile(fileName);
}

// The file's own version text decides the mode, the title and the page. The
// question about unsaved changes comes before anything switches, while the
// flags still name the page that holds the changes.
void MainWindow::openClassifiedFile(const QString &fileName)
{
    bool newerStorage = false;
    const FileKind kind = classifyFile(fileName, &newerStorage);
    if (kind == FileKind::CrackDepth) {
        QMessageBox::information(this, tr("提示"), tr("检测到超声波测浅裂缝文件，用户可直接使用主机软件进行分析！"),
                                 QMessageBox::Ok);
        return;
    }
    if (!maybeSave())
        return;

    const DataMode mode = dataModeOf(kind);
    if (mode == SingleHoleMode)
        isHvrStorage = newerStorage;
    enterFileKind(mode);
    {
        const QScopedValueRollback<bool> answered(m_saveQuestionAnswered, true);
        if (mode == SingleHoleMode)
            m_pDkWaveDataWidget->openFile(fileName);
        else if (mode == StrengthMode)
            m_pCqWaveDataWidget->openFile(fileName);
        else
            m_pHvrWaveDataWidget->openFile(fileName);
    }
    switchDataMode(mode);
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

bool MainWindow::isLoadableFile(const QString &fileName)
{
    if (fileName.isEmpty())
        return false;
    if (!QFileInfo::exists(fileName)) {
        showFileProblem(tr("未检测到文件 ") + fileName + tr(" ！"));
        return false;
    }
    if (!FileCheck::isFileCorrect(fileName)) {
        showFileProblem(tr("文件不完整或者格式不正确！"));
        return false;
    }
    return true;
}

void MainWindow::showFileProblem(const QString &problem)
{
    QMessageBox box(QMessageBox::Warning, tr("提示"), problem, QMessageBox::NoButton, this);
    box.addButton(tr("确定"), QMessageBox::YesRole);
    box.exec();
}

// A page's file list offers every .tmu file of a folder: a file of another
// kind is opened as its own kind, never read into this page.
bool MainWindow::isRoutedToItsKind(const QString &fileName, int pageMode)
{
    if (m_saveQuestionAnswered)
        return false;
    bool newerStorage = false;
    const FileKind kind = classifyFile(fileName, &newerStorage);
    if (kind != FileKind::CrackDepth && dataModeOf(kind) == pageMode)
        return false;
    qDebug("文件类型与当前界面不符，按文件类型打开 ... %s", qPrintable(fileName));
    openClassifiedFile(fileName);
    return true;
}

bool MainWindow::maybeSaveBeforeLoading()
{
    return m_saveQuestionAnswered || maybeSave();
}

void MainWindow::onSelectedFile(QString strDir, QString strFileName)
{
    qDebug("打开的目录，文件名为 strDir, strFileName ... %s, %s", qPrintable(strDir), qPrintable(strFileName));
    const DataMode pageMode = isSingleHoleMode() ? SingleHoleMode : CrossHoleMode;
    if (!isLoadableFile(strFileName) || isRoutedToItsKind(strFileName, pageMode) || !maybeSaveBeforeLoading())
        return;
    loadPointFile(strDir, strFileName);
}

void MainWindow::loadPointFile(const QString &strDir, const QString &strFileName)
{
    FileOperation file;
    FileHeader header;
    if (!file.openFile(strFileName, FileOperation::ReadMode, FileOperation::RecordFileType, &header)) {
        showFileProblem(tr("文件不完整或者格式不正确！"));
        return;
    }
    const bool singleHole = isSingleHoleMode();
    withViewPage([&](auto *page) {
        page->setFileDir(strDir);
        page->setFileName(strFileName);
        page->clearData();
    });
    if (!singleHole)
        setCurrentDataDir(strFileName);
    m_pPrinterOperation->setDataDir(strDir);
    m_pPrinterOperation->setDataFileName(strFileName);
    m_fileName = strFileName;
    m_pPrinterOperation->clearWaveData();
    resetFileHeaders();

    *m_fileHeader = header;
    qDebug("文件版本号 ... %s", qPrintable(m_fileHeader->version()));
    qDebug("波形个数为 ... %d", m_fileHeader->waveCount());
    const bool raw = file.isOriginalFile();
    applyPointFileDefaults(raw);
    withViewPage([this](auto *page) { page->setFileHeader(m_fileHeader); });
    if (getLanguage() == QLatin1String(englishLanguage))
        m_fileHeader->setCurveSpeed(0);
    m_pPrinterOperation->setFileHeader(m_fileHeader);
    handOverPoints(&file);
    file.closeFile();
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

// Points, view reset and evaluation of an opened cross-hole or single-hole file.
void MainWindow::handOverPoints(FileOperation *file)
{
    const bool singleHole = isSingleHoleMode();
    const bool raw = file->isOriginalFile();
    if (singleHole)
        isHvrStorage = VersionText::isNewerStorage(m_fileHeader->version());
    const LoadedRecords records = readPointRecords(file, *m_fileHeader, singleHole, singleHole && isHvrStorage);
    withViewPage([&records](auto *page) {
        page->setWaveGroupList(records.groups);
        page->setWaveData(records.points);
    });
    m_pPrinterOperation->setWaveData(records.points);
    if (raw)
        calcAllProfileParams(false);

    resetViewLevels(records.largestSampleCount);
    setViewType(waveListView);
    resetDisplayAndLines();
    if (!singleHole)
        m_pHvrTimeAmendDlg->resetData(m_fileHeader->sectionCount(), float(m_fileHeader->sampleInterval() * 0.1));
    disableFileActions(false);
    checkDepthConsistency();
    if (singleHole)
        qDebug("onSelectedFile: 更新波形界面以及参数界面");
    withViewPage([](auto *page) { page->updateWaveWidget(true); });

    if (raw) {
        markAnalysed();
    } else {
        modifiedFileVersion2Newest();
        markEmptySections();
    }
    m_undoStack->clear();
}

// A newly loaded file starts at natural size, first spacing level and without
// horizontal stretch, with no change marked.
void MainWindow::resetViewLevels(int largestSampleCount)
{
    setWaveSampleCount(largestSampleCount);
    m_fileHeader->setHeaderChanged(0);
    m_strFileHeader->setStrengthHeaderChanged(0);
    setWaveAmpScale(naturalAmplitudeLevel);
    setWaveSpacingScale(minViewLevel);
    setWaveHStretch(false);
    showHStretchState(false);

    if (isStrengthMode()) {
        m_pCqWaveDataWidget->setWaveAmpScale(naturalAmplitudeLevel);
    } else {
        withViewPage([](auto *page) {
            page->setWaveAmpScale(naturalAmplitudeLevel);
            page->setWaveSpaceScale(minViewLevel);
        });
        if (isSingleHoleMode())
            m_pDkWaveDataWidget->setHStretch(false);
    }
    m_pPrinterOperation->setViewZoom(naturalAmplitudeLevel);
    m_pPrinterOperation->setViewSpacer(minViewLevel);
}

// Waveform display and all three lines shown, on the page of the file.
void MainWindow::resetDisplayAndLines()
{
    setWaveDispType(waveformDisplay);
    m_ampLineVisible = true;
    m_thresholdLineVisible = true;
    m_assistLineVisible = true;
    if (isStrengthMode()) {
        m_pCqWaveDataWidget->setAmpLineVisible(true);
        m_pCqWaveDataWidget->setThresholdLineVisible(true);
        m_pCqWaveDataWidget->setManualAssistLineVisible(true);
    } else {
        withViewPage([](auto *page) {
            page->setAmpLineVisible(true);
            page->setThresholdLineVisible(true);
            page->setManualAssistLineVisible(true);
        });
    }
    for (const char *name : lineActionNames)
        action(name)->setChecked(true);
}

// A raw file is analysed once it is loaded: its first save writes the
// analysis records.
void MainWindow::markAnalysed()
{
    m_fileHeader->overwriteVersion(m_fileHeader->version().replace(QLatin1String("ORG"), QLatin1String("ANA")));
    m_fileHeader->setHeaderChanged(1);
    withViewPage([](auto *page) { setPointsModified(page, 1); });
    enableFileSave();
}

void MainWindow::onSelectedStrFile(QString strDir, QString strFileName)
{
    qDebug("测强文件打开 strDir, strFileName ... %s, %s", qPrintable(strDir), qPrintable(strFileName));
    if (!isLoadableFile(strFileName) || isRoutedToItsKind(strFileName, StrengthMode) || !maybeSaveBeforeLoading())
        return;
    loadStrengthFile(strDir, strFileName);
}

void MainWindow::loadStrengthFile(const QString &strDir, const QString &strFileName)
{
    FileOperation file;
    FileHeader header;
    if (!file.openFile(strFileName, FileOperation::ReadMode, FileOperation::RecordFileType, &header)) {
        showFileProblem(tr("文件不完整或者格式不正确！"));
        return;
    }
    m_pCqWaveDataWidget->setFileDir(strDir);
    m_pCqWaveDataWidget->setFileName(strFileName);
    m_pPrinterOperation->setDataDir(strDir);
    m_pPrinterOperation->setDataFileName(strFileName);
    m_pCqWaveDataWidget->clearData();
    m_pPrinterOperation->clearWaveData();
    resetFileHeaders();

    *m_strFileHeader = header;
    qDebug("波形个数为 ... %d", m_strFileHeader->waveCount());
    qDebug("测试规程为 ... %d", m_strFileHeader->checkStandard());
    const bool raw = file.isOriginalFile();
    if (raw) {
        qDebug("onSelectedStrFile: 原始测量文件!");
        applyRawStrengthDefaults(m_strFileHeader.data());
        initStrCoefficients();
    } else {
        qDebug("onSelectedFile: 分析文件!");
        applyAnalysedStrengthDefaults(m_strFileHeader.data());
    }
    initStrRuleParams();
    m_pCqWaveDataWidget->setFileHeader(m_strFileHeader);
    m_pPrinterOperation->setStrFileHeader(m_strFileHeader);
    handOverRegions(&file, raw);
    file.closeFile();
}

void MainWindow::handOverRegions(FileOperation *file, bool raw)
{
    qDebug("声波测强读取波形结构");
    const LoadedRecords records = readStrengthRecords(file, *m_strFileHeader);
    for (const WaveGroupPtr &group : records.groups)
        m_pCqWaveDataWidget->appendWaveGroup(group);
    for (const WaveAnalyzeInfoPtr &region : records.points) {
        m_pCqWaveDataWidget->appendWaveData(region);
        m_pPrinterOperation->addStrWaveData(region);
    }
    if (raw) {
        qDebug("原始文件波形组个数 ... %d", records.points.size());
        calcStrAllProfileParams(false);
    } else {
        qDebug("分析文件波形组个数 ... %d", records.points.size());
        initStrCoefficients();
    }

    resetViewLevels(records.largestSampleCount);
    resetDisplayAndLines();
    disableFileActions(false);
    m_pCqWaveDataWidget->updateWaveWidget(true);
    if (raw)
        markStrAnalysed();
    // Strength edits have no undo: nothing of another file may be replayed.
    m_undoStack->clear();
}

void MainWindow::markStrAnalysed()
{
    m_strFileHeader->overwriteVersion(m_strFileHeader->version().replace(QLatin1String("ORG"), QLatin1String("ANA")));
    m_strFileHeader->setStrengthHeaderChanged(1);
    setPointsModified(m_pCqWaveDataWidget, 1);
    enableFileSave();
}

void MainWindow::initStrCoefficients()
{
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    getStrengthCoeffs(m_strFileHeader->checkStandard(), m_strFileHeader->aggregateType(), &a, &b, &c);
    m_strFileHeader->setStrengthCoeffA(a);
    m_strFileHeader->setStrengthCoeffB(b);
    m_strFileHeader->setStrengthCoeffC(c);
}

void MainWindow::initStrRuleParams()
{
    m_strFileHeader->setSiteCoeff(getSiteCoeff(m_strFileHeader->testMethod(), m_strFileHeader->testSide()));
    qDebug("initStrRuleParams: 测面声速修正系数 ... %f", double(m_strFileHeader->siteCoeff()));
    qDebug("initStrRuleParams: 强度修正系数 ... %f", double(m_strFileHeader->strengthAmendCoeff()));
}

// Section evaluation

SectionEvaluation MainWindow::sectionEvaluation()
{
    const SectionEvaluation::Mode mode =
        isSingleHoleMode() ? SectionEvaluation::SingleHoleMode : SectionEvaluation::CrossHoleMode;
    const bool manualAssistEnabled = isManualAssistEnabled();
    return withViewPage([this, mode, manualAssistEnabled](auto *page) {
        return SectionEvaluation(m_fileHeader.data(), *page->waveData(), *page->waveGroupList(), mode,
                                 manualAssistEnabled);
    });
}

void MainWindow::calcSectionFirstArrival(int section, bool keepFlags)
{
    sectionEvaluation().calcSectionFirstArrival(section, keepFlags);
}

void MainWindow::calcSectionMainFreq(int section, bool keepFlags)
{
    sectionEvaluation().calcSectionMainFreq(section, keepFlags);
}

void MainWindow::calcSectionPsd(int section, bool keepFlags)
{
    if (sectionEvaluation().calcSectionPsd(section, keepFlags))
        enableFileSave();
}

void MainWindow::calcSectionCriticalValues(int section, int standard, bool keepFlags)
{
    if (sectionEvaluation().calcSectionCriticalValues(section, standard, keepFlags))
        enableFileSave();
}

void MainWindow::calcAllProfileParams(bool keepFlags)
{
    if (sectionEvaluation().calcAllProfileParams(keepFlags))
        enableFileSave();
}

void MainWindow::modifiedFileVersion2Newest()
{
    sectionEvaluation().modifiedFileVersion2Newest();
}

void MainWindow::markEmptySections()
{
    if (sectionEvaluation().markEmptySections())
        enableFileSave();
}

// The instrument records the depths of the points; the header's start depth,
// end depth and pile length are taken from them.
void MainWindow::checkDepthConsistency()
{
    const QList<WaveGroupPtr> groups = withViewPage([](auto *page) { return *page->waveGroupList(); });
    if (groups.isEmpty() || withViewPage([](auto *page) { return page->isEmpty(); }))
        return;
    const float first = float(groups.first()->depth / millimetresPerMetre);
    const float last = float(groups.last()->depth / millimetresPerMetre);
    auto align = [this](float stored, float measured, void (FileHeader::*set)(float), const char *logText) {
        if (qFuzzyCompare(double(stored) + 1.0, double(measured) + 1.0))
            return;
        qDebug("%s ... %f, %f", logText, double(stored), double(measured));
        (m_fileHeader.data()->*set)(measured);
        markHeaderChanged();
    };
    align(m_fileHeader->detectDepth(), last, &FileHeader::setDetectDepth, "初始深度不一致，以实际测量为准 d0, d1");
    align(m_fileHeader->endDepth(), first, &FileHeader::setEndDepth, "结束深度不一致，以实际测量为准 d0, d1");
    align(m_fileHeader->pileLength(), last, &FileHeader::setPileLength, "桩长不一致，以实际测量为准 d0, d1");
}

// Change marks

void MainWindow::markHeaderChanged()
{
    m_fileHeader->setHeaderChanged(1);
    enableFileSave();
}

void MainWindow::enableFileSave()
{
    action("actionFileSave")->setEnabled(true);
}

void MainWindow::clearModifiedFlags()
{
    if (isSingleHoleMode())
        setPointsModified(m_pDkWaveDataWidget, 0);
    else if (isStrengthMode())
        setPointsModified(m_pCqWaveDataWidget, 0);
    else
        setPointsModified(m_pHvrWaveDataWidget, 0);
}

void MainWindow::clearHeaderChanged()
{
    m_fileHeader->setHeaderChanged(0);
    m_strFileHeader->setStrengthHeaderChanged(0);
}

void MainWindow::onProjectNameChanged() { markHeaderChanged(); }

void MainWindow::onWorkNameChanged()
{
    qDebug("onWorkNameChanged: 工地名称更改!");
    markHeaderChanged();
}

void MainWindow::onDetectUnitChanged() { markHeaderChanged(); }
void MainWindow::onDetectNameChanged() { markHeaderChanged(); }
void MainWindow::onDetectDataChanged() { markHeaderChanged(); }
void MainWindow::onPileNumChanged() { markHeaderChanged(); }
void MainWindow::onPileLengthChanged() { markHeaderChanged(); }
void MainWindow::onPileDiameterChanged() { markHeaderChanged(); }
void MainWindow::onSectionShapeChanged() { markHeaderChanged(); }
void MainWindow::onIntegrityChanged() { markHeaderChanged(); }
void MainWindow::onPileNameChanged() { markHeaderChanged(); }

void MainWindow::onPileLeanPosChanged()
{
    qDebug("管斜位置改变!");
    markHeaderChanged();
}

void MainWindow::onPrintCtrlParamsChanged()
{
    qDebug("打印控制信息改变");
    markHeaderChanged();
}

void MainWindow::onWaveAnaDataChanged() { enableFileSave(); }

void MainWindow::onManualAssistChanged()
{
    qDebug("辅助判读线位置改变!");
    enableFileSave();
}

void MainWindow::onFileDataChanged() { enableFileSave(); }

void MainWindow::onStrComponentNameChanged(QString name)
{
    qDebug("构件名称改变 strNew ... %s", name.toLocal8Bit().constData());
    if (name == m_strFileHeader->workName())
        return;
    m_strFileHeader->setWorkName(name);
    m_strFileHeader->setStrengthHeaderChanged(1);
    enableFileSave();
}

void MainWindow::onStrRegionIndexChanged(int region)
{
    qDebug("测区编号改变 ... %d\r", region);
    m_pCqWaveDataWidget->setCurrentRegionIndex(region);
}

// Reports after ASTM D6760-14 carry no data table.
void MainWindow::onStdTypeChanged()
{
    const int standard = m_fileHeader->checkStandard();
    calcSectionCriticalValues(-1, standard, false);
    m_pHvrWaveDataWidget->updateWaveWidget(false);
    m_fileHeader->setPrintDataTable(standard == astmStandard ? 0 : 1);
}

QAction *MainWindow::action(const char *objectName) const
{
    return m_pActions->action(QString::fromLatin1(objectName));
}

void MainWindow::switchDataMode(int type)
{
    const bool manualAssistEnabled = isManualAssistEnabled();
    if (type >= CrossHoleMode && type <= StrengthMode) {
        if (type == StrengthMode)
            qDebug("显示声波测强界面!");
        else if (type == SingleHoleMode)
            qDebug("显示单孔声波界面!");
        applyModeVisibility(*m_pActions, *m_pToolBar, DataMode(type), manualAssistEnabled);

        QAction *sampleInfo = action("actionInfoSample");
        if (type == CrossHoleMode) {
            sampleInfo->setText(tr("采样参数"));
            sampleInfo->setToolTip(tr("采样参数设置"));
        } else {
            sampleInfo->setText(tr("检测参数"));
            sampleInfo->setToolTip(tr("检测参数信息"));
        }
    }
    m_dataMode = type;
    m_pPageStack->setCurrentIndex(type);
}

void MainWindow::disableFileActions(bool disable)
{
    applyFileActionStates(*m_pActions, disable);
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QMainWindow::changeEvent(event);
        return;
    }
    qDebug("语言切换事件");
    setWindowTitle(tr("HX-RD30 声波测试仪/测井仪/测强仪/侧缺仪数据分析软件"));
    m_pActions->retranslate();
    m_pToolBar->retranslate();
    update();
}

void MainWindow::onLanguageChosen(QAction *other, const QString &language)
{
    other->setChecked(false);
    switchLanguage(language);
}

void MainWindow::switchLanguage(const QString &language)
{
    setLanguage(language);
    installApplicationLanguage(language);
}

// View commands

void MainWindow::setViewType(int type)
{
    m_viewType = qint16(type);
    withViewPage([type](auto *page) { page->setViewType(short(type)); });

    for (const char *name : viewActionNames)
        action(name)->setChecked(false);
    QAction *manualAssist = action(manualAssistName);
    QAction *manualAssistItem = m_pToolBar->item(QString::fromLatin1(manualAssistName));
    manualAssist->setVisible(false);
    manualAssistItem->setVisible(false);

    if (type < 0 || type >= int(viewActionNames.size()))
        return;
    action(viewActionNames[size_t(type)])->setChecked(true);
    if (type == waveListView && isManualAssistEnabled()) {
        manualAssist->setVisible(true);
        manualAssistItem->setVisible(true);
    }
}

// Triggering the action of the view already shown only restores the check
// mark that the action's own toggle removed.
void MainWindow::showViewType(int type)
{
    if (m_viewType != type)
        setViewType(type);
    if (m_viewType == type)
        action(viewActionNames[size_t(type)])->setChecked(true);
}

void MainWindow::on_activeViewWaveListGraph_triggered() { showViewType(0); }
void MainWindow::on_activeViewGrayGraph_triggered() { showViewType(1); }
void MainWindow::on_activeViewDataListGraph_triggered() { showViewType(2); }
void MainWindow::on_activeViewDispCurveGraph_triggered() { showViewType(3); }
void MainWindow::on_activeViewHistogramGraph_triggered() { showViewType(4); }

void MainWindow::setWaveDispType(int type)
{
    m_waveDispType = qint16(type);
    if (isSingleHoleMode())
        m_pDkWaveDataWidget->setWaveDispType(type);
    else if (isStrengthMode())
        m_pCqWaveDataWidget->setWaveDispType(type);
    else
        m_pHvrWaveDataWidget->setWaveDispType(short(type));
    action("activeViewSingleWave")->setChecked(type == waveformDisplay);
    action("activeViewSingleFreq")->setChecked(type == spectrumDisplay);
}

void MainWindow::on_activeViewSingleWave_triggered()
{
    if (m_waveDispType != waveformDisplay)
        setWaveDispType(waveformDisplay);
}

void MainWindow::on_activeViewSingleFreq_triggered()
{
    if (m_waveDispType != spectrumDisplay)
        setWaveDispType(spectrumDisplay);
}

void MainWindow::on_activeViewAmpInterpretation_triggered()
{
    m_ampLineVisible = !m_ampLineVisible;
    const bool visible = m_ampLineVisible;
    withViewPage([visible](auto *page) { page->setAmpLineVisible(visible); });
}

void MainWindow::on_activeViewThresInterpretation_triggered()
{
    m_thresholdLineVisible = !m_thresholdLineVisible;
    const bool visible = m_thresholdLineVisible;
    withViewPage([visible](auto *page) { page->setThresholdLineVisible(visible); });
}

void MainWindow::on_activeViewManualAssistLine_triggered()
{
    m_assistLineVisible = !m_assistLineVisible;
    const bool visible = m_assistLineVisible;
    withViewPage([visible](auto *page) { page->setManualAssistLineVisible(visible); });
}

void MainWindow::repaintViewPage()
{
    withViewPage([](auto *page) { page->updateWaveWidget(false); });
}

void MainWindow::on_actionEditCurveSmooth_triggered()
{
    const bool smooth = !isCurveSmooth();
    setCurveSmooth(smooth);
    action("actionEditCurveSmooth")->setChecked(smooth);
    repaintViewPage();
}

void MainWindow::on_activeToolManualAssist_triggered()
{
    setManualAssist(!isManualAssist());
    repaintViewPage();
}

void MainWindow::stepViewLevel(const ViewLevelStep &step)
{
    const bool amplitude = step.level == ViewLevel::Amplitude;
    const float maxLevel = amplitude ? maxAmplitudeLevel : maxSpacingLevel;
    const float oldLevel = amplitude ? getWaveAmpScale() : getWaveSpacingScale();
    const float newLevel = qBound(minViewLevel, oldLevel + step.step, maxLevel);
    qDebug("%s ... %f", step.logText, double(oldLevel));
    if (amplitude)
        setWaveAmpScale(newLevel);
    else
        setWaveSpacingScale(newLevel);
    applyViewLevel(step.level);

    const bool atLimit = step.step > 0 ? newLevel >= maxLevel : newLevel <= minViewLevel;
    if (atLimit)
        action(step.towardsLimitAction)->setEnabled(false);
    action(step.oppositeAction)->setEnabled(true);
}

// Hands the stored level to the page and to the report painter.
void MainWindow::applyViewLevel(ViewLevel level)
{
    if (level == ViewLevel::Amplitude) {
        const float ampLevel = getWaveAmpScale();
        withViewPage([ampLevel](auto *page) { page->setWaveAmpScale(ampLevel); });
        m_pPrinterOperation->setViewZoom(ampLevel);
    } else {
        const float spacingLevel = getWaveSpacingScale();
        withViewPage([spacingLevel](auto *page) { page->setWaveSpaceScale(spacingLevel); });
        m_pPrinterOperation->setViewSpacer(spacingLevel);
    }
}

void MainWindow::on_actionViewZoomIn_triggered()
{
    stepViewLevel({ViewLevel::Amplitude, 1.0f, "波形幅度增大: fWaveScale", "actionViewZoomIn", "actionViewZoomOut"});
}

void MainWindow::on_actionViewZoomOut_triggered()
{
    stepViewLevel({ViewLevel::Amplitude, -1.0f, "波形幅度缩小: fWaveScale", "actionViewZoomOut", "actionViewZoomIn"});
}

void MainWindow::on_actionViewSpacerAdd_triggered()
{
    stepViewLevel({ViewLevel::Spacing, 1.0f, "波形间距增加: fWaveScale", "actionViewSpacerAdd", "actionViewSpacerSub"});
}

void MainWindow::on_actionViewSpacerSub_triggered()
{
    stepViewLevel({ViewLevel::Spacing, -1.0f, "波形间距缩小: fWaveScale", "actionViewSpacerSub", "actionViewSpacerAdd"});
}

void MainWindow::onStretchScaleReset(bool ampReset, bool spacingReset)
{
    if (withViewPage([](auto *page) { return page->isEmpty(); }))
        return;
    if (ampReset) {
        setWaveAmpScale(naturalAmplitudeLevel);
        applyViewLevel(ViewLevel::Amplitude);
    }
    if (spacingReset) {
        setWaveSpacingScale(minViewLevel);
        applyViewLevel(ViewLevel::Spacing);
    }
    action("actionViewZoomOut")->setEnabled(true);
    action("actionViewZoomIn")->setEnabled(true);
    action("actionViewSpacerSub")->setEnabled(false);
    action("actionViewSpacerAdd")->setEnabled(true);
}

void MainWindow::on_actionViewHStretch_triggered()
{
    qDebug("波形横向拉伸!");
    if (!isSingleHoleMode())
        return;
    const bool stretched = !getWaveHStretch();
    setWaveHStretch(stretched);

    showHStretchState(stretched);
    m_pDkWaveDataWidget->setHStretch(stretched);
}

// The stretch command offers the opposite of the current state.
void MainWindow::showHStretchState(bool stretched)
{
    QAction *stretch = action("actionViewHStretch");
    if (stretched) {
        stretch->setText(tr("波形还原"));
        stretch->setToolTip(tr("波形横向还原"));
        stretch->setIcon(QIcon(QString::fromLatin1(iconFolder) + QStringLiteral("wave_h_compress_ali.png")));
    } else {
        stretch->setText(tr("波形拉伸"));
        stretch->setToolTip(tr("波形横向拉伸"));
        stretch->setIcon(QIcon(QString::fromLatin1(iconFolder) + QStringLiteral("wave_h_stretch_ali.png")));
    }
}

// Sections run 0, 1, 2 on three-section files and 0..5 on six-section ones.
// Without a file the section count is 0 and there is nothing to switch.
void MainWindow::on_actionViewSectionSwitch_triggered()
{
    constexpr int fullSectionCount = 6;
    const int sectionCount = m_fileHeader->sectionCount();
    if (sectionCount < 2)
        return;
    const int current = qint16(quint16(quint64(m_pHvrWaveDataWidget->focusWaveIndex()) >> 16));
    const int last = sectionCount == fullSectionCount ? fullSectionCount - 1 : 2;
    m_pHvrWaveDataWidget->switchSection(current < last ? current + 1 : 0);
}

void MainWindow::onUndoStackIndexChanged(int)
{
}

// Commands of the file road, the editing, correction and strength commands
// and the forwarded commands.


// Copy commands and commands forwarded to the print controller, the undo
// stack and the tools

namespace {

constexpr char cecs2005ReportTemplate[] = "hvr_strength_CECS2005.dot";
constexpr char cecs2020ReportTemplate[] = "hvr_strength_CECS2020.dot";

QString strengthReportTemplate(int standard)
{
    const char *name = isCecs2020(standard) ? cecs2020ReportTemplate : cecs2005ReportTemplate;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

void setStrengthCoeffs(FileHeader *header, float a, float b, float c)
{
    header->setStrengthCoeffA(a);
    header->setStrengthCoeffB(b);
    header->setStrengthCoeffC(c);
}

void applyStandardCoeffs(FileHeader *header, int standard, int aggregateType)
{
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    getStrengthCoeffs(standard, aggregateType, &a, &b, &c);
    setStrengthCoeffs(header, a, b, c);
}

} // namespace

// A copy notes rows of the focused section; without a selected or current
// row nothing is noted and the buffer keeps what it held.
void MainWindow::on_actionEditCopy_triggered()
{
    qDebug("复制数据");
    int topRow = NO_VALUE;
    int bottomRow = NO_VALUE;
    withViewPage([&topRow, &bottomRow](auto *page) { page->selectedRange(&topRow, &bottomRow); });
    if (topRow < 0 || bottomRow < 0) {
        qDebug("复制数据: 没有选中的测点, 不复制");
        return;
    }
    m_clipboardInfo.sectionIndex = focusSection(withViewPage([](auto *page) { return page->focusWaveIndex(); }));
    m_clipboardInfo.topRow = topRow;
    m_clipboardInfo.bottomRow = bottomRow;
    m_clipboardInfo.isWholeSection = false;
    qDebug("用户复制操作: section, topRow, bottomRow ... %d, %d, %d", m_clipboardInfo.sectionIndex, topRow, bottomRow);
}

void MainWindow::on_actionEditSectionCopy_triggered()
{
    qDebug("全剖面复制");
    m_clipboardInfo = ClipboardInfo();
    m_clipboardInfo.sectionIndex = focusSection(withViewPage([](auto *page) { return page->focusWaveIndex(); }));
    m_clipboardInfo.isWholeSection = true;
}

void MainWindow::on_actionEditUndo_triggered() { m_undoStack->undo(); }
void MainWindow::on_actionEditRedo_triggered() { m_undoStack->redo(); }

void MainWindow::on_actionFilePrintSetup_triggered() { m_pPrinterOperation->showPrintSetup(); }
void MainWindow::on_actionFilePrintPreview_triggered() { m_pPrinterOperation->onPrintPreviewCilcked(); }
void MainWindow::on_actionFilePrint_triggered() { m_pPrinterOperation->onPrintCilcked(); }
void MainWindow::on_actionFileExportToImage_triggered() { m_pPrinterOperation->onOutputImageCilcked(); }

void MainWindow::on_actionFileExportToWord_triggered()
{
    if (isStrengthMode())
        m_pPrinterOperation->onOutputStrWordCilcked(strengthReportTemplate(m_strFileHeader->checkStandard()));
    else
        m_pPrinterOperation->onOutputWordCilcked();
}

// Cross-hole files have no Excel output.
void MainWindow::on_actionFileExportToExcel_triggered()
{
    if (isSingleHoleMode()) {
        m_pPrinterOperation->setExcelHeaderLabels(m_pDkWaveDataWidget->tableHeaderLabels());
        m_pPrinterOperation->onOutputExcelCilcked();
    } else if (isStrengthMode()) {
        m_pPrinterOperation->setExcelHeaderLabels(m_pCqWaveDataWidget->exportTableData());
        m_pPrinterOperation->onOutputStrExcelCilcked();
    }
}

// The corrected speeds are shown and read back but change no value yet.
void MainWindow::on_actionToolSpeedAmend_triggered()
{
    float speeds[MAX_SECTIONS];
    for (int s = 0; s < MAX_SECTIONS; ++s)
        speeds[s] = m_fileHeader->quantityStats(s, QuantitySpeed).mean;
    const int sectionCount = m_fileHeader->sectionCount();
    m_pHvrSpeedAmendDlg->setData(sectionCount, speeds[0], speeds[1], speeds[2], speeds[3], speeds[4], speeds[5]);
    if (m_pHvrSpeedAmendDlg->exec() != QDialog::Accepted)
        return;

    float corrected[MAX_SECTIONS];
    std::fill(std::begin(corrected), std::end(corrected), NO_VALUE_F);
    int changedBits = 0;
    int ctrlBits = 0;
    if (!m_pHvrSpeedAmendDlg->getData(&changedBits, &ctrlBits, corrected))
        return;
    const float *shown = corrected + qBound(0, sectionCount, MAX_SECTIONS);
    if (std::any_of(std::cbegin(corrected), shown, [](float speed) { return speed != NO_VALUE_F; }))
        m_pHvrWaveDataWidget->updateWaveWidget(false);
}

void MainWindow::on_actionToolDepthAmend_triggered() { m_pHvrDepthAmendDlg->exec(); }

void MainWindow::on_activeToolRepair_triggered()
{
    if (m_pHvrFileRepairDlg->isVisible())
        return;
    m_pHvrFileRepairDlg->setOpenFilePath(m_fileName);
    m_pHvrFileRepairDlg->exec();
}

void MainWindow::on_activeToolFileSplit_triggered()
{
    if (m_pHvrFileSplitDlg->isVisible())
        return;
    m_pHvrFileSplitDlg->reset();
    m_pHvrFileSplitDlg->setOpenFilePath(m_fileName);
    m_pHvrFileSplitDlg->exec();
}

void MainWindow::on_actionAbout_triggered() { m_pShowAboutDialog->exec(); }

void MainWindow::on_activeToolCurveAdjust_triggered()
{
    if (m_pHvrWaveDataWidget->isEmpty())
        return;
    m_pHvrCurveAdjustDlg->setSection(qint16(focusSection(m_pHvrWaveDataWidget->focusWaveIndex())));
    m_pHvrCurveAdjustDlg->setFileHeader(m_fileHeader);
    if (m_pHvrCurveAdjustDlg->exec() == QDialog::Accepted)
        action("actionFileSave")->setEnabled(true);
}

void MainWindow::onCurveAdjustChanged() { m_pHvrWaveDataWidget->updateWaveWidget(false); }

// Strength edits: each writes its value, runs the stages that depend on it
// and the strength stage, and repaints. They have no undo.

StrengthPipeline MainWindow::strengthPipeline() const
{
    QList<WaveAnalyzeInfoPtr> regions;
    QList<WaveGroupPtr> groups;
    for (int i = 0; i < m_pCqWaveDataWidget->waveCount(); ++i) {
        regions.append(m_pCqWaveDataWidget->waveDataAt(i));
        groups.append(m_pCqWaveDataWidget->waveGroupAt(i));
    }
    return StrengthPipeline(m_strFileHeader.data(), regions, groups);
}

void MainWindow::updateRegionRebound(int region, bool keepFlags)
{
    strengthPipeline().updateRegionRebound(region, keepFlags);
}

void MainWindow::updateRegionSpeed(int region, bool keepFlags)
{
    strengthPipeline().updateRegionSpeed(region, keepFlags);
}

void MainWindow::updateStrengthResults()
{
    strengthPipeline().updateStrengthResults();
}

void MainWindow::calcStrFirstArrival(int point, bool keepFlags)
{
    strengthPipeline().calcStrFirstArrival(point, keepFlags);
}

void MainWindow::calcStrMainFreq(int point, bool keepFlags)
{
    strengthPipeline().calcStrMainFreq(point, keepFlags);
}

void MainWindow::calcStrAllProfileParams(bool keepFlags)
{
    strengthPipeline().calcStrAllProfileParams(keepFlags);
}

void MainWindow::markStrengthHeaderChanged()
{
    m_strFileHeader->setStrengthHeaderChanged(1);
    action("actionFileSave")->setEnabled(true);
}

void MainWindow::finishStrengthEdit()
{
    updateStrengthResults();
    m_pCqWaveDataWidget->updateWaveWidget(false);
    action("actionFileSave")->setEnabled(true);
}

void MainWindow::onStrTestAngleChanged(int region, int angle)
{
    qDebug("测试角度改变 ... %d, %d", region, angle);
    const WaveAnalyzeInfoPtr &info = m_pCqWaveDataWidget->waveDataAt(region);
    if (!info)
        return;
    info->setTestAngle(angle);
    m_strFileHeader->setTestAngle(angle);
    markStrengthHeaderChanged();
    updateRegionRebound(region, false);
    updateStrengthResults();
    m_pCqWaveDataWidget->updateAllDataTable();
}

void MainWindow::onStrTestSideChanged(int region, int side)
{
    qDebug("测试面改变 ... %d, %d", region, side);
    const WaveAnalyzeInfoPtr &info = m_pCqWaveDataWidget->waveDataAt(region);
    if (!info)
        return;
    info->setTestSide(side);
    m_strFileHeader->setTestSide(side);
    m_strFileHeader->setSiteCoeff(getSiteCoeff(m_strFileHeader->testMethod(), side));
    markStrengthHeaderChanged();
    updateRegionSpeed(region, false);
    updateRegionRebound(region, false);
    finishStrengthEdit();
}

void MainWindow::onStrTestMethodChanged(int region, int method)
{
    qDebug("测试方法改变 ... %d, %d", region, method);
    const WaveAnalyzeInfoPtr &info = m_pCqWaveDataWidget->waveDataAt(region);
    if (!info)
        return;
    info->setTestMethod(method);
    m_strFileHeader->setTestMethod(method);
    markStrengthHeaderChanged();
    updateRegionSpeed(region, false);
    finishStrengthEdit();
}

// Choosing the standard or the aggregate replaces the three coefficients by
// the standard's ones; choosing the current one changes nothing.
void MainWindow::onStrTestStandardChanged(int standard)
{
    qDebug("测强规程改变 ... %d", standard);
    const int chosen = standard > 0 ? 1 : 0;
    if (m_strFileHeader->checkStandard() == chosen)
        return;
    applyStandardCoeffs(m_strFileHeader.data(), chosen, m_strFileHeader->aggregateType());
    m_strFileHeader->setCheckStandard(chosen);
    markStrengthHeaderChanged();
    updateRegionRebound(-1, false);
    finishStrengthEdit();
}

void MainWindow::onStrAggregateTypeChanged(int type)
{
    qDebug("骨料类型改变 ... %d", type);
    const int chosen = type > 0 ? 1 : 0;
    if (m_strFileHeader->aggregateType() == chosen)
        return;
    applyStandardCoeffs(m_strFileHeader.data(), m_strFileHeader->checkStandard(), chosen);
    m_strFileHeader->setAggregateType(chosen);
    markStrengthHeaderChanged();
    finishStrengthEdit();
}

void MainWindow::onStrStrengthCoeffChanged(float a, float b, float c)
{
    qDebug("强度换算值计算系数改变 ... %f, %f, %f", double(a), double(b), double(c));
    setStrengthCoeffs(m_strFileHeader.data(), a, b, c);
    markStrengthHeaderChanged();
    finishStrengthEdit();
}

void MainWindow::onStrStrengthAmendCoeffChanged(float coeff)
{
    qDebug("强度修正系数改变 ... %f", double(coeff));
    m_strFileHeader->setStrengthAmendCoeff(coeff);
    markStrengthHeaderChanged();
    finishStrengthEdit();
}

void MainWindow::onStrHoleDistanceChanged(int region, int point, float value)
{
    qDebug("测距改变 ... %d, %d, %f", region, point, double(value));
    if (!strengthPipeline().setMeasureDistance(region, point, value))
        return;
    updateRegionSpeed(region, false);
    finishStrengthEdit();
}

void MainWindow::onStrSideSpeedCoeffChanged(float coeff)
{
    qDebug("测面声速修正系数改变 ... %f", double(coeff));
    m_strFileHeader->setSiteCoeff(coeff);
    markStrengthHeaderChanged();
    if (strengthPipeline().applyPlanarSpeedCoeff(coeff))
        finishStrengthEdit();
}

void MainWindow::onStrPlanarSpeedCoeffChanged(float coeff)
{
    qDebug("平测声速修正系数改变 ... %f", double(coeff));
    m_strFileHeader->setSonicSpeedCoeff(coeff);
    markStrengthHeaderChanged();
    if (strengthPipeline().applyPlanarSpeedCoeff(coeff))
        finishStrengthEdit();
}

void MainWindow::onStrReboundthDataChanged(int region, int reading, float value)
{
    qDebug("测强回弹值改变 ... %d, %d, %f", region, reading, double(value));
    if (!strengthPipeline().setRebound(region, reading, value))
        return;
    updateRegionRebound(region, false);
    finishStrengthEdit();
}

void MainWindow::onStrFirstLimenChanged()
{
    qDebug("测强首波阈值改变!");
    markStrengthHeaderChanged();
    calcStrFirstArrival(-1, false);
    updateRegionSpeed(-1, false);
    finishStrengthEdit();
}

void MainWindow::onStrCustomFirstPoint(int timePoint, int ampPoint)
{
    const int region = m_pCqWaveDataWidget->currentRegionIndex();
    const int point = m_pCqWaveDataWidget->currentPointIndex();
    qDebug("测强波形的人工判读 region, ch, timePoint, ampPoint ... %d, %d, %d, %d", region, point, timePoint, ampPoint);
    if (!strengthPipeline().setCustomFirstPoint(region, point, timePoint, ampPoint))
        return;
    updateRegionSpeed(region, false);
    finishStrengthEdit();
}

void MainWindow::onStrSonicTimeChanged(int region, int point, float value)
{
    qDebug("声时改变 ... %d, %d, %f", region, point, double(value));
    if (!strengthPipeline().setSonicTime(region, point, value))
        return;
    updateRegionSpeed(region, false);
    finishStrengthEdit();
}

// Saving and closing

void MainWindow::on_actionFileSave_triggered()
{
    saveActiveFile();
}

template <typename Page>
bool MainWindow::saveViewPage(Page *page)
{
    const int saveType = page->isModified();
    const QString fileName = page->fileName();
    qDebug("nSaveType, fileName ... 0x%x, %s", saveType, qPrintable(fileName));
    FileSaver saver(fileName, FileSaver::SlotOrder::ReverseFileOrder);
    const FileSaver::Outcome outcome =
            saver.save(saveType, m_fileHeader.data(), *page->waveGroupList(), *page->waveData());
    if (outcome == FileSaver::Outcome::Failed)
        return reportSaveFailure(fileName);
    if (outcome == FileSaver::Outcome::UpdatedInPlace)
        m_pHvrTimeAmendDlg->resetData(m_fileHeader->sectionCount(), float(m_fileHeader->sampleInterval() * 0.1));
    markSaved();
    return true;
}

bool MainWindow::saveActiveFile()
{
    if (isStrengthMode())
        return saveStrFile();
    return withViewPage([this](auto *page) { return saveViewPage(page); });
}

// The strength page holds its regions in file order.
bool MainWindow::saveStrFile()
{
    const int saveType = m_pCqWaveDataWidget->isModified();
    const QString fileName = m_pCqWaveDataWidget->fileName();
    qDebug("测强保存文件 nSaveType, fileName ... 0x%x, %s", saveType, qPrintable(fileName));
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> regions;
    for (int region = 0; region < m_pCqWaveDataWidget->waveCount(); ++region) {
        groups.append(m_pCqWaveDataWidget->waveGroupAt(region));
        regions.append(m_pCqWaveDataWidget->waveDataAt(region));
    }
    FileSaver saver(fileName, FileSaver::SlotOrder::FileOrder);
    const FileSaver::Outcome outcome = saver.save(saveType, m_strFileHeader.data(), groups, regions);
    if (outcome == FileSaver::Outcome::Failed)
        return reportSaveFailure(fileName);
    if (outcome == FileSaver::Outcome::Rewritten)
        qDebug("测区个数或者版本改变全部文件重写!");
    markSaved();
    return true;
}

void MainWindow::markSaved()
{
    clearHeaderChanged();
    clearModifiedFlags();
    action("actionFileSave")->setEnabled(false);
}

// The change marks stay and Save stays enabled: the edits can still be saved.
bool MainWindow::reportSaveFailure(const QString &fileName)
{
    qDebug("保存失败 ... %s", qPrintable(fileName));
    QMessageBox::warning(this, tr("提示"), tr("文件 ") + fileName + tr("保存") + tr("失败!"));
    return false;
}

bool MainWindow::maybeSave()
{
    const auto changesOf = [](auto *page) { return qMakePair(page->isModified(), page->fileName()); };
    const QPair<int, QString> page = isSingleHoleMode() ? changesOf(m_pDkWaveDataWidget)
            : isStrengthMode()                         ? changesOf(m_pCqWaveDataWidget)
                                                       : changesOf(m_pHvrWaveDataWidget);
    if (page.first == 0)
        return true;

    QMessageBox box(QMessageBox::Warning, tr("提示"), tr("保存更改到") + tr("\"") + page.second + tr("\""),
                    QMessageBox::NoButton, this);
    box.setWindowFlags(box.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const QPushButton *yes = box.addButton(tr("是"), QMessageBox::YesRole);
    const QPushButton *no = box.addButton(tr("否"), QMessageBox::NoRole);
    box.setEscapeButton(box.addButton(tr("取消"), QMessageBox::RejectRole));
    box.exec();
    if (box.clickedButton() == yes) {
        qDebug("保存文件并关闭系统!");
        return saveActiveFile();
    }
    if (box.clickedButton() == no) {
        qDebug("不保存文件直接关闭系统!");
        return true;
    }
    qDebug("取消关闭系统");
    return false;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

void MainWindow::on_actionFileExit_triggered()
{
    constexpr int pendingEventTime = 500; // ms
    if (!maybeSave())
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents, pendingEventTime);
    QCoreApplication::quit();
}

// The copy is taken from the file on disk: changes not yet saved are not in
// it, and the open file's change marks stay as they are.
void MainWindow::on_actionFileSaveAs_triggered()
{
    const QString srcFileName = m_fileName;
    const QFileInfo source(srcFileName);
    QString dstFileName = source.absolutePath() + QStringLiteral("/") + source.baseName() + tr("-原始数据")
            + QStringLiteral(".tmu");
    const int result = saveOriginalCopy(srcFileName, &dstFileName);
    if (result > 0)
        return;
    const QString message = tr("文件 ") + dstFileName + tr("保存");
    QMessageBox::information(this, tr("提示"), message + (result == 0 ? tr("成功!") : tr("失败!")));
    qDebug("srcFileName, dstFileName ... %s, %s", qPrintable(srcFileName), qPrintable(dstFileName));
}

int MainWindow::saveOriginalCopy(const QString &srcFileName, QString *destination)
{
    if (!QFileInfo::exists(srcFileName)) {
        QMessageBox::information(this, tr("提示"), tr("未检测到文件 ") + srcFileName + tr(" ！"));
        return -1;
    }
    const QString filter = QStringLiteral("%1 (*%2)").arg(tr("超声波数据"), QStringLiteral(".tmu"));
    const QString chosen = QFileDialog::getSaveFileName(this, tr("另存为文件"), *destination, filter);
    if (chosen.isEmpty())
        return 1;
    *destination = chosen;

    const auto refuse = [this](QMessageBox::Icon icon, const char *text) {
        QMessageBox(icon, QStringLiteral("提示"), QString::fromUtf8(text), QMessageBox::Ok, this).exec();
        return -1;
    };
    switch (writeOriginalCopy(srcFileName, chosen)) {
    case OriginalCopyResult::Written:
        return 0;
    case OriginalCopyResult::CopiedUnchanged:
        return 1;
    case OriginalCopyResult::SourceIncomplete:
        return refuse(QMessageBox::Information, "源文件不完整或者格式不正确！");
    case OriginalCopyResult::SourceOpenFailed:
        return refuse(QMessageBox::Warning, "源文件打开失败！");
    case OriginalCopyResult::SourceHeaderShort:
        return refuse(QMessageBox::Warning, "源文件头读取失败！");
    case OriginalCopyResult::DestinationOpenFailed:
        return refuse(QMessageBox::Warning, "目的文件打开失败！");
    case OriginalCopyResult::SameFile:
    case OriginalCopyResult::Failed:
        break;
    }
    return -1;
}

// Manual picks and point edits. A marker moved by hand is undoable; table and
// tube-distance edits are not.

struct MainWindow::ManualPick
{
    int index;
    int section;
    int timePoint;
    int ampPoint;
    bool singleHole;
};

namespace {

constexpr int timeColumn = 2;
constexpr int amplitudeColumn = 4;
constexpr int singleHoleChannels = 2;
constexpr int singleHoleDepthBit = 0x20;
constexpr int singleHoleDistanceBits = 0xC0;

bool isSampleOf(const WaveAnalyzeInfo &point, int position)
{
    return position == NO_VALUE || (position >= 0 && position < point.usableSampleCount());
}

} // namespace

void MainWindow::onCustomFirstPoint(int timePoint, int ampPoint)
{
    const qint64 focus = m_pHvrWaveDataWidget->focusWaveIndex();
    const ManualPick pick{focusWaveIndex(focus), focusSection(focus), timePoint, ampPoint, false};
    if (!isPickable(m_pHvrWaveDataWidget->waveDataAt(pick.index), pick))
        return;
    qDebug("启用人工判读 index, section, timePoint, ampPoint ... %d, %d, %d, %d", pick.index, pick.section, timePoint,
           ampPoint);
    applyManualPick(m_pHvrWaveDataWidget, pick);
}

void MainWindow::onCustomFirstPoint(int channel, int timePoint, int ampPoint)
{
    const ManualPick pick{focusWaveIndex(m_pDkWaveDataWidget->focusWaveIndex()), channel, timePoint, ampPoint, true};
    if (!isPickable(m_pDkWaveDataWidget->waveDataAt(pick.index), pick))
        return;
    qDebug("启用单孔人工判读 section, timePoint, ampPoint ... %d, %d, %d", channel, timePoint, ampPoint);
    applyManualPick(m_pDkWaveDataWidget, pick);
}

// A pick needs a point in the list, a section of it that is not left out and
// marker positions inside its wave.
bool MainWindow::isPickable(const WaveAnalyzeInfoPtr &point, const ManualPick &pick) const
{
    const int sections = pick.singleHole ? singleHoleChannels : MAX_SECTIONS;
    if (!point || pick.section < 0 || pick.section >= sections || point->sectionSkip[pick.section])
        return false;
    if (isSampleOf(*point, pick.timePoint) && isSampleOf(*point, pick.ampPoint))
        return true;
    qDebug("人工判读位置超出波形 timePoint, ampPoint ... %d, %d", pick.timePoint, pick.ampPoint);
    return false;
}

template <typename Page>
void MainWindow::applyManualPick(Page *page, const ManualPick &pick)
{
    WaveAnalyzeInfo *point = page->waveDataAt(pick.index).data();
    const int s = pick.section;
    const bool ampMoved = pick.timePoint == NO_VALUE && pick.ampPoint != NO_VALUE;
    const bool timeMoved = pick.ampPoint == NO_VALUE && pick.timePoint != NO_VALUE;
    const MovePositionRecordPtr record(new MovePositionRecord{pick.index, s, 0, 0, page});
    if (ampMoved) {
        record->oldPosition = point->ampPos[s];
        record->newPosition = pick.ampPoint;
        point->ampPos[s] = pick.ampPoint;
    } else if (timeMoved) {
        record->oldPosition = point->timePos[s];
        record->newPosition = pick.timePoint;
        point->timePos[s] = pick.timePoint;
        int crest = NO_VALUE;
        int valley = NO_VALUE;
        const bool found = followFirstArrival(point, s, &crest, &valley);
        logAmplitudeSearch(pick, *point, crest, valley);
        if (!found)
            qDebug("onCustomFirstPoint: 无法找到对应的首波幅值位置!");
    }
    recomputePickedPoint(point, s);
    // Pushing runs the command at once, whose notification repaints the page.
    if (ampMoved)
        m_undoStack->push(new AmpPosMoveCommand(record, createUndocmdHelper()));
    else if (timeMoved)
        m_undoStack->push(new TimePosMoveCommand(record, createUndocmdHelper()));
    else
        page->updateWaveWidget(false);
}

void MainWindow::logAmplitudeSearch(const ManualPick &pick, const WaveAnalyzeInfo &point, int crest, int valley) const
{
    if (!pick.singleHole) {
        qDebug("onCustomFirstPoint: idx_crest, idx_valley ... %d, %d", crest, valley);
        return;
    }
    const auto sampleAt = [&point, &pick](int offset) {
        return int(point.wave[pick.section][qBound(0, pick.timePoint + offset, MAX_WAVE_SAMPLES - 1)]);
    };
    qDebug("onCustomFirstPoint: timePoint, idx_crest, idx_valley, threshold ... %d, %d, %d, %d, %d, %d", pick.timePoint,
           pick.timePoint + crest, pick.timePoint + valley, m_fileHeader->firstArrivalThreshold(), sampleAt(crest),
           sampleAt(valley));
}

bool MainWindow::followFirstArrival(WaveAnalyzeInfo *point, int section, int *crest, int *valley) const
{
    const int start = point->timePos[section];
    const AmplitudeSearch search = searchAmplitudeAfter(point->wave[section], point->usableSampleCount(), start,
                                                        m_fileHeader->firstArrivalThreshold());
    *crest = search.crest;
    *valley = search.valley;
    if (search.offset() <= 0)
        return false;
    point->ampPos[section] = start + search.offset();
    return true;
}

void MainWindow::recomputePickedPoint(WaveAnalyzeInfo *point, int section)
{
    updatePointResults(point, section, m_fileHeader->calibZero(section));
    calcSectionPsd(section, false);
    calcSectionCriticalValues(section, m_fileHeader->checkStandard(), false);
}

UndocmdHelper *MainWindow::createUndocmdHelper()
{
    auto *helper = new UndocmdHelper(this);
    connect(helper, &UndocmdHelper::sigUpdateWiget, this, &MainWindow::onUpdateWidget, Qt::DirectConnection);
    return helper;
}

// A typed time moves the first arrival to the sample of that time; the time
// stored is the sample's.
void MainWindow::onMeasurePointDataChanged(int index, int dataType, float value)
{
    if (index < 0 || index >= m_pHvrWaveDataWidget->waveCount()) {
        qDebug("跨孔声波表格数据改变退出 step 1 ... %d", index);
        return;
    }
    const qint64 focus = m_pHvrWaveDataWidget->focusWaveIndex();
    if (index != focusWaveIndex(focus)) {
        qDebug("跨孔声波表格数据改变退出 step 2 ... %d", index);
        return;
    }
    const int s = qMin(int(focusSection(focus)), MAX_SECTIONS - 1);
    WaveAnalyzeInfo *point = m_pHvrWaveDataWidget->waveDataAt(index).data();
    if (dataType == amplitudeColumn) {
        point->manualAmp[s] = value;
        point->sectionResult[s][QuantityAmplitude] = value;
        point->modified = 1;
        enableFileSave();
    } else if (dataType == timeColumn) {
        if (point->sectionSkip[s])
            return;
        if (point->sampleInterval == 0.0f) {
            qDebug("采样间隔为0, 不修改声时 ... %d", index);
            return;
        }
        const float offset = point->sectionResult[s][QuantityDelay] - m_fileHeader->calibZero(s) - point->timeAmend[s];
        point->timePos[s] = firstArrivalOfTime(value, offset, point->sampleInterval, point->usableSampleCount());
        int crest = NO_VALUE;
        int valley = NO_VALUE;
        followFirstArrival(point, s, &crest, &valley);
        qDebug("onMeasurePointDataChanged: idx_crest, idx_valley ... %d, %d", crest, valley);
        recomputePickedPoint(point, s);
    } else {
        qDebug("跨孔声波不支持的类型的表格数据改变！");
        return;
    }
    m_pHvrWaveDataWidget->updateWaveWidget(false);
}

// The information panel or dialog has written the new distances into the
// header; single-hole files take both channels, cross-hole files the focused
// section.
void MainWindow::onHoleDistanceChanged()
{
    qDebug("管距改变!\r\n");
    if (isSingleHoleMode()) {
        setHoleDistances(0, singleHoleChannels - 1);
        calcSectionCriticalValues(-1, m_fileHeader->checkStandard(), false);
    } else {
        const int s = qMin(int(focusSection(m_pHvrWaveDataWidget->focusWaveIndex())), MAX_SECTIONS - 1);
        setHoleDistances(s, s);
        calcSectionCriticalValues(s, m_fileHeader->checkStandard(), false);
    }
    repaintViewPage();
}

void MainWindow::setHoleDistances(int firstSection, int lastSection)
{
    withViewPage([this, firstSection, lastSection](auto *page) {
        for (int i = 0; i < page->waveCount(); ++i) {
            WaveAnalyzeInfo *point = page->waveDataAt(i).data();
            WaveGroup *group = page->waveGroupAt(i).data();
            for (int s = firstSection; s <= lastSection; ++s) {
                const qint32 distance = m_fileHeader->holeDistance(s);
                if (isSingleHoleMode())
                    qDebug("nHoleDistance[%02d] ... %d", s, distance);
                point->holeDistance[s] = distance;
                if (group)
                    group->holeDistance[s] = distance;
                updatePointSpeed(point, s);
            }
        }
    });
}

// Interpretation: the automatic first arrival run again, discarding the
// manual picks of the sections it covers.

QList<WaveAnalyzeInfoPtr> MainWindow::viewPagePoints()
{
    return withViewPage([](auto *page) { return *page->waveData(); });
}

void MainWindow::on_actionEditCurInterpretation_triggered()
{
    qDebug("判读当前剖面!");
    interpretCurrentSection();
}

void MainWindow::interpretCurrentSection()
{
    // The strength page has no sections; its edits have no undo.
    if (isStrengthMode() || viewPagePoints().isEmpty())
        return;
    const InterpretationStatePtr before = beginInterpretation();
    const int s = focusSection(withViewPage([](auto *page) { return page->focusWaveIndex(); }));
    calcSectionFirstArrival(s, false);
    calcSectionMainFreq(s, false);
    calcSectionPsd(s, false);
    calcSectionCriticalValues(s, m_fileHeader->checkStandard(), false);
    repaintViewPage();
    withViewPage([this, &before](auto *page) { pushInterpretation(page, before); });
}

// The interpretation runs on new records: the current ones may be what an
// earlier command gives back on redo, so they are kept untouched as the state
// before it.
InterpretationStatePtr MainWindow::beginInterpretation()
{
    const InterpretationStatePtr before(new InterpretationState{m_fileHeader, viewPagePoints()});
    const InterpretationStatePtr working = captureInterpretationState(m_fileHeader, before->points);
    withViewPage([&working](auto *page) { page->setWaveData(working->points); });
    return before;
}

void MainWindow::pushInterpretation(DataPageWidget *page, const InterpretationStatePtr &before)
{
    const InterpretationRecordPtr record(
        new InterpretationRecord{page, captureInterpretationState(m_fileHeader, viewPagePoints()), before});
    m_undoStack->push(new InterpretationCommand(record, createUndocmdHelper()));
}

void MainWindow::on_actionEditAllInterpretation_triggered()
{
    qDebug("判读全部剖面!");
    if (isStrengthMode()) {
        calcStrFirstArrival(-1, false);
        updateRegionSpeed(-1, false);
        finishStrengthEdit();
    } else if (!viewPagePoints().isEmpty()) {
        const InterpretationStatePtr before = beginInterpretation();
        calcAllProfileParams(false);
        repaintViewPage();
        withViewPage([this, &before](auto *page) { pushInterpretation(page, before); });
    }
    qDebug("判读全部剖面完成!");
}

// The focused-wave view has written the new threshold into the header.
void MainWindow::onFirstLimenChanged()
{
    qDebug("首波阈值改变!");
    markHeaderChanged();
    if (isSingleHoleMode())
        on_actionEditAllInterpretation_triggered();
    else
        interpretCurrentSection();
}

// Corrections and tools. None of them is undoable.

void MainWindow::on_actionToolFilter_triggered()
{
    m_pHvrDigitalFilterDlg->setData(m_fileHeader->filterHighPass(), m_fileHeader->filterLowPass(),
                                    m_fileHeader->filterOrder());
    if (m_pHvrDigitalFilterDlg->exec() != QDialog::Accepted)
        return;
    const WaveFilterChoice choice{m_pHvrDigitalFilterDlg->isHighPassChecked(),
                                  m_pHvrDigitalFilterDlg->isLowPassChecked(), m_pHvrDigitalFilterDlg->highPassFreq(),
                                  m_pHvrDigitalFilterDlg->lowPassFreq(), m_pHvrDigitalFilterDlg->filterOrder()};
    if (choice.highPassHz != m_fileHeader->filterHighPass())
        m_fileHeader->setFilterHighPass(choice.highPassHz);
    if (choice.lowPassHz != m_fileHeader->filterLowPass())
        m_fileHeader->setFilterLowPass(choice.lowPassHz);
    if (choice.order != m_fileHeader->filterOrder())
        m_fileHeader->setFilterOrder(choice.order);
    filterViewPageWaves(choice);
    markHeaderChanged();
    repaintViewPage();
}

// Every wave is filtered from the recorded one, so filtering twice does not
// add up; only the main frequencies follow.
void MainWindow::filterViewPageWaves(const WaveFilterChoice &choice)
{
    if (m_fileHeader->sampleInterval() == 0) {
        qDebug("采样间隔为0, 不滤波");
        return;
    }
    if (!designWaveFilter(m_firFilter.get(), choice, m_fileHeader->sampleInterval()))
        return;
    const int sectionCount = m_fileHeader->sectionCount();
    withViewPage([this, sectionCount](auto *page) {
        for (int i = 0; i < page->waveCount(); ++i) {
            const WaveGroupPtr &group = page->waveGroupAt(i);
            if (!group)
                continue;
            WaveAnalyzeInfo *point = page->waveDataAt(i).data();
            filterPointFromRaw(*m_firFilter, *group, point, sectionCount);
            point->modified = 1;
        }
    });
    calcSectionMainFreq(-1, false);
}

void MainWindow::on_actionToolTimeAmend_triggered()
{
    float corrections[MAX_SECTIONS];
    std::fill(std::begin(corrections), std::end(corrections), NO_VALUE_F);
    if (m_pHvrTimeAmendDlg->exec() != QDialog::Accepted)
        return;
    int changedBits = 0;
    int ctrlBits = 0;
    if (!m_pHvrTimeAmendDlg->getData(&changedBits, &ctrlBits, corrections))
        return;
    bool shifted = false;
    for (int s = 0; s < qBound(0, m_fileHeader->sectionCount(), MAX_SECTIONS); ++s) {
        if (corrections[s] != NO_VALUE_F)
            shifted = shiftSectionTime(s, corrections[s]) || shifted;
    }
    if (shifted)
        m_pHvrWaveDataWidget->updateWaveWidget(false);
}

// The waves and picks start from the recorded waves and the automatic picks,
// so a second correction of a section replaces the first.
bool MainWindow::shiftSectionTime(int section, float time)
{
    if (m_pHvrWaveDataWidget->isEmpty())
        return false;
    qDebug("剖面声时修正 section, fNewTime ... %d, %f", section, double(time));
    if (m_fileHeader->sampleInterval() == 0) {
        qDebug("采样间隔为0, 不修正声时");
        return false;
    }
    const int shift = timeShiftSamples(time, m_fileHeader->sampleInterval());
    const int calibZero = m_fileHeader->calibZero(section);
    for (int i = 0; i < m_pHvrWaveDataWidget->waveCount(); ++i) {
        const WaveGroupPtr &group = m_pHvrWaveDataWidget->waveGroupAt(i);
        if (!group)
            continue;
        WaveAnalyzeInfo *point = m_pHvrWaveDataWidget->waveDataAt(i).data();
        shiftPointTime(*group, point, section, shift);
        updatePointResults(point, section, calibZero);
    }
    calcSectionPsd(section, false);
    calcSectionCriticalValues(section, m_fileHeader->checkStandard(), false);
    return true;
}

void MainWindow::on_actionToolPileAmend_triggered()
{
    if (m_pHvrWaveDataWidget->isEmpty())
        return;
    const qint64 focus = m_pHvrWaveDataWidget->focusWaveIndex();
    const int s = qMin(int(focusSection(focus)), MAX_SECTIONS - 1);
    m_pHvrPileLeanAmendDlg->clearWaveData();
    m_pHvrPileLeanAmendDlg->setSection(qint16(s));
    m_pHvrPileLeanAmendDlg->setFocusWaveIndex(qint16(focusWaveIndex(focus)));
    m_pHvrPileLeanAmendDlg->setFileHeader(m_fileHeader);
    for (int i = m_pHvrWaveDataWidget->waveCount() - 1; i >= 0; --i)
        m_pHvrPileLeanAmendDlg->prependWaveData(m_pHvrWaveDataWidget->waveDataAt(i));
    if (m_pHvrPileLeanAmendDlg->exec() != QDialog::Accepted)
        return;

    const int begin = m_fileHeader->pileLeanBegin(s);
    const int end = m_fileHeader->pileLeanEnd(s);
    qDebug("启动斜管修正 section, start, end ... %d, %d, %d", s, qMin(begin, end), qMax(begin, end));
    if (!correctTubeInclination(*m_pHvrWaveDataWidget->waveData(), s, begin, end))
        return;
    calcSectionCriticalValues(s, m_fileHeader->checkStandard(), false);
    m_pHvrWaveDataWidget->updateWaveWidget(false);
}

// The automatic pick starts at the assist line only while the switch is on,
// so every section is interpreted again.
void MainWindow::on_activeToolManualEnable_triggered()
{
    const bool enabled = !isManualAssistEnabled();
    setManualAssistEnabled(enabled);
    action("activeViewWaveListGraph")->setChecked(enabled);
    action(manualAssistName)->setVisible(enabled);
    m_pToolBar->item(QString::fromLatin1(manualAssistName))->setVisible(enabled);
    action("activeViewManualAssistLine")->setEnabled(enabled);
    on_actionEditAllInterpretation_triggered();
}

// Information commands

int MainWindow::detectDepthSteps(const WaveAnalyzeInfoPtr &lastPoint, bool roundHalfUp) const
{
    if (!lastPoint)
        return 0;
    const double spacing = sampleStepFromCode(m_fileHeader->sampleStep()) / millimetresPerMetre;
    const double steps = (m_fileHeader->detectDepth() - lastPoint->depth / millimetresPerMetre) / spacing;
    const double whole = roundHalfUp ? std::floor(steps + 0.5) : std::trunc(steps);
    if (!std::isfinite(whole))
        return 0;
    return int(qBound(double(std::numeric_limits<int>::min()), whole, double(std::numeric_limits<int>::max())));
}

void MainWindow::on_actionInfoProject_triggered()
{
    int paramBits = 0;
    int ctrlBits = 0;
    if (isSingleHoleMode()) {
        m_pDkSampleInfoDlg->setFileHeader(m_fileHeader);
        if (m_pDkSampleInfoDlg->exec() != QDialog::Accepted)
            return;
        if (m_pDkSampleInfoDlg->isContentChanged(&paramBits, &ctrlBits))
            applySingleHoleInfoChange(paramBits, ctrlBits, false);
        onHoleDistanceChanged();
    } else if (isStrengthMode()) {
        m_pCqSampleInfoDlg->setFileHeader(m_strFileHeader);
        if (m_pCqSampleInfoDlg->exec() == QDialog::Accepted)
            qDebug("工程信息测强 paramBits, ctrlBits ... 0x%x, 0x%x", paramBits, ctrlBits);
    } else {
        m_pHvrProjectInfoDlg->setFileHeader(m_fileHeader);
        if (m_pHvrProjectInfoDlg->exec() != QDialog::Accepted
            || !m_pHvrProjectInfoDlg->isContentChanged(&paramBits, &ctrlBits))
            return;
        m_pHvrWaveDataWidget->updateInfoWidget();
        markHeaderChanged();
    }
}

// The single-hole dialogs edit the detected depth (points are added or
// removed), the distances, or other header fields.
void MainWindow::applySingleHoleInfoChange(int paramBits, int ctrlBits, bool logDepths)
{
    qDebug("paramBits, ctrlBits ... 0x%x, 0x%x", paramBits, ctrlBits);
    if (paramBits & singleHoleDepthBit) {
        qDebug("检测深度被改变");
        const WaveAnalyzeInfoPtr lastPoint = m_pDkWaveDataWidget->waveDataAt(m_pDkWaveDataWidget->waveCount() - 1);
        if (logDepths && lastPoint) {
            qDebug("fStartDepth, fLastDepth, fSampleStep ... %f, %f, %f", double(m_fileHeader->detectDepth()),
                   lastPoint->depth / millimetresPerMetre,
                   sampleStepFromCode(m_fileHeader->sampleStep()) / millimetresPerMetre);
        }
        onDetectDepthChanged(detectDepthSteps(lastPoint, true));
    } else if (paramBits & singleHoleDistanceBits) {
        onHoleDistanceChanged();
    } else {
        m_pDkWaveDataWidget->updateInfoWidget();
        markHeaderChanged();
    }
}

void MainWindow::on_actionInfoPile_triggered()
{
    m_pHvrPileInfoDlg->setFileHeader(m_fileHeader);
    int paramBits = 0;
    int ctrlBits = 0;
    if (m_pHvrPileInfoDlg->exec() != QDialog::Accepted || !m_pHvrPileInfoDlg->isContentChanged(&paramBits, &ctrlBits))
        return;
    if (paramBits & HvrPileInfoDlg::DetectDepthBit) {
        const WaveAnalyzeInfoPtr lastPoint = m_pHvrWaveDataWidget->waveDataAt(m_pHvrWaveDataWidget->waveCount() - 1);
        onDetectDepthChanged(detectDepthSteps(lastPoint, false));
    } else {
        m_pHvrWaveDataWidget->updateInfoWidget();
        markHeaderChanged();
    }
}

// The single-hole and strength dialogs are read whatever button closed them.
void MainWindow::on_actionInfoSample_triggered()
{
    int paramBits = 0;
    int ctrlBits = 0;
    if (isSingleHoleMode()) {
        m_pDkSampleInfoDlg->setFileHeader(m_fileHeader);
        m_pDkSampleInfoDlg->exec();
        if (m_pDkSampleInfoDlg->isContentChanged(&paramBits, &ctrlBits))
            applySingleHoleInfoChange(paramBits, ctrlBits, true);
        enableFileSave();
    } else if (isStrengthMode()) {
        m_pCqSampleInfoDlg->setFileHeader(m_strFileHeader);
        m_pCqSampleInfoDlg->exec();
        if (!m_pCqSampleInfoDlg->isContentChanged(&paramBits, &ctrlBits))
            return;
        qDebug("采样参数测强 paramBits, ctrlBits ... 0x%x, 0x%x", paramBits, ctrlBits);
        m_pCqWaveDataWidget->updateInfoWidget();
        markStrengthHeaderChanged();
    } else {
        m_pHvrSampleInfoDlg->setFileHeader(m_fileHeader);
        m_pHvrSampleInfoDlg->exec();
    }
}

// Point-list editing and undo

PointLists MainWindow::activePointLists()
{
    return withViewPage([](auto *page) { return PointLists{*page->waveData(), *page->waveGroupList()}; });
}

void MainWindow::setActivePointLists(const PointLists &lists)
{
    withViewPage([&lists](auto *page) {
        page->setWaveGroupList(lists.groups);
        page->setWaveData(lists.points);
    });
    m_pPrinterOperation->setWaveData(lists.points);
}

qint64 MainWindow::activeFocus()
{
    return withViewPage([](auto *page) { return page->focusWaveIndex(); });
}

bool MainWindow::selectedRows(int *top, int *bottom)
{
    *top = NO_VALUE;
    *bottom = NO_VALUE;
    withViewPage([top, bottom](auto *page) { page->selectedRange(top, bottom); });
    return isRowRangeInside(activePointLists(), *top, *bottom);
}

ClipboardInfo MainWindow::takeClipboard()
{
    const ClipboardInfo copied = m_clipboardInfo;
    m_clipboardInfo = ClipboardInfo();
    return copied;
}

// A row copy whose rows are still in the open list.
bool MainWindow::isCopiedRowRange(const ClipboardInfo &copied)
{
    return !copied.isWholeSection && copied.sectionIndex != NO_VALUE
           && isRowRangeInside(activePointLists(), copied.topRow, copied.bottomRow);
}

int MainWindow::pointSpacing() const
{
    return sampleStepFromCode(m_fileHeader->sampleStep());
}

void MainWindow::runListEdit(int section, bool checkDepth, const ListEdit &edit, const ListCommandMaker &makeCommand,
                             qint64 focusAfterEdit)
{
    const PointLists current = activePointLists();
    const auto record = ModifiedDataRecordPtr::create();
    record->setBefore(deepCopy(current));
    // The current records may belong to the state of an earlier command,
    // which has to stay as it was.
    PointLists working = deepCopy(current);
    edit(&working);
    setActivePointLists(working);
    calcSectionPsd(section, false);
    calcSectionCriticalValues(section, m_fileHeader->checkStandard(), false);
    if (checkDepth)
        checkDepthConsistency();
    if (focusAfterEdit != NoFocus)
        withViewPage([focusAfterEdit](auto *page) { page->setFocusWaveIndex(focusAfterEdit); });
    repaintViewPage();
    record->setAfter(working);
    record->setPage(withViewPage([](auto *page) -> DataPageWidget * { return page; }));
    m_undoStack->push(makeCommand(record, createUndocmdHelper()));
}

void MainWindow::pasteCopiedRows(int section, const ClipboardInfo &copied, int dstTop, int dstBottom)
{
    qDebug("粘贴 srcTop, srcBottom, dstTop, dstBottom ... %d, %d, %d, %d", copied.topRow, copied.bottomRow, dstTop,
           dstBottom);
    const int direction = m_insertDirection;
    const int spacing = pointSpacing();
    runListEdit(
        section, true,
        [=](PointLists *lists) {
            pasteRows(lists, section, copied.topRow, copied.bottomRow, dstTop, dstBottom, direction, spacing);
        },
        [](const ModifiedDataRecordPtr &record, UndocmdHelper *helper) { return new PasteDataCommand(record, helper); });
}

void MainWindow::on_actionEditPaste_triggered()
{
    qDebug("粘贴数据");
    const int section = focusSection(activeFocus());
    qDebug("curSection, m_clipboardInfo.sectionIndex ... %d, %d", section, m_clipboardInfo.sectionIndex);
    const ClipboardInfo copied = takeClipboard();
    int dstTop = NO_VALUE;
    int dstBottom = NO_VALUE;
    if (!isCopiedRowRange(copied) || copied.sectionIndex != section || !selectedRows(&dstTop, &dstBottom)) {
        qDebug("无效粘贴 1！");
        return;
    }
    if (dstTop == copied.topRow && dstBottom == copied.bottomRow) {
        qDebug("无效粘贴 2！");
        return;
    }
    pasteCopiedRows(section, copied, dstTop, dstBottom);
}

// channel -1: both channels.
void MainWindow::pasteChannel(int channel, const char *notSingleHoleLog)
{
    if (!isSingleHoleMode()) {
        qDebug("%s", notSingleHoleLog);
        return;
    }
    const ClipboardInfo copied = takeClipboard();
    int dstTop = NO_VALUE;
    int dstBottom = NO_VALUE;
    auto refuse = [this](int code) {
        QMessageBox::information(this, QStringLiteral("提示"), QStringLiteral("无效粘贴，错误代码 %1!").arg(code),
                                 QMessageBox::Ok);
    };
    if (!isCopiedRowRange(copied) || !selectedRows(&dstTop, &dstBottom))
        return refuse(1);
    if (dstTop == copied.topRow && dstBottom == copied.bottomRow)
        return refuse(2);
    pasteCopiedRows(channel, copied, dstTop, dstBottom);
}

void MainWindow::on_actionEditPasteCh1_triggered()
{
    qDebug("粘贴剖面1数据");
    pasteChannel(0, "粘贴剖面1: 非单孔声波文件！");
}

void MainWindow::on_actionEditPasteCh2_triggered()
{
    qDebug("粘贴剖面2数据");
    pasteChannel(1, "粘贴剖面2: 非单孔声波文件！");
}

void MainWindow::on_actionEditPasteCh12_triggered()
{
    qDebug("粘贴双剖面数据");
    pasteChannel(-1, "粘贴两个剖面数据: 非单孔声波文件！");
}

void MainWindow::onMenuPasteTriggered(int channel)
{
    if (channel == 0)
        on_actionEditPasteCh1_triggered();
    else if (channel == 1)
        on_actionEditPasteCh2_triggered();
    else if (channel == -1)
        on_actionEditPasteCh12_triggered();
}

void MainWindow::on_actionEditSectionPaste_triggered()
{
    qDebug("全剖面粘贴");
    const int section = focusSection(activeFocus());
    qDebug("curSection, m_clipboardInfo.sectionIndex ... %d, %d", section, m_clipboardInfo.sectionIndex);
    const ClipboardInfo copied = takeClipboard();
    const int source = copied.sectionIndex;
    if (!copied.isWholeSection || source == section || source < 0 || source >= MAX_SECTIONS
        || activePointLists().count() == 0) {
        qDebug("无效粘贴！");
        return;
    }
    const FileHeader headerBefore = *m_fileHeader;
    runListEdit(
        section, false, [this, source, section](PointLists *lists) { pasteSection(lists, m_fileHeader.data(), source, section); },
        [this, &headerBefore](const ModifiedDataRecordPtr &record, UndocmdHelper *helper) {
            return new PasteSectionDataCommand(record, helper, m_fileHeader, headerBefore, *m_fileHeader);
        });
}

void MainWindow::insertCopiedPoints(int direction)
{
    const int section = focusSection(activeFocus());
    const ClipboardInfo copied = takeClipboard();
    int top = NO_VALUE;
    int bottom = NO_VALUE;
    if (!isCopiedRowRange(copied) || copied.sectionIndex != section || !selectedRows(&top, &bottom)) {
        qDebug("无效粘贴！");
        return;
    }
    m_insertDirection = direction;
    const int spacing = pointSpacing();
    const int count = copied.bottomRow - copied.topRow + 1;
    runListEdit(
        section, true,
        [=](PointLists *lists) { insertPoints(lists, copied.topRow, bottom, count, direction, spacing); },
        [direction](const ModifiedDataRecordPtr &record, UndocmdHelper *helper) {
            return new InsertDataCommand(direction, record, helper);
        });
}

void MainWindow::on_actionEditInsertUp_triggered()
{
    qDebug("插入后前测点上移!");
    insertCopiedPoints(MoveUp);
}

void MainWindow::on_actionEditInsertDn_triggered()
{
    qDebug("插入后后测点下移!");
    insertCopiedPoints(MoveDown);
}

void MainWindow::deleteSelectedPoints(int direction)
{
    const int section = focusSection(activeFocus());
    m_clipboardInfo = ClipboardInfo();
    int top = NO_VALUE;
    int bottom = NO_VALUE;
    if (!selectedRows(&top, &bottom)) {
        qDebug("删除测点: 没有选中的测点");
        return;
    }
    m_deleteDirection = direction;
    const int spacing = pointSpacing();
    // The point before the deleted ones keeps the focus; the first point when
    // the list lost its first points.
    runListEdit(
        section, true, [=](PointLists *lists) { deletePoints(lists, top, bottom - top + 1, direction, spacing); },
        [direction](const ModifiedDataRecordPtr &record, UndocmdHelper *helper) {
            return new DeleteDataCommand(direction, record, helper);
        },
        focusIndexOf(section, std::max(top - 1, 0)));
}

void MainWindow::on_actionEditDeleteUp_triggered()
{
    qDebug("删除后后测点上移!");
    deleteSelectedPoints(MoveUp);
}

void MainWindow::on_actionEditDeleteDn_triggered()
{
    qDebug("删除后前测点下移!");
    deleteSelectedPoints(MoveDown);
}

void MainWindow::on_actionEditClear_triggered()
{
    qDebug("清空测点波形!");
    const int section = focusSection(activeFocus());
    m_clipboardInfo = ClipboardInfo();
    int top = NO_VALUE;
    int bottom = NO_VALUE;
    if (!selectedRows(&top, &bottom)) {
        qDebug("清空测点波形: 没有选中的测点");
        return;
    }
    runListEdit(
        section, false, [=](PointLists *lists) { clearPointWaves(lists, top, bottom - top + 1); },
        [](const ModifiedDataRecordPtr &record, UndocmdHelper *helper) { return new EmptyDataCommand(record, helper); });
}

// The detect depth was edited: dataNum points are appended as copies of the
// last points (dataNum > 0) or the last -dataNum points go. Not undoable.
void MainWindow::onDetectDepthChanged(int dataNum)
{
    qDebug("onDetectDepthChanged: 检测深度改变 dataNum ... %d", dataNum);
    markHeaderChanged();
    const int section = focusSection(activeFocus());
    PointLists lists = activePointLists();
    const int count = lists.count();
    if (dataNum <= 0) {
        const int removed = std::min(-qint64(dataNum), qint64(count));
        deletePoints(&lists, count - removed, removed, MoveUp, pointSpacing());
    } else {
        if (dataNum > count) {
            qDebug("onDetectDepthChanged: 测点不足, 只复制 %d 个测点", count);
            dataNum = count;
        }
        m_insertDirection = MoveDown;
        insertPoints(&lists, count - dataNum, count, dataNum, MoveDown, pointSpacing());
        m_insertDirection = MoveUp;
    }
    setActivePointLists(lists);
    calcSectionPsd(section, false);
    calcSectionCriticalValues(section, m_fileHeader->checkStandard(), false);
    checkDepthConsistency();
    repaintViewPage();
}

// Runs inside every undo and redo: the restored points of the focused
// section are evaluated again, and list changes bring the header depths in
// line with the list.
void MainWindow::onUpdateWidget(UndoCommandType cmdType, bool bIsUp)
{
    const qint64 focus = activeFocus();
    const int section = focusSection(focus);
    const bool markerMove = cmdType == UNDO_TIME_POS_MOVE || cmdType == UNDO_AMP_POS_MOVE;
    if (markerMove) {
        const WaveAnalyzeInfoPtr point =
            withViewPage([focus](auto *page) { return page->waveDataAt(focusWaveIndex(focus)); });
        if (point && section < MAX_SECTIONS)
            updatePointResults(point.data(), section, m_fileHeader->calibZero(section));
    }
    // A marker move leaves the waves, and so their main frequencies, as they are.
    if (!markerMove)
        calcSectionMainFreq(section, false);
    calcSectionPsd(section, false);
    calcSectionCriticalValues(section, m_fileHeader->checkStandard(), false);
    if (cmdType == UNDO_DELETE_UP || cmdType == UNDO_DELETE_DOWN) {
        m_deleteDirection = bIsUp ? MoveUp : MoveDown;
        keepFocusAfterDeletedEnd(section);
    }
    if (cmdType >= UNDO_PASTE)
        checkDepthConsistency();
    repaintViewPage();
    m_pPrinterOperation->setWaveData(activePointLists().points);
}

// When the deleted rows ran to the end of the list the focus goes to the new
// last point of the section.
void MainWindow::keepFocusAfterDeletedEnd(int section)
{
    int top = NO_VALUE;
    int bottom = NO_VALUE;
    withViewPage([&top, &bottom](auto *page) { page->selectedRange(&top, &bottom); });
    const int last = activePointLists().count() - 1;
    if (last >= 0 && bottom >= last)
        withViewPage([section, last](auto *page) { page->setFocusWaveIndex(focusIndexOf(section, last)); });
}
