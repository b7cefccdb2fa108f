#ifndef SETTINGS_H
#define SETTINGS_H

#include <QString>
#include <QVariant>

#include <functional>

// The user settings kept between runs in an INI file of the user's own.
// Every access opens the file anew and every write reaches the disk at once;
// a write that fails is logged.
//
// A settings file that is no regular file (a pipe would block the reading)
// is neither read nor written, and one of more than 1 MB is moved aside to
// "<name>.too-large": the program runs on the defaults.

// The default name is "config.ini"; an absolute name is taken as it is.
void setConfigFileName(const QString &fileName);
// Where the settings are kept: a relative name lies in the user's
// configuration folder of this program (on Windows beside the executable).
QString configFilePath();

QVariant readSetting(const QString &group, const QString &key, const QVariant &defaultValue = QVariant());
// False when the file could not be written.
bool writeSetting(const QString &group, const QString &key, const QVariant &value);

// A settings file that is not used or cannot be written, for the user.
struct SettingsNotice
{
    enum Kind {
        NotRegularFile, // not used: the defaults hold
        TooLarge,       // not used: the defaults hold
        MovedAside,     // too large, moved to detail: the defaults hold
        Unwritable      // detail: the system's text of why, where known
    };

    Kind kind = Unwritable;
    QString path;
    QString detail;

    // In the language installed when it is asked for.
    QString text() const;
};

// Receives, once per run, file and kind of trouble, a notice about a settings
// file that is not used or cannot be written; it may come on any thread.
// Notices that come up while no handler is set wait for the next one.
void setSettingsNoticeHandler(const std::function<void(const SettingsNotice &notice)> &handler);

// "zh_CN" or "en_US".
QString getLanguage();
void setLanguage(const QString &language);

QString getLastOpenFilePath();
// The folder open dialogs start in: the remembered one, or the desktop (then
// remembered) when the remembered folder no longer exists.
QString lastOpenFolderOrDesktop();
// The user's desktop folder, or the home folder where there is none.
QString desktopOrHomeFolder();
// Where a folder is offered before any file chose one: the remembered folder
// while it exists, else the desktop or home folder. Nothing is stored.
QString startFolder();
void setLastOpenFilePath(const QString &folder);

bool isManualAssistEnabled();
void setManualAssistEnabled(bool enabled);

#endif // SETTINGS_H
