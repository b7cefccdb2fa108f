#ifndef HVRCURVEADJUSTDLG_H
#define HVRCURVEADJUSTDLG_H

#include "fileheader.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Show flag, own-limits flag and axis limits of the speed, amplitude and PSD
// curves of one section, kept in the header's curve block. Show flags and
// limits are written while the user edits them, so the page shows them at
// once (announced with curveAdjustChanged); OK stores all three rows into the
// section or, with the synchronise box checked, into every section. Cancel,
// Escape and closing put back the curve block and the rows as the dialog
// found them. A limit
// that is not a number, or a lower limit not below its upper one, is not
// written, and OK is refused while one is typed. For a section outside 0..5
// the rows are disabled and nothing is read or written.
class HvrCurveAdjustDlg : public QDialog
{
    Q_OBJECT

public:
    explicit HvrCurveAdjustDlg(QWidget *parent = nullptr);

    // Titles the group box with the section's name in the tube naming of the
    // header ("1 - 2" ... "3 - 4", "A - B" ...), empty outside 0..5; the rows
    // and the title are filled by the next setFileHeader.
    void setSection(short section);
    // Fills the rows of the current section; the handlers run for every box
    // and edit whose state changes, as for the user's own edits.
    void setFileHeader(const FileHeaderPtr &header);

    short section() const { return m_sSection; }
    FileHeaderPtr fileHeader() const { return m_pFileHeader; }

signals:
    void curveAdjustChanged();

public slots:
    void reject() override;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_cbShowSpeed_stateChanged();
    void on_cbShowAmp_stateChanged();
    void on_cbShowPSD_stateChanged();
    void on_cbCustomSpeed_stateChanged();
    void on_cbCustomAmp_stateChanged();
    void on_cbCustomPSD_stateChanged();
    void on_btnConfirm_clicked();
    void on_edtMinSpeed_textChanged();
    void on_edtMaxSpeed_textChanged();
    void on_edtMinAmp_textChanged();
    void on_edtMaxAmp_textChanged();
    void on_edtMinPSD_textChanged();
    void on_edtMaxPSD_textChanged();

private:
    static constexpr int CurveCount = 3;
    static constexpr int HeadCount = 5;

    struct CurveRow
    {
        QLabel *label;
        QCheckBox *show;
        QCheckBox *custom;
        QLineEdit *min;
        QLineEdit *max;
    };

    struct Limits
    {
        float min;
        float max;
    };

    void setupUi();
    void fillRows();
    void retranslateUi();
    bool hasSection() const;
    QString sectionTitle() const;
    void enableRows();
    void showChanged(int curve);
    void customChanged(int curve);
    void limitChanged(int curve, bool upper);
    Limits typedLimits(int curve) const;
    static bool inOrder(const Limits &limits);
    QString outOfOrderText(int curve) const;
    // Says which row is out of order and puts the focus there.
    bool everyRowInOrder();
    void storeRows(int section, const Limits limits[CurveCount]);
    void markAdjusted();
    void restoreOpened();

    FileHeaderPtr m_pFileHeader;
    // The header as the last setFileHeader found it, for Cancel.
    FileHeader m_opened;
    short m_sSection = NO_VALUE;
    QGroupBox *m_pGroupBox;
    QLabel *m_pHeads[HeadCount];
    CurveRow m_rows[CurveCount];
    QCheckBox *m_pSyncBox;
    QPushButton *m_pBtnConfirm;
    QPushButton *m_pBtnCancel;
};

#endif // HVRCURVEADJUSTDLG_H
