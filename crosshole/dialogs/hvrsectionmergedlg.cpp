/*
 * Sets up only the dialog's frame: object name, size, title.
 */
#include "hvrsectionmergedlg.h"

#include "dialogframe.h"

HvrSectionMergeDlg::HvrSectionMergeDlg(QWidget *parent)
    : QDialog(parent)
{
    setupDialogFrame(this, "HvrSectionMergeDlg", 200, 100, QT_TR_NOOP("剖面合并"));
}
