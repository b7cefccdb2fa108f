#include "hvrsectionmergedlg.h"

#include "dialogframe.h"

HvrSectionMergeDlg::HvrSectionMergeDlg(QWidget *parent)
    : QDialog(parent)
{
    setupDialogFrame(this, "HvrSectionMergeDlg", 200, 100, tr("剖面合并"));
}
