#ifndef DIALOGRUNNER_H
#define DIALOGRUNNER_H

class QDialog;

// Runs the program's own dialogs: the program shows them modally, tests
// fill and close them through an implementation of their own.
class DialogRunner
{
public:
    virtual ~DialogRunner() = default;

    // QDialog::Accepted or QDialog::Rejected, as the dialog was closed.
    virtual int run(QDialog *dialog) = 0;

protected:
    DialogRunner() = default;
    DialogRunner(const DialogRunner &) = default;
    DialogRunner &operator=(const DialogRunner &) = default;
};

#endif // DIALOGRUNNER_H
