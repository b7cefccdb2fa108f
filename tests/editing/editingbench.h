#ifndef EDITINGBENCH_H
#define EDITINGBENCH_H

#include "listview.h"

#include "fileoperation.h"
#include "focusindex.h"
#include "loadedrecords.h"
#include "manualpicks.h"
#include "openingdefaults.h"
#include "pointcorrections.h"
#include "pointevaluation.h"
#include "pointlistediting.h"
#include "undocmdhelper.h"
#include "versiontext.h"
#include "viewstate.h"

#include <QHash>
#include <QStringList>
#include <QUndoStack>

#include <functional>
#include <memory>

// A view whose selection, like the pages' data table, shrinks to its bottom
// row once read; that row takes the focus in the focused section.
class TableView : public ListView
{
public:
    void selectedRange(int *top, int *bottom) override
    {
        ListView::selectedRange(top, bottom);
        if (selectedBottom < 0)
            return;
        selectedTop = selectedBottom;
        focus = withFocusPoint(focus, selectedBottom);
    }
};

// The editing controllers of an open cross-hole or single-hole file, wired as
// the window wires them, on a view of the test's own: the file read from disk
// as the file road reads it, evaluated as the window evaluates a file it has
// just opened, with an empty undo history. No page and no window take part.
class EditingBench
{
public:
    // Sets the global mode of the file's kind.
    EditingBench(const QString &path, FileKind kind)
    {
        setSingleHoleMode(kind == FileKind::SingleHole);
        setStrengthMode(false);
        view.file = std::make_unique<OpenFile>(kind);
        const bool singleHole = kind == FileKind::SingleHole;
        const EditingParts parts{header,           &view, singleHole ? &otherKind : &view,
                                 singleHole ? &view : &otherKind, &undoStack, &helper};
        editing = std::make_unique<PointListEditing>(parts);
        evaluation = std::make_unique<PointEvaluation>(parts, editing.get());
        picks = std::make_unique<ManualPicks>(parts, editing.get(), evaluation.get());
        corrections = std::make_unique<PointCorrections>(parts, editing.get(), evaluation.get());
        QObject::connect(&helper, &UndocmdHelper::sigUpdateWiget, editing.get(), &PointListEditing::afterUndoStep);
        QObject::connect(view.file.get(), &OpenFile::focusRequested, editing.get(),
                         [this](qint64 focus) { view.focus = focus; });
        QObject::connect(editing.get(), &PointListEditing::notice, editing.get(),
                         [this](const QString &title, const QString &text) {
                             notices << title + QLatin1Char('|') + text;
                         });
        opened = open(path, singleHole);
    }

    OpenFile *file() const { return view.file.get(); }
    // The focus moved to another section, on the same point.
    void focusSection(int section) { view.focus = focusIndexOf(section, focusWaveIndex(view.focus)); }
    // Rows of the data table selected; top -1: neither a selection nor a current row.
    void select(int top, int bottom)
    {
        view.selectedTop = top < 0 ? NO_VALUE : top;
        view.selectedBottom = top < 0 ? NO_VALUE : bottom;
    }

    // A list edit or interpretation by its name ("paste", "section paste",
    // "paste channel 1", "insert up", "insert down", "delete up", "delete down",
    // "clear", "interpret section", "interpret all"); false for another name.
    bool run(const QByteArray &edit)
    {
        const QHash<QByteArray, std::function<void()>> edits{
            {"paste", [this] { editing->pasteRows(); }},
            {"section paste", [this] { editing->pasteSection(); }},
            {"paste channel 1", [this] { editing->pasteChannel(0, "not single-hole"); }},
            {"insert up", [this] { editing->insertCopiedPoints(MoveUp); }},
            {"insert down", [this] { editing->insertCopiedPoints(MoveDown); }},
            {"delete up", [this] { editing->deleteSelectedPoints(MoveUp); }},
            {"delete down", [this] { editing->deleteSelectedPoints(MoveDown); }},
            {"clear", [this] { editing->clearSelectedPoints(); }},
            {"interpret section", [this] { evaluation->interpretSection(); }},
            {"interpret all", [this] { evaluation->interpretAllSections(); }}};
        const auto found = edits.find(edit);
        if (found == edits.end())
            return false;
        found.value()();
        return true;
    }

    TableView view;
    ListView otherKind;
    FileHeaderPtr header{new FileHeader};
    QUndoStack undoStack;
    UndocmdHelper helper;
    std::unique_ptr<PointListEditing> editing;
    std::unique_ptr<PointEvaluation> evaluation;
    std::unique_ptr<ManualPicks> picks;
    std::unique_ptr<PointCorrections> corrections;
    // Every information box asked for, as "title|text".
    QStringList notices;
    bool opened = false;

private:
    bool open(const QString &path, bool singleHole)
    {
        FileOperation reader;
        if (!reader.openFile(path, FileOperation::ReadMode, FileOperation::RecordFileType, nullptr))
            return false;
        *header = reader.loadedHeader();
        const bool raw = reader.isOriginalFile();
        const StoredRecords stored = readStoredRecords(&reader);
        reader.closeFile();
        if (raw)
            applyRawFileDefaults(header.data(), QStringLiteral("基桩检测报告"), false);
        else
            applyAnalysedFileDefaults(header.data());
        applyMachineName(header.data(), singleHole);
        OpenFile *opened = file();
        opened->setHeader(header);
        const LoadedRecords records =
            pointRecords(stored, *header, singleHole, singleHole && VersionText::isNewerStorage(header->version()));
        opened->setRecordOrder(records.order);
        opened->setGroups(records.groups);
        opened->setPoints(records.points);
        view.focus = focusIndexOf(0, 0);

        if (raw)
            evaluation->calcAllProfileParams(false);
        editing->checkDepthConsistency();
        if (raw) {
            opened->markAnalysed();
        } else {
            evaluation->modifiedFileVersion2Newest();
            evaluation->markEmptySections();
        }
        undoStack.clear();
        return true;
    }
};

#endif // EDITINGBENCH_H
