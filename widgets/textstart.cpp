#include "textstart.h"

#include <QLineEdit>

void showTextStart(QLineEdit *field)
{
    // Putting a text in, even the one it holds, moves the cursor to its end
    // and takes the selection away; typing marks the field modified until a
    // text is put in again. A selection made to type over is kept.
    QObject::connect(field, &QLineEdit::cursorPositionChanged, field, [field] {
        if (!field->hasFocus() && !field->isModified() && !field->hasSelectedText())
            field->setCursorPosition(0);
    });
    QObject::connect(field, &QLineEdit::editingFinished, field, [field] {
        if (!field->hasFocus())
            field->setCursorPosition(0);
    });
}
