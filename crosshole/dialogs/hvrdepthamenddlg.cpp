/*
 * Builds a fixed form of three rows, each a caption, a number edit and a unit, above a row of
 * confirm and cancel buttons. The constructor does all the work; the edits share one number
 * format, and the captions go through RetranslatedTexts so that they follow the language.
 */
#include "hvrdepthamenddlg.h"

#include "dialogbuttons.h"
#include "depthrules.h"
#include "dialogframe.h"
#include "numbervalidator.h"
#include "retranslatedtexts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Lengths and depths of a pile in metres, as deep as a point may lie.
const NumberFormat DepthFormat =
    NumberFormat::fixed(2).within(0, DeepestPlausibleDepthMm / 1000.0);

} // namespace

HvrDepthAmendDlg::HvrDepthAmendDlg(QWidget *parent)
    : QDialog(parent)
{
    setupDialogFrame(this, "HvrDepthAmendDlg", 200, 100, QT_TR_NOOP("深度修正"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(20, 20, 20, 20);
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    // Names and captions are paired by index, and the loop below counts to 3, so a new row needs
    // an entry in both arrays and a higher count. A name is the common part of the row's object
    // names: PileLength gives labelPileLength, lEditPileLength and labelPileLengthUnit.
    const char *names[] = {"PileLength", "PileDepth", "ModifyDepth"};
    const char *captions[] = {QT_TR_NOOP("检测桩长："), QT_TR_NOOP("检测深度："), QT_TR_NOOP("修正深度：")};
    RetranslatedTexts *texts = RetranslatedTexts::of(this);
    for (int row = 0; row < 3; ++row) {
        const QString name = QLatin1String(names[row]);
        auto *label = texts->text(new QLabel(this), captions[row]);
        label->setObjectName(QStringLiteral("label") + name);
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("lEdit") + name);
        NumberValidator::attach(edit, DepthFormat);
        auto *unit = texts->text(new QLabel(this), QT_TR_NOOP("m"));
        unit->setObjectName(QStringLiteral("label") + name + QStringLiteral("Unit"));
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(unit, row, 2);
    }
    layout->addLayout(grid);
    layout->addLayout(createConfirmCancelRow(this));
}
