#ifndef UNDOCMDHELPER_H
#define UNDOCMDHELPER_H

#include "undocommandtype.h"

#include <QObject>

// Carries the change code of an undo step to the main window. The window
// owns the one helper that every command reports through.
class UndocmdHelper : public QObject
{
    Q_OBJECT

public:
    explicit UndocmdHelper(QObject *parent = nullptr);

signals:
    void sigUpdateWiget(UndoCommandType cmdType, bool bIsUp);
};

#endif // UNDOCMDHELPER_H
