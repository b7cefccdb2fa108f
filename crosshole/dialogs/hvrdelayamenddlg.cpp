#include "hvrdelayamenddlg.h"

#include "sectionvaluedialog.h"

HvrDelayAmendDlg::HvrDelayAmendDlg(QWidget *parent)
    : QDialog(parent)
{
    buildSectionValueDialog(this, {"HvrDelayAmendDlg", tr("延时修正"), QStringLiteral("lEditDelayAmend"), tr("剖面号"),
                                   tr("修正后延时（μs）"), QStringLiteral("labelDelayAmend")});
}
