#ifndef STOREDSINGLEHOLEFILE_H
#define STOREDSINGLEHOLEFILE_H

#include "depthrules.h"
#include "fileheader.h"
#include "wavegroup.h"

#include <QList>
#include <QString>

#include <functional>

class QIODevice;

// The single-hole raw files of the storage instruments, the only files that
// the split and merge tools take: the header, then whole WaveGroup records,
// deepest point first as the instruments record, or top-down, and no
// analysis part.
class StoredSingleHoleFile
{
public:
    enum Status { Read, CannotOpen, ShortHeader, OtherKind, RecordUnreadable, ImplausibleDepth };

    // The version text is exactly that of the storage instruments, byte for
    // byte with its terminating zero (case and position matter).
    static bool hasStoredVersion(const FileHeader &header);

    // Reads exactly one header from the start of an open file and checks its
    // version text.
    static Status readHeader(QIODevice *file, FileHeader *header);
    // Opens the file read-only and reads its header and every whole record.
    // *header and *groups are only written when the whole file was read;
    // *damage, where given, receives the record of ImplausibleDepth.
    static Status read(const QString &fileName, FileHeader *header, QList<WaveGroupPtr> *groups,
                       DepthDamage *damage = nullptr);
    // Hands every whole record from the current position on to take, in file
    // order. A trailing piece shorter than a record is no point and is left
    // out with a log line. RecordUnreadable when a read fails; at the first
    // record whose depth no hole has (depthrules.h) ImplausibleDepth, with
    // that record, counted from the current position, in *damage where given:
    // that record and those after it are not handed on.
    static Status readGroups(QIODevice *file, const std::function<void(const WaveGroup &)> &take,
                             DepthDamage *damage);
};

#endif // STOREDSINGLEHOLEFILE_H
