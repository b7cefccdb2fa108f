#ifndef BOREHOLESIGNALFORWARD_H
#define BOREHOLESIGNALFORWARD_H

#include <QObject>

// Passes the six project and depth edits that the information panels of the
// cross-hole and single-hole pages announce alike on as the signals of the
// same name of their container.
template <typename From, typename To>
void forwardProjectEdits(From *from, To *to)
{
    QObject::connect(from, &From::projectNameChanged, to, &To::projectNameChanged);
    QObject::connect(from, &From::detectUnitChanged, to, &To::detectUnitChanged);
    QObject::connect(from, &From::detectNameChanged, to, &To::detectNameChanged);
    QObject::connect(from, &From::detectDataChanged, to, &To::detectDataChanged);
    QObject::connect(from, &From::pileNumChanged, to, &To::pileNumChanged);
    QObject::connect(from, &From::detectDepthChanged, to, &To::detectDepthChanged);
}

#endif // BOREHOLESIGNALFORWARD_H
