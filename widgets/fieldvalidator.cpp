/*
 * Attaches a validator to a line edit and tells the user what the field takes, in a tool tip or a
 * note. The validator is also the field's event filter: it sees a key before the field does and
 * sets m_typing, which the inputRejected handler reads when the field then refuses that key.
 */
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

bool FieldValidator::takes(const QString &text) const
{
    // validate may change the text and position it is given, so it gets copies.
    QString input = text;
    int position = 0;
    return validate(input, position) == Acceptable;
}

bool FieldValidator::takesTypedText(const QLineEdit *field)
{
    if (!field->isEnabled() || field->isReadOnly() || !field->isModified())
        return true;
    const auto *validator = qobject_cast<const FieldValidator *>(field->validator());
    return validator ? validator->takes(field->text()) : field->hasAcceptableInput();
}

void FieldValidator::sayWhatItTakes(QLineEdit *field)
{
    const auto *validator = qobject_cast<const FieldValidator *>(field->validator());
    field->selectAll();
    FieldNote::showBeside(field, validator ? validator->whatItTakes() : QString());
}

// The field also refuses texts the program sets (a stored value out of the
// range); only what the user typed is answered with a note.
bool FieldValidator::eventFilter(QObject *watched, QEvent *event)
{
    // Any event that is not typing clears the flag again.
    m_typing = event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod;
    if (event->type() != QEvent::ToolTip)
        return QValidator::eventFilter(watched, event);
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), whatItTakes(), static_cast<QWidget *>(watched));
    return true;
}
