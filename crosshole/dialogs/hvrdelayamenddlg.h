#ifndef HVRDELAYAMENDDLG_H
#define HVRDELAYAMENDDLG_H

#include <QDialog>

// Delay per section; shown only, nothing fills or reads it.
class HvrDelayAmendDlg : public QDialog
{
    Q_OBJECT

public:
    explicit HvrDelayAmendDlg(QWidget *parent = nullptr);
};

#endif // HVRDELAYAMENDDLG_H
