#ifndef FILESTAMP_H
#define FILESTAMP_H

#include <QString>

struct stat;

// What tells whether the file at a name is still the one looked at, as it
// was then: its size, the times of its last change of contents and of its
// last change of any kind (to the nanosecond where the file system keeps
// them), and its device and number in the file system. A file put in the
// name's place by rename, or one copied over it with its old modification
// time, differs in its number or its change time. A drive mounted again may
// give its files other numbers: such a file then counts as changed, which
// costs one question and a whole rewrite, while a change taken for none
// would mix an update of one file into another.
class FileStamp
{
public:
    // Not found: the name denotes no regular file (it, or its folder, is
    // gone, or a folder or device took its place).
    static FileStamp of(const QString &fileName);
    // The same for a file that is open; not found for an invalid descriptor.
    static FileStamp ofOpenFile(int descriptor);
    // What stat() told of a file; not found for a null one.
    static FileStamp from(const struct stat *file);

    bool isFound() const { return m_found; }
    bool operator==(const FileStamp &other) const;
    bool operator!=(const FileStamp &other) const { return !(*this == other); }

private:
    bool m_found = false;
    qint64 m_size = 0;
    qint64 m_modifiedSeconds = 0;
    qint64 m_modifiedNanoseconds = 0;
    qint64 m_changedSeconds = 0;
    qint64 m_changedNanoseconds = 0;
    quint64 m_device = 0;
    quint64 m_number = 0;
};

#endif // FILESTAMP_H
