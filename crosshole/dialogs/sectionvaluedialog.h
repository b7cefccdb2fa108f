#ifndef SECTIONVALUEDIALOG_H
#define SECTIONVALUEDIALOG_H

#include <QString>

class QDialog;
class SectionValueEdits;

// Builds the form of a per-section correction dialog: 300 x 100, margins
// 20, the six-row table with its heads, and the confirm/cancel row. Title
// and heads are source texts that follow the language, translated in the
// context of the dialog's class.
struct SectionValueDialogForm
{
    const char *objectName;
    const char *title;
    QString valueEditPrefix;
    const char *sectionHead;
    const char *valueHead;
    QString valueHeadName;
    // Said above the buttons, a source text as the title; none: nullptr.
    const char *note = nullptr;
};

SectionValueEdits *buildSectionValueDialog(QDialog *dialog, const SectionValueDialogForm &form);

#endif // SECTIONVALUEDIALOG_H
