#ifndef SECTIONSETTINGS_H
#define SECTIONSETTINGS_H

#include "fileheader.h"

// The sampling settings the header keeps per section: zero calibration,
// delay, gain, time correction, tube distance and the reserved per-section
// values beside them.

void copySectionSettings(const FileHeader &source, int sourceSection, FileHeader *target, int targetSection);

// The settings of every section of source into target.
void copyAllSectionSettings(const FileHeader &source, FileHeader *target);

#endif // SECTIONSETTINGS_H
