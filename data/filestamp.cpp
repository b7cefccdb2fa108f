#include "filestamp.h"

#include <QFile>

#include <sys/stat.h>

FileStamp FileStamp::of(const QString &fileName)
{
    FileStamp stamp;
    struct stat file;
    if (::stat(QFile::encodeName(fileName).constData(), &file) != 0 || !S_ISREG(file.st_mode))
        return stamp;
    stamp.m_found = true;
    stamp.m_size = file.st_size;
    stamp.m_modifiedSeconds = file.st_mtim.tv_sec;
    stamp.m_modifiedNanoseconds = file.st_mtim.tv_nsec;
    return stamp;
}

bool FileStamp::operator==(const FileStamp &other) const
{
    return m_found == other.m_found && m_size == other.m_size && m_modifiedSeconds == other.m_modifiedSeconds
           && m_modifiedNanoseconds == other.m_modifiedNanoseconds;
}
