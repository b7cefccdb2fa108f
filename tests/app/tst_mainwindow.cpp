/*
 * Checks the main window without opening a file: its layout, the state of its actions in the three
 * data modes, translation, view levels, tool bar and signal connections. One window is built in
 * initTestCase and shared by the tests, and init puts it back to cross-hole mode with file actions
 * off. Commands are triggered as a user would, and the effect is read where it should arrive:
 * stored settings, the page, the print controller and the action itself. Settings and language
 * outlive a test, so tests set the values they depend on, and the order of the tests matters where
 * a language change alters texts for good.
 */
#include "applicationlanguage.h"
#include "appresources.h"
#include "datafolder.h"
#include "hvrcurveadjustdlg.h"
#include "hvrpileleanamenddlg.h"
#include "maintoolbar.h"
#include "mainwindow.h"
#include "printeroperation.h"
#include "scratchfolder.h"
#include "settings.h"
#include "showcqwavedatawidget.h"
#include "showdkwavedatawidget.h"
#include "showhvrwavedatawidget.h"
#include "viewstate.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// The first method a class of the program declares itself or through the
// program's own bases, past those of the Qt class it builds on.
int firstOwnMethod(const QMetaObject *meta)
{
    // Starts at the base, so the class's own name is not tested. The walk passes over bases whose
    // names do not begin with Q and stops at the first that does.
    const QMetaObject *base = meta->superClass();
    while (base && !QByteArray(base->className()).startsWith('Q'))
        base = base->superClass();
    // methodCount includes inherited methods, so the Qt base's count is also the index of the
    // first method added after it. If that base has 40 methods, they are 0 to 39 and the program's
    // own begin at 40. With no such base the whole range counts as own.
    return base ? base->methodCount() : 0;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void windowIsBuiltOnTheCrossHolePage();
    void everyConnectionIsMade();
    void actionStates_data();
    void actionStates();
    void commandsAreBoundByName();
    void englishTexts_data();
    void englishTexts();
    void languageCommandSwitchesAndSaves();
    void retranslationRestoresRuntimeTexts();
    void manualAssistToolFollowsTheSetting();
    void toolBarStyleFollowsTheWindowWidth();
    void toolBarButtonsInOrder();
    void viewLevelsStopAtTheirLimits_data();
    void viewLevelsStopAtTheirLimits();
    void stretchScaleResetRestoresStartLevels();
    void viewTypeChecksItsActionAndHidesAssist();
    void displayTypeReachesPage();
    void lineSwitchesReachPage_data();
    void lineSwitchesReachPage();
    void horizontalStretchOnlyForSingleHole();
    void everyDeclaredSignalReachesTheWindow();
    void readmeNamesTheCommandsThatStayDisabled();
    void pagesStartAtTheLastUsedFolder_data();
    void pagesStartAtTheLastUsedFolder();

private:
    QAction *action(const char *objectName) const;
    QAction *toolBarItem(const char *objectName) const;
    void useLanguage(const QString &language);
    void openFileState(bool fileOpen);

    // Declared before the window and so destroyed after it; the settings and data the window uses
    // during the tests are kept in here.
    QTemporaryDir m_scratch;
    std::unique_ptr<MainWindow> m_window;
    // This pointer and the two below point into m_window and are good only while that window
    // exists.
    ShowHvrWaveDataWidget *m_hvrPage = nullptr;
    ShowDkWaveDataWidget *m_dkPage = nullptr;
    PrinterOperation *m_printer = nullptr;
    // Whether the English translation was built in. Tests that compare English texts skip
    // themselves, or leave out those checks, when it was not.
    bool m_englishResources = false;
};

QAction *TestMainWindow::action(const char *objectName) const
{
    // Restricted to direct children, so actions of the same name inside pages or dialogs are not
    // mistaken for the window's.
    return m_window->findChild<QAction *>(QLatin1String(objectName), Qt::FindDirectChildrenOnly);
}

// The tool-bar item of the button whose default action has that object name.
QAction *TestMainWindow::toolBarItem(const char *objectName) const
{
    QToolBar *toolBar = m_window->findChild<QToolBar *>();
    for (QAction *item : toolBar->actions()) {
        // Gives null for a separator, whose widget is no tool button. The item returned is the
        // tool bar's own action for the button and not the command itself: the two have separate
        // visibility, which is why tests look at both.
        auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(item));
        if (button && button->defaultAction() && button->defaultAction()->objectName() == QLatin1String(objectName))
            return item;
    }
    return nullptr;
}

void TestMainWindow::useLanguage(const QString &language)
{
    installApplicationLanguage(language);
    // Language-change events wait in the queue until an event loop runs. Delivering them here
    // means that the texts are already translated when the caller goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void TestMainWindow::openFileState(bool fileOpen)
{
    // The window's method takes the opposite sense, hence the negation. This switches the actions
    // as opening a file would, without loading one.
    m_window->disableFileActions(!fileOpen);
}

void TestMainWindow::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
    // Looked up once the scratch folder is in place; the result decides for the whole run which
    // English checks are made.
    m_englishResources = QFile::exists(QStringLiteral(":/language/lan_en.qm"));
    installApplicationLanguage(getLanguage());

    // An empty name builds the window with no file, so the pages hold no points until a test adds
    // some.
    m_window = std::make_unique<MainWindow>(QString());
    m_hvrPage = m_window->findChild<ShowHvrWaveDataWidget *>();
    m_dkPage = m_window->findChild<ShowDkWaveDataWidget *>();
    m_printer = m_window->printController();
    QVERIFY(m_hvrPage);
    QVERIFY(m_dkPage);
    QVERIFY(m_printer);
}

void TestMainWindow::cleanupTestCase()
{
    m_window.reset();
}

void TestMainWindow::init()
{
    // The global mode flags and the window's own data mode are set separately and have to agree,
    // so both are put back. View levels, the manual assist setting and the view type are not reset
    // here.
    setSingleHoleMode(false);
    setStrengthMode(false);
    m_window->switchDataMode(0);
    openFileState(false);
}

