#ifndef HEADERFIELDFORM_H
#define HEADERFIELDFORM_H

#include "headerfield.h"

#include <QVector>
#include <QWidget>

class QLabel;
class QLineEdit;

// A caption and an edit per header field: filled from a header, and written
// back field by field where the edit differs. The captions are translated in
// the given context, the owning dialog's.
class HeaderFieldForm : public QWidget
{
    Q_OBJECT

public:
    HeaderFieldForm(const char *context, const QVector<HeaderField> &fields, QWidget *parent = nullptr);

    // Called by a dialog that follows language changes.
    void retranslateUi();

    void fill(const FileHeader &header);
    // Writes every changed field; the result ORs the bits of those fields.
    int store(FileHeader &header) const;
    // The header dialogs' change report: writes the changes into header when
    // there is one, sets paramBits to their bits and ctrlBits to 0, and
    // tells whether any bit is set.
    bool storeChanges(FileHeader *header, int *paramBits, int *ctrlBits) const;

private:
    const char *m_context;
    QVector<HeaderField> m_fields;
    QVector<QLabel *> m_labels;
    QVector<QLineEdit *> m_edits;
};

#endif // HEADERFIELDFORM_H
