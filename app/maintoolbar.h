#ifndef MAINTOOLBAR_H
#define MAINTOOLBAR_H

#include <QHash>
#include <QString>
#include <Qt>

class MainWindowActions;
class QAction;
class QMainWindow;
class QToolBar;

// The tool bar of the main window: one button per often used menu action.
// The items the tool bar returns for its buttons and separators are kept, so
// that the data-mode switch can hide buttons that a menu action's visibility
// does not reach.
class MainToolBar
{
public:
    // Keys of the separator items that can be hidden; the separator in front
    // of the section switch has no key and is always shown.
    static const QString SeparatorA;
    static const QString SeparatorB;
    static const QString SeparatorD;

    MainToolBar(QMainWindow *window, const MainWindowActions &actions, bool manualAssistEnabled);

    MainToolBar(const MainToolBar &) = delete;
    MainToolBar &operator=(const MainToolBar &) = delete;

    // Text under the icons on windows at least 1400 pixels wide, icons only
    // on narrower ones.
    static Qt::ToolButtonStyle toolButtonStyleForWidth(int width);

    QToolBar *toolBar() const { return m_pToolBar; }
    // The item of the button of that action, or of a separator key above;
    // null for anything else.
    QAction *item(const QString &name) const;

    void retranslate();

private:
    void addButtons(QMainWindow *window, const MainWindowActions &actions, const QStringList &actionNames);
    void addSeparator(const QString &key);

    QToolBar *m_pToolBar = nullptr;
    QHash<QString, QAction *> m_items;
};

#endif // MAINTOOLBAR_H
