#ifndef UNDOCMDHELPER_H
#define UNDOCMDHELPER_H

#include "undocommandtype.h"

#include <QObject>

// Carries an undo command's change code to the main window. One helper per
// command, owned by the main window; the command only points to it.
class UndocmdHelper : public QObject
{
    Q_OBJECT

public:
    explicit UndocmdHelper(QObject *parent = nullptr);

signals:
    void sigUpdateWiget(UndoCommandType cmdType, bool bIsUp);
};

#endif // UNDOCMDHELPER_H
