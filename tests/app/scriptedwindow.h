#ifndef SCRIPTEDWINDOW_H
#define SCRIPTEDWINDOW_H

#include "mainwindow.h"
#include "scripteddialogs.h"
#include "scriptedprompts.h"
#include "viewstate.h"

#include <memory>

// A main window in cross-hole mode on the file at path (none when empty),
// whose prompts and dialogs the test answers; *dialogs is owned by the window.
inline std::unique_ptr<MainWindow> openScriptedWindow(const QString &path, ScriptedDialogs **dialogs)
{
    setSingleHoleMode(false);
    setStrengthMode(false);
    auto runner = std::make_unique<ScriptedDialogs>();
    *dialogs = runner.get();
    return std::make_unique<MainWindow>(path, std::make_unique<ScriptedPrompts>(), std::move(runner));
}

#endif // SCRIPTEDWINDOW_H
