#include "fieldvalidator.h"

#include "fieldnote.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

FieldValidator::FieldValidator(QLineEdit *field)
    : QValidator(field)
{
    field->setValidator(this);
    field->installEventFilter(this);
    connect(field, &QLineEdit::inputRejected, this, [this, field] {
        if (m_typing)
            FieldNote::showBeside(field, whatItTakes());
    });
}

// The field also refuses texts the program sets (a stored value out of the
// range); only what the user typed is answered with a note.
bool FieldValidator::eventFilter(QObject *watched, QEvent *event)
{
    m_typing = event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod;
    if (event->type() != QEvent::ToolTip)
        return QValidator::eventFilter(watched, event);
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), whatItTakes(), static_cast<QWidget *>(watched));
    return true;
}
