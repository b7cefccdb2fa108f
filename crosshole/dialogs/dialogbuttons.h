#ifndef DIALOGBUTTONS_H
#define DIALOGBUTTONS_H

class QDialog;
class QHBoxLayout;

// The button row shared by the dialogs: a stretch, then "确认" (accepts) and
// "取消" (rejects), object names btnConfirm and btnCancel.
QHBoxLayout *createConfirmCancelRow(QDialog *dialog);

#endif // DIALOGBUTTONS_H
