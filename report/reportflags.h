#ifndef REPORTFLAGS_H
#define REPORTFLAGS_H

#include <QString>

// The program-wide values the report pages depend on. An engine keeps its own
// copy, taken on the GUI thread, so a job on a worker thread never reads the
// live values while the user changes them.
struct ReportFlags
{
    bool singleHole = false;
    bool splitSection = false;
    bool curveSmooth = false;
    int waveSampleCount = 2048; // samples per wave the views draw
    QString language;     // "zh_CN" or "en_US"
    QString dataFilePath; // last cross-hole file loaded; its 3D picture sits beside it

    // The live values; call on the GUI thread.
    static ReportFlags current();
};

#endif // REPORTFLAGS_H
