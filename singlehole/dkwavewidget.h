#ifndef DKWAVEWIDGET_H
#define DKWAVEWIDGET_H

#include "waveareaviews.h"

#include <QStringList>

class DkDataTableWidget;
class DkFocusedWaveWidget;
class DkGrayDataWidget;
class DkWaveListWidget;

using DkWaveViews = WaveAreaViews<DkFocusedWaveWidget, DkWaveListWidget, DkGrayDataWidget, DkDataTableWidget>;
extern template class WaveAreaViews<DkFocusedWaveWidget, DkWaveListWidget, DkGrayDataWidget, DkDataTableWidget>;

// The wave area of the single-hole page: the focused point's two channels
// above a stack of which one view shows at a time (wave list, gray image,
// data table). It hands the page's operations down to the views, keeps their
// focus in step, offers the edit and view commands on a right click and
// passes the views' notifications up under the same names.
class DkWaveWidget : public DkWaveViews
{
    Q_OBJECT

public:
    // Stack pages, which are also the view types of setFaceType.
    enum FaceType { WaveListFace = 0, GrayDataFace = 1, DataTableFace = 2, NoFace = NoFaceShown };

    explicit DkWaveWidget(QWidget *parent = nullptr);

    int showType() const { return shownFace(); }
    void resetShowType() { resetShownFace(); }

    void setHStretch(bool stretch);
    QStringList tableHeaderLabels() const;
    // The fourteen edit and view commands of the right click, added to menu
    // with actions owned by this widget.
    void buildContextMenu(QMenu *menu) override;

signals:
    void focusWaveIndexChanged(int channel, int dwWaveIndex);
    void customFirstPoint(int channel, int timePoint, int ampPoint);
    // 0 channel 1, 1 channel 2, -1 both.
    void menuPasteTriggered(int channel);

public slots:
    // Hands the view's focus value to all four views, then passes it up.
    void onFocusWaveIndexChanged(int channel, int dwWaveIndex);
    void onCustomFirstPoint(int channel, int timePoint, int ampPoint);
    void onMenuEditPasteCh1Triggered();
    void onMenuEditPasteCh2Triggered();
    void onMenuEditPasteCh12Triggered();

protected:
    // A plain right click opens the edit and view menu while points are loaded.
    void mousePressEvent(QMouseEvent *event) override;

private:
    void connectViews();
};

#endif // DKWAVEWIDGET_H
