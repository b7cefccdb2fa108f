/*
 * Turns a list of field descriptions into rows of label and edit, and moves text between the edits
 * and a header. The fields, labels and edits are three lists matched by index. Values pass through
 * the show and store functions of the fields, so the form itself knows no value types.
 */
#include "headerfieldform.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

HeaderFieldForm::HeaderFieldForm(const char *context, const QVector<HeaderField> &fields, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_fields(fields)
{
    auto *layout = new QFormLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const HeaderField &field : m_fields) {
        auto *label = new QLabel(this);
        auto *edit = new QLineEdit(this);
        edit->setObjectName(field.objectName);
        layout->addRow(label, edit);
        m_labels.append(label);
        m_edits.append(edit);
    }
    retranslateUi();
}

void HeaderFieldForm::retranslateUi()
{
    for (int i = 0; i < m_fields.size(); ++i)
        m_labels[i]->setText(QCoreApplication::translate(m_context, m_fields[i].caption));
}

void HeaderFieldForm::fill(const FileHeader &header)
{
    for (int i = 0; i < m_fields.size(); ++i)
        m_edits[i]->setText(m_fields[i].show(header));
}

int HeaderFieldForm::store(FileHeader &header) const
{
    int bits = 0;
    for (int i = 0; i < m_fields.size(); ++i) {
        // Every field is stored, even after one has changed. If the fields with bits 1 and 4
        // differ, the result is 5.
        if (m_fields[i].store(header, m_edits[i]->text()))
            bits |= m_fields[i].bit;
    }
    return bits;
}

bool HeaderFieldForm::storeChanges(FileHeader *header, int *paramBits, int *ctrlBits) const
{
    // A null header stores nothing and reports no change.
    const int bits = header ? store(*header) : 0;
    *paramBits = bits;
    *ctrlBits = 0;
    return bits != 0;
}