void TestMainWindow::windowIsBuiltOnTheCrossHolePage()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("HvrAnalysisMainDlg"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("HX-RD30 声波测试仪/测井仪/测强仪/侧缺仪数据分析软件"));

    auto *pages = m_window->findChild<QStackedWidget *>();
    // Page 0 is the cross-hole page and page 1 the single-hole page.
    QCOMPARE(pages->count(), 4);
    QCOMPARE(pages->currentWidget(), m_hvrPage);
    QCOMPARE(pages->widget(1), m_dkPage);

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const int titleBarHeight = m_window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // The window fills the screen below its title bar. With 1920 x 1040 available and a title bar
    // of 24, the geometry is at 0, 24 with a size of 1920 x 1016.
    QCOMPARE(m_window->geometry(), QRect(0, titleBarHeight, available.width(), available.height() - titleBarHeight));

    QStatusBar *statusBar = m_window->statusBar();
    QCOMPARE(statusBar->objectName(), QStringLiteral("statusBar"));
    QCOMPARE(statusBar->maximumHeight(), 30);
    QVERIFY(!statusBar->isSizeGripEnabled());

    auto *undoStack = m_window->findChild<QUndoStack *>();
    QVERIFY(undoStack);
    // At this limit the stack drops its oldest step for each new one, so no more than ten edits
    // can be taken back.
    QCOMPARE(undoStack->undoLimit(), 10);

    QStringList menuTitles;
    for (QAction *menuAction : m_window->menuBar()->actions())
        menuTitles << menuAction->text();
    QCOMPARE(menuTitles, (QStringList{"文件(&F)", "信息(&I)", "编辑(&E)", "视图(&V)", "工具(&T)", "语言(&L)", "帮助(&H)"}));
}

void TestMainWindow::everyConnectionIsMade()
{
    // The window keeps a list of the connections that failed while it was built; joined, it
    // becomes the failure message and names them.
    QVERIFY2(m_window->failedConnections().isEmpty(), qPrintable(m_window->failedConnections().join('\n')));
}

