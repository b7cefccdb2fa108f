#ifndef HVRCURVEADJUSTDLG_H
#define HVRCURVEADJUSTDLG_H

#include "fileheader.h"

#include <QDialog>

class QGroupBox;

// Limits of the analysis curves of one section, kept in the header.
class HvrCurveAdjustDlg : public QDialog
{
    Q_OBJECT

public:
    explicit HvrCurveAdjustDlg(QWidget *parent = nullptr);

    // 0..5; the group box is titled with the section's name, empty otherwise.
    void setSection(short section);
    void setFileHeader(const FileHeaderPtr &header);

    short section() const { return m_sSection; }
    FileHeaderPtr fileHeader() const { return m_pFileHeader; }

signals:
    void curveAdjustChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    FileHeaderPtr m_pFileHeader;
    short m_sSection = NO_VALUE;
    QGroupBox *m_pGroupBox;
};

#endif // HVRCURVEADJUSTDLG_H
