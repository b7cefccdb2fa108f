/*
 * Reads a stored single-hole file in two steps: readHeader takes the header and tests its version
 * text, then readGroups streams the records that follow to a callback. read runs both on a file it
 * opens and collects the records. The steps also work alone on a device already open, with
 * readGroups starting wherever the device stands.
 */
#include "storedsingleholefile.h"

#include "filecheck.h"

#include <QFile>
#include <QtDebug>

#include <cstring>

namespace {

// The version text with its terminating zero.
constexpr char StoredVersion[] = "ORG_SINGLE_20230821";

} // namespace

bool StoredSingleHoleFile::hasStoredVersion(const FileHeader &header)
{
    // sizeof counts the terminating zero, so 20 bytes are compared and a longer text that merely
    // starts with the 19 characters does not match.
    return std::memcmp(header.versionBytes().constData(), StoredVersion, sizeof StoredVersion) == 0;
}

StoredSingleHoleFile::Status StoredSingleHoleFile::readHeader(QIODevice *file, FileHeader *header)
{
    if (file->read(header->data(), FILE_HEAD_SIZE) != FILE_HEAD_SIZE)
        return ShortHeader;
    return hasStoredVersion(*header) ? Read : OtherKind;
}

StoredSingleHoleFile::Status StoredSingleHoleFile::read(const QString &fileName, FileHeader *header,
                                                        QList<WaveGroupPtr> *groups, DepthDamage *damage)
{
    QFile file(fileName);
    if (!FileCheck::isRegularFile(fileName) || !file.open(QIODevice::ReadOnly))
        return CannotOpen;
    // Filled locally, so that a failure at any record leaves the caller's header and list
    // untouched.
    FileHeader readHeaderBytes;
    const Status status = readHeader(&file, &readHeaderBytes);
    if (status != Read)
        return status;
    QList<WaveGroupPtr> readGroupList;
    const Status records = readGroups(
        &file, [&readGroupList](const WaveGroup &group) { readGroupList.append(WaveGroupPtr::create(group)); },
        damage);
    if (records != Read)
        return records;
    *header = readHeaderBytes;
    *groups = readGroupList;
    return Read;
}

StoredSingleHoleFile::Status StoredSingleHoleFile::readGroups(QIODevice *file,
                                                              const std::function<void(const WaveGroup &)> &take,
                                                              DepthDamage *damage)
{
    // One buffer serves every record and is overwritten by the next read, so take must copy what
    // it keeps, as the lambda in read does.
    WaveGroup group;
    for (int index = 0; file->size() - file->pos() >= WAVE_GROUP_SIZE; ++index) {
        if (file->read(reinterpret_cast<char *>(&group), WAVE_GROUP_SIZE) != WAVE_GROUP_SIZE) {
            qDebug("读取WaveGroup数据失败: %s", qPrintable(file->errorString()));
            return RecordUnreadable;
        }
        if (!isPlausibleDepth(group.depth)) {
            qDebug("测点深度不合理 index, depth ... %d, %d", index, group.depth);
            if (damage)
                *damage = DepthDamage{index, group.depth};
            return ImplausibleDepth;
        }
        take(group);
    }
    const qint64 rest = file->size() - file->pos();
    if (rest > 0)
        qDebug("文件末尾不足一个测点的 %lld 字节被舍弃", rest);
    return Read;
}
