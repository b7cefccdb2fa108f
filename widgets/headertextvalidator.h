#ifndef HEADERTEXTVALIDATOR_H
#define HEADERTEXTVALIDATOR_H

#include "fieldvalidator.h"
#include "fileheader.h"

// A text field of the header: it takes no keystroke that would make its text
// longer than the header field holds in the file's encoding, so the user
// sees while typing what will be stored, and nothing is cut later.
class HeaderTextValidator : public FieldValidator
{
    Q_OBJECT

public:
    static void attach(QLineEdit *edit, FileHeader::TextField field);

    QString whatItTakes() const override;
    State validate(QString &input, int &pos) const override;

private:
    HeaderTextValidator(QLineEdit *edit, int bytes);

    int m_bytes;
};

#endif // HEADERTEXTVALIDATOR_H
