#ifndef HVRPILELEANAMENDDLG_H
#define HVRPILELEANAMENDDLG_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"

#include <QDialog>

class HvrAnalysisCurveWidget;
class HvrAnalysisInfoWidget;
class QComboBox;
class QPushButton;

// Marks the begin and end point of the tube-inclination correction of one
// section on its own point-information and curve panels. A mark goes into
// FileHeader::pileLeanBegin / pileLeanEnd the moment it is picked, whatever
// the dialog's result, and is announced with pileLeanPosChanged. The
// correction factor is the one last confirmed until the dialog is confirmed
// again: Cancel takes back a factor chosen since. The dialog opens with the
// focus on Confirm, so that the wheel changes the factor only once the box
// was clicked or reached by Tab.
class HvrPileLeanAmendDlg : public QDialog
{
    Q_OBJECT

public:
    explicit HvrPileLeanAmendDlg(QWidget *parent = nullptr);

    void clearWaveData();
    void setSection(qint16 section);
    void setFocusWaveIndex(qint16 waveIndex);
    void setFileHeader(const FileHeaderPtr &header);
    // Puts the point in front, so the caller hands the points last to first.
    void prependWaveData(const WaveAnalyzeInfoPtr &waveData);
    // The chosen correction coefficient, 2 to 8.
    int amendCoef() const;

    HvrAnalysisCurveWidget *curveWidget() const { return m_pCurveWidget; }
    HvrAnalysisInfoWidget *infoWidget() const { return m_pInfoWidget; }

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

signals:
    void pileLeanPosChanged();

private slots:
    void onFocusWaveIndexChanged(qint16 waveIndex);
    void onPileLeanBeginTriggered(int section, int waveIndex);
    void onPileLeanEndTriggered(int section, int waveIndex);

private:
    void setupUi();
    void storeMark(qint16 (FileHeader::*get)(int) const, void (FileHeader::*set)(int, qint16), int section,
                   int waveIndex);

    QComboBox *m_pCBoxAmendCoef;
    QPushButton *m_pBtnConfirm;
    int m_confirmedCoefIndex;
    HvrAnalysisInfoWidget *m_pInfoWidget;
    HvrAnalysisCurveWidget *m_pCurveWidget;
};

#endif // HVRPILELEANAMENDDLG_H
