#ifndef BOREHOLESIGNALFORWARD_H
#define BOREHOLESIGNALFORWARD_H

#include <QObject>

// The signals that the containers of the cross-hole and single-hole pages
// pass on under the same names, each set forwarded in one place.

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

// Passes the edit and view commands of the wave area's menus, the threshold
// change, the assist line's change and a reset of the stretch on as the
// signals of the same name of the next container up.
template <typename From, typename To>
void forwardWaveCommands(From *from, To *to)
{
    QObject::connect(from, &From::stretchScaleReset, to, &To::stretchScaleReset);
    QObject::connect(from, &From::firstLimenChanged, to, &To::firstLimenChanged);
    QObject::connect(from, &From::menuCopyTriggered, to, &To::menuCopyTriggered);
    QObject::connect(from, &From::menuSectionCopyTriggered, to, &To::menuSectionCopyTriggered);
    QObject::connect(from, &From::menuSectionPasteTriggered, to, &To::menuSectionPasteTriggered);
    QObject::connect(from, &From::menuInsertUpTriggered, to, &To::menuInsertUpTriggered);
    QObject::connect(from, &From::menuInsertDnTriggered, to, &To::menuInsertDnTriggered);
    QObject::connect(from, &From::menuClearTriggered, to, &To::menuClearTriggered);
    QObject::connect(from, &From::menuDeleteUpTriggered, to, &To::menuDeleteUpTriggered);
    QObject::connect(from, &From::menuDeleteDnTriggered, to, &To::menuDeleteDnTriggered);
    QObject::connect(from, &From::menuZoomInTriggered, to, &To::menuZoomInTriggered);
    QObject::connect(from, &From::menuZoomOutTriggered, to, &To::menuZoomOutTriggered);
    QObject::connect(from, &From::menuSpacerAddTriggered, to, &To::menuSpacerAddTriggered);
    QObject::connect(from, &From::menuSpacerSubTriggered, to, &To::menuSpacerSubTriggered);
    QObject::connect(from, &From::menuCurInterpretationTriggered, to, &To::menuCurInterpretationTriggered);
    QObject::connect(from, &From::menuAllInterpretationTriggered, to, &To::menuAllInterpretationTriggered);
    QObject::connect(from, &From::menuSingleWaveTriggered, to, &To::menuSingleWaveTriggered);
    QObject::connect(from, &From::menuSingleFreqTriggered, to, &To::menuSingleFreqTriggered);
    QObject::connect(from, &From::manualAssistChanged, to, &To::manualAssistChanged);
}

#endif // BOREHOLESIGNALFORWARD_H