// One row per action: texts, shortcut, check behaviour, icon, whether a slot
// is bound by its name, enabled without and with a file, and the modes
// (0 cross-hole, 1 single-hole, 2 strength) in which the menu action and its
// tool-bar item are shown. The English status tip is the one set again by a
// language change.
void TestMainWindow::actionStates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("englishText");
    QTest::addColumn<QString>("statusTip");
    QTest::addColumn<QString>("englishStatusTip");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<bool>("slot");
    QTest::addColumn<bool>("enabledWithoutFile");
    QTest::addColumn<bool>("enabledWithFile");
    QTest::addColumn<QString>("modes");
    // Both mode columns are strings of digits: "01" means shown in cross-hole and single-hole mode
    // and hidden with strength data.
    QTest::addColumn<QString>("toolBarModes"); // empty: no tool-bar button

    const QKeySequence none;
    // Builds a row from plain literals. A null tip stands for the action's text: Open passes none,
    // so its expected status tip is the same as its text in both languages.
    auto row = [](const char *name, const char *text, const char *englishText, const char *tip,
                  const char *englishTip, const QKeySequence &shortcut, bool checkable, bool icon, bool slot,
                  bool withoutFile, bool withFile, const char *modes, const char *toolBarModes) {
        // The row's name doubles as the action's object name, by which the tests find the action.
        // The checked column is not a parameter, because the manual assist switch is the one
        // action expected to start checked.
        QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(englishText)
                            << QString::fromUtf8(tip ? tip : text)
                            << QString::fromUtf8(englishTip ? englishTip : englishText) << shortcut << checkable
                            << (QByteArray(name) == "activeToolManualEnable") << icon << slot << withoutFile
                            << withFile << QString::fromLatin1(modes) << QString::fromLatin1(toolBarModes);
    };
    const bool y = true;
    const bool n = false;
    using K = QKeySequence;

    row("actionFileOpen", "打开文件", "Open", nullptr, nullptr, K(K::Open), n, y, y, y, y, "012", "012");
    // Stays off with a file open too, since nothing has been changed that could be saved.
    row("actionFileSave", "保存", "Save", "保存文件", "Save File", K(K::Save), n, y, y, n, n, "012", "012");
    row("actionFileSaveAs", "另存为", "Save As", nullptr, nullptr, K(K::SaveAs), n, y, y, n, y, "0", "0");
    row("actionFilePrintSetup", "打印设置", "Print Setup", nullptr, nullptr, none, n, y, y, n, y, "01", "01");
    row("actionFilePrintPreview", "打印预览", "Print Preview", nullptr, nullptr, none, n, y, y, n, y, "01", "01");
    row("actionFilePrint", "打印", "Print", nullptr, nullptr, none, n, y, y, n, y, "01", "01");
    row("actionFileExportToWord", "输出到Word", "Word Report", nullptr, nullptr, none, n, y, y, n, y, "012", "012");
    row("actionFileExportToImage", "输出到图片", "Page Images", nullptr, nullptr, none, n, y, y, n, y, "01", "01");
    row("actionFileExportToExcel", "输出到Excel", "Excel Workbook", nullptr, nullptr, none, n, y, y, n, y, "12", "12");
    // The empty last column says that there is no tool-bar button at all, which differs from a
    // button hidden in every mode.
    row("actionFileExit", "退出", "Exit", nullptr, nullptr, none, n, n, y, y, y, "012", "");

    row("actionInfoProject", "工程信息", "Project Information", "工程信息设置", "Edit the project information", none, n, n, y,
        n, y, "0", "");
    row("actionInfoPile", "基桩信息", "Pile Information", "基桩信息设置", "Edit the pile information", none, n, n, y, n, y, "0",
        "");
    // This is the text for cross-hole mode. Single-hole mode gives the action another one, so the
    // test must compare texts before it switches modes.
    row("actionInfoSample", "采样参数", "Sampling Parameters", "采样参数设置", "Edit the sampling parameters", none, n, n, y, n,
        y, "012", "");

    row("actionEditCopy", "复制", "Copy", nullptr, nullptr, K(K::Copy), n, n, y, n, y, "01", "");
    row("actionEditPaste", "粘贴", "Paste", nullptr, nullptr, K(K::Paste), n, n, y, n, y, "0", "");
    row("actionEditPasteCh1", "粘贴剖面1数据", "Paste Profile 1", "粘贴第一个剖面数据", "Paste the data of the first profile",
        K("Ctrl+1"), n, n, y, n, y, "1", "");
    row("actionEditPasteCh2", "粘贴剖面2数据", "Paste Profile 2", "粘贴第二个剖面数据", "Paste the data of the second profile",
        K("Ctrl+2"), n, n, y, n, y, "1", "");
    row("actionEditPasteCh12", "粘贴剖面12数据", "Paste Profiles 1 and 2", "同时粘贴两个剖面数据", "Paste Profile 1&2",
        K("Ctrl+3"), n, n, y, n, y, "1", "");
    row("actionEditSectionCopy", "全剖面复制", "Copy Whole Profile", nullptr, nullptr, K("Ctrl+Shift+C"), n, n, y, n,
        y, "0", "");
    row("actionEditSectionPaste", "全剖面粘贴", "Paste Whole Profile", nullptr, nullptr, K("Ctrl+Shift+V"), n, n, y,
        n, y, "0", "");
    // Enabled while the copy buffer holds rows.
    row("actionEditInsertUp", "插入后前测点上移", "Insert, Points Above Move Up", nullptr, nullptr, K("Ctrl+Shift+Up"), n,
        n, y, n, n, "01", "");
    row("actionEditInsertDn", "插入后后测点下移", "Insert, Points Below Move Down", nullptr, nullptr, K("Ctrl+Shift+Down"),
        n, n, y, n, n, "01", "");
    row("actionEditClear", "清空测点波形", "Clear Point Waves", nullptr, nullptr, K("Ctrl+Shift+Delete"), n, n, y, n, y,
        "01", "");
    row("actionEditDeleteUp", "删除后后测点上移", "Delete, Points Below Move Up", nullptr, nullptr, none, n, n, y, n, y,
        "01", "");
    row("actionEditDeleteDn", "删除后前测点下移", "Delete, Points Above Move Down", nullptr, nullptr, none, n, n, y, n, y,
        "01", "");
    row("actionEditCurInterpretation", "判读当前剖面", "Interpret Current Profile", nullptr, nullptr, none, n, n,
        y, n, y, "0", "");
    row("actionEditAllInterpretation", "判读所有剖面", "Interpret All Profiles", nullptr, nullptr, none, n, n, y,
        n, y, "012", "");
    row("actionEditCurveSmooth", "曲线平滑", "Smooth Curves", nullptr, nullptr, none, y, n, y, n, y, "01", "");
    // Enabled while the undo stack has a step to take back or to do again.
    row("actionEditUndo", "撤销", "Undo", nullptr, nullptr, K("Ctrl+Z"), n, y, y, n, n, "01", "012");
    row("actionEditRedo", "重做", "Redo", nullptr, nullptr, K(K::Redo), n, y, y, n, n, "01", "012");
    // This and the next two have no slot of their own and stay disabled with a file open.
    row("actionEditFreqRefine", "频谱细化", "Spectrum Refinement", nullptr, nullptr, none, n, n, n, n, n, "0", "");
    row("actionEditDelayNormalize", "延时归一", "Delay Normalization", nullptr, nullptr, none, n, n, n, n, n, "0", "");
    row("actionEditGainNormalize", "增益归一", "Gain Normalization", nullptr, nullptr, none, n, n, n, n, n, "0", "");

    row("activeViewSingleWave", "曲线波形", "Waveform", nullptr, nullptr, none, y, n, y, n, y, "012", "");
    row("activeViewSingleFreq", "频谱波形", "Spectrum", nullptr, nullptr, none, y, n, y, n, y, "012", "");
    row("activeViewAmpInterpretation", "波幅判读线显示", "Show Amplitude Pick Line", nullptr, nullptr, none, y, n, y, n, y,
        "012", "");
    row("activeViewThresInterpretation", "判读阈值线显示", "Show Threshold Lines", nullptr, nullptr, none, y, n, y,
        n, y, "012", "");
    row("activeViewManualAssistLine", "辅助判读线显示", "Show Pick Guide Line", nullptr, nullptr, none, y, n, y, n, y,
        "01", "");
    // Checkable but without a slot, and disabled in both file states.
    row("activeViewScaleSync", "间隔缩放同步", "Sync Spacing and Zoom", nullptr, nullptr, none, y, n, n, n, n,
        "0", "");
    row("activeViewWaveListGraph", "曲线波列", "Waves", "显示曲线波列图", "Show the wave list", none, y, y, y, n, y,
        "01", "01");
    row("activeViewGrayGraph", "灰度图", "Gray Image", "显示灰度图", "Show the gray image", none, y, y, y, n, y, "01",
        "01");
    row("activeViewHistogramGraph", "三维图", "3D View", "显示三维图", "Show the 3D view", none, y, y, y, n, y, "0",
        "0");
    row("activeViewDataListGraph", "数据表", "Data Table", "显示数据表", "Show the data table", none, y, y, y, n, y, "01",
        "01");
    row("activeViewDispCurveGraph", "剖面分析", "Profiles", "显示剖面分析图", "Show the curves of every profile", none, y, y, y, n,
        y, "01", "01");
    row("actionViewHStretch", "波形拉伸", "Stretch", "波形横向拉伸", "Stretch the waves horizontally", K("H"), n, y, y, n, y,
        "1", "1");
    row("actionViewZoomIn", "波形幅度增加", "Amplitude +", nullptr, nullptr, K("S"), n, y, y, n, y, "01", "01");
    row("actionViewZoomOut", "波形幅度缩小", "Amplitude -", nullptr, nullptr, K("D"), n, y, y, n, y, "01", "01");
    row("actionViewSpacerAdd", "波形间距增大", "Spacing +", nullptr, nullptr, K("W"), n, y, y, n, y, "01", "01");
    // Off even with a file, because the spacing starts at 1, its lower limit; enlarging the
    // spacing turns it on.
    row("actionViewSpacerSub", "波形间距缩小", "Spacing -", nullptr, nullptr, K("E"), n, y, y, n, n, "01", "01");
    row("actionViewSectionSwitch", "剖面切换", "Next Profile", nullptr, nullptr, none, n, y, y, n, y, "0", "0");

    row("actionToolTimeAmend", "声时修正", "Sound Time Correction", nullptr, nullptr, none, n, n, y, n, y, "0", "");
    // Has a slot and yet is not enabled by an open file, so the slot and enabled columns have to
    // be read separately.
    row("actionToolSpeedAmend", "声速修正", "Sonic Speed Correction", nullptr, nullptr, none, n, n, y, n, n, "0", "");
    row("actionToolPileAmend", "快速管斜修正", "Tube Inclination Correction", nullptr, nullptr, none, n, n, y, n, y, "0", "");
    row("actionToolDepthAmend", "深度修正", "Depth Correction", nullptr, nullptr, none, n, n, y, n, n, "0", "");
    row("actionToolFilter", "数字滤波", "Digital Filter", nullptr, nullptr, none, n, n, y, n, y, "01", "");
    row("actionToolCriticalOpt", "临界值计算选项", "Critical Value Options", nullptr, nullptr, none, n, n,
        n, n, n, "0", "");
    row("actionToolLowLimitOpt", "设定低限值判据", "Low-Limit Criteria", nullptr, nullptr, none, n, n, n, n, n,
        "0", "");
    row("actionToolSectionMerge", "剖面合并", "Merge Profiles", nullptr, nullptr, K("Ctrl+M"), n, n, n, n, n, "0",
        "");
    row("activeToolRepair", "文件修复", "File Repair", nullptr, nullptr, K("Ctrl+Shift+R"), n, n, y, y, y, "01", "");
    // The long Chinese tip is there only until the first language change, which sets the short
    // text instead. Tests that change the language must therefore come after actionStates.
    row("activeToolFileSplit", "文件分割合并", "Split or Merge Files", "将单个文件按深度分割，或将多个文件合并",
        "Split or Merge Files", none, n, n, y, y, y, "01", "");
    // Enabled only while the page shown holds a cross-hole file, which this
    // window never opens (tst_forwardedcommands opens them).
    row("activeToolCurveAdjust", "曲线调整", "Curve Limits", nullptr, nullptr, none, n, n, y, n, n, "012", "");
    // The switch that decides whether the pick guide command in the next row is shown; it is
    // checked from the start.
    row("activeToolManualEnable", "启用辅助判读", "Enable Pick Guide", nullptr, nullptr, none, y, n, y, n, y, "01", "");
    row("activeToolManualAssist", "辅助判读", "Pick Guide", nullptr, nullptr, none, n, y, y, n, y, "01",
        "01");

    row("actionAbout", "关于", "About", "显示软件相关信息", "Show information about the program", none, n, y, y, y, y, "012",
        "");
}

