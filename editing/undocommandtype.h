#ifndef UNDOCOMMANDTYPE_H
#define UNDOCOMMANDTYPE_H

#include <QMetaType>

// Who owns what on the undo road.
//
//   MainWindow --owns--> QUndoStack (10 commands) --owns--> command
//       |                                                    |  |
//       +--owns--> UndocmdHelper <----------- reports through   |
//                                                               v
//   file's lists ----+                      state: before / after lists
//                    |                             + section statistics
//                    v                                 |
//               shared records <---- held by ----------+
//
// - The open file holds its current point lists as shared records; a
//   command keeps the file (a guarded pointer), never the page showing it.
//   A state kept by a command shares the records with the file: it holds
//   the list structure and pointers, and holds each record while it lives.
// - A held record never changes. Whatever changes a record in place (an
//   edit, a pick, a correction, the recomputation after undo and redo, a
//   change mark) first asks for it through the file's detachHeldRecords or
//   writableAt, which put a copy of their own into the file's lists; only
//   the records that really change are copied.
// - A pick keeps what it changed in that section of the point and looks the
//   point up by index, since the record may have been copied since.
// - The header is the window's one object. A command keeps a pointer to it
//   (its record's header) and the section statistics of its states, which
//   it puts back into that header; a section paste also keeps copies of the
//   header's values before and after, since it changes the section's fields.
// - Deleting a command (stack limit, new push after undo, file opened)
//   releases its holds; records no list holds any more go with it. The
//   helper lives as long as the window.

// Change code an undo command reports to the main window; the values are
// fixed (2 is not used).
enum UndoCommandType {
    UNDO_TIME_POS_MOVE = 0,
    UNDO_AMP_POS_MOVE = 1,
    UNDO_INTERPRETATION = 3,
    UNDO_PASTE = 4,
    UNDO_SECTION_PASTE = 5,
    UNDO_EMPTY = 6,
    UNDO_INSERT_UP = 7,
    UNDO_INSERT_DOWN = 8,
    UNDO_DELETE_UP = 9,
    UNDO_DELETE_DOWN = 10
};

Q_DECLARE_METATYPE(UndoCommandType)

#endif // UNDOCOMMANDTYPE_H
