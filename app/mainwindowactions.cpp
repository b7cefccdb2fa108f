/*
 * Builds the menu bar from one static table of menus and actions, and connects each command to the
 * receiver's slot of matching name. The constructor turns the table into QMenu and QAction
 * objects, keeping the actions by object name and the menus in table order; binding and
 * retranslating later walk the same table and find the objects again by that name and order. The
 * two language actions stand outside the table and are handled beside it. Commands other than
 * those flagged to take back typing first pass through PendingEdit::commit(), and a command it
 * turns down has its check mark put back.
 */
#include "mainwindowactions.h"

#include "pendingedit.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// Has to equal the context written in every QT_TRANSLATE_NOOP below: a lookup under another
// context finds no entry and returns the source text.
constexpr char translationContext[] = "MainWindow";
constexpr char iconFolder[] = ":/images/Resources/png/";
// This name and the two below are used both in the table and in the constructor's lookups, so they
// are shared constants.
constexpr char languageMenuName[] = "menuLanguage";
constexpr char manualEnableName[] = "activeToolManualEnable";
constexpr char manualAssistName[] = "activeToolManualAssist";

// One row of a menu. The setters return the row itself so that calls can be chained in the table.
// The text members are bare pointers and copy nothing, so they must point to string literals or
// other storage that lasts as long as the table.
struct ActionSpec
{
    const char *objectName = nullptr; // none: a separator
    const char *text = nullptr;
    const char *statusTip = nullptr; // none: the text
    const char *retranslatedStatusTip = nullptr; // none: the status tip
    const char *iconFile = nullptr;
    const char *iconTheme = nullptr;
    bool iconInMenu = false;
    QKeySequence::StandardKey standardKey = QKeySequence::UnknownKey;
    // Wins over standardKey when both are set, and gives the action exactly one shortcut.
    const char *keys = nullptr;
    bool checkable = false;
    // The command runs without PendingEdit::commit() being called first; see bindCommands.
    bool takesBackTyping = false;

    ActionSpec &tip(const char *value) { statusTip = value; return *this; }
    ActionSpec &laterTip(const char *value) { retranslatedStatusTip = value; return *this; }
    // Sets file and theme name together, which is why createAction tests iconFile alone before
    // using both.
    ActionSpec &icon(const char *file, const char *theme) { iconFile = file; iconTheme = theme; return *this; }
    ActionSpec &showIconInMenu() { iconInMenu = true; return *this; }
    ActionSpec &key(QKeySequence::StandardKey value) { standardKey = value; return *this; }
    ActionSpec &key(const char *value) { keys = value; return *this; }
    ActionSpec &checkMark() { checkable = true; return *this; }
    ActionSpec &typingTakenBack() { takesBackTyping = true; return *this; }

    const char *creationTip() const { return statusTip ? statusTip : text; }
    // The tip after a language change. Each step falls back to the one before: later tip, then
    // tip, then text. activeToolFileSplit has all three, so its long tip is used at creation and
    // its short one after retranslate(); actionFileSave has no later tip and keeps the same one
    // both times; actionFileOpen has neither and shows its text.
    const char *laterStatusTip() const { return retranslatedStatusTip ? retranslatedStatusTip : creationTip(); }
};

// One menu with its rows in display order. The language menu has an empty list here, because the
// constructor fills it.
struct MenuSpec
{
    const char *objectName;
    const char *title;
    const char *statusTip;
    QVector<ActionSpec> actions;
};

ActionSpec act(const char *objectName, const char *text)
{
    ActionSpec spec;
    spec.objectName = objectName;
    spec.text = text;
    return spec;
}

// A row without objectName. Every loop over the table must test for that null before using the
// name. A const object may be declared without a value here because every member of ActionSpec has
// a default one.
const ActionSpec separator;

