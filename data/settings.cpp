#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(configFileName());
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    settings->setIniCodec("UTF-8");
    settings->beginGroup(group);
    return settings;
}

} // namespace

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
    return settings->status() == QSettings::NoError;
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
