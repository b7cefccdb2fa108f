/*
 * Stages several outputs, then swaps them all in or takes back those already swapped. write adds
 * one filled file to a list, commit replaces the targets in the order of that list, and takeBack
 * undoes the first entries of it.
 */
#include "stagedfileset.h"

#include "stagedfile.h"

#include <QByteArray>
#include <QtDebug>

StagedFileSet::StagedFileSet() = default;

StagedFileSet::~StagedFileSet() = default;

bool StagedFileSet::write(const QString &target, const QByteArray &bytes, QString *error)
{
    auto staged = std::make_unique<StagedFile>(target);
    if (!staged->open() || !staged->fill(bytes)) {
        *error = staged->errorString();
        return false;
    }
    // Locked only now, so that threads fill their files in parallel and wait just for the list.
    const QMutexLocker lock(&m_mutex);
    m_files.push_back(std::move(staged));
    return true;
}

// The former files are kept until every target is replaced; they go with
// the staged files.
bool StagedFileSet::commit(QString *error)
{
    const QMutexLocker lock(&m_mutex);
    bool committed = true;
    for (std::size_t placed = 0; placed < m_files.size(); ++placed) {
        if (!m_files[placed]->commitKeepingOld()) {
            *error = m_files[placed]->errorString();
            takeBack(placed);
            committed = false;
            break;
        }
    }
    m_files.clear();
    return committed;
}

void StagedFileSet::takeBack(std::size_t count)
{
    // Last first, so that a target staged twice ends with what it held before the first.
    while (count > 0) {
        if (!m_files[--count]->restore())
            qDebug("无法恢复被替换的文件");
    }
}
