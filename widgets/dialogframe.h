#ifndef DIALOGFRAME_H
#define DIALOGFRAME_H

class QDialog;
class QPushButton;

// The window of a dialog: object name (kept when the dialog already has one),
// size, the title (a source text that follows the language, translated in the
// context of the dialog's class) and no context-help button in the title bar.
void setupDialogFrame(QDialog *dialog, const char *objectName, int width, int height, const char *title);

// The button of the dialog's confirm/cancel row with that object name, no
// longer connected to the dialog, for a dialog whose own slot acts on it.
QPushButton *takeOverButton(QDialog *dialog, const char *objectName);

#endif // DIALOGFRAME_H