// The single source for creating, binding and retranslating. A new row needs a unique object name
// and, to do anything through bindCommands, a slot on_<objectName>_triggered() in the receiver.
// QT_TRANSLATE_NOOP only marks the texts for extraction and leaves them in the source language.
const QVector<MenuSpec> &menuSpecs()
{
    // Built on the first call and constant afterwards, so menu indexes mean the same in the
    // constructor and in retranslate.
    static const QVector<MenuSpec> specs = {
        {"menuFile", QT_TRANSLATE_NOOP("MainWindow", "文件(&F)"), nullptr, {
            act("actionFileOpen", QT_TRANSLATE_NOOP("MainWindow", "打开文件"))
                .icon("open_ali.png", "file-open").key(QKeySequence::Open),
            act("actionFileSave", QT_TRANSLATE_NOOP("MainWindow", "保存"))
                .tip(QT_TRANSLATE_NOOP("MainWindow", "保存文件"))
                .icon("save_ali.png", "file-save").key(QKeySequence::Save),
            act("actionFileSaveAs", QT_TRANSLATE_NOOP("MainWindow", "另存为"))
                .icon("save_as_ali.png", "file-saveAs").key(QKeySequence::SaveAs),
            separator,
            act("actionFilePrintSetup", QT_TRANSLATE_NOOP("MainWindow", "打印设置"))
                .icon("print_setup_ali.png", "file-printsetup"),
            act("actionFilePrintPreview", QT_TRANSLATE_NOOP("MainWindow", "打印预览"))
                .icon("print_preview_ali.png", "file-printpreview"),
            act("actionFilePrint", QT_TRANSLATE_NOOP("MainWindow", "打印"))
                .icon("print_ali.png", "file-print"),
            separator,
            act("actionFileExportToWord", QT_TRANSLATE_NOOP("MainWindow", "输出到Word"))
                .icon("export_word_ali.png", "export-word"),
            act("actionFileExportToImage", QT_TRANSLATE_NOOP("MainWindow", "输出到图片"))
                .icon("export_image_ali.png", "export-image"),
            act("actionFileExportToExcel", QT_TRANSLATE_NOOP("MainWindow", "输出到Excel"))
                .icon("export_excel_ali.png", "export-excel"),
            separator,
            act("actionFileExit", QT_TRANSLATE_NOOP("MainWindow", "退出")),
        }},
        {"menuInfo", QT_TRANSLATE_NOOP("MainWindow", "信息(&I)"), nullptr, {
            act("actionInfoProject", QT_TRANSLATE_NOOP("MainWindow", "工程信息"))
                .tip(QT_TRANSLATE_NOOP("MainWindow", "工程信息设置")),
            act("actionInfoPile", QT_TRANSLATE_NOOP("MainWindow", "基桩信息"))
                .tip(QT_TRANSLATE_NOOP("MainWindow", "基桩信息设置")),
            act("actionInfoSample", QT_TRANSLATE_NOOP("MainWindow", "采样参数"))
                .tip(QT_TRANSLATE_NOOP("MainWindow", "采样参数设置")),
        }},
        {"menuEdit", QT_TRANSLATE_NOOP("MainWindow", "编辑(&E)"), nullptr, {
            act("actionEditCopy", QT_TRANSLATE_NOOP("MainWindow", "复制")).key(QKeySequence::Copy),
            act("actionEditPaste", QT_TRANSLATE_NOOP("MainWindow", "粘贴")).key(QKeySequence::Paste),
            act("actionEditPasteCh1", QT_TRANSLATE_NOOP("MainWindow", "粘贴剖面1数据"))
                .tip(QT_TRANSLATE_NOOP("MainWindow", "粘贴第一个剖面数据")).key("Ctrl+1"),
            act("actionEditPasteCh2", QT_TRANSLATE_NOOP("MainWindow", "粘贴剖面2数据"))
                .tip(QT_TRANSLATE_NOOP("MainWindow", "粘贴第二个剖面数据")).key("Ctrl+2"),
            act("actionEditPasteCh12", QT_TRANSLATE_NOOP("MainWindow", "粘贴剖面12数据"))
                .tip(QT_TRANSLATE_NOOP("MainWindow", "同时粘贴两个剖面数据")).key("Ctrl+3"),
            act("actionEditSectionCopy", QT_TRANSLATE_NOOP("MainWindow", "全剖面复制")).key("Ctrl+Shift+C"),
            act("actionEditSectionPaste", QT_TRANSLATE_NOOP("MainWindow", "全剖面粘贴")).key("Ctrl+Shift+V"),
            act("actionEditInsertUp", QT_TRANSLATE_NOOP("MainWindow", "插入后前测点上移")).key("Ctrl+Shift+Up"),
            act("actionEditInsertDn", QT_TRANSLATE_NOOP("MainWindow", "插入后后测点下移")).key("Ctrl+Shift+Down"),
            act("actionEditClear", QT_TRANSLATE_NOOP("MainWindow", "清空测点波形")).key("Ctrl+Shift+Delete"),
            act("actionEditDeleteUp", QT_TRANSLATE_NOOP("MainWindow", "删除后后测点上移")),
            act("actionEditDeleteDn", QT_TRANSLATE_NOOP("MainWindow", "删除后前测点下移")),
            separator,
            act("actionEditCurInterpretation", QT_TRANSLATE_NOOP("MainWindow", "判读当前剖面")),
            act("actionEditAllInterpretation", QT_TRANSLATE_NOOP("MainWindow", "判读所有剖面")),
            act("actionEditCurveSmooth", QT_TRANSLATE_NOOP("MainWindow", "曲线平滑")).checkMark(),
            act("actionEditUndo", QT_TRANSLATE_NOOP("MainWindow", "撤销")).icon("undo.png", "edit-undo").key("Ctrl+Z")
                .typingTakenBack(),
            act("actionEditRedo", QT_TRANSLATE_NOOP("MainWindow", "重做")).icon("redo.png", "edit-redo")
                .key(QKeySequence::Redo),
            act("actionEditFreqRefine", QT_TRANSLATE_NOOP("MainWindow", "频谱细化")),
            act("actionEditDelayNormalize", QT_TRANSLATE_NOOP("MainWindow", "延时归一")),
            act("actionEditGainNormalize", QT_TRANSLATE_NOOP("MainWindow", "增益归一")),
        }},
        {"menuView", QT_TRANSLATE_NOOP("MainWindow", "视图(&V)"), nullptr, {
            act("activeViewSingleWave", QT_TRANSLATE_NOOP("MainWindow", "曲线波形")).checkMark(),
            act("activeViewSingleFreq", QT_TRANSLATE_NOOP("MainWindow", "频谱波形")).checkMark(),
            separator,
            act("activeViewAmpInterpretation", QT_TRANSLATE_NOOP("MainWindow", "波幅判读线显示")).checkMark(),
            act("activeViewThresInterpretation", QT_TRANSLATE_NOOP("MainWindow", "判读阈值线显示")).checkMark(),
            act("activeViewManualAssistLine", QT_TRANSLATE_NOOP("MainWindow", "辅助判读线显示")).checkMark(),
            act("activeViewScaleSync", QT_TRANSLATE_NOOP("MainWindow", "间隔缩放同步")).checkMark(),
            separator,
            act("activeViewWaveListGraph", QT_TRANSLATE_NOOP("MainWindow", "曲线波列"))
                .tip(QT_TRANSLATE_NOOP("MainWindow", "显示曲线波列图"))
                .icon("wavelist_ali.png", "view-wavelistgraph").checkMark(),
            act("activeViewGrayGraph", QT_TRANSLATE_NOOP("MainWindow", "灰度图"))
                .tip(QT_TRANSLATE_NOOP("MainWindow", "显示灰度图"))
                .icon("wave_gray_ali.png", "view-graygraph").checkMark(),
            act("activeViewHistogramGraph", QT_TRANSLATE_NOOP("MainWindow", "三维图"))
                .tip(QT_TRANSLATE_NOOP("MainWindow", "显示三维图"))
                .icon("3d_ali.png", "view-histogramgraph").checkMark(),
            act("activeViewDataListGraph", QT_TRANSLATE_NOOP("MainWindow", "数据表"))
                .tip(QT_TRANSLATE_NOOP("MainWindow", "显示数据表"))
                .icon("data_list_ali.png", "view-datalistgraph").checkMark(),
            act("activeViewDispCurveGraph", QT_TRANSLATE_NOOP("MainWindow", "剖面分析"))
                .tip(QT_TRANSLATE_NOOP("MainWindow", "显示剖面分析图"))
                .icon("curve_ali.png", "view-dispcurvegraph").checkMark(),
            separator,
            act("actionViewHStretch", QT_TRANSLATE_NOOP("MainWindow", "波形拉伸"))
                .tip(QT_TRANSLATE_NOOP("MainWindow", "波形横向拉伸"))
                .icon("wave_h_stretch_ali.png", "view-hstretch").key("H"),
            act("actionViewZoomIn", QT_TRANSLATE_NOOP("MainWindow", "波形幅度增加"))
                .icon("wave_amp_add_ali.png", "view-zoomin").key("S"),
            act("actionViewZoomOut", QT_TRANSLATE_NOOP("MainWindow", "波形幅度缩小"))
                .icon("wave_amp_sub_ali.png", "view-zoomout").key("D"),
            act("actionViewSpacerAdd", QT_TRANSLATE_NOOP("MainWindow", "波形间距增大"))
                .icon("wave_row_space_add_ali.png", "view-spaceradd").key("W"),
            act("actionViewSpacerSub", QT_TRANSLATE_NOOP("MainWindow", "波形间距缩小"))
                .icon("wave_row_space_sub_ali.png", "view-spacersub").key("E"),
            separator,
            act("actionViewSectionSwitch", QT_TRANSLATE_NOOP("MainWindow", "剖面切换"))
                .icon("section_switch_ali.png", "view-switch"),
        }},
        {"menuTool", QT_TRANSLATE_NOOP("MainWindow", "工具(&T)"), nullptr, {
            act("actionToolTimeAmend", QT_TRANSLATE_NOOP("MainWindow", "声时修正")),
            act("actionToolSpeedAmend", QT_TRANSLATE_NOOP("MainWindow", "声速修正")),
            separator,
            act("actionToolPileAmend", QT_TRANSLATE_NOOP("MainWindow", "快速管斜修正")),
            separator,
            act("actionToolDepthAmend", QT_TRANSLATE_NOOP("MainWindow", "深度修正")),
            separator,
            act("actionToolFilter", QT_TRANSLATE_NOOP("MainWindow", "数字滤波")),
            separator,
            act("actionToolCriticalOpt", QT_TRANSLATE_NOOP("MainWindow", "临界值计算选项")),
            act("actionToolLowLimitOpt", QT_TRANSLATE_NOOP("MainWindow", "设定低限值判据")),
            separator,
            act("actionToolSectionMerge", QT_TRANSLATE_NOOP("MainWindow", "剖面合并")).key("Ctrl+M"),
            separator,
            act("activeToolRepair", QT_TRANSLATE_NOOP("MainWindow", "文件修复")).key("Ctrl+Shift+R"),
            act("activeToolFileSplit", QT_TRANSLATE_NOOP("MainWindow", "文件分割合并"))
                .tip(QT_TRANSLATE_NOOP("MainWindow", "将单个文件按深度分割，或将多个文件合并"))
                .laterTip(QT_TRANSLATE_NOOP("MainWindow", "文件分割合并")),
            separator,
            act("activeToolCurveAdjust", QT_TRANSLATE_NOOP("MainWindow", "曲线调整")),
            separator,
            act(manualEnableName, QT_TRANSLATE_NOOP("MainWindow", "启用辅助判读")).checkMark(),
            act(manualAssistName, QT_TRANSLATE_NOOP("MainWindow", "辅助判读"))
                .icon("manual_interpretation_ali.png", "tool-manual-assist"),
            separator,
        }},
        {languageMenuName, QT_TRANSLATE_NOOP("MainWindow", "语言(&L)"),
         QT_TRANSLATE_NOOP("MainWindow", "切换语言"), {}},
        {"menuHelp", QT_TRANSLATE_NOOP("MainWindow", "帮助(&H)"), nullptr, {
            act("actionAbout", QT_TRANSLATE_NOOP("MainWindow", "关于"))
                .tip(QT_TRANSLATE_NOOP("MainWindow", "显示软件相关信息"))
                .icon("info.png", "help-actionAbout").showIconInMenu(),
        }},
    };
    return specs;
}

