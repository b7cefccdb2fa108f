#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QtDebug>

#include <memory>

namespace {

constexpr char settingGroup[] = "setting";
constexpr char languageKey[] = "lang";
constexpr char lastOpenFilePathKey[] = "lastOpenFilePath";
constexpr char manualAssistKey[] = "blEnableManualAssist";

QString &configFileName()
{
    static QString name = QStringLiteral("config.ini");
    return name;
}

std::unique_ptr<QSettings> openSettings(const QString &group)
{
    auto settings = std::make_unique<QSettings>(configFilePath(), QSettings::IniFormat);
    settings->setIniCodec("UTF-8");
    settings->beginGroup(group);
    return settings;
}

// A file that cannot be written fails every later write too: the log says it
// once per file.
void logFailedWrite(const QString &path)
{
    static QSet<QString> logged;
    if (logged.contains(path))
        return;
    logged.insert(path);
    qWarning("设置文件无法写入 ... %s", qPrintable(path));
}

} // namespace

QString configFilePath()
{
#ifdef Q_OS_WIN
    const QDir folder(QCoreApplication::applicationDirPath());
#else
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
#endif
    return folder.filePath(configFileName());
}

void setConfigFileName(const QString &fileName)
{
    configFileName() = fileName;
}

QVariant readSetting(const QString &group, const QString &key, const QVariant &defaultValue)
{
    return openSettings(group)->value(key, defaultValue);
}

bool writeSetting(const QString &group, const QString &key, const QVariant &value)
{
    const auto settings = openSettings(group);
    settings->setValue(key, value);
    settings->sync();
    const bool written = settings->status() == QSettings::NoError;
    if (!written)
        logFailedWrite(settings->fileName());
    return written;
}

QString getLanguage()
{
    return readSetting(settingGroup, languageKey, QStringLiteral("zh_CN")).toString();
}

void setLanguage(const QString &language)
{
    writeSetting(settingGroup, languageKey, language);
}

QString getLastOpenFilePath()
{
    return readSetting(settingGroup, lastOpenFilePathKey, desktopOrHomeFolder()).toString();
}

QString lastOpenFolderOrDesktop()
{
    const QString lastFolder = getLastOpenFilePath();
    if (QFileInfo(lastFolder).isDir())
        return lastFolder;
    qDebug("此目录不存在 strPath ... %s", qPrintable(lastFolder));
    const QString desktop = desktopOrHomeFolder();
    setLastOpenFilePath(desktop);
    return desktop;
}

QString desktopOrHomeFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

QString startFolder()
{
    const QString lastFolder = getLastOpenFilePath();
    return QFileInfo(lastFolder).isDir() ? lastFolder : desktopOrHomeFolder();
}

void setLastOpenFilePath(const QString &folder)
{
    writeSetting(settingGroup, lastOpenFilePathKey, folder);
}

bool isManualAssistEnabled()
{
    return readSetting(settingGroup, manualAssistKey, true).toBool();
}

void setManualAssistEnabled(bool enabled)
{
    writeSetting(settingGroup, manualAssistKey, enabled);
}
