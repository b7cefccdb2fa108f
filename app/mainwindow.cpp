/*
 * Builds the main window and ties its parts together: three data pages with one open file each,
 * the editing controllers, the menu and tool bar, and the dialogs. Construction runs in a fixed
 * order, from the log through members, pages, controllers and connections to the file named at
 * start. Afterwards the data mode selects the page shown, and with it the file that Save and the
 * other commands act on. Changes reach the commands through signals: change marks and typed text
 * switch Save, the undo stack switches Undo and Redo. Notices raised at an awkward time wait in a
 * list until the window is visible.
 */
#include "mainwindow.h"

#include "actionstates.h"
#include "applicationlanguage.h"
#include "datafolder.h"
#include "dialogsonscreen.h"
#include "dialogprompts.h"
#include "hvrcurveadjustdlg.h"
#include "hvrdelayamenddlg.h"
#include "hvrdepthamenddlg.h"
#include "hvrdigitalfilterdlg.h"
#include "hvrfilerepairdlg.h"
#include "hvrfilesplitdlg.h"
#include "hvrpileleanamenddlg.h"
#include "hvrspeedamenddlg.h"
#include "hvrtimeamenddlg.h"
#include "informationdialogs.h"
#include "logfile.h"
#include "maintoolbar.h"
#include "mainwindowactions.h"
#include "mainwindowwiring.h"
#include "manualpicks.h"
#include "modaldialogrunner.h"
#include "openfile.h"
#include "pagepointview.h"
#include "pendingedit.h"
#include "pointcorrections.h"
#include "pointevaluation.h"
#include "pointlistediting.h"
#include "printeroperation.h"
#include "reportdialogprompts.h"
#include "settings.h"
#include "showaboutdialog.h"
#include "showcqwavedatawidget.h"
#include "showdkwavedatawidget.h"
#include "showhvrwavedatawidget.h"
#include "strengthediting.h"
#include "strengthregionview.h"
#include "strengthtables.h"
#include "undocmdhelper.h"
#include "viewstate.h"
#include "wheelfocusguard.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QUndoStack>
#include <QVBoxLayout>

#include <utility>

namespace {

// With ten steps kept, pushing an eleventh drops the oldest, which can then no longer be undone.
constexpr int undoLimit = 10;
constexpr int statusBarMaximumHeight = 30;
constexpr int pageSpacing = 2;
// The selector matches by object name, so the style applies only while createStatusBar() names the
// bar "statusBar".
constexpr char statusBarStyleSheet[] = "QStatusBar#statusBar{border: 1px solid #cdcdcd;\n"
                                       "border-radius: 0px;\n"
                                       "margin-left:   0px;\n"
                                       "margin-top:    0px;\n"
                                       "margin-right:  0px;\n"
                                       "margin-bottom: 0px;};";

} // namespace

// The constructors form a chain: this one supplies the real prompts, the next the modal dialog
// runner, and the last does the work. A caller can thus replace the boxes alone, or the boxes and
// the way dialogs are run.
MainWindow::MainWindow(const QString &filePath, QWidget *parent)
    : MainWindow(filePath, std::make_unique<DialogPrompts>(this), parent)
{
}

MainWindow::MainWindow(const QString &filePath, std::unique_ptr<UserPrompts> prompts, QWidget *parent)
    : MainWindow(filePath, std::move(prompts), std::make_unique<ModalDialogRunner>(), parent)
{
}

MainWindow::MainWindow(const QString &filePath, std::unique_ptr<UserPrompts> prompts,
                       std::unique_ptr<DialogRunner> dialogs, QWidget *parent)
    : QMainWindow(parent)
    , m_prompts(std::move(prompts))
    , m_dialogs(std::move(dialogs))
    , m_fileName(filePath)
{
    // The log is opened before the message handler that writes to it is installed, and both come
    // before initialize(), so that messages from building the window are logged too.
    openLogFile(logFilePath());
    qInstallMessageHandler(logMessageHandler);
    initialize();
    // Last, because opening a file needs the pages, the controllers and the connections.
    openStartupFile();
}

