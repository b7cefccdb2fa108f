#ifndef PROGRESSDIALOG_H
#define PROGRESSDIALOG_H

#include <QDialog>

class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;

// Shows how far a report job has come; not modal, stays above other windows.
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

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnExit_clicked();

private:
    void retranslateUi();

    QGridLayout *m_pGridLayoutMain;
    QLabel *m_pLabelProgressName;
    QLabel *m_pLabelProgress;
    QProgressBar *m_pProgressBar;
    QLabel *m_pLabelPrompt;
    QPushButton *m_pBtnExit;
};

#endif // PROGRESSDIALOG_H
