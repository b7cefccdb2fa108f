#ifndef CQSAMPLEINFODLG_H
#define CQSAMPLEINFODLG_H

#include "captiontexts.h"
#include "fileheader.h"

#include <QDialog>
#include <QVector>

class DateLineEdit;
class DialogRunner;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;

// The test parameters of a strength header. Only the five project texts can
// be edited, the check date through the calendar of its date field;
// isContentChanged writes them back into the header.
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

    // Runs the date field's calendar; modally by default. Not owned.
    void setDialogRunner(DialogRunner *dialogs);
    void setFileHeader(const FileHeaderPtr &header);
    void fillFromHeader();
    // Writes the changed texts into the header and sets their bits; ctrlBits
    // stays 0. True when a text changed.
    bool isContentChanged(int *paramBits, int *ctrlBits);

public slots:
    void on_btnConfirm_clicked();
    void on_btnCancel_clicked();
    // Cancel, Escape and closing show the header again, so that nothing typed
    // before reaches it through a later isContentChanged.
    void reject() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    // An edit of the dialog and the header text it writes back.
    struct TextField
    {
        int bit;
        QLineEdit *edit;
        FileHeader::TextField field;
    };

    QWidget *createProjectBox();
    QWidget *createSystemBox();
    QWidget *createMeasureBox();
    QWidget *createChannelBox();
    QLayout *createButtonRow();
    // A box in a plain widget, with a grid inside.
    QWidget *createBox(const char *objectName, const char *title, QGridLayout **grid);
    QLabel *addCaption(QGridLayout *grid, int row, int column, const char *labelName, const char *caption);
    QLineEdit *addRow(QGridLayout *grid, int row, const char *labelName, const char *label, const char *editName,
                      bool readOnly = true);
    void fillSystemBox();
    void fillMeasureBox();
    void fillChannelRows();

    CaptionTexts m_captions;
    FileHeaderPtr m_pFileHeader;
    QVector<TextField> m_textFields;
    DateLineEdit *m_pDateEdit = nullptr;
    QComboBox *m_pBoxCheckStandard = nullptr;
    QLineEdit *m_pEditEncodeSpace = nullptr;
    QLineEdit *m_pEditSamplePeriod = nullptr;
    QLineEdit *m_pEditEmitVoltage = nullptr;
    QLineEdit *m_pEditSamplePoints = nullptr;
    QLineEdit *m_pEditEmitPulseWidth = nullptr;
    QCheckBox *m_pCheckBoxFilter = nullptr;
    QLineEdit *m_pEditMeasureDis = nullptr;
    QLineEdit *m_pEditTestMethod = nullptr;
    QLineEdit *m_pEditTestSite = nullptr;
    QLineEdit *m_pEditTestAngle = nullptr;
    QLineEdit *m_pEditAngleL1 = nullptr;
    QLineEdit *m_pEditAngleL2 = nullptr;
    QLineEdit *m_pEditSiteCoeff = nullptr;
    QLineEdit *m_pEditSonicSpeedCoeff = nullptr;
    QVector<QLineEdit *> m_distanceEdits;
    QVector<QLineEdit *> m_gainEdits;
    QVector<QLineEdit *> m_delayEdits;
    QVector<QLineEdit *> m_zeroEdits;
};

#endif // CQSAMPLEINFODLG_H
