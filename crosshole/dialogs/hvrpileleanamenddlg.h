#ifndef HVRPILELEANAMENDDLG_H
#define HVRPILELEANAMENDDLG_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"

#include <QDialog>
#include <QList>

// Marks the begin and end point of the tube-inclination correction of one
// section; the marks live in FileHeader::pileLeanBegin / pileLeanEnd.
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

    qint16 section() const { return m_sSection; }
    qint16 focusWaveIndex() const { return m_sFocusWaveIndex; }
    FileHeaderPtr fileHeader() const { return m_pFileHeader; }
    const QList<WaveAnalyzeInfoPtr> &waveData() const { return m_waveDataList; }

signals:
    void pileLeanPosChanged();

private:
    FileHeaderPtr m_pFileHeader;
    QList<WaveAnalyzeInfoPtr> m_waveDataList;
    qint16 m_sSection = NO_VALUE;
    qint16 m_sFocusWaveIndex = 0;
};

#endif // HVRPILELEANAMENDDLG_H
