#include "retranslation.h"

#include <QComboBox>
#include <QSignalBlocker>

void retranslateItems(QComboBox *combo, const QStringList &texts)
{
    const QSignalBlocker blocker(combo);
    for (int item = 0; item < combo->count() && item < texts.size(); ++item)
        combo->setItemText(item, texts.at(item));
}