void TestMainWindow::actionStates()
{
    QFETCH(QString, text);
    QFETCH(QString, statusTip);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    QFETCH(bool, icon);
    QFETCH(bool, slot);
    QFETCH(bool, enabledWithoutFile);
    QFETCH(bool, enabledWithFile);
    QFETCH(QString, modes);
    QFETCH(QString, toolBarModes);

    const QByteArray name = QTest::currentDataTag();
    QAction *subject = action(name.constData());
    QVERIFY(subject);
    // The texts are read while the window is still in the cross-hole mode set by init; the loop
    // below changes the mode and with it some texts.
    QCOMPARE(subject->text(), text);
    QCOMPARE(subject->statusTip(), statusTip);
    QCOMPARE(subject->shortcut(), shortcut);
    QCOMPARE(subject->isCheckable(), checkable);
    QCOMPARE(subject->isChecked(), checked);
    QCOMPARE(!subject->icon().isNull(), icon);
    // Only About shows its icon in the menu; the others carry theirs for the tool bar.
    if (icon)
        QCOMPARE(subject->isIconVisibleInMenu(), name == "actionAbout");

    // The window's slot named after the action (commandsAreBoundByName).
    QCOMPARE(m_window->metaObject()->indexOfSlot("on_" + name + "_triggered()") >= 0, slot);

    QAction *item = toolBarItem(name.constData());
    QCOMPARE(item != nullptr, !toolBarModes.isEmpty());
    for (const bool fileOpen : {false, true}) {
        // The file state is set once and the modes are switched after it, so the loop also proves
        // that an action keeps its enabled state through being hidden and shown again.
        openFileState(fileOpen);
        for (int mode = 0; mode < 3; ++mode) {
            m_window->switchDataMode(mode);
            const QByteArray where = QByteArray("mode ") + QByteArray::number(mode) + (fileOpen ? " with" : " without")
                    + " file";
            // A hidden action reads as disabled; it keeps its state for when it is shown.
            const bool visible = modes.contains(QString::number(mode));
            QVERIFY2(subject->isVisible() == visible, where);
            // Save As, for example, is enabled with a file but belongs to mode 0 only: it must
            // read enabled in mode 0 and disabled in modes 1 and 2.
            QVERIFY2(subject->isEnabled() == (visible && (fileOpen ? enabledWithFile : enabledWithoutFile)), where);
            if (!item)
                continue;
            QVERIFY2(item->isVisible() == toolBarModes.contains(QString::number(mode)), where);
            // A button shown after another mode hid it is enabled as its action is.
            const QWidget *button = m_window->findChild<QToolBar *>()->widgetForAction(item);
            // A hidden button is left out; its own state matters only once it is shown again.
            QVERIFY2(!item->isVisible() || button->isEnabled() == subject->isEnabled(), where);
        }
    }
}

// An action is bound exactly when the window declares the slot named after
// it; the language entries are bound too. Probed on a window of its own: the
// probe takes the bindings away.
void TestMainWindow::commandsAreBoundByName()
{
    MainWindow window{QString()};
    for (const QAction *menuAction : window.menuBar()->actions()) {
        for (QAction *entry : menuAction->menu()->actions()) {
            if (entry->isSeparator())
                continue;
            const QByteArray name = entry->objectName().toLatin1();
            // Entries without an object name, as the language entries are, have no slot to look
            // up, so they are expected to be bound in any case.
            const bool declared =
                    name.isEmpty() || window.metaObject()->indexOfSlot("on_" + name + "_triggered()") >= 0;
            // Used as a question: disconnect returns true only if there was a connection to
            // remove. Both directions are covered, a declared slot that is not bound and a binding
            // that has no slot.
            QVERIFY2(QObject::disconnect(entry, &QAction::triggered, &window, nullptr) == declared, name.constData());
        }
    }
}

void TestMainWindow::englishTexts_data()
{
    // Uses the same rows, so a new action needs its English text in one table only.
    actionStates_data();
}

void TestMainWindow::englishTexts()
{
    if (!m_englishResources)
        QSKIP("no English translation among the resources");
    QFETCH(QString, englishText);
    QFETCH(QString, englishStatusTip);

    useLanguage(QStringLiteral("en_US"));
    QAction *subject = action(QTest::currentDataTag());
    QCOMPARE(subject->text(), englishText);
    QCOMPARE(subject->statusTip(), englishStatusTip);
    // Puts Chinese back, since the other tests compare Chinese texts.
    useLanguage(QStringLiteral("zh_CN"));
}