MainWindow::~MainWindow()
{
    // Closing the window moves the focus out of its fields; Save no longer
    // follows them.
    delete m_pendingEdit;
    // The handler installed in initConnections() captures this window; it is removed so that a
    // later notice does not call into a destroyed object.
    setSettingsNoticeHandler(nullptr);
    m_pPrinterOperation.reset();
    // The information dialogs hold plain pointers to the controllers and the dialog runner. They
    // go here, while those still exist: the controllers are children of the window and are deleted
    // only by the base class destructor.
    m_information.reset();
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
    m_fileName.clear();
    m_strFileHeader.reset();
    // This gives up the window's own share of the header; it is freed when the last holder lets
    // go.
    m_fileHeader.reset();
}

// The pointers stay owned by the window and are valid until its destructor resets them. The
// information dialogs are not in the list, since InformationDialogs owns them.
QList<QDialog *> MainWindow::toolDialogs() const
{
    return {m_pHvrTimeAmendDlg.get(),    m_pHvrSpeedAmendDlg.get(),    m_pHvrDelayAmendDlg.get(),
            m_pHvrPileLeanAmendDlg.get(), m_pHvrDepthAmendDlg.get(),    m_pHvrDigitalFilterDlg.get(),
            m_pHvrFileRepairDlg.get(),    m_pHvrFileSplitDlg.get(),     m_pHvrCurveAdjustDlg.get(),
            m_pShowAboutDialog.get()};
}

// Each step uses what the earlier ones made: the controllers take the headers and undo stack from
// initMembers() and the pages and status bar from initUi(), and the connections need all of them.
void MainWindow::initialize()
{
    DialogsOnScreen::install(this);
    WheelFocusGuard::guardDialogs(this);
    initMembers();
    initUi();
    initControllers();
    initConnections();
}

void MainWindow::initMembers()
{
    m_pPrinterOperation = std::make_unique<PrinterOperation>(std::make_unique<ReportDialogPrompts>(this));
    m_pPrinterOperation->setHostWindow(this);

    // The dialogs get no parent, so Qt does not delete them with the window; the unique pointers
    // do.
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

    // One header serves cross-hole and single-hole files, the other strength files. Controllers
    // and dialogs keep a share of these same objects, so a header has to be changed in place:
    // assigning a new object here later would leave them working on the old one.
    m_fileHeader = FileHeaderPtr(new FileHeader);
    m_strFileHeader = FileHeaderPtr(new FileHeader);
    resetFileHeaders();

    m_undoStack = new QUndoStack(this);
    // QUndoStack accepts a limit only while it is empty, so it is set before anything can be
    // pushed.
    m_undoStack->setUndoLimit(undoLimit);
    m_pUndoHelper = new UndocmdHelper(this);
    // The direct connection runs onUpdateWidget() inside the emit, so the refresh is done before
    // the undo or redo that asked for it returns.
    connect(m_pUndoHelper, &UndocmdHelper::sigUpdateWiget, this, &MainWindow::onUpdateWidget, Qt::DirectConnection);

    initReboundAngleAmend();
    initReboundAngleAmendList();
    initReboundFaceAmend();
    initReboundFaceAmendList();
}

// The controllers work on the pages, so they come after the pages.
void MainWindow::initControllers()
{
    m_fileRoad = std::make_unique<FileRoad>(m_prompts.get());
    // Comes before the information dialogs are made, because their parts copy the pointers set
    // here; made earlier, they would keep pointers not yet set.
    initPointEditing();
    m_strengthView = std::make_unique<StrengthRegionView>(m_pCqWaveDataWidget);
    m_strengthEditing = new StrengthEditing(m_strFileHeader, m_strengthFile, m_strengthView.get(), this);
    connect(m_strengthEditing, &StrengthEditing::statusMessage, m_pStatusBar,
            [this](const QString &text) { m_pStatusBar->showMessage(text); });
    m_information = std::make_unique<InformationDialogs>(InformationDialogs::Parts{
            m_dialogs.get(), m_fileHeader, m_strFileHeader, m_pointCorrections, m_pointListEditing,
            m_strengthEditing});
}

