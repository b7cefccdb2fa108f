#ifndef INTERPRETATIONRECORD_H
#define INTERPRETATIONRECORD_H

#include "interpretationstate.h"
#include "openfile.h"

#include <QPointer>

// The open file an interpretation ran on with its state after and before the run.
struct InterpretationRecord
{
    QPointer<OpenFile> file;
    InterpretationStatePtr after;
    InterpretationStatePtr before;
};

using InterpretationRecordPtr = QSharedPointer<InterpretationRecord>;

#endif // INTERPRETATIONRECORD_H
