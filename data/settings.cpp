#include "settings.h"

#include "writefailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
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

constexpr qint64 largestSettingsFile = 1024 * 1024;
constexpr int setAsideNames = 100;

std::unique_ptr<QSettings> openSettings(const QString &group)
{
    auto settings = std::make_unique<QSettings>(configFilePath(), QSettings::IniFormat);
    settings->setIniCodec("UTF-8");
    settings->beginGroup(group);
    return settings;
}

QString translated(const char *text)
{
    return QCoreApplication::translate("Settings", text);
}

// Notices said so far (kind and file) and those no handler took yet.
struct NoticeBoard
{
    QMutex mutex;
    QSet<QString> said;
    QStringList pending;
    std::function<void(const QString &)> handler;
};

NoticeBoard &noticeBoard()
{
    static NoticeBoard board;
    return board;
}

// Logs the notice and hands it on, once per key.
void sayOnce(const QString &key, const QString &notice)
{
    NoticeBoard &board = noticeBoard();
    std::function<void(const QString &)> handler;
    {
        QMutexLocker lock(&board.mutex);
        if (board.said.contains(key))
            return;
        board.said.insert(key);
        qWarning("设置文件 ... %s", qPrintable(notice));
        if (!board.handler) {
            board.pending.append(notice);
            return;
        }
        handler = board.handler;
    }
    handler(notice);
}

// "<file>.too-large", or with a number when that name is taken; empty when
// the file could not be moved.
QString setAside(const QString &path)
{
    for (int number = 1; number <= setAsideNames; ++number) {
        QString name = path + QStringLiteral(".too-large");
        if (number > 1)
            name += QLatin1Char('.') + QString::number(number);
        if (QFileInfo::exists(name))
            continue;
        return QFile::rename(path, name) ? name : QString();
    }
    return QString();
}

// False when the file is not to be read or written; a missing file is usable.
bool isUsableSettingsFile(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return true;
    if (!file.isFile()) {
        sayOnce(QStringLiteral("refused:") + path,
                translated("设置文件 %1 不是普通文件，已使用默认设置，更改不会保存").arg(path));
        return false;
    }
    if (file.size() <= largestSettingsFile)
        return true;
    const QString moved = setAside(path);
    if (moved.isEmpty()) {
        sayOnce(QStringLiteral("too large:") + path,
                translated("设置文件 %1 过大，已使用默认设置，更改不会保存").arg(path));
        return false;
    }
    sayOnce(QStringLiteral("moved:") + moved,
            translated("设置文件 %1 过大，已移至 %2，已使用默认设置").arg(path, moved));
    return true;
}

// A file that cannot be written fails every later write too: it is said
// once per file.
void reportFailedWrite(const QString &path)
{
    const QString reason = WriteFailure::reason(WriteFailure::replacementProblem(path));
    const QString notice = reason.isEmpty() ? translated("设置无法保存到 %1").arg(path)
                                            : translated("设置无法保存到 %1：%2").arg(path, reason);
    sayOnce(QStringLiteral("unwritable:") + path, notice);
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

void setSettingsNoticeHandler(const std::function<void(const QString &)> &handler)
{
    NoticeBoard &board = noticeBoard();
    QStringList pending;
    {
        QMutexLocker lock(&board.mutex);
        board.handler = handler;
        if (handler)
            pending.swap(board.pending);
    }
    for (const QString &notice : qAsConst(pending))
        handler(notice);
}

QVariant readSetting(const QString &group, const QString &key, const QVariant &defaultValue)
{
    if (!isUsableSettingsFile(configFilePath()))
        return defaultValue;
    return openSettings(group)->value(key, defaultValue);
}

bool writeSetting(const QString &group, const QString &key, const QVariant &value)
{
    const QString path = configFilePath();
    if (!isUsableSettingsFile(path))
        return false;
    const auto settings = openSettings(group);
    settings->setValue(key, value);
    settings->sync();
    const bool written = settings->status() == QSettings::NoError;
    if (!written)
        reportFailedWrite(path);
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
