#ifndef PROGRESSDIALOG_H
#define PROGRESSDIALOG_H

#include <QDialog>

class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;

// Shows how far a report job has come. It is not modal and does not stay on
// top: as a dialog of the window it belongs to (its parent) it stays above
// that window, and a box or dialog shown later comes above it.
class ProgressDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ProgressDialog(QWidget *parent = nullptr);

    // Empties both texts and puts the bar at 0; the caller shows the dialog.
    void reset();
    void setProgress(int n);
    int progress() const;
    void setPrompt(const QString &text);
    // While the program waits for the job to end before it closes, the
    // prompt says so and the button calls the closing off (rejects). The
    // prompt is cleared when the wait ends, unless something else was said
    // meanwhile.
    void setWaitingToClose(bool waiting);
    bool isWaitingToClose() const { return m_waitingToClose; }

    // An answer, the user's or the job's, ends the wait to close.
    void done(int result) override;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnExit_clicked();

private:
    void retranslateUi();
    static QString waitingText();

    QGridLayout *m_pGridLayoutMain;
    QLabel *m_pLabelProgressName;
    QLabel *m_pLabelProgress;
    QProgressBar *m_pProgressBar;
    QLabel *m_pLabelPrompt;
    QPushButton *m_pBtnExit;
    bool m_waitingToClose = false;
};

#endif // PROGRESSDIALOG_H
