#ifndef HVRWAVEWIDGET_H
#define HVRWAVEWIDGET_H

#include "fileheader.h"
#include "modaldialogrunner.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QSize>
#include <QWidget>

class HvrDataTableWidget;
class HvrFocusedWaveWidget;
class HvrGrayDataWidget;
class HvrHistogramWidget;
class HvrWaveListWidget;
class MiniSplitter;
class QStackedWidget;
class QVBoxLayout;

// The wave area of the cross-hole page: the focused wave above a stack of
// views of which one shows at a time (wave list, gray image, data table, an
// empty page, 3D view). It hands the page's operations down to the views,
// keeps their focus in step, offers the edit and view commands on a right
// click and passes the views' notifications up under the same names.
class HvrWaveWidget : public QWidget
{
    Q_OBJECT

public:
    // Stack pages, which are also the view types of setFaceType.
    enum FaceType {
        WaveListFace = 0,
        GrayDataFace = 1,
        DataTableFace = 2,
        EmptyFace = 3,
        HistogramFace = 4,
        NoFace = 5
    };

    explicit HvrWaveWidget(QWidget *parent = nullptr);

    // Types outside 0..4 and the type already shown are ignored.
    void setFaceType(int type);
    int faceType() const { return m_iShowType; }
    void resetFaceType() { m_iShowType = NoFace; }

    void setFileHeader(const FileHeaderPtr &fileHeader);
    void prependWaveData(const WaveAnalyzeInfoPtr &point);
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList);
    void clearData();
    // reset: a file was just opened, the views start at section 0, point 0.
    void updateWaveWidget(bool reset);
    void setFocusWaveIndex(qint64 dwWaveIndex);
    void setWaveAmpScale(float level);
    void setWaveSpaceScale(float level);
    void setManualAssistLineVisible(bool visible);
    // 0 the focused wave as a curve, 1 its spectrum.
    void setWaveDispType(short type);
    void setAmpLineVisible(bool visible);
    void setThresholdLineVisible(bool visible);
    // The first selected row range of the data table, as list indexes.
    void selectedRange(int *top, int *bottom);
    // Runs the right-click menu; modally by default. Not owned.
    void setMenuRunner(MenuRunner *menus);

    // Answered by the wave list.
    FileHeaderPtr *fileHeader() const;
    bool isEmpty() const;
    int waveCount() const;
    // A null pointer for an index outside the list.
    const WaveAnalyzeInfoPtr &waveDataAt(int index) const;
    QList<WaveAnalyzeInfoPtr> *waveData() const;
    float waveAmpScale() const;
    float waveSpaceScale() const;

signals:
    // The assist line is about to change the records of points first..last.
    void pointsAboutToChange(int first, int last);
    void stretchScaleReset(bool blHStretch, bool blVStretch);
    void widgetSizeChanged(QSize size);
    void focusWaveIndexChanged(qlonglong dwWaveIndex);
    void customFirstPoint(int timePoint, int ampPoint);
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
    void measurePointDataChanged(int index, int dataType, float fValue);
    void manualAssistChanged();

public slots:
    void onStretchScaleReset(bool blHStretch, bool blVStretch);
    // Hands the focus to every view but the one that moved it, then passes it up.
    void onFocusWaveIndexChanged(qlonglong dwWaveIndex);
    void onWidgetSizeChanged(QSize size);
    void onCustomFirstPoint(int timePoint, int ampPoint);
    void onFirstLimenChanged();
    void onMenuEditCopyTriggered();
    void onMenuEditPasteTriggered();
    void onMenuEditSectionCopyTriggered();
    void onMenuEditSectionPasteTriggered();
    void onMenuEditInsertUpTriggered();
    void onMenuEditInsertDnTriggered();
    void onMenuEditClearTriggered();
    void onMenuEditDeleteUpTriggered();
    void onMenuEditDeleteDnTriggered();
    void onMenuViewZoomInTriggered();
    void onMenuViewZoomOutTriggered();
    void onMenuViewSpacerAddTriggered();
    void onMenuViewSpacerSubTriggered();
    void onMenuEditCurInterpretationTriggered();
    void onMenuEditAllInterpretationTriggered();
    void onMenuSingleWaveTriggered();
    void onMenuSingleFreqTriggered();
    void onMeasurePointDataChanged(int index, int dataType, float fValue);
    void onManualAssistChanged();

protected:
    // A plain right click opens the edit and view menu while points are loaded.
    void mousePressEvent(QMouseEvent *event) override;

private:
    void connectViews();

    int m_iShowType = NoFace;
    QVBoxLayout *m_pLayout;
    MiniSplitter *m_pSplitter;
    QStackedWidget *m_pStackedWidget;
    HvrFocusedWaveWidget *m_pFocusedWaveWidget;
    HvrWaveListWidget *m_pWaveListWidget;
    HvrGrayDataWidget *m_pGrayDataWidget;
    HvrHistogramWidget *m_pHistogramWidget;
    HvrDataTableWidget *m_pDataTableWidget;
    MenuRunner *m_menus = ModalDialogRunner::shared();
};

#endif // HVRWAVEWIDGET_H
