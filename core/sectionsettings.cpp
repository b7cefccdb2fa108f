/*
 * Copies the per-section settings of a header through its getters and setters, either between two
 * freely chosen section numbers or for all sections at equal numbers.
 */
#include "sectionsettings.h"

// A per-section setting that is not listed here stays behind in both kinds of copy, since
// copyAllSectionSettings goes through this function too.
void copySectionSettings(const FileHeader &source, int sourceSection, FileHeader *target, int targetSection)
{
    target->setCalibZero(targetSection, source.calibZero(sourceSection));
    target->setDelay(targetSection, source.delay(sourceSection));
    target->setGain(targetSection, source.gain(sourceSection));
    target->setSectionExtra1(targetSection, source.sectionExtra1(sourceSection));
    target->setSectionExtra2(targetSection, source.sectionExtra2(sourceSection));
    target->setTimeAmend(targetSection, source.timeAmend(sourceSection));
    target->setSectionExtraF(targetSection, source.sectionExtraF(sourceSection));
    target->setHoleDistance(targetSection, source.holeDistance(sourceSection));
}

void copyAllSectionSettings(const FileHeader &source, FileHeader *target)
{
    for (int section = 0; section < MAX_SECTIONS; ++section)
        copySectionSettings(source, section, target, section);
}
