#ifndef OPENFILE_H
#define OPENFILE_H

#include "fileheader.h"
#include "filekind.h"
#include "filesaver.h"
#include "filestamp.h"
#include "heldrecords.h"
#include "wavegroup.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QObject>
#include <QString>

// The open file of one data kind: its folder and path, its header (one object
// shared with the dialogs and the reports), the raw and the analysed record
// lists in the order of the page that shows them, and its change marks. The
// kind decides which change byte of the header counts. The lists share their
// records with undo states; every change of a record in place goes through
// detachHeldRecords first.
//
// A header object may be shared by the documents of several kinds, which
// read their files into it in turn. A document claims the object when it has
// read its file into it; the claim ends when another document claims the
// object, or this one takes another object or path, or closes. Only a header
// the document holds its claim on may be written to its file (headerSource()).
// Documents, and their claims, live on the GUI thread.
class OpenFile : public QObject
{
    Q_OBJECT

public:
    // Bits of isModified().
    static constexpr int PointsModified = 1;
    static constexpr int HeaderModified = 2;
    // Every record and the header are to be written.
    static constexpr int AllModified = 4;

    // What a report job works on: a copy of the header and the analysed
    // records as they were when it was taken. The records are shared with the
    // file and held for as long as the snapshot lives, so the file copies
    // each one before it changes it, as for an undo state: the job sees no
    // change made while it runs. The raw records are not part of it.
    struct Snapshot
    {
        FileKind kind = FileKind::CrossHole;
        QString folder;
        QString path;
        FileHeaderPtr header;
        HeldList<WaveAnalyzeInfo> points;
    };

    explicit OpenFile(FileKind kind, QObject *parent = nullptr);
    ~OpenFile() override;

    FileKind kind() const { return m_kind; }
    void setFolder(const QString &folder) { m_folder = folder; }
    QString folder() const { return m_folder; }
    // A new path starts without the marks of saves and restored states.
    void setPath(const QString &path);
    QString path() const { return m_path; }

    const FileHeaderPtr &header() const { return m_header; }
    void setHeader(const FileHeaderPtr &header);
    // The header object now holds what was read from the file at path(),
    // which the disk held as stamp says: the document claims it.
    void claimHeader(const FileStamp &stamp);
    // The file whose header the header object holds by this document's
    // claim: path() while the claim lasts, else empty.
    QString headerSource() const;
    // How the disk held the file when it was read or last saved here.
    const FileStamp &diskStamp() const { return m_diskStamp; }
    // Forgets the file: its records, its path and the claim on its header;
    // the header object keeps its bytes.
    void close();

    // How the record lists hold the file's slots: strength regions in file
    // order; the points of the other kinds in increasing depth, which is
    // reverse file order for a file recorded upward, as the instruments
    // record, and file order for one recorded from the top down. A save
    // writes the lists back in it.
    FileSaver::SlotOrder recordOrder() const { return m_recordOrder; }
    // Set by whoever fills the lists from a file.
    void setRecordOrder(FileSaver::SlotOrder order) { m_recordOrder = order; }

    bool isEmpty() const { return m_points.isEmpty(); }
    int pointCount() const { return m_points.size(); }
    int groupCount() const { return m_groups.size(); }
    // A null pointer for an index outside the list.
    const WaveAnalyzeInfoPtr &pointAt(int index) const;
    // A null pointer for an index outside the list.
    const WaveGroupPtr &groupAt(int index) const;
    const QList<WaveAnalyzeInfoPtr> &points() const { return m_points; }
    const QList<WaveGroupPtr> &groups() const { return m_groups; }
    // For those that add records one by one, in front or at the end of a
    // list; an added point is reported as replaced from its index on.
    void prependPoint(const WaveAnalyzeInfoPtr &point);
    void appendPoint(const WaveAnalyzeInfoPtr &point);
    void prependGroup(const WaveGroupPtr &group);
    void appendGroup(const WaveGroupPtr &group);
    void setPoints(const QList<WaveAnalyzeInfoPtr> &points);
    void setGroups(const QList<WaveGroupPtr> &groups);
    // Empties both record lists; header, folder and path stay.
    void clearRecords();

    // Records of points first..last that an undo state holds are replaced by
    // copies of their own. Returns whether a record was replaced.
    bool detachHeldRecords(int first, int last);
    // Sets the modified mark of every point; only the points whose mark
    // differs are touched.
    void setPointsModified(quint8 mark);
    // A raw file counts as analysed once it is loaded: "ORG" of the version
    // text becomes "ANA", the header's change byte and every point's mark
    // are set.
    void markAnalysed();
    // Sets the change byte of the header that the kind uses.
    void markHeaderChanged();
    // Whoever set a change mark in place (a point's modified byte, the
    // header's change byte) calls this, so that the listeners hear of it.
    void tellModified();
    // Tells isModified() once more, for a listener that has set its state
    // aside.
    void tellModifiedAgain();

    // HeaderModified when the kind's change byte of the header is set, ORed
    // with PointsModified when a point is marked; all three bits after a
    // state was restored since the last save; 0 without header or points.
    int isModified() const;
    // The file on disk holds this state, as it is now.
    void markSaved();
    // Undo or redo put back records and statistics. Their change marks are
    // those of the time they were taken, so once the file was saved the
    // marks no longer say what differs from it.
    void markStateRestored();

    // Taken on the GUI thread; it costs no copy of a record.
    Snapshot snapshot() const;

    // Asks the views of the file to focus a point: section or channel in bits
    // 16..31, point in bits 0..15. Undo and redo of a pick use it.
    void requestFocus(qint64 focus) { emit focusRequested(focus); }

signals:
    // The records of points first..last were replaced: a new list, or copies
    // detached from undo states.
    void pointsReplaced(int first, int last);
    void headerChanged();
    // An operation of this object changed isModified(), or tellModified()
    // found it changed since it was last told.
    void modifiedChanged(int modified);
    void focusRequested(qint64 focus);

private:
    void releaseHeader();
    void markPoints(quint8 mark);
    int modifiedBits() const;
    bool isHeaderChanged() const;
    void setHeaderChangeMark(quint8 mark);
    template <typename Change>
    void changeMarks(const Change &change);

    FileKind m_kind;
    FileSaver::SlotOrder m_recordOrder;
    QString m_folder;
    QString m_path;
    FileHeaderPtr m_header;
    // The claim: the object and the path it was made for.
    const FileHeader *m_claimedHeader = nullptr;
    QString m_claimedPath;
    FileStamp m_diskStamp;
    QList<WaveGroupPtr> m_groups;
    QList<WaveAnalyzeInfoPtr> m_points;
    bool m_savedSinceLoad = false;
    bool m_stateRestoredSinceSave = false;
    // What modifiedChanged told last.
    int m_toldModified = 0;
};

#endif // OPENFILE_H