// Looks the text up in the translators installed at the moment of the call, so the result is never
// kept in the table. Without a matching entry the source text comes back.
QString translated(const char *text)
{
    return QCoreApplication::translate(translationContext, text);
}

// A standard key brings every binding the platform gives it.
QList<QKeySequence> shortcutsOf(const ActionSpec &spec)
{
    // Undo names "Ctrl+Z" and gets that one binding, while Redo names a standard key and gets the
    // platform's whole list. A row with neither reaches keyBindings with UnknownKey, which yields
    // an empty list and so no shortcut.
    if (spec.keys)
        return {QKeySequence(QString::fromLatin1(spec.keys))};
    return QKeySequence::keyBindings(spec.standardKey);
}

// The window becomes the parent and deletes the action; the caller only keeps pointers.
QAction *createAction(QMainWindow *window, const ActionSpec &spec)
{
    auto *action = new QAction(window);
    action->setObjectName(QString::fromLatin1(spec.objectName));
    action->setText(translated(spec.text));
    action->setStatusTip(translated(spec.creationTip()));
    if (spec.iconFile) {
        const QIcon fallback(QString::fromLatin1(iconFolder) + QString::fromLatin1(spec.iconFile));
        // The icon theme is asked first; the picture from the resources is used when the theme has
        // no icon of that name.
        action->setIcon(QIcon::fromTheme(QString::fromLatin1(spec.iconTheme), fallback));
        // Only hides the icon in menus unless the row asks for it, as the About row does; a tool
        // bar showing the same action still displays it.
        action->setIconVisibleInMenu(spec.iconInMenu);
    }
    action->setShortcuts(shortcutsOf(spec));
    action->setCheckable(spec.checkable);
    return action;
}

} // namespace