void TestMainWindow::languageCommandSwitchesAndSaves()
{
    const QList<QAction *> languageActions = m_window->findChild<QMenu *>(QStringLiteral("menuLanguage"))->actions();
    QCOMPARE(languageActions.size(), 2);
    QAction *chinese = languageActions.at(0);
    QAction *english = languageActions.at(1);
    QCOMPARE(chinese->text(), QStringLiteral("简体中文"));
    QVERIFY(chinese->isChecked());
    QVERIFY(!english->isChecked());

    english->trigger();
    // The trigger alone changes the setting and the check marks; the texts change when this queued
    // event is delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(readSetting(QStringLiteral("setting"), QStringLiteral("lang")).toString(), QStringLiteral("en_US"));
    QVERIFY(english->isChecked());
    QVERIFY(!chinese->isChecked());
    // The stored language and the check marks above are tested in any case; the texts can only
    // change if the translation is there.
    if (m_englishResources) {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("HX-R30 Ultrasonic Signal Analysis Software"));
        QCOMPARE(m_window->findChild<QMenu *>(QStringLiteral("menuFile"))->title(), QStringLiteral("File(&F)"));
        QCOMPARE(english->text(), QStringLiteral("English"));
    }

    chinese->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(getLanguage(), QStringLiteral("zh_CN"));
    QVERIFY(chinese->isChecked());
    QVERIFY(!english->isChecked());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("HX-RD30 声波测试仪/测井仪/测强仪/侧缺仪数据分析软件"));
    QCOMPARE(m_window->findChild<QMenu *>(QStringLiteral("menuFile"))->title(), QStringLiteral("文件(&F)"));

    // Choosing the language already set keeps its entry checked, and however
    // the language was chosen last, its entry is the one checked.
    chinese->trigger();
    QVERIFY(chinese->isChecked());
    QVERIFY(!english->isChecked());
    QCOMPARE(getLanguage(), QStringLiteral("zh_CN"));
    // The sequence holds each language twice in a row as well as changes in both directions,
    // because triggering a checked action again could clear its mark.
    for (QAction *chosen : {english, english, chinese, english, chinese, chinese}) {
        chosen->trigger();
        QVERIFY(chosen->isChecked());
        // Exactly one entry may be checked. With English chosen the left side is true, so Chinese
        // must be unchecked; with Chinese chosen it is false, so Chinese must be checked.
        QVERIFY((chosen == english) != chinese->isChecked());
    }
    // Called directly, without a menu entry being triggered, so the marks have to follow the
    // language and not the click.
    m_window->switchLanguage(QStringLiteral("en_US"));
    QVERIFY(english->isChecked() && !chinese->isChecked());
    m_window->switchLanguage(QStringLiteral("zh_CN"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QVERIFY(chinese->isChecked() && !english->isChecked());
}

void TestMainWindow::retranslationRestoresRuntimeTexts()
{
    // Switching to single-hole data renames the sampling command at run time; this text and the
    // title set below are what the retranslation has to replace.
    m_window->switchDataMode(1);
    QCOMPARE(action("actionInfoSample")->text(), QStringLiteral("检测参数"));
    QCOMPARE(action("actionInfoSample")->toolTip(), QStringLiteral("检测参数信息"));
    m_window->setWindowTitle(QStringLiteral("HX-RD30 声波测井仪数据分析软件"));

    // Installing the language already in use still sends a language change, which sets the texts
    // again although no wording differs.
    useLanguage(QStringLiteral("zh_CN"));
    // The general text comes back even though the window is still in single-hole mode; the mode's
    // own wording returns with the next switch to that mode.
    QCOMPARE(action("actionInfoSample")->text(), QStringLiteral("采样参数"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("HX-RD30 声波测试仪/测井仪/测强仪/侧缺仪数据分析软件"));
    // The retranslated tip is the short one; the longer one listed in actionStates_data is gone
    // from here on.
    QCOMPARE(action("activeToolFileSplit")->statusTip(), QStringLiteral("文件分割合并"));

    m_window->switchDataMode(0);
    QCOMPARE(action("actionInfoSample")->text(), QStringLiteral("采样参数"));
    QCOMPARE(action("actionInfoSample")->toolTip(), QStringLiteral("采样参数设置"));
}

void TestMainWindow::manualAssistToolFollowsTheSetting()
{
    setManualAssistEnabled(false);
    for (int mode = 0; mode < 3; ++mode) {
        m_window->switchDataMode(mode);
        QVERIFY(!action("activeToolManualAssist")->isVisible());
        QVERIFY(!toolBarItem("activeToolManualAssist")->isVisible());
    }
    m_window->switchDataMode(0);
    // Going to the wave view normally shows the pick guide, so with the setting off this must not
    // bring it back.
    m_window->setViewType(0);
    QVERIFY(!action("activeToolManualAssist")->isVisible());

    setManualAssistEnabled(true);
    // The setting alone does not touch the window, so a mode switch follows to make it look at the
    // setting again.
    m_window->switchDataMode(0);
    QVERIFY(action("activeToolManualAssist")->isVisible());
    QVERIFY(toolBarItem("activeToolManualAssist")->isVisible());
}

void TestMainWindow::toolBarStyleFollowsTheWindowWidth()
{
    // The two widths lie on either side of the limit: at 1400 pixels the buttons get their text,
    // one pixel less leaves icons only.
    QCOMPARE(MainToolBar::toolButtonStyleForWidth(1399), Qt::ToolButtonIconOnly);
    QCOMPARE(MainToolBar::toolButtonStyleForWidth(1400), Qt::ToolButtonTextUnderIcon);

    const Qt::ToolButtonStyle expected = MainToolBar::toolButtonStyleForWidth(m_window->width());
    QToolBar *toolBar = m_window->findChild<QToolBar *>();
    QCOMPARE(toolBar->iconSize(), QSize(32, 32));
    for (QToolButton *button : toolBar->findChildren<QToolButton *>()) {
        // A tool bar also has buttons of its own, such as the one for items that do not fit; these
        // have no default action and keep their own style.
        if (button->defaultAction())
            QCOMPARE(button->toolButtonStyle(), expected);
    }
}

void TestMainWindow::toolBarButtonsInOrder()
{
    QToolBar *toolBar = m_window->findChild<QToolBar *>();
    QCOMPARE(toolBar->windowTitle(), QStringLiteral("工具栏"));
    QStringList order;
    for (QAction *item : toolBar->actions()) {
        auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(item));
        // A separator's widget is not a tool button, so it is written as a bar and the order check
        // covers the grouping as well.
        order << (button ? button->defaultAction()->objectName() : QStringLiteral("|"));
    }
    QCOMPARE(order, (QStringList{"actionFileOpen", "actionFileSave", "actionFileSaveAs", "actionFilePrintSetup",
                                 "actionFilePrintPreview", "actionFilePrint", "actionFileExportToImage",
                                 "actionFileExportToWord", "actionFileExportToExcel", "|", "activeViewWaveListGraph",
                                 "activeViewGrayGraph", "activeViewHistogramGraph", "activeViewDataListGraph",
                                 "activeViewDispCurveGraph", "|", "actionViewHStretch", "actionViewZoomIn",
                                 "actionViewZoomOut", "actionViewSpacerAdd", "actionViewSpacerSub", "|",
                                 "actionViewSectionSwitch", "|", "activeToolManualAssist", "actionEditUndo",
                                 "actionEditRedo"}));

    // With a strength file the tool bar keeps Open, Save, the two exports,
    // the separator before the section switch, Undo and Redo.
    m_window->switchDataMode(2);
    QStringList shown;
    for (QAction *item : toolBar->actions()) {
        if (!item->isVisible())
            continue;
        auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(item));
        shown << (button ? button->defaultAction()->objectName() : QStringLiteral("|"));
    }
    QCOMPARE(shown, (QStringList{"actionFileOpen", "actionFileSave", "actionFileExportToWord",
                                 "actionFileExportToExcel", "|", "actionEditUndo", "actionEditRedo"}));
}

