#include "filecheck.h"

#include "fileheader.h"
#include "tmulayout.h"
#include "versiontext.h"

#include <QFile>
#include <QtDebug>

namespace {

bool readHeader(const QString &fileName, FileHeader *header, qint64 *fileSize)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.read(header->data(), FILE_HEAD_SIZE) != FILE_HEAD_SIZE)
        return false;
    *fileSize = file.size();
    return true;
}

} // namespace

bool FileCheck::isFileCorrect(const QString &fileName)
{
    FileHeader header;
    qint64 fileSize = 0;
    if (!readHeader(fileName, &header, &fileSize)) {
        qDebug("isFileCorrect: 读取文件头失败!");
        return false;
    }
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
        if (header.waveCount() < 0) {
            qDebug("isFileCorrect: 测点个数不对 waveCount ... %d", header.waveCount());
            return false;
        }
    }
    const qint64 analysisSize = TmuLayout::analysisPartSize(raw, header.waveCount());
    qDebug("isFileCorrect: 分析部分大小 ... %lld", analysisSize);
    qDebug("isFileCorrect: 文件头大小，测点大小，分析结构大小，文件总大小 ... %d, %d, %d, %lld", FILE_HEAD_SIZE,
           WAVE_GROUP_SIZE, WAVE_ANALYZE_INFO_SIZE, fileSize);
    if (TmuLayout::groupPartSize(fileSize, raw, header.waveCount()) % WAVE_GROUP_SIZE != 0) {
        qDebug("文件数据格式不对!");
        return false;
    }
    return true;
}

QString FileCheck::kindVersion(const QString &fileName)
{
    FileHeader header;
    qint64 fileSize = 0;
    if (!readHeader(fileName, &header, &fileSize)) {
        qDebug("isZuZerevFile: 读取文件头失败!");
        return QString();
    }
    if (header.magicNumber() != TMU_MAGIC_NUMBER) {
        qDebug("isZuZerevFile: 文件头标志不对 magicNumber ... %x", header.magicNumber());
        return QString();
    }
    return header.version();
}

bool FileCheck::isSingleHoleFile(const QString &fileName, bool *newerStorage)
{
    const QString version = kindVersion(fileName);
    if (!VersionText::isSingleHole(version))
        return false;
    if (newerStorage)
        *newerStorage = VersionText::isNewerStorage(version);
    return true;
}

bool FileCheck::isStrengthFile(const QString &fileName)
{
    return VersionText::isStrength(kindVersion(fileName));
}

bool FileCheck::isCrackDepthFile(const QString &fileName)
{
    return VersionText::isCrackDepth(kindVersion(fileName));
}
