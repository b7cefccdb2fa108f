#ifndef HVRPROJECTINFODLG_H
#define HVRPROJECTINFODLG_H

#include "fileheader.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

// The twelve project texts of a cross-hole header, each with a lock box that
// disables its edit. The header changes only in isContentChanged.
class HvrProjectInfoDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int FieldCount = 12;

    explicit HvrProjectInfoDlg(QWidget *parent = nullptr);

    // Keeps the header and fills the form from it.
    void setFileHeader(const FileHeaderPtr &header);
    void fillFromHeader();
    // Writes every text and lock flag that differs from the form into the
    // header; bit i of paramBits marks text i, of ctrlBits lock flag i.
    bool isContentChanged(int *paramBits, int *ctrlBits);

private slots:
    void onCBoxStateChanged(int state);

private:
    void setupUi();

    QLineEdit *m_pEdits[FieldCount];
    QCheckBox *m_pLockBoxes[FieldCount];
    FileHeaderPtr m_pFileHeader;
};

#endif // HVRPROJECTINFODLG_H
