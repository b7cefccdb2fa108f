#ifndef SHOWDKWAVEDATAWIDGET_H
#define SHOWDKWAVEDATAWIDGET_H

#include "fileheader.h"
#include "wavegroup.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class DataTableWidget;
class FileListWidget;
class MiniSplitter;
class QVBoxLayout;

// The single-hole page: shows one opened single-hole file. Channels 1 and 2
// are sections 0 and 1 of the records. It holds the file's folder and path,
// the shared header, the raw and the analysed point lists in the order the
// opening road hands them over, and the focus (channel in bits 16..31, point
// in bits 0..15, -1 none). It computes nothing and never changes a record.
class ShowDkWaveDataWidget : public QWidget
{
    Q_OBJECT

public:
    // Bits of isModified().
    static constexpr int PointsModified = 1;
    static constexpr int HeaderModified = 2;

    explicit ShowDkWaveDataWidget(QWidget *parent = nullptr);

    void setFileDir(const QString &strDir);
    QString fileDir() const;
    void setFileName(const QString &strFileName);
    QString fileName() const;
    // The file list shows the file and emits selectedFile.
    void openFile(const QString &strFileName);

    void clearData();
    void setFileHeader(const FileHeaderPtr &fileHeader);
    void prependWaveGroup(const WaveGroupPtr &waveGroup);
    void prependWaveData(const WaveAnalyzeInfoPtr &waveData);
    bool isEmpty() const;
    int waveCount() const;
    // A null pointer for an index outside the list.
    const WaveAnalyzeInfoPtr &waveDataAt(int index) const;
    QList<WaveAnalyzeInfoPtr> *waveData();
    // A null pointer for an index outside the list.
    const WaveGroupPtr &waveGroupAt(int index) const;
    QList<WaveGroupPtr> *waveGroupList();
    void setWaveGroupList(const QList<WaveGroupPtr> &waveGroupList);
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList);
    // HeaderModified when the header's change byte is set, ORed with
    // PointsModified when a point is marked; 0 without header or points.
    int isModified() const;

    qint64 focusWaveIndex() const;
    void setFocusWaveIndex(qint64 dwWaveIndex);
    // The first selected row range of the data table.
    void selectedRange(int *top, int *bottom);
    // The data table's titles, corner label first.
    QStringList tableHeaderLabels() const;

    // 0 wave list, 1 gray image, 2 data table with the curve panel, 3 curve
    // panel only; other values are ignored.
    void setViewType(short type);
    short viewType() const { return m_sViewType; }
    // 0 waveform, 1 spectrum.
    void setWaveDispType(int type);
    int waveDispType() const { return m_iWaveDispType; }
    void setAmpLineVisible(bool visible);
    bool isAmpLineVisible() const { return m_blAmpLineVisible; }
    void setThresholdLineVisible(bool visible);
    bool isThresholdLineVisible() const { return m_blThresholdLineVisible; }
    void setManualAssistLineVisible(bool visible);
    bool isManualAssistLineVisible() const { return m_blManualAssistLineVisible; }
    void setWaveAmpScale(float level);
    float waveAmpScale() const { return m_fWaveAmpScale; }
    void setWaveSpaceScale(float level);
    float waveSpaceScale() const { return m_fWaveSpaceScale; }
    void setHStretch(bool on);
    bool isHStretch() const { return m_blHStretch; }

    // reset is true right after a file was opened: the focus goes back to
    // channel 1, point 0.
    void updateWaveWidget(bool reset);
    void updateInfoWidget();

signals:
    void selectedFile(const QString &strDir, const QString &strFileName);
    void projectNameChanged();
    void workNameChanged();
    void detectUnitChanged();
    void detectNameChanged();
    void detectDataChanged();
    void pileNumChanged();
    void detectDepthChanged(int pointCount);
    void customFirstPoint(int channel, int timePos, int ampPos);
    void firstLimenChanged();
    void manualAssistChanged();
    void menuCopyTriggered();
    void menuPasteTriggered(int channel);
    void menuSectionCopyTriggered();
    void menuSectionPasteTriggered();
    void menuInsertUpTriggered();
    void menuInsertDnTriggered();
    void menuClearTriggered();
    void menuDeleteUpTriggered();
    void menuDeleteDnTriggered();
    void menuZoomInTriggered();
    void menuZoomOutTriggered();
    void menuSpacerAddTriggered();
    void menuSpacerSubTriggered();
    void menuCurInterpretationTriggered();
    void menuAllInterpretationTriggered();
    void menuSingleWaveTriggered();
    void menuSingleFreqTriggered();

private slots:
    void onSelectedFile(const QString &strDir, const QString &strFileName);
    void onTableRowSelected(int row);

private:
    void refreshTable();
    void showFocusInTable();

    QString m_strFileDir;
    QString m_strFileName;
    FileHeaderPtr m_pFileHeader;
    QList<WaveGroupPtr> m_waveGroupList;
    QList<WaveAnalyzeInfoPtr> m_waveDataList;
    QVBoxLayout *m_pLayout;
    MiniSplitter *m_pSplitter;
    FileListWidget *m_pFileListWidget;
    DataTableWidget *m_pDataTableWidget;
    qint64 m_dwFocusWaveIndex = 0;
    float m_fWaveAmpScale = 5.0f;
    float m_fWaveSpaceScale = 1.0f;
    short m_sViewType = 0;
    int m_iWaveDispType = 0;
    bool m_blAmpLineVisible = false;
    bool m_blThresholdLineVisible = false;
    bool m_blManualAssistLineVisible = false;
    bool m_blHStretch = false;
};

#endif // SHOWDKWAVEDATAWIDGET_H
