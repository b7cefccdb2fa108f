/*
 * Joins the pieces of a single-hole measurement into one file. merge() first reads all pieces to
 * find out which way the depths run, then puts the files in that order and appends them one by
 * one. The first file's header is written ahead of the records and rewritten at the end with the
 * true count. Both passes go through read(), which hands headers and groups to callbacks. The
 * object made inside merge() carries the header, the count and the last written depth from file to
 * file, so records overlapping between pieces can be left out.
 */
#include "singleholemerge.h"

#include "filecheck.h"
#include "recordfilewriter.h"
#include "storedsingleholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtDebug>

#include <algorithm>

// The pieces of one hole, as the split names them, share the name before
// their depths; any other "_" belongs to the name.
QString SingleHoleMerge::targetName(const QStringList &slotFiles)
{
    // The greedy first group gives only the last "_" to the depths: ZK1_2_100-350 yields ZK1_2. A
    // minus sign may stand before either depth, as in ZK1_-20-50.
    static const QRegularExpression splitSuffix(QStringLiteral("^(.+)_-?\\d+--?\\d+$"));
    for (const QString &slot : slotFiles) {
        if (slot.isEmpty())
            continue;
        const QFileInfo info(slot);
        const QRegularExpressionMatch piece = splitSuffix.match(info.completeBaseName());
        const QString name = piece.hasMatch() ? piece.captured(1) : info.completeBaseName();
        // The first slot that is not empty decides both folder and name.
        return info.absolutePath() + QLatin1Char('/') + name + QStringLiteral("_合并.tmu");
    }
    return QString();
}

SingleHoleMerge::SingleHoleMerge(RecordFileWriter *out, DepthOrder::Direction direction)
    : m_out(out)
    , m_direction(direction)
{
}

// The chosen files are read twice: once for the way they run, then to be
// joined.
FileToolResult SingleHoleMerge::merge(const QStringList &slotFiles, const QString &target, const FileToolGuard &guard)
{
    QStringList chosen = slotFiles;
    // Empty slots are dropped before anything is opened, while the others keep their order.
    chosen.removeAll(QString());
    RecordFileWriter out(target);
    const FileToolResult opened = FileToolResult::open(&out, chosen, guard);
    if (!opened.ok())
        return opened;
    DepthOrder::Direction direction = DepthOrder::Upward;
    const FileToolResult read = directionOf(chosen, &direction);
    if (!read.ok())
        return read;
    // For an upward run the files are taken from the last slot to the first; the records inside a
    // file keep their order.
    if (direction == DepthOrder::Upward)
        std::reverse(chosen.begin(), chosen.end());
    SingleHoleMerge run(&out, direction);
    for (const QString &slot : qAsConst(chosen)) {
        const FileToolResult appended = run.append(slot);
        if (!appended.ok())
            return appended;
    }
    // Records may have been left out, so the count is known only now; the header written with the
    // first file still holds that file's own.
    run.m_header.setWaveCount(run.m_written);
    out.rewriteHeader(run.m_header);
    return FileToolResult::commit(&out);
}

FileToolResult SingleHoleMerge::directionOf(const QStringList &chosen, DepthOrder::Direction *direction)
{
    QVector<QVector<qint32>> pieces;
    for (const QString &fileName : chosen) {
        QVector<qint32> depths;
        // No header callback: this pass collects depths and writes nothing.
        const FileToolResult read =
            SingleHoleMerge::read(fileName, nullptr, [&depths](const WaveGroup &group) { depths.append(group.depth); });
        if (!read.ok())
            return read;
        // One list per file, in slot order, since the direction is judged before any reversal.
        pieces.append(depths);
    }
    *direction = DepthOrder::ofPieces(pieces);
    return FileToolResult{FileToolResult::Written, QString(), QString()};
}

FileToolResult SingleHoleMerge::read(const QString &fileName, const std::function<void(const FileHeader &)> &header,
                                     const std::function<void(const WaveGroup &)> &take)
{
    QFile file(fileName);
    // The file type is checked before opening, so that a pipe, for example, cannot block the
    // program.
    if (!FileCheck::isRegularFile(fileName) || !file.open(QIODevice::ReadOnly)) {
        qDebug() << "无法打开文件:" << fileName;
        return FileToolResult::failed(FileToolResult::SourceUnreadable, fileName);
    }
    // Every file must have its whole header, though only the first is written.
    FileHeader head;
    if (file.read(head.data(), FILE_HEAD_SIZE) != FILE_HEAD_SIZE) {
        qDebug() << "文件头读取失败:" << fileName;
        return FileToolResult::failed(FileToolResult::SourceUnreadable, fileName);
    }
    // Called before the groups are read, which puts the header ahead of the first record in the
    // output.
    if (header)
        header(head);
    DepthDamage damage;
    switch (StoredSingleHoleFile::readGroups(&file, take, &damage)) {
    case StoredSingleHoleFile::Read:
        return FileToolResult{FileToolResult::Written, fileName, QString()};
    case StoredSingleHoleFile::ImplausibleDepth:
        return FileToolResult::implausibleDepth(fileName, damage);
    default:
        qDebug() << "读取WaveGroup数据失败:" << fileName;
        return FileToolResult::failed(FileToolResult::SourceUnreadable, fileName);
    }
}

FileToolResult SingleHoleMerge::append(const QString &fileName)
{
    const auto writeFirstHeader = [this](const FileHeader &header) {
        // Later files pass through here too, but their headers are dropped.
        if (m_headerWritten)
            return;
        m_header = header;
        m_out->write(header);
        m_headerWritten = true;
    };
    return read(fileName, writeFirstHeader, [this](const WaveGroup &group) { appendGroup(group); });
}

// A record beyond the one written before it, against the direction, is left
// out; a written depth of 0 counts as no record.
void SingleHoleMerge::appendGroup(const WaveGroup &group)
{
    const quint32 depth = quint32(group.depth);
    // Equal depths are kept. Going upward after a record at 300, a next piece of 340, 320, 300,
    // 280 loses 340 and 320 and goes on with 300.
    const bool backward = m_direction == DepthOrder::Upward ? depth > m_lastDepth : depth < m_lastDepth;
    if (m_lastDepth != 0 && backward)
        return;
    m_out->write(group);
    ++m_written;
    // Set only for written records, so a left-out one does not shift the limit for those after it.
    m_lastDepth = depth;
}
