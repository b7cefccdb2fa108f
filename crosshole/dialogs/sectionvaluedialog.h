#ifndef SECTIONVALUEDIALOG_H
#define SECTIONVALUEDIALOG_H

#include <QString>

class QDialog;
class SectionValueEdits;

// Builds the form of a per-section correction dialog: 300 x 100, margins
// 20, the six-row table with its heads, and the confirm/cancel row.
struct SectionValueDialogForm
{
    const char *objectName;
    QString title;
    QString valueEditPrefix;
    QString sectionHead;
    QString valueHead;
    QString valueHeadName;
};

SectionValueEdits *buildSectionValueDialog(QDialog *dialog, const SectionValueDialogForm &form);

#endif // SECTIONVALUEDIALOG_H
