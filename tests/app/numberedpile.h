#ifndef NUMBEREDPILE_H
#define NUMBEREDPILE_H

#include "tmugenerator.h"

#include <QTemporaryDir>

// Writes a small generated file (three sections unless told, 512 samples)
// into scratch, seeded and named by number ("pile<number>.tmu"), so that the
// files of one test differ from each other.
inline QString writeNumberedPile(const QTemporaryDir &scratch, GeneratorOptions options, int number,
                                 int sections = 3)
{
    options.sections = sections;
    options.samples = 512;
    options.seed = quint64(number);
    const QString fileName = scratch.filePath(QStringLiteral("pile%1.tmu").arg(number));
    if (!TmuGenerator(options).write(fileName))
        qFatal("the generator could not write %s", qPrintable(fileName));
    return fileName;
}

#endif // NUMBEREDPILE_H
