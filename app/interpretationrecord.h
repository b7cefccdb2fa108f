#ifndef INTERPRETATIONRECORD_H
#define INTERPRETATIONRECORD_H

#include "interpretationstate.h"

class DataPageWidget;

// The page an interpretation ran on with its state after and before the run.
struct InterpretationRecord
{
    DataPageWidget *page;
    InterpretationStatePtr after;
    InterpretationStatePtr before;
};

using InterpretationRecordPtr = QSharedPointer<InterpretationRecord>;

#endif // INTERPRETATIONRECORD_H
