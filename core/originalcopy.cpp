#include "originalcopy.h"

#include "filecheck.h"
#include "fileheader.h"
#include "filestamp.h"
#include "recordfilewriter.h"
#include "sampleconversion.h"
#include "tmulayout.h"
#include "versiontext.h"
#include "wavegroup.h"

#include <QFile>
#include <QtDebug>

#include <algorithm>

namespace {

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

// The groups of the source in file order; the analysis part after them is
// left out. An analysed source's samples go back to the instrument scale.
bool copyGroups(QFile *source, const FileHeader &header, RecordFileWriter *destination)
{
    const bool raw = VersionText::isRaw(header.version());
    const qint64 count = raw ? TmuLayout::groupCount(source->size(), true, 0) : qMax(0, header.waveCount());
    if (TmuLayout::groupCount(source->size(), raw, count) < count) {
        qDebug("writeOriginalCopy: 源文件测点不足 waveCount ... %lld", count);
        return false;
    }
    const int sectionCount = raw ? 0 : header.usableSectionCount();
    WaveGroup group;
    for (qint64 slot = 0; slot < count; ++slot) {
        if (source->read(reinterpret_cast<char *>(&group), WAVE_GROUP_SIZE) != WAVE_GROUP_SIZE)
            return false;
        convertToInstrumentScale(&group, sectionCount);
        if (!destination->write(group))
            return false;
    }
    return true;
}

} // namespace

// A raw source that passed the file check is its header and whole groups, so
// copying those copies it unchanged.
OriginalCopyResult writeOriginalCopy(const QString &source, const FileStamp &readStamp, const QString &destination,
                                     QString *error)
{
    QString ignored;
    QString &reason = error ? *error : ignored;
    if (!FileCheck::isFileCorrect(source))
        return OriginalCopyResult::SourceIncomplete;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        reason = in.errorString();
        return OriginalCopyResult::SourceOpenFailed;
    }
    // Judged on the file opened, so that a file put at the name after the
    // caller looked is not taken for the one read.
    if (readStamp.isFound() && FileStamp::ofOpenFile(in.handle()) != readStamp) {
        qDebug("writeOriginalCopy: 源文件在读入之后被改动或替换 ... %s", qPrintable(source));
        return OriginalCopyResult::SourceReplaced;
    }
    FileHeader header;
    if (in.read(header.data(), FILE_HEAD_SIZE) != FILE_HEAD_SIZE)
        return OriginalCopyResult::SourceHeaderShort;
    RecordFileWriter out(destination);
    switch (out.open({source})) {
    case RecordFileWriter::Opened:
        break;
    case RecordFileWriter::TargetIsProtected:
        qDebug("writeOriginalCopy: 目的文件即源文件 ... %s", qPrintable(destination));
        return OriginalCopyResult::SameFile;
    case RecordFileWriter::TargetNotRegular:
    case RecordFileWriter::CannotCreate:
        reason = out.errorString();
        return OriginalCopyResult::DestinationOpenFailed;
    }
    const bool raw = VersionText::isRaw(header.version());
    if (!out.write(raw ? header : rawHeader(header)) || !copyGroups(&in, header, &out) || !out.commit()) {
        reason = out.errorString();
        if (reason.isEmpty() && in.error() != QFileDevice::NoError)
            reason = in.errorString();
        qDebug("writeOriginalCopy: 保存失败，目的文件保持不变 ... %s", qPrintable(destination));
        return OriginalCopyResult::Failed;
    }
    return raw ? OriginalCopyResult::CopiedUnchanged : OriginalCopyResult::Written;
}
