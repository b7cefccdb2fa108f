#include "originalcopy.h"

#include "filecheck.h"
#include "fileheader.h"
#include "sampleconversion.h"
#include "tmulayout.h"
#include "versiontext.h"
#include "wavegroup.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtDebug>

#include <algorithm>

namespace {

bool isSameFile(const QString &source, const QString &destination)
{
    const QString canonicalDestination = QFileInfo(destination).canonicalFilePath();
    return !canonicalDestination.isEmpty() && canonicalDestination == QFileInfo(source).canonicalFilePath();
}

// The framework's copy leaves an existing destination alone; the save dialog
// has already confirmed that it is to be replaced.
OriginalCopyResult copyUnchanged(const QString &source, const QString &destination)
{
    if (QFile::exists(destination) && !QFile::remove(destination)) {
        qDebug("writeOriginalCopy: 无法替换目的文件 ... %s", qPrintable(destination));
        return OriginalCopyResult::Failed;
    }
    if (!QFile::copy(source, destination)) {
        qDebug("writeOriginalCopy: 复制失败 ... %s", qPrintable(destination));
        return OriginalCopyResult::Failed;
    }
    return OriginalCopyResult::CopiedUnchanged;
}

FileHeader rawHeader(const FileHeader &analysed)
{
    FileHeader header = analysed;
    QString version = header.version();
    version.replace(QLatin1String("ANA"), QLatin1String("ORG"));
    version.replace(QLatin1String("2018"), QLatin1String("2017"));
    header.overwriteVersion(version);
    return header;
}

void convertToInstrumentScale(WaveGroup *group, int sectionCount)
{
    const int samples = group->usableSampleCount();
    for (int s = 0; s < sectionCount; ++s)
        std::transform(group->wave[s], group->wave[s] + samples, group->wave[s], convertToInstrumentSample);
}

// Copies the groups of the analysed source in file order; the analysis part
// after them is left out.
bool copyConvertedGroups(QFile *source, const FileHeader &header, QSaveFile *destination)
{
    const qint64 count = qMax(0, header.waveCount());
    if (TmuLayout::groupCount(source->size(), false, count) < count) {
        qDebug("writeOriginalCopy: 源文件测点不足 waveCount ... %lld", count);
        return false;
    }
    const int sectionCount = header.usableSectionCount();
    WaveGroup group;
    for (qint64 slot = 0; slot < count; ++slot) {
        if (source->read(reinterpret_cast<char *>(&group), WAVE_GROUP_SIZE) != WAVE_GROUP_SIZE)
            return false;
        convertToInstrumentScale(&group, sectionCount);
        if (destination->write(reinterpret_cast<const char *>(&group), WAVE_GROUP_SIZE) != WAVE_GROUP_SIZE)
            return false;
    }
    return true;
}

} // namespace

OriginalCopyResult writeOriginalCopy(const QString &source, const QString &destination)
{
    if (!FileCheck::isFileCorrect(source))
        return OriginalCopyResult::SourceIncomplete;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return OriginalCopyResult::SourceOpenFailed;
    FileHeader header;
    if (in.read(header.data(), FILE_HEAD_SIZE) != FILE_HEAD_SIZE)
        return OriginalCopyResult::SourceHeaderShort;
    if (isSameFile(source, destination)) {
        qDebug("writeOriginalCopy: 目的文件即源文件 ... %s", qPrintable(destination));
        return OriginalCopyResult::SameFile;
    }
    if (VersionText::isRaw(header.version())) {
        in.close();
        return copyUnchanged(source, destination);
    }

    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        return OriginalCopyResult::DestinationOpenFailed;
    const FileHeader copyHeader = rawHeader(header);
    if (out.write(copyHeader.data(), FILE_HEAD_SIZE) != FILE_HEAD_SIZE || !copyConvertedGroups(&in, header, &out)) {
        qDebug("writeOriginalCopy: 读写不完整 ... %s", qPrintable(out.errorString()));
        out.cancelWriting();
        return OriginalCopyResult::Failed;
    }
    // commit() misses a failure to write the bytes still buffered.
    if (!out.flush() || !out.commit()) {
        qDebug("writeOriginalCopy: 保存失败 ... %s", qPrintable(out.errorString()));
        out.cancelWriting();
        return OriginalCopyResult::Failed;
    }
    return OriginalCopyResult::Written;
}
