#ifndef HVRSAMPLEINFODLG_H
#define HVRSAMPLEINFODLG_H

#include "fileheader.h"

#include <QDialog>

// Shows the instrument's sampling settings of a cross-hole header; edits nothing.
class HvrSampleInfoDlg : public QDialog
{
    Q_OBJECT

public:
    explicit HvrSampleInfoDlg(QWidget *parent = nullptr);

    void setFileHeader(const FileHeaderPtr &header);
    FileHeaderPtr fileHeader() const { return m_pFileHeader; }

private:
    FileHeaderPtr m_pFileHeader;
};

#endif // HVRSAMPLEINFODLG_H
