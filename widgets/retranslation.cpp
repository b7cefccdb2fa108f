#include "retranslation.h"

#include <QComboBox>
#include <QSignalBlocker>

void retranslateItems(QComboBox *combo, const QStringList &texts)
{
    // A box keeps the width of the texts it was first shown with, which cuts
    // longer ones of another language ("Whole Pil"): it follows its texts,
    // and a layout short of room does not make it narrower than they are.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setSizePolicy(QSizePolicy::Minimum, combo->sizePolicy().verticalPolicy());
    const QSignalBlocker blocker(combo);
    for (int item = 0; item < combo->count() && item < texts.size(); ++item)
        combo->setItemText(item, texts.at(item));
}
