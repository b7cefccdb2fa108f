#include "recordfilewriter.h"

#include "rollbackjournal.h"

#include <QFileInfo>
#include <QtDebug>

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
    const QFileInfo target(m_fileName);
    if (target.exists() && !target.isFile()) {
        qDebug("%s :不是普通文件，拒绝写入", qPrintable(m_fileName));
        return TargetNotRegular;
    }
    // A link keeps pointing at the data file: the file it names is replaced.
    m_file.setFileName(target.isSymLink() ? target.canonicalFilePath() : m_fileName);
    m_error.clear();
    if (!m_file.open(QIODevice::WriteOnly)) {
        noteError();
        qDebug("%s :无法创建 ... %s", qPrintable(m_fileName), qPrintable(m_error));
        return CannotCreate;
    }
    m_failed = false;
    return Opened;
}

void RecordFileWriter::noteError()
{
    if (m_error.isEmpty())
        m_error = m_file.errorString();
}

bool RecordFileWriter::writeBytes(const char *bytes, qint64 size)
{
    if (m_failed || !m_file.isOpen() || m_file.write(bytes, size) != size) {
        noteError();
        m_failed = true;
        return false;
    }
    return true;
}

bool RecordFileWriter::rewriteHeader(const FileHeader &header)
{
    const qint64 end = m_file.pos();
    if (m_failed || !m_file.isOpen() || end < FILE_HEAD_SIZE || !m_file.seek(0)) {
        noteError();
        m_failed = true;
        return false;
    }
    if (!writeBytes(header.data(), FILE_HEAD_SIZE))
        return false;
    if (!m_file.seek(end)) {
        noteError();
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
    if (m_failed || !m_file.flush()) {
        noteError();
        qDebug("%s :写入失败，不生成文件 ... %s", qPrintable(m_fileName), qPrintable(m_error));
        cancel();
        return false;
    }
    // commit() closes the file whatever its outcome.
    if (!m_file.commit()) {
        noteError();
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
