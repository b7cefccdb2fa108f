/*
 * Keeps user settings in an INI file and tells the user when that file cannot serve. The typed
 * getters and setters go through readSetting() and writeSetting(), which work out the path, check
 * the file and open it anew for each call. Trouble goes to sayOnce(), which logs it and either
 * calls the handler or stores the notice until setSettingsNoticeHandler() brings one. The notice
 * board is shared between threads and guarded by its mutex; handlers are called with the mutex
 * released.
 */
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
#include <QtDebug>

#include <memory>

namespace {

constexpr char settingGroup[] = "setting";
constexpr char languageKey[] = "lang";
constexpr char lastOpenFilePathKey[] = "lastOpenFilePath";
constexpr char manualAssistKey[] = "blEnableManualAssist";

QString &configFileName()
{
    // Handed out by reference, so that setConfigFileName() changes this one object; later accesses
    // then use the new path.
    static QString name = QStringLiteral("config.ini");
    return name;
}

// In bytes; a file of exactly this size is still used.
constexpr qint64 largestSettingsFile = 1024 * 1024;
constexpr int setAsideNames = 100;

std::unique_ptr<QSettings> openSettings(const QString &group)
{
    auto settings = std::make_unique<QSettings>(configFilePath(), QSettings::IniFormat);
    // Has to come before any value is read or written, as Qt asks; folder names may hold
    // characters outside ASCII.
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
    // Guards the three members below.
    QMutex mutex;
    QSet<QString> said;
    QList<SettingsNotice> pending;
    std::function<void(const SettingsNotice &)> handler;
};

NoticeBoard &noticeBoard()
{
    static NoticeBoard board;
    return board;
}

// Logs the notice and hands it on, once per kind and file (and per place a
// file was moved to).
void sayOnce(const SettingsNotice &notice)
{
    QString key = QString::number(notice.kind) + QLatin1Char(':') + notice.path;
    if (notice.kind == SettingsNotice::MovedAside)
        key += QLatin1Char(':') + notice.detail;
    NoticeBoard &board = noticeBoard();
    // Copied under the lock and called after it, so that a handler which reads a setting, and so
    // may raise a notice itself, does not wait for a mutex its own thread holds.
    std::function<void(const SettingsNotice &)> handler;
    {
        QMutexLocker lock(&board.mutex);
        if (board.said.contains(key))
            return;
        // Marked as said even when it is only stored as pending, so a repeat does not queue it
        // twice.
        board.said.insert(key);
        qWarning("设置文件 ... %s", qPrintable(notice.text()));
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
    // Tries config.ini.too-large, then config.ini.too-large.2 and so on up to .100, and takes the
    // first free name.
    for (int number = 1; number <= setAsideNames; ++number) {
        QString name = path + QStringLiteral(".too-large");
        if (number > 1)
            name += QLatin1Char('.') + QString::number(number);
        if (QFileInfo::exists(name))
            continue;
        // A failed rename ends the search; the remaining names are not tried.
        return QFile::rename(path, name) ? name : QString();
    }
    return QString();
}

// False when the file is not to be read or written; a missing file is usable.
bool isUsableSettingsFile(const QString &path)
{
    const QFileInfo file(path);
    // A missing file has to pass, since the first write creates it.
    if (!file.exists())
        return true;
    if (!file.isFile()) {
        sayOnce({SettingsNotice::NotRegularFile, path, QString()});
        return false;
    }
    if (file.size() <= largestSettingsFile)
        return true;
    const QString moved = setAside(path);
    sayOnce({moved.isEmpty() ? SettingsNotice::TooLarge : SettingsNotice::MovedAside, path, moved});
    // Once the large file is moved its path is free, so reading finds the defaults and writing
    // starts a new file. If it could not be moved it stays untouched.
    return !moved.isEmpty();
}

} // namespace

QString configFilePath()
{
#ifdef Q_OS_WIN
    const QDir folder(QCoreApplication::applicationDirPath());
#else
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
#endif
    // QDir::filePath() returns an absolute name unchanged, which lets setConfigFileName() point
    // outside the folder.
    return folder.filePath(configFileName());
}

void setConfigFileName(const QString &fileName)
{
    configFileName() = fileName;
}

QString SettingsNotice::text() const
{
    switch (kind) {
    case NotRegularFile:
        return translated("设置文件 %1 不是普通文件，已使用默认设置，更改不会保存").arg(path);
    case TooLarge:
        return translated("设置文件 %1 过大，已使用默认设置，更改不会保存").arg(path);
    case MovedAside:
        return translated("设置文件 %1 过大，已移至 %2，已使用默认设置").arg(path, detail);
    // Leaves the switch for the text below, which also adds the reason from detail.
    case Unwritable:
        break;
    }
    return WriteFailure::withReason(translated("设置无法保存到 %1。本次运行中更改的设置（语言、打开文件的文件夹、"
                                               "手动辅助）在下次启动时不会保留。")
                                        .arg(path),
                                    detail);
}

void setSettingsNoticeHandler(const std::function<void(const SettingsNotice &)> &handler)
{
    NoticeBoard &board = noticeBoard();
    QList<SettingsNotice> pending;
    {
        QMutexLocker lock(&board.mutex);
        board.handler = handler;
        // An empty handler leaves the pending notices for a later one. Swapping them out under the
        // lock means each is handed over once, and the calls below run unlocked.
        if (handler)
            pending.swap(board.pending);
    }
    for (const SettingsNotice &notice : qAsConst(pending))
        handler(notice);
}

QVariant readSetting(const QString &group, const QString &key, const QVariant &defaultValue)
{
    // The check is more than a look: it may move the file aside and raise a notice.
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
    // Writes now instead of when the object is destroyed, so that the status below tells whether
    // this write succeeded.
    settings->sync();
    const bool written = settings->status() == QSettings::NoError;
    // A file that cannot be written fails every later write too: it is said
    // once.
    if (!written)
        sayOnce({SettingsNotice::Unwritable, path, WriteFailure::replacementProblem(path)});
    return written;
}

QString getLanguage()
{
    return readSetting(settingGroup, languageKey, QStringLiteral("zh_CN")).toString();
}

void setLanguage(const QString &language)
{
    // The result is dropped here and in the other setters; a failure reaches the user through the
    // notice.
    writeSetting(settingGroup, languageKey, language);
}

QString getLastOpenFilePath()
{
    // The desktop or home folder is looked up on each call, even when a stored folder makes it
    // unneeded.
    return readSetting(settingGroup, lastOpenFilePathKey, desktopOrHomeFolder()).toString();
}

QString lastOpenFolderOrDesktop()
{
    const QString lastFolder = getLastOpenFilePath();
    if (QFileInfo(lastFolder).isDir())
        return lastFolder;
    qDebug("此目录不存在 strPath ... %s", qPrintable(lastFolder));
    const QString desktop = desktopOrHomeFolder();
    // Replaces the stale folder, so the next call finds one that exists; startFolder() makes the
    // same choice without this write.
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
    // Counts as enabled until a value has been stored.
    return readSetting(settingGroup, manualAssistKey, true).toBool();
}

void setManualAssistEnabled(bool enabled)
{
    writeSetting(settingGroup, manualAssistKey, enabled);
}
