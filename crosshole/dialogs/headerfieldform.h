#ifndef HEADERFIELDFORM_H
#define HEADERFIELDFORM_H

#include "headerfield.h"

#include <QVector>
#include <QWidget>

class QLineEdit;

// A caption and an edit per header field: filled from a header, and written
// back field by field where the edit differs.
class HeaderFieldForm : public QWidget
{
    Q_OBJECT

public:
    explicit HeaderFieldForm(const QVector<HeaderField> &fields, QWidget *parent = nullptr);

    void fill(const FileHeader &header);
    // Writes every changed field; the result ORs the bits of those fields.
    int store(FileHeader &header) const;
    // The header dialogs' change report: writes the changes into header when
    // there is one, sets paramBits to their bits and ctrlBits to 0, and
    // tells whether any bit is set.
    bool storeChanges(FileHeader *header, int *paramBits, int *ctrlBits) const;

private:
    QVector<HeaderField> m_fields;
    QVector<QLineEdit *> m_edits;
};

#endif // HEADERFIELDFORM_H
