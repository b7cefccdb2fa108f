/*
 * Copies the program-wide settings field by field into one value, so a snapshot keeps its values
 * when they change later.
 */
#include "reportflags.h"

#include "settings.h"
#include "viewstate.h"

ReportFlags ReportFlags::current()
{
    ReportFlags flags;
    flags.singleHole = isSingleHoleMode();
    flags.splitSection = isSplitSection();
    flags.curveSmooth = isCurveSmooth();
    flags.waveSampleCount = getWaveSampleCount();
    flags.language = getLanguage();
    flags.dataFilePath = getCurrentDataDir();
    return flags;
}
