#ifndef HVRPILEINFODLG_H
#define HVRPILEINFODLG_H

#include "fileheader.h"

#include <QDialog>

class HeaderFieldForm;

// The pile fields of a cross-hole header.
class HvrPileInfoDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int DetectDepthBit = 0x40;

    explicit HvrPileInfoDlg(QWidget *parent = nullptr);

    void setFileHeader(const FileHeaderPtr &header);
    // Writes the edited fields into the header; DetectDepthBit in paramBits
    // means that FileHeader::detectDepth changed.
    bool isContentChanged(int *paramBits, int *ctrlBits);

private:
    FileHeaderPtr m_pFileHeader;
    HeaderFieldForm *m_pForm;
};

#endif // HVRPILEINFODLG_H
