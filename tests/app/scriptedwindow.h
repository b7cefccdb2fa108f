#ifndef SCRIPTEDWINDOW_H
#define SCRIPTEDWINDOW_H

#include "mainwindow.h"
#include "scripteddialogs.h"
#include "scriptedprompts.h"
#include "viewstate.h"

#include <memory>

// A main window in cross-hole mode on the file at path (none when empty),
// whose prompts and dialogs the test answers; *dialogs and *prompts (where
// asked for) are owned by the window.
inline std::unique_ptr<MainWindow> openScriptedWindow(const QString &path, ScriptedDialogs **dialogs,
                                                      ScriptedPrompts **prompts = nullptr)
{
    setSingleHoleMode(false);
    setStrengthMode(false);
    auto runner = std::make_unique<ScriptedDialogs>();
    *dialogs = runner.get();
    auto questions = std::make_unique<ScriptedPrompts>();
    if (prompts)
        *prompts = questions.get();
    return std::make_unique<MainWindow>(path, std::move(questions), std::move(runner));
}

#endif // SCRIPTEDWINDOW_H
