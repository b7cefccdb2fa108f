#include "mainwindow.h"

#include "actionstates.h"
#include "applicationlanguage.h"
#include "cqsampleinfodlg.h"
#include "datafolder.h"
#include "dksampleinfodlg.h"
#include "firfilter.h"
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
#include "logfile.h"
#include "maintoolbar.h"
#include "mainwindowactions.h"
#include "mainwindowwiring.h"
#include "printeroperation.h"
#include "settings.h"
#include "showaboutdialog.h"
#include "showcqwavedatawidget.h"
#include "showdkwavedatawidget.h"
#include "showhvrwavedatawidget.h"
#include "strengthtables.h"
#include "viewstate.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

#include <array>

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

void logNotYetImplemented(const char *slotName)
{
    qDebug("%s: 尚未实现", slotName);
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
    logNotYetImplemented(__func__);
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
    m_pDkWaveDataWidget->setHStretch(stretched);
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

void MainWindow::on_actionFileOpen_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionFileSave_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionFileSaveAs_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionFilePrintSetup_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionFilePrintPreview_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionFilePrint_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionFileExportToWord_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionFileExportToImage_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionFileExportToExcel_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionFileExit_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionInfoProject_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionInfoPile_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionInfoSample_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionEditCopy_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionEditPaste_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionEditPasteCh1_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionEditPasteCh2_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionEditPasteCh12_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionEditSectionCopy_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionEditSectionPaste_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionEditInsertUp_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionEditInsertDn_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionEditClear_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionEditDeleteUp_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionEditDeleteDn_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionEditCurInterpretation_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionEditAllInterpretation_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionEditUndo_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionEditRedo_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionToolTimeAmend_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionToolSpeedAmend_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionToolPileAmend_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionToolDepthAmend_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionToolFilter_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_activeToolRepair_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_activeToolFileSplit_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_activeToolCurveAdjust_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_activeToolManualEnable_triggered() { logNotYetImplemented(__func__); }
void MainWindow::on_actionAbout_triggered() { logNotYetImplemented(__func__); }
void MainWindow::onSelectedFile(QString, QString) { logNotYetImplemented(__func__); }
void MainWindow::onProjectNameChanged() { logNotYetImplemented(__func__); }
void MainWindow::onWorkNameChanged() { logNotYetImplemented(__func__); }
void MainWindow::onDetectUnitChanged() { logNotYetImplemented(__func__); }
void MainWindow::onDetectNameChanged() { logNotYetImplemented(__func__); }
void MainWindow::onDetectDataChanged() { logNotYetImplemented(__func__); }
void MainWindow::onPileNumChanged() { logNotYetImplemented(__func__); }
void MainWindow::onPileLengthChanged() { logNotYetImplemented(__func__); }
void MainWindow::onDetectDepthChanged(int) { logNotYetImplemented(__func__); }
void MainWindow::onHoleDistanceChanged() { logNotYetImplemented(__func__); }
void MainWindow::onPileDiameterChanged() { logNotYetImplemented(__func__); }
void MainWindow::onSectionShapeChanged() { logNotYetImplemented(__func__); }
void MainWindow::onIntegrityChanged() { logNotYetImplemented(__func__); }
void MainWindow::onStdTypeChanged() { logNotYetImplemented(__func__); }
void MainWindow::onPileNameChanged() { logNotYetImplemented(__func__); }
void MainWindow::onCustomFirstPoint(int, int) { logNotYetImplemented(__func__); }
void MainWindow::onCustomFirstPoint(int, int, int) { logNotYetImplemented(__func__); }
void MainWindow::onFirstLimenChanged() { logNotYetImplemented(__func__); }
void MainWindow::onMenuPasteTriggered(int) { logNotYetImplemented(__func__); }
void MainWindow::onWaveAnaDataChanged() { logNotYetImplemented(__func__); }
void MainWindow::onMeasurePointDataChanged(int, int, float) { logNotYetImplemented(__func__); }
void MainWindow::onPileLeanPosChanged() { logNotYetImplemented(__func__); }
void MainWindow::onManualAssistChanged() { logNotYetImplemented(__func__); }
void MainWindow::onSelectedStrFile(QString, QString) { logNotYetImplemented(__func__); }
void MainWindow::onStrReboundthDataChanged(int, int, float) { logNotYetImplemented(__func__); }
void MainWindow::onStrTestAngleChanged(int, int) { logNotYetImplemented(__func__); }
void MainWindow::onStrTestMethodChanged(int, int) { logNotYetImplemented(__func__); }
void MainWindow::onStrTestSideChanged(int, int) { logNotYetImplemented(__func__); }
void MainWindow::onStrComponentNameChanged(QString) { logNotYetImplemented(__func__); }
void MainWindow::onStrRegionIndexChanged(int) { logNotYetImplemented(__func__); }
void MainWindow::onStrTestStandardChanged(int) { logNotYetImplemented(__func__); }
void MainWindow::onStrAggregateTypeChanged(int) { logNotYetImplemented(__func__); }
void MainWindow::onStrStrengthCoeffChanged(float, float, float) { logNotYetImplemented(__func__); }
void MainWindow::onStrSideSpeedCoeffChanged(float) { logNotYetImplemented(__func__); }
void MainWindow::onStrPlanarSpeedCoeffChanged(float) { logNotYetImplemented(__func__); }
void MainWindow::onStrStrengthAmendCoeffChanged(float) { logNotYetImplemented(__func__); }
void MainWindow::onStrCustomFirstPoint(int, int) { logNotYetImplemented(__func__); }
void MainWindow::onStrFirstLimenChanged() { logNotYetImplemented(__func__); }
void MainWindow::onStrHoleDistanceChanged(int, int, float) { logNotYetImplemented(__func__); }
void MainWindow::onStrSonicTimeChanged(int, int, float) { logNotYetImplemented(__func__); }
void MainWindow::onPrintCtrlParamsChanged() { logNotYetImplemented(__func__); }
void MainWindow::onCurveAdjustChanged() { logNotYetImplemented(__func__); }
