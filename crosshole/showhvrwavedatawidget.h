#ifndef SHOWHVRWAVEDATAWIDGET_H
#define SHOWHVRWAVEDATAWIDGET_H

#include "datapagewidget.h"

#include <QString>

// The validity check of a .tmu container, for the page's callers.
bool isFileCorrect(const QString &strFileName);

// The cross-hole page: shows one opened cross-hole file. Its raw and analysed
// point lists are in reverse file order (list index i is file record count
// - 1 - i); the focus holds the section in bits 16..31 and the point in bits
// 0..15, -1 none. It computes nothing and never changes a record; the main
// window does.
class ShowHvrWaveDataWidget : public DataPageWidget
{
    Q_OBJECT

public:
    explicit ShowHvrWaveDataWidget(QWidget *parent = nullptr);

    using DataPageWidget::browseFile;
    using DataPageWidget::fileHeader;

    using DataPageWidget::waveData;
    using DataPageWidget::setWaveData;
    using DataPageWidget::waveGroupList;
    using DataPageWidget::waveGroupCount;
    using DataPageWidget::setWaveGroupList;
    void prependWaveGroup(const WaveGroupPtr &waveGroup);
    void prependWaveData(const WaveAnalyzeInfoPtr &point);
    // reset is true right after a file was opened: the focus goes back to
    // section 0, point 0.
    void updateWaveWidget(bool reset);
    void updateInfoWidget();

    float waveSpaceScale() const;
    void setWaveSpaceScale(float level);
    // 0 wave list, 1 gray image, 2 data table, 3 curves of all sections,
    // 4 3D view; other values are ignored.
    void setViewType(short type);
    short viewType() const { return m_sViewType; }
    // 0 curve, 1 spectrum.
    void setWaveDispType(short type);
    short waveDispType() const { return m_sWaveDispType; }

    qint64 focusWaveIndex() const;
    void setFocusWaveIndex(qint64 dwWaveIndex);
    // The first selected row range of the data table, as list indexes.
    void selectedRange(int *first, int *last);
    void switchSection(int section);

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
    void onFocusWaveIndexChanged(qlonglong dwWaveIndex);
    void onSectionChanged(int sectionIndex);
    void onTableRowSelected(int row);

private:
    bool isHeaderChanged(const FileHeader &header) const override;
    void refreshTable();
    void showFocusInTable();

    qint64 m_dwFocusWaveIndex = 0;
    float m_fWaveSpaceScale = 1.0f;
    short m_sViewType = 0;
    short m_sWaveDispType = 0;
};

#endif // SHOWHVRWAVEDATAWIDGET_H
