#ifndef DKANALYSISCURVEWIDGET_H
#define DKANALYSISCURVEWIDGET_H

#include "dkanalysiswidgetbse.h"

#include <QRectF>
#include <QVector>

// The speed Vp between the two receivers of every point of a single-hole
// file as one profile: the speed scale (0 to 10 km/s) along the top, one
// equally high row per point downward in list order, the focused point
// marked by a red line with its speed and depth. A plain left click in the
// plot asks for the point of that row.
class DkAnalysisCurveWidget : public DkAnalysisWidgetBse
{
    Q_OBJECT

public:
    explicit DkAnalysisCurveWidget(QWidget *parent = nullptr);

    void clearData();
    QRectF drawRect() const { return m_drawRect; }

signals:
    void focusWaveIndexChanged(short index);
    void flawTypeTriggered(int section, int waveIndex);
    void undoAllFlawTriggered(int section);
    void pileLeanBeginTriggered(int section, int waveIndex);
    void pileLeanEndTriggered(int section, int waveIndex);
    void pileLeanAmendStart();

public slots:
    void onFlawTypeTriggered();
    void onUndoAllFlawTriggered();
    void onPileLeanBeginTriggered();
    void onPileLeanEndTriggered();
    void onPileLeanStartTriggered();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void calcDrawArea(QPainter *painter);
    void drawAxis(QPainter *painter);
    void drawCurve(QPainter *painter);

    int m_iMargins[4] = {0, 30, 6, 6};
    QRectF m_drawRect;
    float m_fMinSpeed = 0.0f;
    float m_fMaxSpeed = 10.0f;
    QVector<float> m_speeds;
};

#endif // DKANALYSISCURVEWIDGET_H
