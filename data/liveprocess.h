#ifndef LIVEPROCESS_H
#define LIVEPROCESS_H

#include <QtGlobal>

#include <cerrno>

#include <signal.h>
#include <sys/types.h>

// Whether the process of an id recorded in a name still runs. A process
// that exists, also one of another user (EPERM), counts as running.
inline bool isProcessRunning(qint64 processId)
{
    if (processId <= 0 || processId != qint64(pid_t(processId)))
        return false;
    return ::kill(pid_t(processId), 0) == 0 || errno != ESRCH;
}

#endif // LIVEPROCESS_H
