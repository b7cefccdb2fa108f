#ifndef TST_HVRWAVEWIDGETFIXTURE_H
#define TST_HVRWAVEWIDGETFIXTURE_H

#include "tmugenerator.h"

// An analysed six-section pile of `count` points in page order, with its header.
inline QList<WaveAnalyzeInfoPtr> generatedPoints(int count, FileHeaderPtr *header)
{
    GeneratorOptions options;
    options.analysed = true;
    options.points = count;
    FileHeader fileHeader;
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;
    TmuGenerator(options).build(&fileHeader, &groups, &infos);
    *header = FileHeaderPtr::create(fileHeader);
    return infos;
}

#endif // TST_HVRWAVEWIDGETFIXTURE_H
