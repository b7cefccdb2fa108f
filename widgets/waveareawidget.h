#ifndef WAVEAREAWIDGET_H
#define WAVEAREAWIDGET_H

#include "fileheader.h"
#include "modaldialogrunner.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QSize>
#include <QWidget>

#include <initializer_list>

class MiniSplitter;
class QMenu;
class QStackedWidget;
class QVBoxLayout;

// What the wave areas of the cross-hole and single-hole pages share: the
// focused point's pane above a stack of views of which one shows at a time,
// the shown page, the right-click menu's frame and the notifications both
// kinds pass up under the same names. The views and the menu table are the
// kind's own (see WaveAreaViews).
class WaveAreaWidget : public QWidget
{
    Q_OBJECT

public:
    // The page's operations, handed down to the views.
    virtual void setFileHeader(const FileHeaderPtr &fileHeader) = 0;
    virtual void prependWaveData(const WaveAnalyzeInfoPtr &point) = 0;
    virtual void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList) = 0;
    virtual void clearData() = 0;
    // reset: a file was just opened, the views start at the first point.
    virtual void updateWaveWidget(bool reset) = 0;
    virtual void setFocusWaveIndex(qint64 dwWaveIndex) = 0;
    virtual void setWaveAmpScale(float level) = 0;
    virtual void setWaveSpaceScale(float level) = 0;
    virtual void setManualAssistLineVisible(bool visible) = 0;
    // 0 the focused point as curves, 1 as spectra.
    virtual void setWaveDispType(short type) = 0;
    virtual void setAmpLineVisible(bool visible) = 0;
    virtual void setThresholdLineVisible(bool visible) = 0;
    // The first selected row range of the data table, as list indexes.
    virtual void selectedRange(int *top, int *bottom) = 0;

    // Answered by the wave list.
    virtual FileHeaderPtr *fileHeader() const = 0;
    virtual bool isEmpty() const = 0;
    virtual int waveCount() const = 0;
    // A null pointer for an index outside the list.
    virtual const WaveAnalyzeInfoPtr &waveDataAt(int index) const = 0;
    virtual QList<WaveAnalyzeInfoPtr> *waveData() const = 0;
    virtual float waveAmpScale() const = 0;
    virtual float waveSpaceScale() const = 0;

    // Types outside the stack and the type already shown are ignored.
    void setFaceType(int type);
    QStackedWidget *stackedWidget() const { return m_pStackedWidget; }
    // The edit and view commands of the right click, added to menu with
    // actions owned by this widget.
    virtual void buildContextMenu(QMenu *menu) = 0;
    // Runs the right-click menu; modally by default. Not owned.
    void setMenuRunner(MenuRunner *menus) { m_menus = menus; }

signals:
    // The assist line is about to change the records of points first..last.
    void pointsAboutToChange(int first, int last);
    void stretchScaleReset(bool blHStretch, bool blVStretch);
    void widgetSizeChanged(QSize size);
    void firstLimenChanged();
    void menuCopyTriggered();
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
    void onWidgetSizeChanged(QSize size);
    void onFirstLimenChanged();
    void onMenuEditCopyTriggered();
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
    // No page is shown before the first setFaceType.
    static constexpr int NoFaceShown = 5;

    explicit WaveAreaWidget(QWidget *parent);
    // The focused pane takes 10 parts of the height, the stack of pages 18.
    void placePanes(QWidget *focusedPane, int focusedMinHeight, std::initializer_list<QWidget *> stackPages);
    int shownFace() const { return m_iShowType; }
    void resetShownFace() { m_iShowType = NoFaceShown; }
    // Opens the menu of buildContextMenu at globalPos and drops it afterwards.
    void execContextMenu(const QPoint &globalPos);

private:
    MenuRunner *m_menus = ModalDialogRunner::shared();
    int m_iShowType = NoFaceShown;
    QVBoxLayout *m_pLayout;
    MiniSplitter *m_pSplitter;
    QStackedWidget *m_pStackedWidget;
};

#endif // WAVEAREAWIDGET_H
