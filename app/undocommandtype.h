#ifndef UNDOCOMMANDTYPE_H
#define UNDOCOMMANDTYPE_H

#include <QMetaType>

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
