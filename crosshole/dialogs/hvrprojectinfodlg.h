#ifndef HVRPROJECTINFODLG_H
#define HVRPROJECTINFODLG_H

#include "fileheader.h"

#include <QDialog>

class HeaderFieldForm;

// The project fields of a cross-hole header.
class HvrProjectInfoDlg : public QDialog
{
    Q_OBJECT

public:
    explicit HvrProjectInfoDlg(QWidget *parent = nullptr);

    void setFileHeader(const FileHeaderPtr &header);
    // Writes the edited fields into the header; paramBits names them.
    bool isContentChanged(int *paramBits, int *ctrlBits);

private:
    FileHeaderPtr m_pFileHeader;
    HeaderFieldForm *m_pForm;
};

#endif // HVRPROJECTINFODLG_H
