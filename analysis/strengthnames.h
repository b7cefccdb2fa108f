#ifndef STRENGTHNAMES_H
#define STRENGTHNAMES_H

#include <QString>

// Texts shown for the codes of strength testing. The test angle, method and
// face names are translated (context "QObject"), or Chinese where a Chinese
// document is filled, and give one blank for an unknown index; grade and
// integrity names give an empty text for one.

enum class NameLanguage { Interface, Chinese };

QString strengthStandardTitle(int standard);
// Degrees to the horizontal of angle index 0..8, upward positive; 0 for any
// other index.
int testAngleValue(int angleIndex);
QString testAngleName(int angleIndex, NameLanguage language);
QString testMethodName(int method, NameLanguage language);
QString testSideName(int face, NameLanguage language);
// In the interface's language.
QString testAngleName(int angleIndex);
QString testMethodName(int method);
QString testSideName(int face);
// "C10" .. "C80" for grade 0..14.
QString strengthGradeName(int grade);
// "I" .. "IV" for class 0..3.
QString integrityClassName(int integrityClass);

#endif // STRENGTHNAMES_H
