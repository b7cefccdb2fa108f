#ifndef SHOWHVRWAVEDATAWIDGET_H
#define SHOWHVRWAVEDATAWIDGET_H

#include "fileheader.h"
#include "wavegroup.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QString>
#include <QWidget>

class DataTableWidget;
class FileListWidget;
class MiniSplitter;
class QVBoxLayout;

// The validity check of a .tmu container, for the page's callers.
bool isFileCorrect(const QString &strFileName);

// The cross-hole page: shows one opened cross-hole file. It holds the file's
// folder and path, the shared header, the raw and the analysed point lists
// (both in reverse file order: list index i is file record count - 1 - i)
// and the focus (section in bits 16..31, point in bits 0..15, -1 none).
// It computes nothing and never changes a record; the main window does.
class ShowHvrWaveDataWidget : public QWidget
{
    Q_OBJECT

public:
    // Bits of isModified().
    static constexpr int PointsModified = 1;
    static constexpr int HeaderModified = 2;

    explicit ShowHvrWaveDataWidget(QWidget *parent = nullptr);

    void setFileDir(const QString &strDir);
    QString fileDir() const;
    void setFileName(const QString &strFileName);
    QString fileName() const;
    // The file list shows the file and emits selectedFile.
    void openFile(const QString &strFileName);
    int browseFile();
    FileHeaderPtr *fileHeader();

    // A null pointer for an index outside the list.
    const WaveAnalyzeInfoPtr &waveDataAt(int index) const;
    QList<WaveAnalyzeInfoPtr> *waveData();
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList);
    bool isEmpty() const;
    int waveCount() const;
    // A null pointer for an index outside the list.
    const WaveGroupPtr &waveGroupAt(int index) const;
    QList<WaveGroupPtr> *waveGroupList();
    int waveGroupCount() const;
    void setWaveGroupList(const QList<WaveGroupPtr> &waveGroupList);
    void prependWaveGroup(const WaveGroupPtr &waveGroup);
    void prependWaveData(const WaveAnalyzeInfoPtr &waveData);
    void setFileHeader(const FileHeaderPtr &fileHeader);
    // Empties both point lists; header, folder and path stay.
    void clearData();
    // reset is true right after a file was opened: the focus goes back to
    // section 0, point 0.
    void updateWaveWidget(bool reset);
    void updateInfoWidget();

    float waveAmpScale() const;
    void setWaveAmpScale(float level);
    float waveSpaceScale() const;
    void setWaveSpaceScale(float level);
    // 0 wave list, 1 gray image, 2 data table, 3 curves of all sections,
    // 4 3D view; other values are ignored.
    void setViewType(short type);
    short viewType() const { return m_sViewType; }
    // 0 curve, 1 spectrum.
    void setWaveDispType(short type);
    short waveDispType() const { return m_sWaveDispType; }
    void setAmpLineVisible(bool visible);
    bool isAmpLineVisible() const { return m_blAmpLineVisible; }
    void setThresholdLineVisible(bool visible);
    bool isThresholdLineVisible() const { return m_blThresholdLineVisible; }
    void setManualAssistLineVisible(bool visible);
    bool isManualAssistLineVisible() const { return m_blManualAssistLineVisible; }

    qint64 focusWaveIndex() const;
    void setFocusWaveIndex(qint64 dwWaveIndex);
    // The first selected row range of the data table, as list indexes.
    void selectedRange(int *first, int *last);
    void switchSection(int section);
    // HeaderModified when the header's change byte is set, ORed with
    // PointsModified when a point is marked; 0 without header or points.
    int isModified() const;

signals:
    void selectedFile(const QString &strDir, const QString &strFileName);
    void stretchScaleReset(bool blHStretch, bool blVStretch);
    void projectNameChanged();
    void detectUnitChanged();
    void detectNameChanged();
    void detectDataChanged();
    void pileNumChanged();
    void pileLengthChanged();
    void detectDepthChanged(int stepCount);
    void holeDistanceChanged();
    void pileDiameterChanged();
    void sectionShapeChanged();
    void integrityChanged();
    void stdTypeChanged();
    void pileNameChanged();
    void customFirstPoint(int timePos, int ampPos);
    void firstLimenChanged();
    void menuCopyTriggered();
    void menuPasteTriggered();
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
    void waveAnaDataChanged();
    void pileLeanPosChanged();
    void pileLeanAmendStart();
    void measurePointDataChanged(int index, int dataType, float fValue);
    void manualAssistChanged();

private slots:
    void onSelectedFile(const QString &strDir, const QString &strFileName);
    void onFocusWaveIndexChanged(qlonglong dwWaveIndex);
    void onSectionChanged(int sectionIndex);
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
    short m_sWaveDispType = 0;
    bool m_blAmpLineVisible = false;
    bool m_blThresholdLineVisible = false;
    bool m_blManualAssistLineVisible = false;
};

#endif // SHOWHVRWAVEDATAWIDGET_H
