#ifndef SMALLDISK_H
#define SMALLDISK_H

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>

// A disk of a few kilobytes mounted on a temporary folder for as long as the
// object lives: a write beyond its room fails as on any full disk (ENOSPC).
// Only a process that may mount one (root) gets it; isMounted() tells.
class SmallDisk
{
public:
    explicit SmallDisk(qint64 bytes)
    {
        m_mounted = m_folder.isValid() && mount(MS_NOSUID | MS_NODEV, bytes);
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    // From now on nothing on the disk can be written or made (EROFS), even by root.
    bool makeReadOnly()
    {
        return m_mounted && mount(MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, m_bytes);
    }
    // Takes what room is left with a file "filler": every later write fails.
    void fillUp() const
    {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(1024, 'x');
        while (filler.write(block) > 0) {
        }
    }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }
    QString path() const { return m_folder.path(); }

private:
    bool mount(unsigned long flags, qint64 bytes)
    {
        m_bytes = bytes;
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        return ::mount("tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs", flags, options.constData())
               == 0;
    }

    QTemporaryDir m_folder;
    qint64 m_bytes = 0;
    bool m_mounted = false;
};

#endif // SMALLDISK_H
