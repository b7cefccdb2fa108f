#ifndef REPORTFILES_H
#define REPORTFILES_H

#include "openfile.h"

// The open files a report job works on, as snapshots taken on the GUI thread
// when it starts: the point file (cross-hole or single-hole) and the
// strength file.
struct ReportFiles
{
    OpenFile::Snapshot points;
    OpenFile::Snapshot regions;
};

#endif // REPORTFILES_H
