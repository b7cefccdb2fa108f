#ifndef FILEROAD_H
#define FILEROAD_H

#include "filecheck.h"
#include "fileheader.h"
#include "filekind.h"
#include "filesaver.h"
#include "filestamp.h"
#include "loadedrecords.h"
#include "rollbackjournal.h"
#include "wavegroup.h"
#include "waveanalyzeinfo.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>
#include <QVector>

#include <functional>

class OpenFile;
class UserPrompts;

// The file road of the main window below its pages: choosing and checking a
// file to open, reading it into its document, saving the open file, the
// question before its changes are dropped, and Save As. Every question and
// box goes through the prompts.
class FileRoad
{
    Q_DECLARE_TR_FUNCTIONS(FileRoad)

public:
    // What the opening road learns from one read of a file's header.
    struct Classification
    {
        FileCheck::Head head;
        FileKind kind = FileKind::CrossHole;
        bool newerStorage = false;
    };

    // A file to be opened, as the checks that change nothing found it.
    struct Examined
    {
        QString fileName;
        Classification file;
        // False while a save cut short must be undone before the file is read.
        bool read = false;
        // What was read, and how the disk held the file before.
        FileHeader header;
        bool raw = false;
        StoredRecords stored;
        FileStamp stamp;
        // The saves of the road until then.
        int savesBefore = 0;
    };

    // Where an opened file goes: its document, and the header object the
    // document and the dialogs share, which takes the file's header in place.
    struct OpenRequest
    {
        FileHeaderPtr header;
        OpenFile *file = nullptr;
        // Runs on the header just read (raw or analysed file), before the
        // document shows it and before the records are converted with it.
        std::function<void(bool raw)> prepareHeader;
    };

    // What an opened file brought along.
    struct Opened
    {
        bool raw = false;
        // Largest sample count of the recorded points read, 0 without any.
        int largestSampleCount = 0;
        // The depths, in file order, of the recorded points left out.
        QVector<qint32> leftOut;
    };

    // What a save writes: the lists of the open file in its order.
    struct SaveRequest
    {
        QString fileName;
        int changes = 0; // FileSaver::Change bits
        FileHeader *header = nullptr;
        QList<WaveGroupPtr> groups;
        QList<WaveAnalyzeInfoPtr> points;
        FileSaver::SlotOrder order = FileSaver::SlotOrder::ReverseFileOrder;
        // The file the header was read from, or first saved to: nothing is
        // written to another one.
        QString headerSource;
        // How the disk held the file when it was read or last saved; a file
        // written since by another program, or put in its place, is
        // overwritten only when the user chooses so, and then whole. Not
        // found: not asked.
        FileStamp diskStamp;
        FileKind kind = FileKind::CrossHole;
    };

    explicit FileRoad(UserPrompts *prompts);

    // The chosen existing file, its folder remembered for the next choice;
    // empty when none was chosen.
    QString chooseFileToOpen();
    // Opening a file takes three steps, so that a refused file changes
    // nothing and the disk changes only once the user has answered whether
    // to save the file open now, which comes between the first two:
    // examine() runs every check that can refuse the file and changes
    // nothing (the file exists, its container is sound, no save of it is
    // unfinished in a way that forbids opening it, it is no crack-depth
    // file, its records can be read and every value of header and records
    // lies in its rule, valuerules.h);
    // settle() then settles what an unfinished save left beside it and
    // reads it again where it may have changed since (another program wrote
    // it, or the question saved it); load() hands what was read to the
    // document and cannot fail. examine() and settle() return false after a
    // box that says why the file is refused.
    bool examine(const QString &fileName, Examined *examined);
    bool settle(Examined *examined);
    Opened load(const Examined &examined, const OpenRequest &request);

    // Settles what an unfinished save in place left beside the file
    // (rollbackjournal.h), and says in one box what the user must know of it.
    // False, after the box, when the file must not be opened now.
    bool settleUnfinishedSave(const QString &fileName);
    static Classification classify(const QString &fileName);
    // A crack-depth file is not analysed here: a box says so and true is returned.
    bool refuseCrackDepth(const Classification &file);
    // A named file that exists and whose container is sound; a box tells
    // what else it is.
    bool isLoadable(const QString &fileName, const Classification &file);
    void showFileProblem(const QString &problem);

    // Failed when nothing was saved: after a box, or when the user kept a
    // file that another program changed since it was read; the caller keeps
    // its change marks then. A header read from another file than the one
    // saved is never written. A file that is gone is written whole again, and
    // a box says so. Before the first save of a file with other names (hard
    // links) in this run, a box says how the save leaves them.
    FileSaver::Outcome save(const SaveRequest &request);
    // What the open file holds: its path, change marks, header and lists.
    static SaveRequest saveRequestOf(const OpenFile &file);
    // A seam for tests: runs on every saver of save() before it saves.
    void setSaverSetup(const std::function<void(FileSaver *)> &setup);
    // A seam for tests: the stamp the road takes of a file (FileStamp::of
    // when unset), e.g. one that stays the same, as a file system that keeps
    // whole seconds shows a file written within the second it was read.
    void setStampProbe(const std::function<FileStamp(const QString &)> &probe);
    // Asks about changes (changes != 0) of fileName: true when the road may
    // go on, after save() when the answer was to save and it succeeded.
    bool maybeSave(int changes, const QString &fileName, const std::function<bool()> &save);
    // What the user is told of the recorded points an opening left out
    // (Opened::leftOut) of fileName.
    static QString leftOutText(const QString &fileName, const QVector<qint32> &depths);
    // A raw-format copy of the file on disk, under the name chosen
    // (Prompts::outputFile completes ".tmu"); the open file stays as it is.
    // A file that is no longer as readStamp says (another program wrote it,
    // or put another file in its place, since it was read or last saved) is
    // not copied, and a box says so; not found: not asked.
    void saveAs(const QString &srcFileName, const FileStamp &readStamp);

private:
    // A save cut short that another program still makes, or that cannot be
    // undone, forbids opening the file: a box says so and true is returned.
    bool refuseUnfinishedSave(const QString &fileName, RollbackJournal::Recovery *outcome);
    // Reads the header and records (the file is not yet loaded anywhere).
    bool read(Examined *examined);
    // A box names the first value of the file outside its rule (a depth no
    // hole has, a sampling value or code no instrument writes); true then.
    bool refuseImplausibleValue(const Examined &examined);
    // True when the file on disk is still as it was read or last saved, or
    // the user chose to overwrite what another program wrote to it.
    bool mayOverwrite(const SaveRequest &request);
    // Says that the file is no longer the one read and nothing was copied.
    void refuseReplacedSource(const QString &srcFileName);
    // Says, before the first save of fileName that leaves its other names
    // so, that its file has other names too.
    void tellAboutOtherNames(const QString &fileName, FileSaver::LinkedSave save);
    // 0 written, 1 cancelled, -1 failed, after a box of its own for the
    // refusals that have one; *destination receives the name chosen, *error
    // the cause of a failure where one is known.
    int saveOriginalCopy(const QString &srcFileName, const FileStamp &readStamp, QString *destination, QString *error);
    FileStamp stampOf(const QString &fileName) const;

    UserPrompts *m_prompts;
    std::function<void(FileSaver *)> m_saverSetup;
    std::function<FileStamp(const QString &)> m_stampProbe;
    QSet<QString> m_toldOtherNames; // the boxes shown
    int m_saves = 0;
};

#endif // FILEROAD_H