// Amplitude runs from 1 to 9 and spacing from 1 to 5, in steps of 1. Each row starts inside its
// range and walks to one end, so it sees the steps as well as the stop.
void TestMainWindow::viewLevelsStopAtTheirLimits_data()
{
    QTest::addColumn<bool>("amplitude");
    QTest::addColumn<bool>("singleHole");
    QTest::addColumn<QByteArray>("actionName");
    QTest::addColumn<QByteArray>("oppositeName");
    QTest::addColumn<QByteArray>("menuSignal");
    QTest::addColumn<float>("start");
    QTest::addColumn<float>("limit");

    QTest::newRow("zoom in") << true << false << QByteArray("actionViewZoomIn") << QByteArray("actionViewZoomOut")
                             << QByteArray("menuZoomInTriggered") << 5.0f << 9.0f;
    QTest::newRow("zoom out") << true << false << QByteArray("actionViewZoomOut") << QByteArray("actionViewZoomIn")
                              << QByteArray("menuZoomOutTriggered") << 5.0f << 1.0f;
    QTest::newRow("spacing add") << false << false << QByteArray("actionViewSpacerAdd")
                                 << QByteArray("actionViewSpacerSub") << QByteArray("menuSpacerAddTriggered") << 1.0f
                                 << 5.0f;
    QTest::newRow("spacing sub") << false << false << QByteArray("actionViewSpacerSub")
                                 << QByteArray("actionViewSpacerAdd") << QByteArray("menuSpacerSubTriggered") << 3.0f
                                 << 1.0f;
    QTest::newRow("single-hole zoom in") << true << true << QByteArray("actionViewZoomIn")
                                         << QByteArray("actionViewZoomOut") << QByteArray("menuZoomInTriggered")
                                         << 7.0f << 9.0f;
    QTest::newRow("single-hole spacing sub") << false << true << QByteArray("actionViewSpacerSub")
                                             << QByteArray("actionViewSpacerAdd")
                                             << QByteArray("menuSpacerSubTriggered") << 2.0f << 1.0f;
}

void TestMainWindow::viewLevelsStopAtTheirLimits()
{
    QFETCH(bool, amplitude);
    QFETCH(bool, singleHole);
    QFETCH(QByteArray, actionName);
    QFETCH(QByteArray, oppositeName);
    QFETCH(QByteArray, menuSignal);
    QFETCH(float, start);
    QFETCH(float, limit);

    // The level code looks at the global flag and the window at its data mode, so both must be
    // switched for the single-hole rows.
    setSingleHoleMode(singleHole);
    m_window->switchDataMode(singleHole ? 1 : 0);
    openFileState(true);
    // The two pages are different classes, so one side is cast to give the conditional a common
    // type.
    QWidget *page = singleHole ? static_cast<QWidget *>(m_dkPage) : m_hvrPage;
    // A level is kept in three places: the stored setting, the page and the print controller. The
    // three lambdas read them so that each step can be checked in all of them.
    auto storedLevel = [amplitude] { return amplitude ? getWaveAmpScale() : getWaveSpacingScale(); };
    auto pageLevel = [&] {
        if (singleHole)
            return amplitude ? m_dkPage->waveAmpScale() : m_dkPage->waveSpaceScale();
        return amplitude ? m_hvrPage->waveAmpScale() : m_hvrPage->waveSpaceScale();
    };
    auto reportLevel = [&] { return amplitude ? m_printer->viewZoom() : m_printer->viewSpacer(); };
    // Only the stored setting gets the start value. The first step must therefore count from the
    // setting, whatever level the page had before.
    if (amplitude)
        setWaveAmpScale(start);
    else
        setWaveSpacingScale(start);
    QAction *stepAction = action(actionName.constData());
    QAction *opposite = action(oppositeName.constData());
    // The opposite action starts disabled, as it would be at its own limit, so that the first step
    // has to enable it.
    stepAction->setEnabled(true);
    opposite->setEnabled(false);

    const float step = limit > start ? 1.0f : -1.0f;
    // Ends one step past the limit. Zoom in goes from 5 through 6, 7, 8 and 9 and stops at 10;
    // spacing sub goes from 3 through 2 and 1 and stops at 0. Whole numbers this small are exact
    // as floats, so comparing with != is sound.
    for (float expected = start + step; expected != limit + step; expected += step) {
        QVERIFY(stepAction->isEnabled());
        stepAction->trigger();
        QCOMPARE(storedLevel(), expected);
        QCOMPARE(pageLevel(), expected);
        QCOMPARE(reportLevel(), expected);
        QVERIFY(opposite->isEnabled());
    }
    QVERIFY(!stepAction->isEnabled());

    // The page's context menu reaches the slot while the action is disabled.
    QVERIFY(QMetaObject::invokeMethod(page, menuSignal.constData()));
    QCOMPARE(storedLevel(), limit);
    QCOMPARE(pageLevel(), limit);
    QVERIFY(!stepAction->isEnabled());

    opposite->trigger();
    // One step back from the limit: 9 - 1 = 8 after zooming in, 1 + 1 = 2 after reducing the
    // spacing, where step is -1.
    QCOMPARE(storedLevel(), limit - step);
    QVERIFY(stepAction->isEnabled());
}

