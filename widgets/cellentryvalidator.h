#ifndef CELLENTRYVALIDATOR_H
#define CELLENTRYVALIDATOR_H

#include "fieldvalidator.h"

// The validator of the editor of a table cell that takes typed numbers. It
// keeps every keystroke, so that a mistyped value stays in the editor to be
// corrected, and takes only the numbers a cell takes (TableWidgetItem): the
// editor hands no other text over, and says what the cell takes instead.
class CellEntryValidator : public FieldValidator
{
    Q_OBJECT

public:
    // Becomes editor's validator; editor owns it.
    explicit CellEntryValidator(QLineEdit *editor);

    QString whatItTakes() const override;
    State validate(QString &input, int &pos) const override;
};

#endif // CELLENTRYVALIDATOR_H
