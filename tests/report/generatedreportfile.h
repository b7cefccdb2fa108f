#ifndef GENERATEDREPORTFILE_H
#define GENERATEDREPORTFILE_H

#include "hvrwordoperation.h"
#include "openingdefaults.h"
#include "tmugenerator.h"

// Feeds engine a generated file of analysed points (60 unless asked) with a
// flaw zone at 3 to 4 m, with the print settings a file gets when it is
// first opened and every head item switched on, and the flags of a Chinese
// user interface.
inline void loadGeneratedFile(HvrWordOperation *engine, GeneratorOptions::Kind kind, int sections, int points = 60,
                              quint64 seed = 1)
{
    GeneratorOptions options;
    options.kind = kind;
    options.analysed = true;
    options.points = points;
    options.sections = sections;
    options.seed = seed;
    options.flaws = {{3.0, 4.0}};
    const TmuGenerator generator(options);
    auto header = FileHeaderPtr::create();
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;
    generator.build(header.data(), &groups, &infos);
    applyReportDefaults(header.data(), QStringLiteral("基桩检测报告"), false);
    applyCurveDefaults(header.data());
    for (int item = 0; item < 15; ++item)
        header->setHeaderItems(item, 1);
    engine->setFileHeader(header);
    engine->setWaveData(infos);
    ReportFlags flags;
    flags.singleHole = kind == GeneratorOptions::SingleHole;
    flags.waveSampleCount = generator.sampleCount();
    flags.language = QStringLiteral("zh_CN");
    engine->setReportFlags(flags);
}

#endif // GENERATEDREPORTFILE_H
