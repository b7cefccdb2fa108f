#ifndef EDITINGPARTS_H
#define EDITINGPARTS_H

#include "fileheader.h"

class PointView;
class QUndoStack;
class UndocmdHelper;

// What the edits of the open cross-hole or single-hole file share: the
// header, the views of the pages and the undo road. The window owns them all.
struct EditingParts
{
    FileHeaderPtr header;
    // The page of the open file's kind.
    PointView *activeView = nullptr;
    PointView *crossHoleView = nullptr;
    PointView *singleHoleView = nullptr;
    QUndoStack *undoStack = nullptr;
    // Every command reports its undo steps through it.
    UndocmdHelper *undoHelper = nullptr;
};

#endif // EDITINGPARTS_H
