#ifndef STAGEDFILESET_H
#define STAGEDFILESET_H

#include <QMutex>
#include <QString>

#include <memory>
#include <vector>

class QByteArray;
class StagedFile;

// The files of one output that replace their targets together, such as the
// pages of a page-image export: each is written whole beside its target (a
// StagedFile), and no target changes before every file is on disk. A set
// that is not committed, or whose commit fails, leaves every target as it
// was; its staged files go with it.
class StagedFileSet
{
public:
    StagedFileSet();
    ~StagedFileSet();
    StagedFileSet(const StagedFileSet &) = delete;
    StagedFileSet &operator=(const StagedFileSet &) = delete;

    // Writes bytes as the staged file of target; several threads may write
    // at once. False, with the system's text of what failed in *error (see
    // writefailure.h), when that fails.
    bool write(const QString &target, const QByteArray &bytes, QString *error);
    // Puts every file written in its target's place. When one cannot be put
    // there, those put in place before it are taken back and false comes
    // back, with the system's text in *error. The set is empty afterwards.
    bool commit(QString *error);

private:
    void takeBack(std::size_t count);

    QMutex m_mutex;
    std::vector<std::unique_ptr<StagedFile>> m_files;
};

#endif // STAGEDFILESET_H