void TestMainWindow::stretchScaleResetRestoresStartLevels()
{
    openFileState(true);
    // Both values differ from the start levels 5 and 1, so a reset cannot pass unnoticed.
    setWaveAmpScale(8.0f);
    setWaveSpacingScale(4.0f);

    // Nothing happens while the page holds no point.
    emit m_hvrPage->stretchScaleReset(true, true);
    QCOMPARE(getWaveAmpScale(), 8.0f);

    // A header and one empty point are enough to make the page count as filled, so that the same
    // signal now has an effect.
    m_hvrPage->setFileHeader(FileHeaderPtr(new FileHeader));
    m_hvrPage->prependWaveData(WaveAnalyzeInfoPtr(new WaveAnalyzeInfo));
    // The three actions are set opposite to what the reset should leave, so the checks below
    // cannot pass on states left from before.
    action("actionViewZoomIn")->setEnabled(false);
    action("actionViewSpacerSub")->setEnabled(true);
    action("actionViewSpacerAdd")->setEnabled(false);
    emit m_hvrPage->stretchScaleReset(true, true);
    // Emptied before the comparisons: a failed one leaves the test at once and would hand the
    // point on to the tests that follow.
    m_hvrPage->clearData();

    QCOMPARE(getWaveAmpScale(), 5.0f);
    QCOMPARE(getWaveSpacingScale(), 1.0f);
    QCOMPARE(m_hvrPage->waveAmpScale(), 5.0f);
    QCOMPARE(m_printer->viewSpacer(), 1.0f);
    QVERIFY(action("actionViewZoomIn")->isEnabled());
    QVERIFY(action("actionViewZoomOut")->isEnabled());
    QVERIFY(action("actionViewSpacerAdd")->isEnabled());
    // Spacing 1 is the lower limit, so the reset must switch this one off, while amplitude 5 lies
    // inside 1 to 9 and leaves both zoom actions on.
    QVERIFY(!action("actionViewSpacerSub")->isEnabled());
}

void TestMainWindow::viewTypeChecksItsActionAndHidesAssist()
{
    openFileState(true);
    setManualAssistEnabled(true);
    QAction *waveList = action("activeViewWaveListGraph");
    QAction *gray = action("activeViewGrayGraph");

    gray->trigger();
    // The page numbers its views: 0 is the wave list, 1 the gray image and 4 the 3D view, so the
    // numbers do not follow the order of the actions.
    QCOMPARE(m_hvrPage->viewType(), short(1));
    QVERIFY(gray->isChecked());
    QVERIFY(!waveList->isChecked());
    QVERIFY(!action("activeToolManualAssist")->isVisible());
    QVERIFY(!toolBarItem("activeToolManualAssist")->isVisible());

    waveList->trigger();
    QCOMPARE(m_hvrPage->viewType(), short(0));
    QVERIFY(waveList->isChecked());
    QVERIFY(!gray->isChecked());
    QVERIFY(action("activeToolManualAssist")->isVisible());
    QVERIFY(toolBarItem("activeToolManualAssist")->isVisible());

    // The view already shown keeps its check mark.
    waveList->trigger();
    QVERIFY(waveList->isChecked());

    action("activeViewHistogramGraph")->trigger();
    QCOMPARE(m_hvrPage->viewType(), short(4));
    // init does not touch the view type, so the wave list is put back for the tests that follow.
    m_window->setViewType(0);
}

void TestMainWindow::displayTypeReachesPage()
{
    openFileState(true);
    QAction *waveform = action("activeViewSingleWave");
    QAction *spectrum = action("activeViewSingleFreq");

    spectrum->trigger();
    QCOMPARE(m_hvrPage->waveDispType(), short(1));
    QVERIFY(spectrum->isChecked());
    QVERIFY(!waveform->isChecked());

    // The second change comes from the page's context-menu signal instead of the action; the marks
    // have to follow it all the same.
    QVERIFY(QMetaObject::invokeMethod(m_hvrPage, "menuSingleWaveTriggered"));
    QCOMPARE(m_hvrPage->waveDispType(), short(0));
    QVERIFY(waveform->isChecked());
    QVERIFY(!spectrum->isChecked());
}

void TestMainWindow::lineSwitchesReachPage_data()
{
    QTest::addColumn<QByteArray>("actionName");
    // An index into the array built in lineSwitchesReachPage, so the order there and the numbers
    // here belong together.
    QTest::addColumn<int>("line");

    QTest::newRow("amplitude") << QByteArray("activeViewAmpInterpretation") << 0;
    QTest::newRow("threshold") << QByteArray("activeViewThresInterpretation") << 1;
    QTest::newRow("assist") << QByteArray("activeViewManualAssistLine") << 2;
}

void TestMainWindow::lineSwitchesReachPage()
{
    QFETCH(QByteArray, actionName);
    QFETCH(int, line);
    openFileState(true);
    auto lineVisible = [this, line] {
        const bool lines[] = {m_hvrPage->isAmpLineVisible(), m_hvrPage->isThresholdLineVisible(),
                              m_hvrPage->isManualAssistLineVisible()};
        return lines[line];
    };
    const bool checkedBefore = action(actionName.constData())->isChecked();

    // The start state of the line is not assumed. The test asks only that the second trigger
    // reverses what the first one gave, which a switch that does not reach the page cannot do.
    action(actionName.constData())->trigger();
    const bool first = lineVisible();
    action(actionName.constData())->trigger();
    QCOMPARE(lineVisible(), !first);
    QCOMPARE(action(actionName.constData())->isChecked(), checkedBefore);
}

