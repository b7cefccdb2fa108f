#ifndef STRENGTHSIGNALFORWARD_H
#define STRENGTHSIGNALFORWARD_H

#include <QObject>

// Containers of the strength page pass the signals of their children on under
// the same names.

// Passes the eight parameter signals of one panel of the strength page on as
// the signals of the same name of its container.
template <typename From, typename To>
void forwardStrengthParams(From *from, To *to)
{
    QObject::connect(from, &From::strComponentNameChanged, to, &To::strComponentNameChanged);
    QObject::connect(from, &From::strRegionIndexChanged, to, &To::strRegionIndexChanged);
    QObject::connect(from, &From::strTestStandardChanged, to, &To::strTestStandardChanged);
    QObject::connect(from, &From::strAggregateTypeChanged, to, &To::strAggregateTypeChanged);
    QObject::connect(from, &From::strStrengthCoeffChanged, to, &To::strStrengthCoeffChanged);
    QObject::connect(from, &From::strSideSpeedCoeffChanged, to, &To::strSideSpeedCoeffChanged);
    QObject::connect(from, &From::strPlanarSpeedCoeffChanged, to, &To::strPlanarSpeedCoeffChanged);
    QObject::connect(from, &From::strStrengthAmendCoeffChanged, to, &To::strStrengthAmendCoeffChanged);
}

// Passes the four signals of the wave plot on: picks, threshold and the two
// display requests of its menu.
template <typename From, typename To>
void forwardPlotSignals(From *from, To *to)
{
    QObject::connect(from, &From::customFirstPoint, to, &To::customFirstPoint);
    QObject::connect(from, &From::firstLimenChanged, to, &To::firstLimenChanged);
    QObject::connect(from, &From::menuSingleWaveTriggered, to, &To::menuSingleWaveTriggered);
    QObject::connect(from, &From::menuSingleFreqTriggered, to, &To::menuSingleFreqTriggered);
}

// Passes the distance and sound-time edits of the region table on.
template <typename From, typename To>
void forwardUltrasonicEdits(From *from, To *to)
{
    QObject::connect(from, &From::holeDistanceChanged, to, &To::holeDistanceChanged);
    QObject::connect(from, &From::sonicTimeChanged, to, &To::sonicTimeChanged);
}

#endif // STRENGTHSIGNALFORWARD_H
