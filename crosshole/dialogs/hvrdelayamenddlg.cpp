#include "hvrdelayamenddlg.h"

#include "dialogbuttons.h"
#include "sectionvalueedits.h"

#include <QVBoxLayout>

HvrDelayAmendDlg::HvrDelayAmendDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("HvrDelayAmendDlg"));
    setWindowTitle(tr("延时修正"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new SectionValueEdits(QStringLiteral("lEditDelayAmend"), this));
    layout->addLayout(createConfirmCancelRow(this));
}
