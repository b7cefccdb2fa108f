#ifndef STRENGTHREPORTFIXTURE_H
#define STRENGTHREPORTFIXTURE_H

#include "hvrwordoperation.h"
#include "tmugenerator.h"

#include <QString>

// The strength report template of a standard, beside the program.
inline QString strengthTemplatePath(int standard)
{
    return QStringLiteral(STRENGTH_TEMPLATE_DIR "/hvr_strength_CECS%1.dot").arg(standard == 1 ? 2020 : 2005);
}

struct StrengthFile {
    FileHeaderPtr header = FileHeaderPtr::create();
    QList<WaveAnalyzeInfoPtr> areas;
};

inline StrengthFile generatedStrengthFile(int standard, int areas)
{
    GeneratorOptions options;
    options.kind = GeneratorOptions::Strength;
    options.analysed = true;
    options.points = areas;
    options.standard = standard;
    StrengthFile file;
    QList<WaveGroupPtr> groups;
    TmuGenerator(options).build(file.header.data(), &groups, &file.areas);
    return file;
}

// The file through the engine's data feed, and the template of its standard.
inline void feedStrengthReport(HvrWordOperation *engine, const StrengthFile &file, const QString &output)
{
    engine->setStrFileHeader(file.header);
    for (const WaveAnalyzeInfoPtr &area : file.areas)
        engine->addStrWaveData(area);
    engine->setTemplateFile(strengthTemplatePath(file.header->checkStandard()));
    engine->setOutputFile(output, true);
}

#endif // STRENGTHREPORTFIXTURE_H
