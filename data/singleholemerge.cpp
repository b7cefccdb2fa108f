#include "singleholemerge.h"

#include "filecheck.h"
#include "recordfilewriter.h"
#include "storedsingleholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtDebug>

// The pieces of one hole, as the split names them, share the name before
// their depths; any other "_" belongs to the name.
QString SingleHoleMerge::targetName(const QStringList &slotFiles)
{
    static const QRegularExpression splitSuffix(QStringLiteral("^(.+)_-?\\d+--?\\d+$"));
    for (const QString &slot : slotFiles) {
        if (slot.isEmpty())
            continue;
        const QFileInfo info(slot);
        const QRegularExpressionMatch piece = splitSuffix.match(info.completeBaseName());
        const QString name = piece.hasMatch() ? piece.captured(1) : info.completeBaseName();
        return info.absolutePath() + QLatin1Char('/') + name + QStringLiteral("_合并.tmu");
    }
    return QString();
}

SingleHoleMerge::SingleHoleMerge(RecordFileWriter *out)
    : m_out(out)
{
}

FileToolResult SingleHoleMerge::merge(const QStringList &slotFiles, const QString &target, const FileToolGuard &guard)
{
    QStringList chosen = slotFiles;
    chosen.removeAll(QString());
    RecordFileWriter out(target);
    const FileToolResult opened = FileToolResult::open(&out, chosen, guard);
    if (!opened.ok())
        return opened;
    SingleHoleMerge run(&out);
    for (auto slot = chosen.crbegin(); slot != chosen.crend(); ++slot) {
        const FileToolResult appended = run.append(*slot);
        if (!appended.ok())
            return appended;
    }
    run.m_header.setWaveCount(run.m_written);
    out.rewriteHeader(run.m_header);
    return FileToolResult::commit(&out);
}

FileToolResult SingleHoleMerge::append(const QString &fileName)
{
    QFile file(fileName);
    if (!FileCheck::isRegularFile(fileName) || !file.open(QIODevice::ReadOnly)) {
        qDebug() << "无法打开文件:" << fileName;
        return FileToolResult::failed(FileToolResult::SourceUnreadable, fileName);
    }
    // Every file must have its whole header, though only the first is written.
    FileHeader header;
    if (file.read(header.data(), FILE_HEAD_SIZE) != FILE_HEAD_SIZE) {
        qDebug() << "文件头读取失败:" << fileName;
        return FileToolResult::failed(FileToolResult::SourceUnreadable, fileName);
    }
    if (!m_headerWritten) {
        m_header = header;
        m_out->write(header);
        m_headerWritten = true;
    }
    DepthDamage damage;
    switch (StoredSingleHoleFile::readGroups(
        &file, [this](const WaveGroup &group) { appendGroup(group); }, &damage)) {
    case StoredSingleHoleFile::Read:
        return FileToolResult{FileToolResult::Written, fileName, QString()};
    case StoredSingleHoleFile::ImplausibleDepth:
        return FileToolResult::implausibleDepth(fileName, damage);
    default:
        qDebug() << "读取WaveGroup数据失败:" << fileName;
        return FileToolResult::failed(FileToolResult::SourceUnreadable, fileName);
    }
}

// A record deeper than the one written before it is left out; a written
// depth of 0 counts as no record.
void SingleHoleMerge::appendGroup(const WaveGroup &group)
{
    const quint32 depth = quint32(group.depth);
    if (m_lastDepth != 0 && depth > m_lastDepth)
        return;
    m_out->write(group);
    ++m_written;
    m_lastDepth = depth;
}
