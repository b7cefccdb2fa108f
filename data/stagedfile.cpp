#include "stagedfile.h"

#include "datafolder.h"
#include "disksync.h"
#include "liveprocess.h"
#include "writefailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtDebug>

#include <cerrno>
#include <cstdio>

#include <unistd.h>

namespace {

constexpr int NameAttempts = 100;

// A link keeps pointing at the file it names: that file is replaced.
QString replacedFile(const QString &target)
{
    const QFileInfo info(target);
    return info.isSymLink() && info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

// Eight hexadecimal digits, which also name the staged file's note.
QString newTag()
{
    return QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

// ".<name>.<tag>.part" beside the target; the target's former file, while
// it is kept, ends in ".old" instead.
QString hiddenNameFor(const QFileInfo &target, const QString &tag, const char *ending)
{
    return target.absolutePath() + QStringLiteral("/.") + target.fileName() + QLatin1Char('.') + tag
           + QLatin1String(ending);
}

QString noteFolder()
{
    return dataFolder() + QLatin1String(localDataDirName) + QStringLiteral("staged");
}

// "<process id>-<tag>", holding the staged file's path.
QRegularExpression noteName()
{
    return QRegularExpression(QStringLiteral("^(\\d+)-([0-9a-f]{8})$"));
}

constexpr qint64 LongestNote = 4096;

bool isOwned(const QFileInfo &entry)
{
    return entry.isFile() && !entry.isSymLink() && entry.ownerId() == ::getuid();
}

// The staged file a note names, when it is one of the tag's.
QString stagedFileOf(const QString &notePath, const QString &tag)
{
    QFile note(notePath);
    if (!note.open(QIODevice::ReadOnly))
        return QString();
    const QFileInfo staged(QString::fromUtf8(note.read(LongestNote)));
    const QRegularExpression stagedName(QStringLiteral("^\\..+\\.%1\\.part$").arg(tag));
    if (!staged.isAbsolute() || !stagedName.match(staged.fileName()).hasMatch() || !isOwned(staged))
        return QString();
    return staged.filePath();
}

} // namespace

StagedFile::StagedFile(const QString &target)
    : m_target(replacedFile(target))
{
}

StagedFile::~StagedFile()
{
    discard();
    if (!m_kept.isEmpty())
        QFile::remove(m_kept);
}

bool StagedFile::open()
{
    discard();
    const QFileInfo target(m_target);
    if (target.exists() && !target.isFile()) {
        m_error = WriteFailure::notRegularFile();
        qDebug("%s :不是普通文件，拒绝写入", qPrintable(m_target));
        return false;
    }
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        m_tag = newTag();
        QFile file(hiddenNameFor(target, m_tag, ".part"));
        // Created like any new file (0666 less the umask), never over another.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            m_temporaryPath = file.fileName();
            if (target.exists())
                file.setPermissions(target.permissions());
            note();
            return true;
        }
        if (file.exists())
            continue;
        m_error = file.errorString();
        break;
    }
    qDebug("%s :无法创建临时文件 ... %s", qPrintable(m_target), qPrintable(m_error));
    return false;
}

bool StagedFile::fill(const QByteArray &bytes)
{
    // Unbuffered: every write says itself whether the disk took it.
    QFile file(m_temporaryPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_error = file.errorString();
        return false;
    }
    if (!WriteFailure::writeWhole(&file, bytes.constData(), bytes.size(), &m_error))
        return false;
    if (!flushToDisk(&file)) {
        m_error = WriteFailure::systemText(errno);
        return false;
    }
    return true;
}

bool StagedFile::commit()
{
    if (m_temporaryPath.isEmpty())
        return false;
    QFile written(m_temporaryPath);
    if (!written.open(QIODevice::ReadOnly)) {
        m_error = written.errorString();
        discard();
        return false;
    }
    if (!flushToDisk(&written)) {
        m_error = WriteFailure::systemText(errno);
        discard();
        return false;
    }
    written.close();
    if (std::rename(QFile::encodeName(m_temporaryPath).constData(), QFile::encodeName(m_target).constData()) != 0) {
        m_error = WriteFailure::systemText(errno);
        qDebug("%s :无法替换目标文件 ... %s", qPrintable(m_target), qPrintable(m_error));
        discard();
        return false;
    }
    m_temporaryPath.clear();
    forgetNote();
    syncFolder(QFileInfo(m_target).absolutePath());
    return true;
}

