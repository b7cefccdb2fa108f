#ifndef HVRFILEREPAIRDLG_H
#define HVRFILEREPAIRDLG_H

#include <QDialog>

// The file-repair tool; it chooses and writes its files itself.
class HvrFileRepairDlg : public QDialog
{
    Q_OBJECT

public:
    explicit HvrFileRepairDlg(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
};

#endif // HVRFILEREPAIRDLG_H