// Texts come out in the language whose translators are installed by now; the language argument
// only decides which language action is checked.
MainWindowActions::MainWindowActions(QMainWindow *window, const QString &language, bool manualAssistEnabled)
{
    // Set when the loop meets the row named languageMenuName. The code after the loop uses it
    // without a test, so that row must stay in the table.
    QMenu *languageMenu = nullptr;
    for (const MenuSpec &menuSpec : menuSpecs()) {
        // The window is the parent because QMenuBar::addMenu does not take ownership of a menu
        // passed to it.
        auto *menu = new QMenu(window);
        menu->setObjectName(QString::fromLatin1(menuSpec.objectName));
        menu->setTitle(translated(menuSpec.title));
        if (menuSpec.statusTip)
            menu->setStatusTip(translated(menuSpec.statusTip));
        window->menuBar()->addMenu(menu);
        for (const ActionSpec &spec : menuSpec.actions) {
            if (!spec.objectName) {
                menu->addSeparator();
                continue;
            }
            QAction *action = createAction(window, spec);
            menu->addAction(action);
            // The object name is the key by which bindCommands, retranslate and outside callers
            // get the action, so two rows must not share one.
            m_actions.insert(action->objectName(), action);
        }
        if (menu->objectName() == QLatin1String(languageMenuName))
            languageMenu = menu;
        // Appended once per table row, separators and language menu notwithstanding, so that
        // m_menus.at(i) belongs to menuSpecs().at(i); retranslate relies on it.
        m_menus.append(menu);
    }

    // One exclusive group: choosing the active language again keeps it checked.
    auto *languages = new QActionGroup(languageMenu);
    m_pChineseAction = languages->addAction(translated(QT_TRANSLATE_NOOP("MainWindow", "简体中文")));
    m_pEnglishAction = languages->addAction(translated(QT_TRANSLATE_NOOP("MainWindow", "英文")));
    // Must come before checkLanguage below, since an action that is not checkable shows no check
    // mark, and the exclusive group works on checkable actions.
    m_pChineseAction->setCheckable(true);
    m_pEnglishAction->setCheckable(true);
    languageMenu->addActions(languages->actions());
    checkLanguage(language);

    // setChecked does not emit triggered, so setting the starting state runs no command. The
    // assist command is shown only while its enabling action is checked at the start.
    action(QString::fromLatin1(manualEnableName))->setChecked(manualAssistEnabled);
    action(QString::fromLatin1(manualAssistName))->setVisible(manualAssistEnabled);
}

