#ifndef POINTLISTEDITING_H
#define POINTLISTEDITING_H

#include "clipboardinfo.h"
#include "detectdepthsteps.h"
#include "editingparts.h"
#include "fileheader.h"
#include "focusindex.h"
#include "modifieddatarecord.h"
#include "pointlistedit.h"
#include "undocommandtype.h"

#include <QObject>
#include <QString>

#include <functional>

class OpenFile;
class QUndoCommand;
class SectionEvaluation;

// The list edits of the open cross-hole or single-hole file of the active
// page: the copy buffer, paste, insert, delete and clear as undo commands,
// the change of the detected depth, and what follows every undo and redo.
// After an edit the focused section is evaluated again and the header
// depths follow the list.
class PointListEditing : public QObject
{
    Q_OBJECT

public:
    explicit PointListEditing(const EditingParts &parts, QObject *parent = nullptr);

    // Rows noted by the last copy command.
    ClipboardInfo clipboardInfo() const { return m_clipboardInfo; }
    // The copy buffer holds rows that an insert can use.
    bool hasCopiedRows() const;

    void copyRows();
    void copySection();
    void pasteRows();
    // channel -1: both channels; single-hole files only, notSingleHoleLog is
    // logged for any other.
    void pasteChannel(int channel, const char *notSingleHoleLog);
    void pasteSection();
    void insertCopiedPoints(int direction);
    void deleteSelectedPoints(int direction);
    void clearSelectedPoints();
    // The spacings by which the detected depth of the active page's points
    // may move, counted from its last point.
    DetectDepthRange detectDepthRange() const;
    // dataNum points are appended as copies of the last points (dataNum > 0)
    // or the last -dataNum points go. Not undoable: the undo history goes.
    // Beyond what detectDepthRange allows, nothing changes and the user is
    // told the depths the points can follow: false.
    bool changeDetectDepth(int dataNum);
    // Runs inside every undo and redo.
    void afterUndoStep(UndoCommandType cmdType, bool bIsUp);

    // Runs step on an evaluation of the active page's points; the records it
    // had to copy go into the lists of its open file, which then tells of
    // its change marks.
    using EvaluationStep = std::function<void(SectionEvaluation *)>;
    void evaluate(const EvaluationStep &step);
    // Every change of the active page's records in place goes through here
    // first: records of points first..last that an undo state holds are
    // replaced by copies of their own in the open file of the page, which
    // reports it with its pointsReplaced; the views then get them.
    void detachRecords(int first, int last);
    // Every edit without an undo step of its own that changes records or
    // section statistics calls this when it is applied: the undo history
    // goes, so that no undo puts older values back over the edit.
    void forgetUndoHistory();
    // Start depth, end depth and pile length of the header follow the points.
    void checkDepthConsistency();

signals:
    // A refusal the user is told of in an information box.
    void notice(const QString &title, const QString &text);
    // The copy buffer was filled or emptied; rows: hasCopiedRows().
    void copyBufferChanged(bool rows);

private:
    // The edit runs on a copy of the file's lists, which the file then works
    // on and the undo command keeps as its after state.
    using ListEdit = std::function<void(PointLists *)>;
    using ListCommandMaker = std::function<QUndoCommand *(const ModifiedDataRecordPtr &, UndocmdHelper *)>;

    OpenFile *activeFile() const;
    PointLists activePointLists() const;
    void setActivePointLists(const PointLists &lists);
    qint64 activeFocus() const;
    // The selected rows, else the current row; false without either or
    // with rows outside the list.
    bool selectedRows(int *top, int *bottom) const;
    void setClipboard(const ClipboardInfo &copied);
    // The copy buffer, which is empty afterwards.
    ClipboardInfo takeClipboard();
    bool isCopiedRowRange(const ClipboardInfo &copied) const;
    int pointSpacing() const;
    static constexpr int AllSections = -1;
    // PSD and critical values of the section.
    void evaluateSection(int section);
    void pasteCopiedRows(int section, const ClipboardInfo &copied, int dstTop, int dstBottom);
    void keepFocusAfterDeletedEnd(int section);
    void refuseDetectDepth(const DetectDepthRange &range);
    void runListEdit(int section, bool checkDepth, const ListEdit &edit, const ListCommandMaker &makeCommand,
                     qint64 focusAfterEdit = NoFocus); // NoFocus: the focus stays

    FileHeaderPtr m_header;
    PointView *m_view;
    QUndoStack *m_undoStack;
    UndocmdHelper *m_undoHelper;
    ClipboardInfo m_clipboardInfo;
    qint32 m_deleteDirection = MoveDown;
    qint32 m_insertDirection = MoveUp;
};

#endif // POINTLISTEDITING_H