void MainWindow::initPointEditing()
{
    // The view gets a function instead of a page, because the active page changes with the data
    // mode. The other two views name a fixed page, whatever is shown.
    m_activeView = std::make_unique<PagePointView>([this] { return activePage(); });
    m_crossHoleView = std::make_unique<PagePointView>([this] { return m_pHvrWaveDataWidget; });
    m_singleHoleView = std::make_unique<PagePointView>([this] { return m_pDkWaveDataWidget; });
    const EditingParts parts{m_fileHeader, m_activeView.get(), m_crossHoleView.get(), m_singleHoleView.get(),
                             m_undoStack, m_pUndoHelper};
    // The order follows the dependencies: evaluation takes the list editing, and manual picks and
    // corrections take both. As children of the window, all four are deleted with it.
    m_pointListEditing = new PointListEditing(parts, this);
    m_pointEvaluation = new PointEvaluation(parts, m_pointListEditing, this);
    m_manualPicks = new ManualPicks(parts, m_pointListEditing, m_pointEvaluation, this);
    m_pointCorrections = new PointCorrections(parts, m_pointListEditing, m_pointEvaluation, this);
    connect(m_pointListEditing, &PointListEditing::notice, this,
            [this](const QString &title, const QString &text) { m_prompts->information(title, text); });
}

// Empties the fields in place, so that everyone sharing the headers sees them cleared. Each header
// is cleared only of the fields of its own kinds of file.
void MainWindow::resetFileHeaders()
{
    m_fileHeader->clearFields(FileHeader::CrossHoleFields);
    m_strFileHeader->clearFields(FileHeader::StrengthFields);
}

// The window is placed first, because the tool bar picks its button style from the window width.
// switchDataMode() comes last, as it needs the actions, the tool bar and the filled page stack.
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
    // setGeometry() excludes the frame, so the top is moved down to leave room for the title bar.
    // With 1920 x 1040 available and a title bar of 30, the window gets 0, 30, 1920 x 1010.
    setGeometry(0, titleBarHeight, available.width(), available.height() - titleBarHeight);
}

void MainWindow::createToolActions()
{
    m_pActions = std::make_unique<MainWindowActions>(this, getLanguage(), isManualAssistEnabled());
    // No page exists yet at this point; with true the function sets the action states and does not
    // touch the pages.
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

// Takes a function instead of a finished text, so the text is made when its box opens, in the
// language of that moment. The queued call lets the caller finish first, and Qt drops it if the
// window is destroyed before.
void MainWindow::sayWhenShown(const std::function<QString()> &text)
{
    QMetaObject::invokeMethod(
            this,
            [this, text] {
                m_waitingNotices.push_back(text);
                // While the window is hidden this shows nothing and the notice stays in the list;
                // showEvent() takes it up.
                sayWaitingNotices();
            },
            Qt::QueuedConnection);
}

// One box after the other, in the order they were raised: a notice raised
// while a box is open waits for it to close.
void MainWindow::sayWaitingNotices()
{
    // Queued calls can still arrive while a box is open. Such a call has already added its notice
    // to the list, so it returns here and the loop already running shows it.
    if (m_sayingNotices)
        return;
    m_sayingNotices = true;
    // Visibility is checked again before each box: if the window was hidden meanwhile, the
    // remaining notices wait for the next showEvent().
    while (isVisible() && !m_waitingNotices.empty()) {
        // The notice is copied and removed before its box opens, because the list can grow while
        // the box is open and a reference into it could then dangle.
        const std::function<QString()> text = m_waitingNotices.front();
        m_waitingNotices.erase(m_waitingNotices.begin());
        m_prompts->warning(tr("警告"), text(), QString());
    }
    m_sayingNotices = false;
}

// Queued, so that the window comes up before any box.
void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_waitingNotices.empty())
        QMetaObject::invokeMethod(this, [this] { sayWaitingNotices(); }, Qt::QueuedConnection);
}