// The name must be one from the table. An unknown one stops at the assertion in debug builds;
// where assertions are compiled out, the caller receives null.
QAction *MainWindowActions::action(const QString &objectName) const
{
    QAction *found = m_actions.value(objectName);
    Q_ASSERT_X(found, "MainWindowActions::action", qPrintable(objectName));
    return found;
}

// Also remembers the code, so that a language click that is turned down can be reverted to it.
// With "en_US" the first action is unchecked and the second checked; a code other than these two
// leaves both unchecked. No triggered signal is emitted, so calling this does not start a language
// switch.
void MainWindowActions::checkLanguage(const QString &language)
{
    m_language = language;
    m_pChineseAction->setChecked(language == QLatin1String("zh_CN"));
    m_pEnglishAction->setChecked(language == QLatin1String("en_US"));
}

// Call it once per receiver: the connections are lambdas, which Qt cannot recognise as duplicates,
// so a second call would make every command run twice.
void MainWindowActions::bindCommands(QObject *receiver, const std::function<void(const QString &)> &chooseLanguage)
{
    for (const MenuSpec &menuSpec : menuSpecs()) {
        for (const ActionSpec &spec : menuSpec.actions) {
            if (!spec.objectName)
                continue;
            // actionFileOpen gives on_actionFileOpen_triggered. indexOfSlot needs the signature
            // with "()", whereas invokeMethod takes the bare name. The slot must therefore be
            // declared as a slot and be callable without arguments.
            const QByteArray slot = QByteArray("on_") + spec.objectName + "_triggered";
            // A row the receiver has no slot for keeps its menu entry but gets no connection here.
            if (receiver->metaObject()->indexOfSlot(slot + "()") < 0)
                continue;
            QAction *target = action(QString::fromLatin1(spec.objectName));
            // Holds its own copy of the slot name, because the local one is gone by the time the
            // action is triggered.
            const auto runSlot = [receiver, slot] { QMetaObject::invokeMethod(receiver, slot.constData()); };
            // Undo takes this direct way, so a value still waiting in an editor is not committed
            // just before the undo. The other commands go through connectCommand. Qt flips a
            // checkable action before it emits triggered, so their second function flips it back:
            // an unchecked view command is checked by the click and unchecked again if the commit
            // fails.
            if (spec.takesBackTyping)
                QObject::connect(target, &QAction::triggered, receiver, runSlot);
            else
                connectCommand(target, receiver, runSlot, [target] { target->setChecked(!target->isChecked()); });
        }
    }
    // The click has already moved the group's check mark. With "zh_CN" remembered and English
    // clicked, a failed commit puts the mark back on Chinese. The lambda uses this object, which
    // must outlive the connections.
    const auto keepLanguage = [this] { checkLanguage(m_language); };
    // Running the choice does not update m_language here; checkLanguage has to be called with the
    // new code, or a later refused click would return to the old one.
    connectCommand(m_pChineseAction, receiver, [chooseLanguage] { chooseLanguage(QStringLiteral("zh_CN")); },
                   keepLanguage);
    connectCommand(m_pEnglishAction, receiver, [chooseLanguage] { chooseLanguage(QStringLiteral("en_US")); },
                   keepLanguage);
}

