/*
 * Fills the main window's tool bar with buttons for existing menu commands, in groups split by
 * separators. A button runs its command directly, while the item the tool bar returns for it is
 * stored under the command's name; separators with a key are stored under that key. Callers look
 * items up to show or hide them, and a button's item copies the enabled state of its command.
 */
#include "maintoolbar.h"

#include "mainwindowactions.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

namespace {

constexpr int iconExtent = 32;
constexpr int widestIconOnlyWidth = 1399;

// Translated on each call, so that retranslate() gets the title in the language installed by then.
QString toolBarTitle()
{
    return QCoreApplication::translate("MainWindow", "工具栏");
}

} // namespace

const QString MainToolBar::SeparatorA = QStringLiteral("separatorA");
const QString MainToolBar::SeparatorB = QStringLiteral("separatorB");
const QString MainToolBar::SeparatorD = QStringLiteral("separatorD");

MainToolBar::MainToolBar(QMainWindow *window, const MainWindowActions &actions, bool manualAssistEnabled)
    : m_pToolBar(new QToolBar(window))
{
    m_pToolBar->setWindowTitle(toolBarTitle());
    // Icon size and style are set before any button is made, because addButtons() copies both from
    // the tool bar.
    m_pToolBar->setIconSize(QSize(iconExtent, iconExtent));
    m_pToolBar->setToolButtonStyle(toolButtonStyleForWidth(window->width()));
    window->addToolBar(m_pToolBar);

    addButtons(window, actions,
               {"actionFileOpen", "actionFileSave", "actionFileSaveAs", "actionFilePrintSetup",
                "actionFilePrintPreview", "actionFilePrint", "actionFileExportToImage", "actionFileExportToWord",
                "actionFileExportToExcel"});
    addSeparator(SeparatorA);
    addButtons(window, actions,
               {"activeViewWaveListGraph", "activeViewGrayGraph", "activeViewHistogramGraph",
                "activeViewDataListGraph", "activeViewDispCurveGraph"});
    addSeparator(SeparatorB);
    addButtons(window, actions,
               {"actionViewHStretch", "actionViewZoomIn", "actionViewZoomOut", "actionViewSpacerAdd",
                "actionViewSpacerSub"});
    addSeparator(QString());
    addButtons(window, actions, {"actionViewSectionSwitch"});
    addSeparator(SeparatorD);
    addButtons(window, actions, {"activeToolManualAssist", "actionEditUndo", "actionEditRedo"});

    // Hiding the item takes the button off the bar without touching the menu action. The lookup
    // cannot be null here, as addButtons() has just stored that name.
    item(QStringLiteral("activeToolManualAssist"))->setVisible(manualAssistEnabled);
}

Qt::ToolButtonStyle MainToolBar::toolButtonStyleForWidth(int width)
{
    // A width of 1399 still gives icons only, 1400 gives text under them.
    return width > widestIconOnlyWidth ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly;
}

QAction *MainToolBar::item(const QString &name) const
{
    return m_items.value(name);
}

void MainToolBar::retranslate()
{
    // The buttons need nothing here: they take their texts from their default actions.
    m_pToolBar->setWindowTitle(toolBarTitle());
}

void MainToolBar::addButtons(QMainWindow *window, const MainWindowActions &actions, const QStringList &actionNames)
{
    for (const QString &name : actionNames) {
        QAction *command = actions.action(name);
        auto *button = new QToolButton(window);
        button->setDefaultAction(command);
        // A button made outside the tool bar does not follow its style and icon size.
        button->setToolButtonStyle(m_pToolBar->toolButtonStyle());
        button->setIconSize(m_pToolBar->iconSize());
        QAction *item = m_pToolBar->addWidget(button);
        m_items.insert(name, item);
        // Every change of the item, such as hiding it in another mode, gives
        // the button the item's enabled state: the item keeps the command's.
        const auto followCommand = [item, command] { item->setEnabled(command->isEnabled()); };
        // The item is the context object, so the connection ends when the item is destroyed.
        QObject::connect(command, &QAction::changed, item, followCommand);
        // The signal reports later changes only; this call copies the state the command has now.
        followCommand();
    }
}

void MainToolBar::addSeparator(const QString &key)
{
    QAction *separatorItem = m_pToolBar->addSeparator();
    if (!key.isEmpty())
        m_items.insert(key, separatorItem);
}
