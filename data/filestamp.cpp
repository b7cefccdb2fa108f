/*
 * Takes a file's size, times and identity from the system and compares two such readings. Lookup
 * by name and by open descriptor both end in from(), which turns a failed call and anything but a
 * regular file into the same unfound stamp.
 */
#include "filestamp.h"

#include <QFile>

#include <sys/stat.h>

FileStamp FileStamp::of(const QString &fileName)
{
    struct stat file;
    // stat() follows symbolic links, so a link is stamped as the file it leads to.
    return from(::stat(QFile::encodeName(fileName).constData(), &file) == 0 ? &file : nullptr);
}

FileStamp FileStamp::ofOpenFile(int descriptor)
{
    struct stat file;
    return from(descriptor >= 0 && ::fstat(descriptor, &file) == 0 ? &file : nullptr);
}

FileStamp FileStamp::from(const struct stat *file)
{
    FileStamp stamp;
    if (!file || !S_ISREG(file->st_mode))
        return stamp;
    stamp.m_found = true;
    stamp.m_size = file->st_size;
    stamp.m_modifiedSeconds = file->st_mtim.tv_sec;
    stamp.m_modifiedNanoseconds = file->st_mtim.tv_nsec;
    stamp.m_changedSeconds = file->st_ctim.tv_sec;
    stamp.m_changedNanoseconds = file->st_ctim.tv_nsec;
    stamp.m_device = file->st_dev;
    stamp.m_number = file->st_ino;
    return stamp;
}

// Two unfound stamps compare equal because their fields keep the defaults, so equality alone does
// not prove that a file exists.
bool FileStamp::operator==(const FileStamp &other) const
{
    return m_found == other.m_found && m_size == other.m_size && m_modifiedSeconds == other.m_modifiedSeconds
           && m_modifiedNanoseconds == other.m_modifiedNanoseconds && m_changedSeconds == other.m_changedSeconds
           && m_changedNanoseconds == other.m_changedNanoseconds && m_device == other.m_device
           && m_number == other.m_number;
}
