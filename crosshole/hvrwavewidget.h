#ifndef HVRWAVEWIDGET_H
#define HVRWAVEWIDGET_H

#include "waveareaviews.h"

class HvrDataTableWidget;
class HvrFocusedWaveWidget;
class HvrGrayDataWidget;
class HvrHistogramWidget;
class HvrWaveListWidget;

using HvrWaveViews = WaveAreaViews<HvrFocusedWaveWidget, HvrWaveListWidget, HvrGrayDataWidget, HvrDataTableWidget>;
extern template class WaveAreaViews<HvrFocusedWaveWidget, HvrWaveListWidget, HvrGrayDataWidget, HvrDataTableWidget>;

// The wave area of the cross-hole page: the focused wave above a stack of
// views of which one shows at a time (wave list, gray image, data table, an
// empty page, 3D view). It hands the page's operations down to the views,
// keeps their focus in step, offers the edit and view commands on a right
// click and passes the views' notifications up under the same names.
class HvrWaveWidget : public HvrWaveViews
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
        NoFace = NoFaceShown
    };

    explicit HvrWaveWidget(QWidget *parent = nullptr);

    int faceType() const { return shownFace(); }
    void resetFaceType() { resetShownFace(); }

    // The 3D page takes what the four views take.
    void setFileHeader(const FileHeaderPtr &fileHeader) override;
    void prependWaveData(const WaveAnalyzeInfoPtr &point) override;
    // The 3D page and its screenshot must not keep points an edit removed.
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList) override;
    void clearData() override;
    // reset: a file was just opened, the views start at section 0, point 0.
    void updateWaveWidget(bool reset) override;
    void setFocusWaveIndex(qint64 dwWaveIndex) override;
    void buildContextMenu(QMenu *menu) override;

signals:
    void focusWaveIndexChanged(qlonglong dwWaveIndex);
    void customFirstPoint(int timePoint, int ampPoint);
    void menuPasteTriggered();
    void measurePointDataChanged(int index, int dataType, float fValue);

public slots:
    // Hands the focus to every view but the one that moved it, then passes it up.
    void onFocusWaveIndexChanged(qlonglong dwWaveIndex);
    void onCustomFirstPoint(int timePoint, int ampPoint);
    void onMenuEditPasteTriggered();
    void onMeasurePointDataChanged(int index, int dataType, float fValue);

protected:
    // A plain right click opens the edit and view menu while points are loaded.
    void mousePressEvent(QMouseEvent *event) override;

private:
    void connectViews();

    HvrHistogramWidget *m_pHistogramWidget;
};

#endif // HVRWAVEWIDGET_H
