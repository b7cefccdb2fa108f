#ifndef CQSAMPLEINFODLG_H
#define CQSAMPLEINFODLG_H

#include "fileheader.h"

#include <QDialog>

class HeaderFieldForm;

// The test parameters of a strength header.
class CqSampleInfoDlg : public QDialog
{
    Q_OBJECT

public:
    // Bits of paramBits.
    static constexpr int ProjectNameBit = 0x01;
    static constexpr int ComponentNameBit = 0x02;
    static constexpr int DetectUnitBit = 0x04;
    static constexpr int DetectNameBit = 0x08;
    static constexpr int CheckTimeBit = 0x10;

    explicit CqSampleInfoDlg(QWidget *parent = nullptr);

    void setFileHeader(const FileHeaderPtr &header);
    // Writes the edited texts into the header; ctrlBits stays 0.
    bool isContentChanged(int *paramBits, int *ctrlBits);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    FileHeaderPtr m_pFileHeader;
    HeaderFieldForm *m_pForm;
};

#endif // CQSAMPLEINFODLG_H
