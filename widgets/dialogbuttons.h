#ifndef DIALOGBUTTONS_H
#define DIALOGBUTTONS_H

class QDialog;
class QHBoxLayout;

// The button row shared by the dialogs: a stretch, then "确认" (accepts once
// every number typed is one its field takes) and "取消" (rejects), object
// names btnConfirm and btnCancel. The texts follow the language, translated
// in the context of the dialog's class.
QHBoxLayout *createConfirmCancelRow(QDialog *dialog);

#endif // DIALOGBUTTONS_H
