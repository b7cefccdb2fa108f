/*
 * Forces data onto the disk with POSIX calls. The device's own buffer is emptied first, since
 * fsync reaches only what the system already holds.
 */
#include "disksync.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

bool flushToDisk(QFileDevice *file)
{
    return file->flush() && ::fsync(file->handle()) == 0;
}

bool syncFolder(const QString &folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // Kept in a variable so that the descriptor is closed after a failure too.
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}
