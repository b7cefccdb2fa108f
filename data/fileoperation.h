#ifndef FILEOPERATION_H
#define FILEOPERATION_H

#include "fileheader.h"
#include "filestamp.h"
#include "waveanalyzeinfo.h"
#include "wavegroup.h"

#include <QFile>
#include <QList>
#include <QObject>

// Opens a .tmu file and reads or writes its header and records by slot.
// One object serves one opening or saving road and closes the file when it
// is destroyed. Every open, seek and write is checked: an operation that
// cannot do its whole work writes nothing more and returns false.
class FileOperation : public QObject
{
    Q_OBJECT

public:
    // ExamineMode reads as ReadMode does, but leaves a journal beside the
    // file as it is (the opening road settles it once the user has answered
    // the save question).
    enum OpenMode { ReadMode = 0, UpdateMode = 3, ExamineMode = 4 };
    // The only record layout in use: header, groups and analysis records.
    static constexpr int RecordFileType = 2;

    explicit FileOperation(QObject *parent = nullptr);
    ~FileOperation() override;

    // ReadMode opens read-only, UpdateMode read-write, and both only a regular
    // file that exists. Both copy the stored header into *header and leave the
    // position on the first group. A save in place that did not end is undone
    // first (rollbackjournal.h); the opening fails when that cannot be done
    // or another program is saving the file.
    bool openFile(const QString &fileName, int openMode, int fileType, FileHeader *header);
    bool closeFile();
    // Writes what was written so far to the disk itself.
    bool syncToDisk();
    // How the disk holds the file opened, whatever its name denotes now;
    // not found while none is open.
    FileStamp stamp() const;
    // The system's text of the last open, write or flush that failed (see
    // writefailure.h); empty while none failed.
    QString errorString() const { return m_error; }

    bool readFileHeader(FileHeader *header);
    bool writeFileHeader(const FileHeader &header);

    bool isOriginalFile() const;
    static bool isOriginalFile(const FileHeader &header);

    // The header as the program holds it once the file is read: its point
    // count never names more points than the reader hands out (all groups of
    // a raw file, the points with both records of an analysed one) and is
    // never negative. Every road that shows a file takes its header from
    // here; the saver compares with the count as stored.
    FileHeader loadedHeader() const;

    qint64 getWaveGroupTotalSize() const;
    qint64 getWaveAnalyzeInfoTotalSize() const;
    qint64 getWaveGroupCount() const;
    qint64 getWaveAnalyzeInfoCount() const;
    bool seekWaveGroup(qint64 slot);
    bool seekWaveAnalyzeInfo(qint64 slot);
    bool isWritable() const;

    // Read the record at the current position; false when no whole record
    // is left in its part of the file.
    bool readWaveGroup(WaveGroup *group);
    bool readWaveAnalyzeInfo(WaveAnalyzeInfo *info);

    // Reads every group from the current position on, then (analysed files)
    // every analysis record, appending them in file order. Nothing is filled
    // in before the read: the records are read in blocks that their shared
    // pointers keep alive. False when a read gave fewer bytes than the file
    // holds (a read error, or a file cut short meanwhile); the records read
    // before are kept and errorString() says why where the system did.
    bool readAllRecords(QList<WaveGroupPtr> *groups, QList<WaveAnalyzeInfoPtr> *infos);

    bool writeWaveGroup(const WaveGroup &group, qint64 slot);
    bool writeWaveAnalyzeInfo(const WaveAnalyzeInfo &info, qint64 slot);

    // Replaces the open file by header, groups and analysis records. The
    // lists are in page order: their last element goes to slot 0. The old file
    // stays byte-identical unless every byte of the new one was written.
    bool rewriteAllData(const FileHeader &header, const QList<WaveGroupPtr> &groups,
                        const QList<WaveAnalyzeInfoPtr> &infos);
    // The same for any path; refuses a path that exists and is not a regular
    // file. *error receives the system's text of what failed.
    static bool writeWholeFile(const QString &fileName, const FileHeader &header,
                               const QList<WaveGroupPtr> &groups, const QList<WaveAnalyzeInfoPtr> &infos,
                               QString *error = nullptr);

private:
    void init();
    qint64 waveCount() const;
    qint64 groupPartEnd() const;
    bool readRecord(char *destination, qint64 size, qint64 limit);
    // Appends every whole record from the position up to limit.
    template <typename Record>
    bool readRecordBlocks(qint64 limit, QList<QSharedPointer<Record>> *records);
    bool writeRecord(const char *source, qint64 size, qint64 offset);
    bool fail(const QString &error);

    QFile m_file;
    qint64 m_openedSize = 0;
    int m_openMode;
    int m_fileType;
    FileHeader m_header;
    QString m_targetName;
    int m_headerSize;
    QString m_error;
};

#endif // FILEOPERATION_H
