#ifndef CELLENTRYVALIDATOR_H
#define CELLENTRYVALIDATOR_H

#include "cellentryrule.h"
#include "fieldvalidator.h"

// The validator of the editor of a table cell that takes typed numbers. It
// keeps every keystroke, so that a mistyped value stays in the editor to be
// corrected, and takes only what the cell takes (its CellEntryRule): the
// editor hands no other text over, and says what the cell takes instead. The
// editor of a cell that takes no value shows the cell's text read-only and
// says why at the first key typed into it.
class CellEntryValidator : public FieldValidator
{
    Q_OBJECT

public:
    // Becomes editor's validator; editor owns it.
    CellEntryValidator(QLineEdit *editor, const CellEntryRule &rule);

    QString whatItTakes() const override;
    State validate(QString &input, int &pos) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CellEntryRule m_rule;
};

#endif // CELLENTRYVALIDATOR_H
