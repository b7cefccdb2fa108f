#include "stagedfile.h"

#include "disksync.h"
#include "writefailure.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtDebug>

#include <cerrno>
#include <cstdio>

namespace {

constexpr int NameAttempts = 100;

// A link keeps pointing at the file it names: that file is replaced.
QString replacedFile(const QString &target)
{
    const QFileInfo info(target);
    return info.isSymLink() && info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

QString temporaryNameFor(const QFileInfo &target)
{
    const quint32 tag = QRandomGenerator::global()->generate();
    return target.absolutePath() + QStringLiteral("/.") + target.fileName()
           + QStringLiteral(".%1.part").arg(tag, 8, 16, QLatin1Char('0'));
}

} // namespace

StagedFile::StagedFile(const QString &target)
    : m_target(replacedFile(target))
{
}

StagedFile::~StagedFile()
{
    discard();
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
        QFile file(temporaryNameFor(target));
        // Created like any new file (0666 less the umask), never over another.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            m_temporaryPath = file.fileName();
            if (target.exists())
                file.setPermissions(target.permissions());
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
    syncFolder(QFileInfo(m_target).absolutePath());
    return true;
}

void StagedFile::discard()
{
    if (!m_temporaryPath.isEmpty())
        QFile::remove(m_temporaryPath);
    m_temporaryPath.clear();
}
