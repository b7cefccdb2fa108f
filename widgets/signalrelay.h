#ifndef SIGNALRELAY_H
#define SIGNALRELAY_H

#include <initializer_list>

class QObject;

// Connects each signal of sender, given by its normalised signature such as
// "focusWaveIndexChanged(qlonglong)", to the signal of the same signature of
// receiver, so that receiver re-emits it with the arguments unchanged.
// Returns false when any of the connections could not be made.
bool relaySignals(QObject *sender, QObject *receiver, std::initializer_list<const char *> signatures);

#endif // SIGNALRELAY_H
