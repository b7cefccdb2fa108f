#ifndef HVRDEPTHAMENDDLG_H
#define HVRDEPTHAMENDDLG_H

#include <QDialog>

// Pile length, detected depth and corrected depth; shown only.
class HvrDepthAmendDlg : public QDialog
{
    Q_OBJECT

public:
    explicit HvrDepthAmendDlg(QWidget *parent = nullptr);
};

#endif // HVRDEPTHAMENDDLG_H
