/*
 * Reads a file's header once and judges the file from that copy. The overloads that take a name
 * call readHead and pass the result to the overload that takes a Head, where the decision is made.
 * A failed read leaves Head::read false, and both isFileCorrect and kindVersion test that before
 * they look at any header byte. The kind tests then depend on the version text alone.
 */
#include "filecheck.h"

#include "tmulayout.h"
#include "versiontext.h"

#include <QFile>
#include <QFileInfo>
#include <QtDebug>

// The result starts as unread and is marked read only after a full header has arrived, so each
// early return means failure. The type of the path is checked before open, though the QFile
// already exists by then: constructing it opens nothing.
FileCheck::Head FileCheck::readHead(const QString &fileName)
{
    Head head;
    QFile file(fileName);
    if (!isRegularFile(fileName))
        return head;
    if (!file.open(QIODevice::ReadOnly) || file.read(head.header.data(), FILE_HEAD_SIZE) != FILE_HEAD_SIZE) {
        // A file that is merely too short gives a short read without a device error, so the error
        // text stays empty.
        if (file.error() != QFileDevice::NoError)
            head.error = file.errorString();
        return head;
    }
    head.fileSize = file.size();
    head.read = true;
    return head;
}

bool FileCheck::isRegularFile(const QString &fileName)
{
    if (QFileInfo(fileName).isFile())
        return true;
    qDebug("%s :不是普通文件，不打开", qPrintable(fileName));
    return false;
}

bool FileCheck::isFileCorrect(const QString &fileName)
{
    return isFileCorrect(readHead(fileName));
}

// Tests run from cheap to derived: read state, magic number, wave count, then the size arithmetic,
// which needs the count.
bool FileCheck::isFileCorrect(const Head &head)
{
    if (!head.read) {
        qDebug("isFileCorrect: 读取文件头失败!");
        return false;
    }
    const FileHeader &header = head.header;
    const qint64 fileSize = head.fileSize;
    if (header.magicNumber() != TMU_MAGIC_NUMBER) {
        qDebug("isFileCorrect: 文件头标志不对 magicNumber ... %x", header.magicNumber());
        return false;
    }
    const QString version = header.version();
    const bool raw = VersionText::isRaw(version);
    if (raw) {
        qDebug("isFileCorrect: 原始文件 ver ... %s", qPrintable(version));
    } else {
        qDebug("isFileCorrect: 非原始文件 ver ... %s", qPrintable(version));
        // Only a file that is not raw is refused for a negative count.
        if (header.waveCount() < 0) {
            qDebug("isFileCorrect: 测点个数不对 waveCount ... %d", header.waveCount());
            return false;
        }
    }
    const qint64 analysisSize = TmuLayout::analysisPartSize(raw, header.waveCount());
    qDebug("isFileCorrect: 分析部分大小 ... %lld", analysisSize);
    qDebug("isFileCorrect: 文件头大小，测点大小，分析结构大小，文件总大小 ... %d, %d, %d, %lld", FILE_HEAD_SIZE,
           WAVE_GROUP_SIZE, WAVE_ANALYZE_INFO_SIZE, fileSize);
    // What TmuLayout counts as point records must divide evenly by the record size; a remainder
    // means the file is cut off or its counts do not fit its length.
    if (TmuLayout::groupPartSize(fileSize, raw, header.waveCount()) % WAVE_GROUP_SIZE != 0) {
        qDebug("文件数据格式不对!");
        return false;
    }
    return true;
}

QString FileCheck::kindVersion(const Head &head)
{
    if (!head.read) {
        qDebug("isZuZerevFile: 读取文件头失败!");
        return QString();
    }
    if (head.header.magicNumber() != TMU_MAGIC_NUMBER) {
        qDebug("isZuZerevFile: 文件头标志不对 magicNumber ... %x", head.header.magicNumber());
        return QString();
    }
    return head.header.version();
}

bool FileCheck::isSingleHoleFile(const QString &fileName, bool *newerStorage)
{
    return isSingleHoleFile(readHead(fileName), newerStorage);
}

// The output is written only after the kind is confirmed, and a null pointer is allowed for
// callers that need just the answer.
bool FileCheck::isSingleHoleFile(const Head &head, bool *newerStorage)
{
    const QString version = kindVersion(head);
    if (!VersionText::isSingleHole(version))
        return false;
    if (newerStorage)
        *newerStorage = VersionText::isNewerStorage(version);
    return true;
}

bool FileCheck::isStrengthFile(const QString &fileName)
{
    return isStrengthFile(readHead(fileName));
}

bool FileCheck::isStrengthFile(const Head &head)
{
    return VersionText::isStrength(kindVersion(head));
}

bool FileCheck::isCrackDepthFile(const QString &fileName)
{
    return isCrackDepthFile(readHead(fileName));
}

bool FileCheck::isCrackDepthFile(const Head &head)
{
    return VersionText::isCrackDepth(kindVersion(head));
}
