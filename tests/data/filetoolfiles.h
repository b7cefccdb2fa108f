#ifndef FILETOOLFILES_H
#define FILETOOLFILES_H

#include "filecheck.h"
#include "fileoperation.h"
#include "tmugenerator.h"

#include <QFile>
#include <QVector>

#include <algorithm>

// Synthetic files for the tests of the file tools, and what the program's
// own reader makes of a file.
namespace FileToolFiles {

inline const QString &storedVersion()
{
    static const QString version = QStringLiteral("ORG_SINGLE_20230821");
    return version;
}

struct Records
{
    FileHeader header;
    QList<WaveGroupPtr> groups; // file order
    QList<WaveAnalyzeInfoPtr> infos;
};

inline Records generated(const GeneratorOptions &options)
{
    Records records;
    TmuGenerator(options).build(&records.header, &records.groups, &records.infos);
    std::reverse(records.groups.begin(), records.groups.end());
    std::reverse(records.infos.begin(), records.infos.end());
    return records;
}

inline bool write(const QString &fileName, const Records &records)
{
    QList<WaveGroupPtr> groups = records.groups;
    QList<WaveAnalyzeInfoPtr> infos = records.infos;
    std::reverse(groups.begin(), groups.end());
    std::reverse(infos.begin(), infos.end());
    return FileOperation::writeWholeFile(fileName, records.header, groups, infos);
}

// A stored single-hole raw file with its points at the given depths (mm),
// in file order; seed tells the files apart.
inline bool writeStoredSingleHole(const QString &fileName, const QVector<qint32> &depths, quint64 seed = 1,
                                  const QString &version = storedVersion())
{
    GeneratorOptions options;
    options.kind = GeneratorOptions::SingleHole;
    options.version = version;
    options.points = std::max(1, depths.size());
    options.samples = 512;
    options.seed = seed;
    Records records = generated(options);
    records.groups = records.groups.mid(0, depths.size());
    for (int slot = 0; slot < depths.size(); ++slot)
        records.groups[slot]->depth = depths.at(slot);
    return write(fileName, records);
}

inline Records crossHole(int sections, bool analysed, int points, const QString &version = QString())
{
    GeneratorOptions options;
    options.kind = GeneratorOptions::CrossHole;
    options.sections = sections;
    options.analysed = analysed;
    options.points = points;
    options.samples = 512;
    options.version = version;
    options.seed = 7;
    return generated(options);
}

inline QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file as the program opens it; false unless it passes the validity check.
inline bool readBack(const QString &fileName, Records *records)
{
    if (!FileCheck::isFileCorrect(fileName))
        return false;
    FileOperation operation;
    if (!operation.openFile(fileName, FileOperation::ReadMode, FileOperation::RecordFileType, &records->header))
        return false;
    operation.readAllRecords(&records->groups, &records->infos);
    return true;
}

inline QVector<qint32> depthsOf(const Records &records)
{
    QVector<qint32> depths;
    for (const WaveGroupPtr &group : records.groups)
        depths.append(group->depth);
    return depths;
}

} // namespace FileToolFiles

#endif // FILETOOLFILES_H
