#ifndef RECORDFILEWRITER_H
#define RECORDFILEWRITER_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"
#include "wavegroup.h"

#include <QSaveFile>
#include <QString>
#include <QStringList>

// Writes one whole .tmu file through a temporary file: the target appears,
// or an older file of that name is replaced, only when every write succeeded
// and commit() is called; a journal of an unfinished save in place beside the
// old file goes with it (rollbackjournal.h). A target that is not a regular
// file, or that is one of the files the writer was told to protect, is refused
// before anything is created. The new file keeps the owner, group and mode of
// the file it replaces, where the system allows.
class RecordFileWriter
{
public:
    enum Refusal { Opened, TargetIsProtected, TargetNotRegular, CannotCreate };

    explicit RecordFileWriter(const QString &fileName);
    ~RecordFileWriter();
    RecordFileWriter(const RecordFileWriter &) = delete;
    RecordFileWriter &operator=(const RecordFileWriter &) = delete;

    // protectedFiles: files that must never be replaced by this output, such
    // as the sources it is made from. The index of the first of them that the
    // target is goes to *protectedIndex.
    Refusal open(const QStringList &protectedFiles = QStringList(), int *protectedIndex = nullptr);

    // Each write appends one whole header or record; after a failed write
    // every further write fails and commit() writes nothing.
    bool write(const FileHeader &header) { return writeBytes(header.data(), FILE_HEAD_SIZE); }
    bool write(const WaveGroup &group) { return writeRecord(group); }
    bool write(const WaveAnalyzeInfo &info) { return writeRecord(info); }
    // Writes the header again over the one written first, for a point count
    // known only after the records; later writes append as before.
    bool rewriteHeader(const FileHeader &header);

    // Makes the file visible; false, and nothing changed on disk, when a
    // write failed or the file could not be put in place.
    bool commit();
    // Throws the written bytes away; also done when the writer is destroyed
    // without a commit.
    void cancel();

    QString fileName() const { return m_fileName; }
    // The system's text of what failed first (see writefailure.h); empty
    // while nothing failed.
    QString errorString() const { return m_error; }

    // Whether two names denote the same existing file.
    static bool isSameFile(const QString &first, const QString &second);

private:
    template <typename Record>
    bool writeRecord(const Record &record)
    {
        return writeBytes(reinterpret_cast<const char *>(&record), qint64(sizeof(Record)));
    }
    void takeOverOwnership();
    bool writeBytes(const char *bytes, qint64 size);
    // Keeps the first failure's text: cancelling replaces the device's own.
    void noteError(const QString &error);

    QString m_fileName;
    QSaveFile m_file;
    bool m_failed = false;
    QString m_error;
};

#endif // RECORDFILEWRITER_H