void MainWindow::createCentralWidget()
{
    m_pCentralWidget = new QWidget(this);
    m_pCentralLayout = new QVBoxLayout(m_pCentralWidget);
    m_pPageStack = new QStackedWidget(m_pCentralWidget);

    // The pages start without a parent; addWidget() below hands them to the stack, which then owns
    // them.
    m_pHvrWaveDataWidget = new ShowHvrWaveDataWidget(nullptr);
    m_pDkWaveDataWidget = new ShowDkWaveDataWidget(nullptr);
    m_pCqWaveDataWidget = new ShowCqWaveDataWidget(nullptr);
    m_crossHoleFile = new OpenFile(FileKind::CrossHole, this);
    m_singleHoleFile = new OpenFile(FileKind::SingleHole, this);
    m_strengthFile = new OpenFile(FileKind::Strength, this);
    m_pHvrWaveDataWidget->setOpenFile(m_crossHoleFile);
    m_pDkWaveDataWidget->setOpenFile(m_singleHoleFile);
    m_pCqWaveDataWidget->setOpenFile(m_strengthFile);
    // Undo and redo of a pick focus the point they put back.
    connect(m_crossHoleFile, &OpenFile::focusRequested, m_pHvrWaveDataWidget, &DataPageWidget::setFocusWaveIndex);
    connect(m_singleHoleFile, &OpenFile::focusRequested, m_pDkWaveDataWidget, &DataPageWidget::setFocusWaveIndex);
    // The lambda captures the file, because the signal carries only the marks and
    // followChangeMarks() must know whose they are.
    for (OpenFile *file : {m_crossHoleFile, m_singleHoleFile, m_strengthFile})
        connect(file, &OpenFile::modifiedChanged, this, [this, file](int modified) { followChangeMarks(file, modified); });
    m_pBlankWidget = new QWidget(nullptr);

    m_pCentralLayout->setSpacing(pageSpacing);
    m_pCentralLayout->setContentsMargins(0, 0, 0, 0);

    // switchDataMode() uses the mode number as the page index, so this order has to match the
    // DataMode values. The blank page is last and is no DataPageWidget.
    m_pPageStack->addWidget(m_pHvrWaveDataWidget);
    m_pPageStack->addWidget(m_pDkWaveDataWidget);
    m_pPageStack->addWidget(m_pCqWaveDataWidget);
    m_pPageStack->addWidget(m_pBlankWidget);
    m_pCentralLayout->addWidget(m_pPageStack);
    setCentralWidget(m_pCentralWidget);
}

void MainWindow::initConnections()
{
    m_pActions->bindCommands(this, [this](const QString &language) { switchLanguage(language); });
    m_pendingEdit = new PendingEdit(this);
    // Text typed into a field but not yet taken over changes no mark, so Save is worked out again
    // from the marks as they stand.
    connect(m_pendingEdit, &PendingEdit::pendingChanged, this,
            [this] { showSaveState(activePage()->openFile(), activePage()->openFile()->isModified()); });
    connectWiring(m_pHvrWaveDataWidget, crossHolePageWiring());
    connectWiring(m_pDkWaveDataWidget, singleHolePageWiring());
    connectWiring(m_pCqWaveDataWidget, strengthPageWiring());
    connectChecked(m_pPrinterOperation.get(), SIGNAL(projectInfoCilcked()), SLOT(on_actionInfoProject_triggered()));
    connectChecked(m_pPrinterOperation.get(), SIGNAL(pileInfoCilcked()), SLOT(on_actionInfoPile_triggered()));
    connectChecked(m_pPrinterOperation.get(), SIGNAL(printCtrlParamsChanged()), SLOT(onPrintCtrlParamsChanged()));
    connectChecked(m_pHvrPileLeanAmendDlg.get(), SIGNAL(pileLeanPosChanged()), SLOT(onPileLeanPosChanged()));
    connectChecked(m_pHvrCurveAdjustDlg.get(), SIGNAL(curveAdjustChanged()), SLOT(onCurveAdjustChanged()));
    connectChecked(m_undoStack, SIGNAL(indexChanged(int)), SLOT(onUndoStackIndexChanged(int)));
    followEditSources();
    // A settings file that is not used or cannot be written is said in a box.
    setSettingsNoticeHandler(
            [this](const SettingsNotice &notice) { sayWhenShown([notice] { return notice.text(); }); });
}

