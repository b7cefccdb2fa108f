#ifndef DKSAMPLEINFODLG_H
#define DKSAMPLEINFODLG_H

#include "detectdepthsteps.h"
#include "dksampleinfoform.h"
#include "fileheader.h"
#include "numberformat.h"

#include <QDialog>

#include <array>

// The test parameters of a single-hole header: project texts, hole depth,
// channel spacings and zero calibrations can be edited, the rest is shown.
class DkSampleInfoDlg : public QDialog, public DkSampleInfoForm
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

    // Keeps the header and shows it; call before each exec. Any hole depth
    // from 0 up is taken until setDetectDepthRange narrows it.
    void setFileHeader(const FileHeaderPtr &header);
    // The depths the points of the open file can follow: OK keeps the dialog
    // open while another is typed.
    void setDetectDepthRange(const DetectDepthRange &range);
    void fillFromHeader();
    // Writes the edited fields that differ into the header and reports them
    // in paramBits; ctrlBits stays 0. Sets no changed flag.
    bool isContentChanged(int *paramBits, int *ctrlBits);

public slots:
    void accept() override;
    // Cancel, Escape and closing show the header again, so that nothing typed
    // before reaches it through a later isContentChanged.
    void reject() override;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnConfirm_clicked();
    void on_btnCancel_clicked();

private:
    // An edited project text and the header field it goes into.
    struct TextRow
    {
        QLineEdit *edit;
        int bit;
        FileHeader::TextField field;
    };

    std::array<TextRow, 5> textRows() const;
    void fillSampling(const FileHeader &header);
    void fillChannels(const FileHeader &header);
    int storeTexts(FileHeader &header) const;
    int storeDepth(FileHeader &header) const;
    int storeChannels(FileHeader &header) const;

    FileHeaderPtr m_pFileHeader;
    NumberFormat m_depthFormat;
};

#endif // DKSAMPLEINFODLG_H
