#ifndef MAINWINDOWACTIONS_H
#define MAINWINDOWACTIONS_H

#include <QHash>
#include <QString>
#include <QVector>

class QAction;
class QMainWindow;
class QMenu;

// The menu bar of the main window: seven menus and their actions, built from
// one table that also drives the retranslation. Every action with an object
// name has the window as parent, so that the window's slots named after it
// can be bound by name.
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
    QAction *chineseAction() const { return m_pChineseAction; }
    QAction *englishAction() const { return m_pEnglishAction; }
    // Checks the entry of the language code ("zh_CN" or "en_US"), and only it.
    void checkLanguage(const QString &language);

    // Sets every menu title, action text and status tip again through the
    // translator, from the creation texts.
    void retranslate();

private:
    QVector<QMenu *> m_menus;
    QHash<QString, QAction *> m_actions;
    QAction *m_pChineseAction = nullptr;
    QAction *m_pEnglishAction = nullptr;
};

#endif // MAINWINDOWACTIONS_H
