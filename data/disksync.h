#ifndef DISKSYNC_H
#define DISKSYNC_H

#include <QString>

class QFileDevice;

// Writes what the device buffers and what the system holds of it to the disk.
// Only then does a later step that relies on those bytes survive a power loss.
bool flushToDisk(QFileDevice *file);

// Makes the names in a folder (a file just created or removed) last on disk.
bool syncFolder(const QString &folder);

#endif // DISKSYNC_H
