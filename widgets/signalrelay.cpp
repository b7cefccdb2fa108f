/*
 * Chains signals of one object to the same signals of another with string-based connections,
 * trying the rest after a failure.
 */
#include "signalrelay.h"

#include <QByteArray>
#include <QObject>

bool relaySignals(QObject *sender, QObject *receiver, std::initializer_list<const char *> signatures)
{
    bool allConnected = true;
    for (const char *signature : signatures) {
        // What SIGNAL(signature) expands to.
        const QByteArray signal = QByteArray::number(QSIGNAL_CODE) + signature;
        // Both ends carry the signal code, so the receiver's signal is emitted and no slot is
        // looked up.
        if (!QObject::connect(sender, signal.constData(), receiver, signal.constData()))
            allConnected = false;
    }
    return allConnected;
}
