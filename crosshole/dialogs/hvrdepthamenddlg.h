#ifndef HVRDEPTHAMENDDLG_H
#define HVRDEPTHAMENDDLG_H

#include <QDialog>

// Tested pile length, tested depth and corrected depth in m. Nothing fills
// or reads the edits; they keep what was typed.
class HvrDepthAmendDlg : public QDialog
{
    Q_OBJECT

public:
    explicit HvrDepthAmendDlg(QWidget *parent = nullptr);
};

#endif // HVRDEPTHAMENDDLG_H
