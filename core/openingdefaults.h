#ifndef OPENINGDEFAULTS_H
#define OPENINGDEFAULTS_H

#include <QString>

class FileHeader;

// Settings that the opening roads write into a header that has just been
// read, before the file is shown.

// Print settings of a raw cross-hole or single-hole file. english: the
// language setting is English, which turns the speed curve off.
void applyReportDefaults(FileHeader *header, const QString &printTitle, bool english);
// Curve ranges of the curve pages.
void applyCurveDefaults(FileHeader *header);

// A raw cross-hole or single-hole file gets every analysis setting anew.
void applyRawFileDefaults(FileHeader *header, const QString &printTitle, bool english);
// An analysed file keeps its settings; only a filter or a curve block that
// was never set is filled.
void applyAnalysedFileDefaults(FileHeader *header);
// The instrument model written at every opening of a cross-hole or
// single-hole file.
void applyMachineName(FileHeader *header, bool singleHole);

// A raw strength file gets the rules of CECS02-2005 for pebble concrete and
// its instrument's threshold; the coefficients follow separately.
void applyRawStrengthDefaults(FileHeader *header);
// An analysed strength file only gets a filter that was never set.
void applyAnalysedStrengthDefaults(FileHeader *header);

#endif // OPENINGDEFAULTS_H