// Undo, Redo and the two Insert commands are enabled exactly while there is
// something for them: a step on the undo stack, rows in the copy buffer.
void MainWindow::followEditSources()
{
    // The signals report changes only, so each command first gets its present state and is then
    // connected.
    QAction *undo = action("actionEditUndo");
    QAction *redo = action("actionEditRedo");
    undo->setEnabled(m_undoStack->canUndo());
    redo->setEnabled(m_undoStack->canRedo());
    connect(m_undoStack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(m_undoStack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    for (QAction *insert : {action("actionEditInsertUp"), action("actionEditInsertDn")}) {
        insert->setEnabled(m_pointListEditing->hasCopiedRows());
        connect(m_pointListEditing, &PointListEditing::copyBufferChanged, insert, &QAction::setEnabled);
    }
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
    // SIGNAL() and SLOT() put a one-digit code in front of the signature; the + 1 skips it, so
    // that "2indexChanged(int)" is logged as "indexChanged(int)".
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
    // The folder is remembered before the file is opened, so it is kept even when the file turns
    // out to be refused.
    setLastOpenFilePath(QFileInfo(m_fileName).absolutePath());
    openNamedFile(m_fileName);
}

QAction *MainWindow::action(const char *objectName) const
{
    return m_pActions->action(QString::fromLatin1(objectName));
}

// Cross-hole is the fallback, so callers get a page for any mode once createCentralWidget() has
// run, even while the blank page is shown.
DataPageWidget *MainWindow::activePage() const
{
    if (isSingleHoleMode())
        return m_pDkWaveDataWidget;
    if (isStrengthMode())
        return m_pCqWaveDataWidget;
    return m_pHvrWaveDataWidget;
}

// A type outside the three modes leaves the menu and tool bar as they were, but still becomes the
// current mode and the page index.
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
    // Set before showKindCommands(), which reads the mode to find its page.
    m_dataMode = type;
    m_pPageStack->setCurrentIndex(type);
    showKindCommands();
}

void MainWindow::disableFileActions(bool disable)
{
    applyFileActionStates(*m_pActions, disable);
    // The states leave Save off; with a file it follows the file's marks.
    if (!disable) {
        activePage()->openFile()->tellModifiedAgain();
        // Runs after the general states, which would otherwise overwrite the ones set for this
        // kind of file.
        showKindCommands();
    }
}

// A command acts on the file of the page shown only.
void MainWindow::showKindCommands()
{
    // Also guards the cast below: only the pages of the three modes are DataPageWidget objects.
    if (m_dataMode < CrossHoleMode || m_dataMode > StrengthMode)
        return;
    const auto *page = static_cast<const DataPageWidget *>(m_pPageStack->widget(m_dataMode));
    applyKindActionStates(*m_pActions, DataMode(m_dataMode), !page->isEmpty());
}

// The marks of a file behind another page are ignored, or they would switch Save for a file the
// user does not see.
void MainWindow::followChangeMarks(const OpenFile *file, int modified)
{
    if (file == activePage()->openFile())
        showSaveState(file, modified);
}

void MainWindow::showSaveState(const OpenFile *file, int modified)
{
    // The null check covers marks that change before initConnections() has made the pending edit.
    // Typed text counts only for a file with a path: with marks 0 and text pending, Save is on for
    // a named file and off without one.
    const bool typed = m_pendingEdit && m_pendingEdit->isPending() && !file->path().isEmpty();
    action("actionFileSave")->setEnabled(modified != 0 || typed);
}

void MainWindow::changeEvent(QEvent *event)
{
    // Only a language change is handled here; all other events go on to the base class.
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

// Window, menu and tool bar texts are not set here: Qt sends a LanguageChange event when a
// translator is installed, and changeEvent() renews them.
void MainWindow::switchLanguage(const QString &language)
{
    setLanguage(language);
    installApplicationLanguage(language);
    m_pActions->checkLanguage(language);
}
