#ifndef MAINWINDOWWIRING_H
#define MAINWINDOWWIRING_H

#include <QVector>

// Which signal of a data page reaches which slot of the main window, as the
// normalized signatures that SIGNAL() and SLOT() produce.
struct SignalSlotPair
{
    const char *signal;
    const char *slot;
};

const QVector<SignalSlotPair> &crossHolePageWiring();
const QVector<SignalSlotPair> &singleHolePageWiring();
const QVector<SignalSlotPair> &strengthPageWiring();

#endif // MAINWINDOWWIRING_H
