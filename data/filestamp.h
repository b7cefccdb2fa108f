#ifndef FILESTAMP_H
#define FILESTAMP_H

#include <QString>

// What tells whether a file was written since it was looked at: its size and
// the time of its last change, to the nanosecond where the file system keeps
// it. The file's number in its file system is left out: some file systems
// give it anew when a drive is mounted again.
class FileStamp
{
public:
    // Not found: the name denotes no regular file (it, or its folder, is
    // gone, or a folder or device took its place).
    static FileStamp of(const QString &fileName);

    bool isFound() const { return m_found; }
    bool operator==(const FileStamp &other) const;
    bool operator!=(const FileStamp &other) const { return !(*this == other); }

private:
    bool m_found = false;
    qint64 m_size = 0;
    qint64 m_modifiedSeconds = 0;
    qint64 m_modifiedNanoseconds = 0;
};

#endif // FILESTAMP_H