// The former file is kept as a second link to it where the disk has links,
// so that the target's name never stands empty; elsewhere it is moved aside.
// A kept file has no note: a kill leaves it, never removes what it holds.
bool StagedFile::commitKeepingOld()
{
    if (m_temporaryPath.isEmpty())
        return false;
    const QFileInfo info(m_target);
    if (info.exists() && !info.isFile()) {
        m_error = WriteFailure::notRegularFile();
        discard();
        return false;
    }
    const QString kept = hiddenNameFor(info, m_tag, ".old");
    const QByteArray target = QFile::encodeName(m_target);
    const QByteArray aside = QFile::encodeName(kept);
    const bool existed = info.exists();
    if (existed && ::link(target.constData(), aside.constData()) != 0
        && std::rename(target.constData(), aside.constData()) != 0) {
        m_error = WriteFailure::systemText(errno);
        discard();
        return false;
    }
    if (!commit()) {
        if (existed)
            putBack(kept);
        return false;
    }
    m_replaced = true;
    m_kept = existed ? kept : QString();
    return true;
}

bool StagedFile::restore()
{
    if (!m_replaced)
        return true;
    m_replaced = false;
    const bool restored = m_kept.isEmpty() ? QFile::remove(m_target) : putBack(m_kept);
    m_kept.clear();
    syncFolder(QFileInfo(m_target).absolutePath());
    return restored;
}

// Where kept is a second link to the file the target still names, the
// rename leaves both names and the second one is removed. A file that cannot
// be put back stays where it is kept.
bool StagedFile::putBack(const QString &kept)
{
    if (std::rename(QFile::encodeName(kept).constData(), QFile::encodeName(m_target).constData()) != 0) {
        qDebug("%s :无法恢复原有文件 ... %s", qPrintable(m_target), qPrintable(kept));
        return false;
    }
    QFile::remove(kept);
    return true;
}

bool StagedFile::write(const QString &target, const QByteArray &bytes, QString *error)
{
    StagedFile staged(target);
    if (staged.open() && staged.fill(bytes) && staged.commit())
        return true;
    *error = staged.errorString();
    return false;
}

void StagedFile::discard()
{
    if (!m_temporaryPath.isEmpty())
        QFile::remove(m_temporaryPath);
    m_temporaryPath.clear();
    forgetNote();
}

// Without its note a staged file works all the same; only a kill would leave
// it behind.
void StagedFile::note()
{
    const QString folder = noteFolder();
    QFile note(folder + QLatin1Char('/') + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-')
               + m_tag);
    const QByteArray path = m_temporaryPath.toUtf8();
    const bool opened = QDir().mkpath(folder) && note.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    if (opened && note.write(path) == path.size() && note.flush()) {
        m_note = note.fileName();
        return;
    }
    qDebug("%s :无法记录临时文件 ... %s", qPrintable(m_temporaryPath), qPrintable(note.errorString()));
    if (opened)
        note.remove();
}

void StagedFile::forgetNote()
{
    if (!m_note.isEmpty())
        QFile::remove(m_note);
    m_note.clear();
}

int StagedFile::removeAbandoned()
{
    const QRegularExpression name = noteName();
    int removed = 0;
    const QFileInfoList notes = QDir(noteFolder()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : notes) {
        const QRegularExpressionMatch match = name.match(entry.fileName());
        if (!match.hasMatch() || !isOwned(entry) || isProcessRunning(match.captured(1).toLongLong()))
            continue;
        const QString staged = stagedFileOf(entry.filePath(), match.captured(2));
        if (!staged.isEmpty() && QFile::remove(staged)) {
            qDebug("已删除中断任务留下的临时文件 ... %s", qPrintable(staged));
            ++removed;
        }
        QFile::remove(entry.filePath());
    }
    return removed;
}
