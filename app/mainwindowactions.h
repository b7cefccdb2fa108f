#ifndef MAINWINDOWACTIONS_H
#define MAINWINDOWACTIONS_H

#include <QHash>
#include <QString>
#include <QVector>

#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QObject;

// The menu bar of the main window: seven menus and their actions, built from
// one table that also drives the retranslation and binds every command.
// Every action with an object name has the window as parent.
class MainWindowActions
{
public:
    // language: the saved language, which checks its entry of the language
    // menu; manualAssistEnabled: the saved switch of the assist tools.
    MainWindowActions(QMainWindow *window, const QString &language, bool manualAssistEnabled);

    MainWindowActions(const MainWindowActions &) = delete;
    MainWindowActions &operator=(const MainWindowActions &) = delete;

    // The action of that object name; every name of the table exists.
    QAction *action(const QString &objectName) const;
    // Checks the entry of the language code ("zh_CN" or "en_US"), and only it.
    void checkLanguage(const QString &language);

    // Binds each action to the slot of receiver named after it
    // (on_<objectName>_triggered; an action without one does nothing) and
    // the language entries to chooseLanguage. Menus, tool buttons and
    // shortcuts all trigger these actions, so every command runs here: once
    // the value still typed into the focused editor is taken
    // (PendingEdit::commit()). While the field refuses it, the command waits
    // and its entry keeps its check mark. Undo, which takes back what is
    // typed, is handed the value as it stands.
    void bindCommands(QObject *receiver, const std::function<void(const QString &)> &chooseLanguage);

    // Sets every menu title, action text and status tip again through the
    // translator, from the creation texts.
    void retranslate();

private:
    // Runs command when action is triggered and the value still typed is
    // taken; otherwise waiting puts the entry's check mark back.
    static void connectCommand(QAction *action, QObject *receiver, const std::function<void()> &command,
                               const std::function<void()> &waiting);

    QVector<QMenu *> m_menus;
    QHash<QString, QAction *> m_actions;
    QAction *m_pChineseAction = nullptr;
    QAction *m_pEnglishAction = nullptr;
    QString m_language;
};

#endif // MAINWINDOWACTIONS_H
