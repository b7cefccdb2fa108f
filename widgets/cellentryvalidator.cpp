/*
 * Judges the editor's text by the cell's rule and answers typing into a cell that takes no value
 * with a note beside the editor.
 */
#include "cellentryvalidator.h"

#include "fieldnote.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// A key or an input method that would write text, not one that moves on or
// takes the value back.
bool writesText(const QEvent *event)
{
    if (event->type() == QEvent::InputMethod)
        return !static_cast<const QInputMethodEvent *>(event)->commitString().isEmpty();
    if (event->type() != QEvent::KeyPress)
        return false;
    const QString text = static_cast<const QKeyEvent *>(event)->text();
    // Arrow keys carry no text, and Escape, Return or Backspace carry a control character, which
    // is not printable.
    return !text.isEmpty() && text.at(0).isPrint();
}

} // namespace

CellEntryValidator::CellEntryValidator(QLineEdit *editor, const CellEntryRule &rule)
    : FieldValidator(editor)
    , m_rule(rule)
{
    editor->setReadOnly(rule.takesNone());
}

QString CellEntryValidator::whatItTakes() const
{
    return m_rule.whatItTakes();
}

QValidator::State CellEntryValidator::validate(QString &input, int &) const
{
    // Refused text is Intermediate because QLineEdit would drop the keystroke on Invalid.
    return m_rule.read(input) ? Acceptable : Intermediate;
}

bool CellEntryValidator::eventFilter(QObject *watched, QEvent *event)
{
    auto *editor = qobject_cast<QLineEdit *>(watched);
    if (editor && m_rule.takesNone() && writesText(event))
        FieldNote::showBeside(editor, whatItTakes());
    // Showing the note does not consume the event; the base filter still gets it.
    return FieldValidator::eventFilter(watched, event);
}
