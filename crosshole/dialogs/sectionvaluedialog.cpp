/*
 * Assembles the correction dialogs from top to bottom: value table, optional note, button row. The
 * caller gets the table back to fill and read it, while the dialog owns it.
 */
#include "sectionvaluedialog.h"

#include "dialogbuttons.h"
#include "dialogframe.h"
#include "retranslatedtexts.h"
#include "sectionvalueedits.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

SectionValueEdits *buildSectionValueDialog(QDialog *dialog, const SectionValueDialogForm &form)
{
    setupDialogFrame(dialog, form.objectName, 300, 100, form.title);
    auto *layout = new QVBoxLayout(dialog);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(20, 20, 20, 20);
    auto *edits = new SectionValueEdits(form.valueEditPrefix, dialog);
    RetranslatedTexts *texts = RetranslatedTexts::of(dialog);
    // form is captured by copy because the callback can run again after the caller's temporary is
    // gone. The copy still points to the source texts, which must therefore be literals.
    texts->add([texts, edits, form] {
        edits->setHeads(texts->translated(form.sectionHead), texts->translated(form.valueHead), form.valueHeadName);
    });
    layout->addWidget(edits);
    if (form.note) {
        auto *note = texts->text(new QLabel(dialog), form.note);
        note->setObjectName(QStringLiteral("labelNote"));
        note->setWordWrap(true);
        layout->addWidget(note);
    }
    layout->addLayout(createConfirmCancelRow(dialog));
    return edits;
}
