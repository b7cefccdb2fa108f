#include "singleinstanceguard.h"
#include "startup.h"

#include <QCoreApplication>

#include <cstdio>

// guardholder [lock file]: takes the single-instance guard at the lock file,
// or the user's own one of the program, and holds it until it is killed.
// Exit codes: 0 never (it waits to be killed), 1 guard not taken, 2 usage.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    nameApplication();
    if (argc > 2)
        return 2;
    SingleInstanceGuard guard(argc == 2 ? QString::fromLocal8Bit(argv[1]) : SingleInstanceGuard::defaultLockFilePath());
    if (guard.tryAcquire() != SingleInstanceGuard::Outcome::Acquired)
        return 1;
    std::puts("ready");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
