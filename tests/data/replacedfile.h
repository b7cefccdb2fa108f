#ifndef REPLACEDFILE_H
#define REPLACEDFILE_H

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>

// Another program puts other bytes at a file's name while the file is open
// here, as a user does in a shell.
namespace ReplacedFile {

enum class How {
    CopiedOver,     // cp other file: the same file takes the other bytes
    CopiedOverAsIs, // cp --preserve=timestamps other file: only the change time tells
    RenamedInAsIs,  // cp other tmp; touch -r file tmp; mv tmp file
    LinkedIn,       // rm file; ln -s other file (other: the file's name + ".other")
};

inline bool writeBytes(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The new file keeps the size (bytes of the same size) and the access and
// modification times of the file it replaces, to the nanosecond.
inline bool renameIn(const QString &fileName, const QByteArray &bytes)
{
    const QString temporary = fileName + QStringLiteral(".new");
    struct stat old;
    if (::stat(QFile::encodeName(fileName).constData(), &old) != 0 || !writeBytes(temporary, bytes))
        return false;
    const timespec times[2] = {old.st_atim, old.st_mtim};
    return ::utimensat(AT_FDCWD, QFile::encodeName(temporary).constData(), times, 0) == 0
           && ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(fileName).constData()) == 0;
}

inline bool changeTimeOf(const QString &fileName, timespec *changed)
{
    struct stat now;
    if (::stat(QFile::encodeName(fileName).constData(), &now) != 0)
        return false;
    *changed = now.st_ctim;
    return true;
}

// The same file keeps its size and its access and modification times; its
// change time moves on, at least by the file system's clock step.
inline bool copyOverAsIs(const QString &fileName, const QByteArray &bytes)
{
    struct stat old;
    if (::stat(QFile::encodeName(fileName).constData(), &old) != 0 || !writeBytes(fileName, bytes))
        return false;
    const timespec times[2] = {old.st_atim, old.st_mtim};
    timespec changed = old.st_ctim;
    for (int tries = 0; tries < 1000 && changed.tv_sec == old.st_ctim.tv_sec
                        && changed.tv_nsec == old.st_ctim.tv_nsec;
         ++tries) {
        if (tries > 0)
            QThread::msleep(1);
        if (::utimensat(AT_FDCWD, QFile::encodeName(fileName).constData(), times, 0) != 0
            || !changeTimeOf(fileName, &changed))
            return false;
    }
    return changed.tv_sec != old.st_ctim.tv_sec || changed.tv_nsec != old.st_ctim.tv_nsec;
}

inline QString linkedName(const QString &fileName)
{
    return fileName + QStringLiteral(".other");
}

inline bool linkIn(const QString &fileName, const QByteArray &bytes)
{
    return writeBytes(linkedName(fileName), bytes) && QFile::remove(fileName)
           && QFile::link(linkedName(fileName), fileName);
}

inline bool replace(const QString &fileName, const QByteArray &bytes, How how)
{
    switch (how) {
    case How::CopiedOver:
        return writeBytes(fileName, bytes);
    case How::CopiedOverAsIs:
        return copyOverAsIs(fileName, bytes);
    case How::RenamedInAsIs:
        return renameIn(fileName, bytes);
    case How::LinkedIn:
        break;
    }
    return linkIn(fileName, bytes);
}

} // namespace ReplacedFile

#endif // REPLACEDFILE_H
