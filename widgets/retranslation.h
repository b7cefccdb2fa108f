#ifndef RETRANSLATION_H
#define RETRANSLATION_H

#include <QStringList>

class QComboBox;

// Sets the items' texts again after a language change, in order; the chosen
// item stays and no change is signalled, so nothing the user chose is written.
void retranslateItems(QComboBox *combo, const QStringList &texts);

#endif // RETRANSLATION_H
