#include "recordfilewriter.h"

#include "rollbackjournal.h"
#include "writefailure.h"

#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

RecordFileWriter::RecordFileWriter(const QString &fileName)
    : m_fileName(fileName)
{
}

RecordFileWriter::~RecordFileWriter()
{
    cancel();
}

bool RecordFileWriter::isSameFile(const QString &first, const QString &second)
{
    const QString canonical = QFileInfo(first).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(second).canonicalFilePath();
}

RecordFileWriter::Refusal RecordFileWriter::open(const QStringList &protectedFiles, int *protectedIndex)
{
    for (int index = 0; index < protectedFiles.size(); ++index) {
        if (!isSameFile(m_fileName, protectedFiles.at(index)))
            continue;
        qDebug("%s :目标文件是受保护的文件 %s，拒绝写入", qPrintable(m_fileName), qPrintable(protectedFiles.at(index)));
        if (protectedIndex)
            *protectedIndex = index;
        return TargetIsProtected;
    }
    m_error.clear();
    const QFileInfo target(m_fileName);
    if (target.exists() && !target.isFile()) {
        qDebug("%s :不是普通文件，拒绝写入", qPrintable(m_fileName));
        noteError(WriteFailure::notRegularFile());
        return TargetNotRegular;
    }
    // A link keeps pointing at the data file: the file it names is replaced.
    m_file.setFileName(target.isSymLink() ? target.canonicalFilePath() : m_fileName);
    if (!m_file.open(QIODevice::WriteOnly)) {
        qDebug("%s :无法创建 ... %s", qPrintable(m_fileName), qPrintable(m_file.errorString()));
        // The device words a file or folder it may not write in texts of its own.
        noteError(WriteFailure::replacementFailure(m_file.fileName(), m_file.errorString()));
        return CannotCreate;
    }
    takeOverOwnership();
    m_failed = false;
    return Opened;
}

// The new file replaces the old one under its name: it gets the old file's
// owner and group, where the system lets this user give them (root may give
// any, another user the groups it is a member of), and then its mode. A file
// that another user owns stays theirs when root saves it.
void RecordFileWriter::takeOverOwnership()
{
    struct stat old;
    if (::stat(QFile::encodeName(m_file.fileName()).constData(), &old) != 0)
        return;
    const int descriptor = m_file.handle();
    if (::fchown(descriptor, old.st_uid, old.st_gid) != 0 && ::fchown(descriptor, uid_t(-1), old.st_gid) != 0)
        qDebug("%s :无法保留文件的所有者 ... %s", qPrintable(m_fileName), qPrintable(WriteFailure::systemText(errno)));
    if (::fchmod(descriptor, old.st_mode & 0777) != 0)
        qDebug("%s :无法保留文件的权限 ... %s", qPrintable(m_fileName), qPrintable(WriteFailure::systemText(errno)));
}

bool RecordFileWriter::writeBytes(const char *bytes, qint64 size)
{
    QString error;
    if (!m_failed && m_file.isOpen() && WriteFailure::writeWhole(&m_file, bytes, size, &error))
        return true;
    noteError(error);
    m_failed = true;
    return false;
}

void RecordFileWriter::noteError(const QString &error)
{
    if (m_error.isEmpty() && !error.isEmpty())
        m_error = error;
}

bool RecordFileWriter::rewriteHeader(const FileHeader &header)
{
    const qint64 end = m_file.pos();
    if (m_failed || !m_file.isOpen() || end < FILE_HEAD_SIZE || !m_file.seek(0)) {
        noteError(m_file.errorString());
        m_failed = true;
        return false;
    }
    if (!writeBytes(header.data(), FILE_HEAD_SIZE))
        return false;
    if (!m_file.seek(end)) {
        noteError(m_file.errorString());
        m_failed = true;
    }
    return !m_failed;
}

bool RecordFileWriter::commit()
{
    if (!m_file.isOpen())
        return false;
    // QSaveFile::commit() does not notice when the bytes still in its buffer
    // cannot be written (a full disk), so they are flushed and checked first.
    QString error;
    if (m_failed || !WriteFailure::flush(&m_file, &error)) {
        noteError(error);
        qDebug("%s :写入失败，不生成文件 ... %s", qPrintable(m_fileName), qPrintable(m_error));
        cancel();
        return false;
    }
    // commit() closes the file whatever its outcome.
    if (!m_file.commit()) {
        noteError(m_file.errorString());
        qDebug("%s :保存失败，原文件保持不变 ... %s", qPrintable(m_fileName), qPrintable(m_error));
        return false;
    }
    RollbackJournal::discardAfterReplacement(m_file.fileName());
    return true;
}

void RecordFileWriter::cancel()
{
    if (!m_file.isOpen())
        return;
    m_file.cancelWriting();
    // Closing a cancelled save file removes the temporary file.
    m_file.commit();
}
