#ifndef SETTINGS_H
#define SETTINGS_H

#include <QString>
#include <QVariant>

// The user settings kept between runs in an INI file beside the executable.
// Every access opens the file anew and every write reaches the disk at once.

// A relative name is taken beside the executable; the default is "config.ini".
void setConfigFileName(const QString &fileName);

QVariant readSetting(const QString &group, const QString &key, const QVariant &defaultValue = QVariant());
// False when the file could not be written.
bool writeSetting(const QString &group, const QString &key, const QVariant &value);

// "zh_CN" or "en_US".
QString getLanguage();
void setLanguage(const QString &language);

QString getLastOpenFilePath();
// The folder open dialogs start in: the remembered one, or the desktop (then
// remembered) when the remembered folder no longer exists.
QString lastOpenFolderOrDesktop();
// The user's desktop folder, or the home folder where there is none.
QString desktopOrHomeFolder();
void setLastOpenFilePath(const QString &folder);

bool isManualAssistEnabled();
void setManualAssistEnabled(bool enabled);

#endif // SETTINGS_H
