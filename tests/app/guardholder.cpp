#include "singleinstanceguard.h"

#include <QCoreApplication>

#include <cstdio>

// Exit codes: 0 never (it waits to be killed), 1 guard refused, 2 usage.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    SingleInstanceGuard guard(QString::fromLocal8Bit(argv[1]));
    if (!guard.tryAcquire())
        return 1;
    std::puts("ready");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
