#ifndef ANALYSISCOLUMNBASE_H
#define ANALYSISCOLUMNBASE_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QWidget>

// What the panels of an analysis column share on the cross-hole and
// single-hole pages: the section (or channel) they show, the focused point,
// a sample index chosen on the focused wave, and the page's points and
// header, shared with the page. The setters only store; refresh repaints.
class AnalysisColumnBase : public QWidget
{
    Q_OBJECT

public:
    qint16 section() const { return m_sSection; }
    void setSection(qint16 section) { m_sSection = section; }
    qint16 focusWaveIndex() const { return m_sFocusWaveIndex; }
    void setFocusWaveIndex(qint16 index) { m_sFocusWaveIndex = index; }
    qint16 customTimePoint() const { return m_sCustomTimePoint; }
    void setCustomTimePoint(qint16 point) { m_sCustomTimePoint = point; }
    void refresh() { update(); }

    void setFileHeader(const FileHeaderPtr &fileHeader) { m_pFileHeader = fileHeader; }

    // A null pointer for an index outside the list.
    const WaveAnalyzeInfoPtr &waveDataAt(int index) const;
    bool isEmpty() const { return m_waveDataList.isEmpty(); }
    int waveCount() const { return m_waveDataList.size(); }
    const QList<WaveAnalyzeInfoPtr> &waveDataList() const { return m_waveDataList; }
    // Empties the list and forgets the section; focus and custom index stay.
    void clearWaveData();
    void prependWaveData(const WaveAnalyzeInfoPtr &point) { m_waveDataList.prepend(point); }
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList) { m_waveDataList = waveDataList; }

protected:
    explicit AnalysisColumnBase(QWidget *parent);

    const FileHeaderPtr &header() const { return m_pFileHeader; }
    // The shared header in place, for callers that change it.
    FileHeaderPtr *headerInPlace() { return &m_pFileHeader; }

private:
    qint16 m_sSection;
    qint16 m_sFocusWaveIndex;
    qint16 m_sCustomTimePoint;
    QList<WaveAnalyzeInfoPtr> m_waveDataList;
    FileHeaderPtr m_pFileHeader;
};

#endif // ANALYSISCOLUMNBASE_H
