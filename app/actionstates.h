#ifndef ACTIONSTATES_H
#define ACTIONSTATES_H

class MainToolBar;
class MainWindowActions;

// Data modes of the main window; the page stack shows the page of that index.
enum DataMode { CrossHoleMode = 0, SingleHoleMode = 1, StrengthMode = 2 };

// Shows the commands that make sense for the mode and hides the others, on
// the menus and on the tool bar. The assist tool is shown only while the
// saved assist switch is on.
void applyModeVisibility(const MainWindowActions &actions, const MainToolBar &toolBar, DataMode mode,
                         bool manualAssistEnabled);

// Enables the commands that need an open file, or disables them; Save is
// disabled in both cases (a change enables it). The states do not depend on
// the mode. Undo and Redo follow the undo stack, Insert the copy buffer.
void applyFileActionStates(const MainWindowActions &actions, bool noFileOpen);

// Commands shown in every mode that work on what only some kinds of file hold
// (the curve limits of a cross-hole file): enabled while the page shown holds
// such a file, greyed in the other modes.
void applyKindActionStates(const MainWindowActions &actions, DataMode mode, bool pageHoldsFile);

#endif // ACTIONSTATES_H
