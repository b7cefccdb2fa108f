#ifndef DKWAVEWIDGET_H
#define DKWAVEWIDGET_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QSize>
#include <QStringList>
#include <QWidget>

class DkDataTableWidget;
class DkFocusedWaveWidget;
class DkGrayDataWidget;
class DkWaveListWidget;
class MiniSplitter;
class QMenu;
class QStackedWidget;
class QVBoxLayout;

// The wave area of the single-hole page: the focused point's two channels
// above a stack of which one view shows at a time (wave list, gray image,
// data table). It hands the page's operations down to the views, keeps their
// focus in step, offers the edit and view commands on a right click and
// passes the views' notifications up under the same names.
class DkWaveWidget : public QWidget
{
    Q_OBJECT

public:
    // Stack pages, which are also the view types of setFaceType.
    enum FaceType { WaveListFace = 0, GrayDataFace = 1, DataTableFace = 2, NoFace = 5 };

    explicit DkWaveWidget(QWidget *parent = nullptr);

    // Types outside 0..2 and the type already shown are ignored.
    void setFaceType(int type);
    int showType() const { return m_iShowType; }
    void resetShowType() { m_iShowType = NoFace; }

    void setFileHeader(const FileHeaderPtr &fileHeader);
    void prependWaveData(const WaveAnalyzeInfoPtr &point);
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList);
    void clearData();
    // reset: a file was just opened, the views start at channel 1, point 0.
    void updateWaveWidget(bool reset);
    void setFocusWaveIndex(qint64 dwWaveIndex);
    void setWaveAmpScale(float level);
    void setWaveSpaceScale(float level);
    void setManualAssistLineVisible(bool visible);
    // 0 the focused waves as curves, 1 their spectra.
    void setWaveDispType(short type);
    void setAmpLineVisible(bool visible);
    void setThresholdLineVisible(bool visible);
    void setHStretch(bool stretch);
    // The first selected row range of the data table, as list indexes.
    void selectedRange(int *top, int *bottom);
    QStringList tableHeaderLabels() const;

    // Answered by the wave list.
    FileHeaderPtr *fileHeader() const;
    bool isEmpty() const;
    int waveCount() const;
    // A null pointer for an index outside the list.
    const WaveAnalyzeInfoPtr &waveDataAt(int index) const;
    QList<WaveAnalyzeInfoPtr> *waveData() const;
    float waveAmpScale() const;
    float waveSpaceScale() const;

    DkFocusedWaveWidget *focusedWaveWidget() const { return m_pFocusedWidget; }
    DkWaveListWidget *waveListWidget() const { return m_pListWidget; }
    DkGrayDataWidget *grayDataWidget() const { return m_pGrayWidget; }
    DkDataTableWidget *dataTableWidget() const { return m_pTableWidget; }
    QStackedWidget *stackedWidget() const { return m_pStackedWidget; }
    // The fourteen edit and view commands of the right click, added to menu
    // with actions owned by this widget.
    void buildContextMenu(QMenu *menu);

signals:
    // The assist line is about to change the records of points first..last.
    void pointsAboutToChange(int first, int last);
    void stretchScaleReset(bool blHStretch, bool blVStretch);
    void widgetSizeChanged(QSize size);
    void focusWaveIndexChanged(int channel, int dwWaveIndex);
    void customFirstPoint(int channel, int timePoint, int ampPoint);
    void firstLimenChanged();
    void menuCopyTriggered();
    // 0 channel 1, 1 channel 2, -1 both.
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
    void manualAssistChanged();

public slots:
    void onStretchScaleReset(bool blHStretch, bool blVStretch);
    // Hands the view's focus value to all four views, then passes it up.
    void onFocusWaveIndexChanged(int channel, int dwWaveIndex);
    void onWidgetSizeChanged(QSize size);
    void onCustomFirstPoint(int channel, int timePoint, int ampPoint);
    void onFirstLimenChanged();
    void onMenuEditCopyTriggered();
    void onMenuEditPasteCh1Triggered();
    void onMenuEditPasteCh2Triggered();
    void onMenuEditPasteCh12Triggered();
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
    DkFocusedWaveWidget *m_pFocusedWidget;
    DkWaveListWidget *m_pListWidget;
    DkGrayDataWidget *m_pGrayWidget;
    DkDataTableWidget *m_pTableWidget;
};

#endif // DKWAVEWIDGET_H
