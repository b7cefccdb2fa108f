/*
 * Builds the delay correction dialog by handing its names and source texts to the shared section
 * value builder.
 */
#include "hvrdelayamenddlg.h"

#include "sectionvaluedialog.h"

HvrDelayAmendDlg::HvrDelayAmendDlg(QWidget *parent)
    : QDialog(parent)
{
    buildSectionValueDialog(this, {"HvrDelayAmendDlg", QT_TR_NOOP("延时修正"), QStringLiteral("lEditDelayAmend"),
                                   QT_TR_NOOP("剖面号"), QT_TR_NOOP("修正后延时（μs）"), QStringLiteral("labelDelayAmend")});
}
