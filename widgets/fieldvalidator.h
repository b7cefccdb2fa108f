#ifndef FIELDVALIDATOR_H
#define FIELDVALIDATOR_H

#include <QValidator>

class QLineEdit;

// The validator of a field the user types into in a dialog or an information
// panel. It says what the field takes: as the field's tool tip, in the
// language of the moment, and in a note under the field whenever a keystroke
// is refused.
class FieldValidator : public QValidator
{
    Q_OBJECT

public:
    virtual QString whatItTakes() const = 0;
    // Whether the field takes text as a whole when it is read; what it keeps
    // while the user types may be less.
    virtual bool takes(const QString &text) const;

    // Whether field takes the text the user typed into it; a field not typed
    // into since it was filled takes what it shows.
    static bool takesTypedText(const QLineEdit *field);
    // Says in the note under field what it takes, with its text selected to
    // be typed over.
    static void sayWhatItTakes(QLineEdit *field);

protected:
    // Becomes field's validator; field owns it.
    explicit FieldValidator(QLineEdit *field);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // While a key or an input method's text reaches the field.
    bool m_typing = false;
};

#endif // FIELDVALIDATOR_H