void TestMainWindow::horizontalStretchOnlyForSingleHole()
{
    openFileState(true);
    QAction *stretch = action("actionViewHStretch");
    setWaveHStretch(false);

    // Cross-hole waves cannot be stretched: the trigger must leave both the setting and the
    // action's text alone.
    stretch->trigger();
    QVERIFY(!getWaveHStretch());
    QCOMPARE(stretch->text(), QStringLiteral("波形拉伸"));

    setSingleHoleMode(true);
    m_window->switchDataMode(1);
    stretch->trigger();
    QVERIFY(getWaveHStretch());
    QVERIFY(m_dkPage->isHStretch());
    // Once stretched, the action offers the way back, so its text and tool tip name the reverse
    // step.
    QCOMPARE(stretch->text(), QStringLiteral("波形还原"));
    QCOMPARE(stretch->toolTip(), QStringLiteral("波形横向还原"));

    stretch->trigger();
    QVERIFY(!getWaveHStretch());
    QVERIFY(!m_dkPage->isHStretch());
    QCOMPARE(stretch->text(), QStringLiteral("波形拉伸"));
}

// The pages, the print controller and the two dialogs declare exactly the
// signals the window listens to: each of them must reach it. Checking takes
// the connections apart, so this runs last.
void TestMainWindow::everyDeclaredSignalReachesTheWindow()
{
    QList<QObject *> senders{m_hvrPage, m_dkPage, m_window->findChild<ShowCqWaveDataWidget *>(), m_printer};
    for (QDialog *dialog : m_window->toolDialogs()) {
        // Of the window's dialogs only these two send signals to it that are checked here; with
        // the three pages and the print controller that makes six senders.
        if (qobject_cast<HvrPileLeanAmendDlg *>(dialog) || qobject_cast<HvrCurveAdjustDlg *>(dialog))
            senders << dialog;
    }
    QCOMPARE(senders.size(), 6);

    // The single-hole page announces these, but the window has nothing to do
    // with them.
    const QStringList unconnected{"stretchScaleReset(bool,bool)", "waveAnaDataChanged()", "pileLeanPosChanged()",
                                  "pileLeanAmendStart()"};
    int signalCount = 0;
    for (QObject *sender : senders) {
        const QMetaObject *meta = sender->metaObject();
        // Starts past the Qt base, so signals such as those of QWidget, which the window need not
        // listen to, are not asked about.
        for (int i = firstOwnMethod(meta); i < meta->methodCount(); ++i) {
            const QMetaMethod signal = meta->method(i);
            if (signal.methodType() != QMetaMethod::Signal)
                continue;
            if (sender == m_dkPage && unconnected.contains(QString::fromLatin1(signal.methodSignature())))
                continue;
            ++signalCount;
            // An empty method as the last argument matches any slot of the window. The call
            // returns false when nothing was connected, and the message then names class and
            // signal.
            QVERIFY2(QObject::disconnect(sender, signal, m_window.get(), QMetaMethod()),
                     qPrintable(QLatin1String(meta->className()) + "::" + signal.methodSignature()));
        }
    }
    // The total is 91 and leaves out the four single-hole signals skipped above. Adding or
    // removing a signal changes it, so the sum must be brought up to date together with the class.
    QCOMPARE(signalCount, 39 + 28 + 19 + 3 + 1 + 1);
}

// The user reads in the README which greyed-out commands never work, by their
// English menu texts.
void TestMainWindow::readmeNamesTheCommandsThatStayDisabled()
{
    if (!m_englishResources)
        QSKIP("no English translation among the resources");
    QFile readme(QStringLiteral(README_MD));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const int start = text.indexOf(QStringLiteral("## What it does not do"));
    QVERIFY(start >= 0);
    // The text starts at the heading itself, which has no line break before it, so the first
    // section runs up to the next heading of that level. simplified turns line breaks into spaces,
    // so a command name wrapped over two lines is still found.
    const QString limits = text.mid(start).section(QStringLiteral("\n## "), 0, 0).simplified();

    // Disabled with a file of every kind open (a hidden action reads as
    // disabled too). Save waits for a change, spacing-sub for a larger
    // spacing, Undo and Redo for an edit, Insert for copied rows; the others
    // are never enabled.
    QSet<QAction *> disabled;
    for (QAction *candidate : m_window->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!candidate->objectName().isEmpty())
            disabled.insert(candidate);
    }
    for (int mode = 0; mode < 3; ++mode) {
        m_window->switchDataMode(mode);
        openFileState(true);
        for (QAction *candidate : m_window->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (candidate->isEnabled())
                disabled.remove(candidate);
        }
    }
    // These six are off only for want of something to act on, so the README need not list them.
    for (const char *waiting : {"actionFileSave", "actionViewSpacerSub", "actionEditUndo", "actionEditRedo",
                                "actionEditInsertUp", "actionEditInsertDn"})
        disabled.remove(action(waiting));
    // An empty set would let the comparison below pass without having checked a name.
    QVERIFY(!disabled.isEmpty());

    useLanguage(QStringLiteral("en_US"));
    QStringList unnamed;
    for (QAction *candidate : qAsConst(disabled)) {
        // Menu texts may mark their shortcut letter with &, which the README does not write, so it
        // is removed before the search.
        if (!limits.contains(candidate->text().remove(QLatin1Char('&'))))
            unnamed << candidate->text();
    }
    // Switched back before the result is judged, so a failure does not leave the window in
    // English.
    useLanguage(QStringLiteral("zh_CN"));
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

void TestMainWindow::pagesStartAtTheLastUsedFolder_data()
{
    QTest::addColumn<QString>("lastFolder");
    QTest::addColumn<QString>("startFolder");

    const QString data = m_scratch.filePath(QStringLiteral("data"));
    QTest::newRow("remembered") << data << data;
    // If the remembered folder no longer exists, the pages are expected to fall back to the
    // desktop or home folder.
    QTest::newRow("remembered one gone") << m_scratch.filePath(QStringLiteral("gone")) << desktopOrHomeFolder();
}

// Before a file is opened, no page offers the executable's folder.
void TestMainWindow::pagesStartAtTheLastUsedFolder()
{
    QFETCH(QString, lastFolder);
    QFETCH(QString, startFolder);

    // Set before the pages are built, since they take their start folder on construction. That is
    // also why new pages are made here: those of the shared window date from initTestCase.
    setLastOpenFilePath(lastFolder);
    const ShowHvrWaveDataWidget crossHole;
    const ShowDkWaveDataWidget singleHole;
    const ShowCqWaveDataWidget strength;
    QCOMPARE(crossHole.fileDir(), startFolder);
    QCOMPARE(singleHole.fileDir(), startFolder);
    QCOMPARE(strength.fileDir(), startFolder);
    // Falling back must not overwrite the stored path, so a folder that is only missing for a
    // while is offered again later.
    QCOMPARE(getLastOpenFilePath(), lastFolder);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
