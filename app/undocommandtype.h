#ifndef UNDOCOMMANDTYPE_H
#define UNDOCOMMANDTYPE_H

#include <QMetaType>

// Who owns what on the undo road.
//
//   MainWindow --owns--> QUndoStack (10 commands) --owns--> command
//       |                                                    |  |
//       +--owns--> UndocmdHelper <----------- reports through   |
//                                                               v
//   page's lists ---- shared records ----> record: before / after lists
//                                                  + section statistics
//
// - The page holds its current point lists as shared records. After an undo
//   or redo these are the records of the state the command put back, shared
//   by the page and the command.
// - A list edit or an interpretation never changes those records: it works on
//   a copy of the lists, which becomes the page's lists and the new command's
//   after state, so every state kept by a command stays as it was taken.
// - A pick changes one point in place; its command keeps what the pick
//   changed in that section of the point and looks the point up by index.
// - The header is the window's one object; a command keeps the section
//   statistics of its states, never the header itself.
// - Deleting a command (stack limit, new push after undo, file opened)
//   releases its records; the helper lives as long as the window.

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
