#ifndef DKSAMPLEINFODLG_H
#define DKSAMPLEINFODLG_H

#include "fileheader.h"

#include <QDialog>

class HeaderFieldForm;

// The test parameters of a single-hole header.
class DkSampleInfoDlg : public QDialog
{
    Q_OBJECT

public:
    // Bits of paramBits.
    static constexpr int ProjectNameBit = 0x01;
    static constexpr int WorkNameBit = 0x02;
    static constexpr int HoleNumberBit = 0x04;
    static constexpr int DetectUnitBit = 0x08;
    static constexpr int DetectNameBit = 0x10;
    static constexpr int DetectDepthBit = 0x20;
    static constexpr int DistanceCh1Bit = 0x40;
    static constexpr int DistanceCh2Bit = 0x80;
    // A zero calibration that changed: the header must be saved.
    static constexpr int ZeroCh1Bit = 0x100;
    static constexpr int ZeroCh2Bit = 0x200;

    explicit DkSampleInfoDlg(QWidget *parent = nullptr);

    void setFileHeader(const FileHeaderPtr &header);
    // Writes the edited fields into the header; ctrlBits stays 0.
    bool isContentChanged(int *paramBits, int *ctrlBits);

public slots:
    // Cancel, Escape and closing show the header again, so that nothing typed
    // before reaches it through a later isContentChanged.
    void reject() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    FileHeaderPtr m_pFileHeader;
    HeaderFieldForm *m_pForm;
};

#endif // DKSAMPLEINFODLG_H
