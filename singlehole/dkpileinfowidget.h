#ifndef DKPILEINFOWIDGET_H
#define DKPILEINFOWIDGET_H

#include "fileheader.h"

#include <QWidget>

class DateLineEdit;
class DkSectionImage;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

// The project and hole data of the open single-hole file below the probe
// drawing. Edited fields are written straight into the shared header and
// announced by a signal; the receiver marks the header changed. The hole
// depth moves in whole point spacings.
class DkPileInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DkPileInfoWidget(QWidget *parent = nullptr);

    void setFileHeader(const FileHeaderPtr &fileHeader);
    const FileHeaderPtr &fileHeader() const { return m_pFileHeader; }
    // Shows every field from the header; enable first switches the edit
    // fields on. The lock bytes switch their fields at every call.
    void updateAllParams(bool enable);
    DkSectionImage *sectionImage() const { return m_pSectionImage; }

signals:
    void projectNameChanged();
    void workNameChanged();
    void detectUnitChanged();
    void detectNameChanged();
    void pileNumChanged();
    void detectDataChanged();
    // The depth has moved by stepCount point spacings (never 0).
    void detectDepthChanged(int stepCount);

private slots:
    void on_lEditProjectName_editingFinished();
    void on_lEditWorkName_editingFinished();
    void on_lEditPilingNumber_editingFinished();
    void on_lEditDetectUnit_editingFinished();
    void on_lEditDetectName_editingFinished();
    void on_datelEditCheckTime_editingFinished();
    void on_lEditDepth_editingFinished();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslateUi();
    QLineEdit *addRow(int row, QLineEdit *edit, const char *objectName);
    // Writes text into the header field when it differs from what it holds.
    bool storeText(const QString &text, FileHeader::TextField field);

    FileHeaderPtr m_pFileHeader;
    QGridLayout *m_pGridLayout;
    DkSectionImage *m_pSectionImage;
    QLabel *m_pLabels[9];
    QLineEdit *m_pLEditProjectName;
    QLineEdit *m_pLEditWorkName;
    QLineEdit *m_pLEditPilingNumber;
    QLineEdit *m_pLEditDepth;
    QLineEdit *m_pLEditPilingDiameter;
    QComboBox *m_pCBoxSampleStep;
    QLineEdit *m_pLEditDetectUnit;
    QLineEdit *m_pLEditDetectName;
    DateLineEdit *m_pDatelEditCheckTime;
};

#endif // DKPILEINFOWIDGET_H