// Runs command or waiting, never both, depending on PendingEdit::commit() at the time of the
// click. The commit comes first so that the command already works with the committed value.
void MainWindowActions::connectCommand(QAction *action, QObject *receiver, const std::function<void()> &command,
                                       const std::function<void()> &waiting)
{
    // Both functions are copied into the lambda, so callers may pass temporaries. With receiver as
    // context, the connection ends when the receiver is destroyed.
    QObject::connect(action, &QAction::triggered, receiver, [command, waiting] {
        if (PendingEdit::commit())
            command();
        else
            waiting();
    });
}

// Call it after the new translators are installed. The existing objects only get new texts, so
// shortcuts, check marks, visibility and connections stay as they are.
void MainWindowActions::retranslate()
{
    const QVector<MenuSpec> &specs = menuSpecs();
    for (int i = 0; i < specs.size(); ++i) {
        m_menus.at(i)->setTitle(translated(specs.at(i).title));
        if (specs.at(i).statusTip)
            m_menus.at(i)->setStatusTip(translated(specs.at(i).statusTip));
        for (const ActionSpec &spec : specs.at(i).actions) {
            if (!spec.objectName)
                continue;
            QAction *target = action(QString::fromLatin1(spec.objectName));
            target->setText(translated(spec.text));
            // Takes the later tip, which differs from the one set at creation only for rows that
            // use laterTip.
            target->setStatusTip(translated(spec.laterStatusTip()));
        }
    }
    // The language actions are in neither the table nor m_actions, so the loop does not reach
    // them. Their source texts must stay identical to those in the constructor, as they are the
    // keys of the translation.
    m_pChineseAction->setText(translated(QT_TRANSLATE_NOOP("MainWindow", "简体中文")));
    m_pEnglishAction->setText(translated(QT_TRANSLATE_NOOP("MainWindow", "英文")));
}
