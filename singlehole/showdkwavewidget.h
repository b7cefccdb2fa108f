#ifndef SHOWDKWAVEWIDGET_H
#define SHOWDKWAVEWIDGET_H

#include "wavepaneswidget.h"

#include <QSize>
#include <QStringList>

class DkCurveWidget;
class DkWaveWidget;

// The right-hand side of the single-hole page: the view stack beside the
// analysis column. It hands the page's operations to both, keeps their focus
// in step and passes their notifications up under the same names.
class ShowDkWaveWidget : public WavePanesWidget
{
    Q_OBJECT

public:
    explicit ShowDkWaveWidget(QWidget *parent = nullptr);

    // 0 wave list, 1 gray image, 2 data table, each beside the analysis
    // column; 3 the analysis column alone. Other types are ignored.
    void setViewType(short type) override;
    void setHStretch(bool stretch);
    QStringList tableHeaderLabels() const;

    DkWaveWidget *waveWidget() const { return m_pWaveWidget; }
    DkCurveWidget *curveWidget() const { return m_pCurveWidget; }

signals:
    void customFirstPoint(int channel, int timePoint, int ampPoint);
    void menuPasteTriggered(int channel);

public slots:
    void onWidgetSizeChanged(QSize size);
    // A view moved the focus: the analysis column follows, the page learns
    // the channel in bits 16..31 with the point index.
    void onFocusWaveIndexChanged(int channel, int dwWaveIndex);
    void onFlawTypeTriggered(int section, int waveIndex);
    void onPileLeanBeginTriggered(int section, int waveIndex);
    void onPileLeanEndTriggered(int section, int waveIndex);

private:
    ShowDkWaveWidget(DkWaveWidget *waveWidget, DkCurveWidget *curveWidget, QWidget *parent);
    void connectPanes();
    // Stores waveIndex in the lean mark when it differs; true when stored.
    bool storeLeanMark(int section, int waveIndex, qint16 (FileHeader::*get)(int) const,
                       void (FileHeader::*set)(int, qint16));

    DkWaveWidget *m_pWaveWidget;
    DkCurveWidget *m_pCurveWidget;
};

#endif // SHOWDKWAVEWIDGET_H
