#ifndef DKANALYSISWIDGETBSE_H
#define DKANALYSISWIDGETBSE_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QWidget>

// What the two analysis panels of the single-hole page share: the channel,
// the focused point, a sample index chosen on the focused wave, and the
// page's points (page order) and header. The setters only store; refresh
// repaints.
class DkAnalysisWidgetBse : public QWidget
{
    Q_OBJECT

public:
    explicit DkAnalysisWidgetBse(QWidget *parent = nullptr);

    qint16 section() const { return m_sSection; }
    void setSection(qint16 section) { m_sSection = section; }
    qint16 focusWaveIndex() const { return m_sFocusWaveIndex; }
    void setFocusWaveIndex(qint16 index) { m_sFocusWaveIndex = index; }
    qint16 customTimePoint() const { return m_sCustomTimePoint; }
    void setCustomTimePoint(qint16 point) { m_sCustomTimePoint = point; }
    void refresh() { update(); }

    const FileHeaderPtr &fileHeader() const { return m_pFileHeader; }
    void setFileHeader(const FileHeaderPtr &fileHeader) { m_pFileHeader = fileHeader; }
    // A null pointer for an index outside the list.
    const WaveAnalyzeInfoPtr &waveDataAt(int index) const;
    // The list index of the focused point: a focus past the end means the
    // last point; -1 without points or without focus.
    int focusedListIndex() const;
    bool isEmpty() const { return m_waveDataList.isEmpty(); }
    int waveCount() const { return m_waveDataList.size(); }
    const QList<WaveAnalyzeInfoPtr> &waveDataList() const { return m_waveDataList; }
    // Empties the list and forgets the channel; focus and custom index stay.
    void clearWaveData();
    void prependWaveData(const WaveAnalyzeInfoPtr &point) { m_waveDataList.prepend(point); }
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList) { m_waveDataList = waveDataList; }

private:
    qint16 m_sSection;
    qint16 m_sFocusWaveIndex;
    qint16 m_sCustomTimePoint;
    QList<WaveAnalyzeInfoPtr> m_waveDataList;
    FileHeaderPtr m_pFileHeader;
};

#endif // DKANALYSISWIDGETBSE_H
