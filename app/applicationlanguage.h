#ifndef APPLICATIONLANGUAGE_H
#define APPLICATIONLANGUAGE_H

#include <QString>

class QTranslator;

// The program installs exactly one translator for the whole run; start-up and
// the language command both go through it.
QTranslator &applicationTranslator();

// Resource path of the translation for a language code ("en_US" or "zh_CN");
// empty for any other code.
QString translationFileFor(const QString &language);

// Removes the translator, loads the translation of the language into it and
// installs it again, which sends every widget a language-change event.
void installApplicationLanguage(const QString &language);

#endif // APPLICATIONLANGUAGE_H
