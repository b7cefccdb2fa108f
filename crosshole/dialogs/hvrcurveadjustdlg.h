#ifndef HVRCURVEADJUSTDLG_H
#define HVRCURVEADJUSTDLG_H

#include "fileheader.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Show flag, own-limits flag and axis limits of the speed, amplitude and PSD
// curves of one section, kept in the header's curve block. Show flags and
// limits are written while the user edits them (announced with
// curveAdjustChanged); OK stores all three rows into the section or, with
// the synchronise box checked, into every section. Nothing is taken back on
// Cancel. A limit that is not a number is not written. For a section
// outside 0..5 the rows are disabled and nothing is read or written.
class HvrCurveAdjustDlg : public QDialog
{
    Q_OBJECT

public:
    explicit HvrCurveAdjustDlg(QWidget *parent = nullptr);

    // Titles the group box with the section's name ("1 - 2" ... "3 - 4"),
    // empty outside 0..5; the rows are filled by the next setFileHeader.
    void setSection(short section);
    // Fills the rows of the current section; the handlers run for every box
    // and edit whose state changes, as for the user's own edits.
    void setFileHeader(const FileHeaderPtr &header);

    short section() const { return m_sSection; }
    FileHeaderPtr fileHeader() const { return m_pFileHeader; }

signals:
    void curveAdjustChanged();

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

    struct TypedLimits
    {
        std::optional<double> min;
        std::optional<double> max;
    };

    void setupUi();
    void retranslateUi();
    bool hasSection() const;
    void enableRows();
    void showChanged(int curve);
    void customChanged(int curve);
    void limitChanged(int curve, bool upper);
    void storeRows(int section, const TypedLimits limits[CurveCount]);
    void markAdjusted();

    FileHeaderPtr m_pFileHeader;
    short m_sSection = NO_VALUE;
    QGroupBox *m_pGroupBox;
    QLabel *m_pHeads[HeadCount];
    CurveRow m_rows[CurveCount];
    QCheckBox *m_pSyncBox;
    QPushButton *m_pBtnConfirm;
    QPushButton *m_pBtnCancel;
};

#endif // HVRCURVEADJUSTDLG_H
