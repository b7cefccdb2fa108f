#ifndef CURVECOLUMNSWIDGET_H
#define CURVECOLUMNSWIDGET_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QWidget>

// What the curve columns beside a wave area share: the page's data and focus
// in, and up under the same names the requests of the analysis curves' menu
// and a focus asked for by a click on a curve.
class CurveColumnsWidget : public QWidget
{
    Q_OBJECT

public:
    virtual void setFileHeader(const FileHeaderPtr &fileHeader) = 0;
    virtual void prependWaveData(const WaveAnalyzeInfoPtr &point) = 0;
    virtual void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList) = 0;
    virtual void clearData() = 0;
    virtual void setFocusWaveIndex(qint64 dwWaveIndex) = 0;
    // Redraws the columns from the records; reset (or no focus yet) starts
    // at the first point.
    virtual void refreshCurves(bool reset) = 0;

signals:
    void focusWaveIndexChanged(qlonglong dwWaveIndex);
    void flawTypeTriggered(int section, int waveIndex);
    void undoAllFlawTriggered(int section);
    void pileLeanBeginTriggered(int section, int waveIndex);
    void pileLeanEndTriggered(int section, int waveIndex);
    void pileLeanAmendStart();

public slots:
    void onFlawTypeTriggered(int section, int waveIndex);
    void onUndoAllFlawTriggered(int section);
    void onPileLeanBeginTriggered(int section, int waveIndex);
    void onPileLeanEndTriggered(int section, int waveIndex);
    void onPileLeanAmendStart();

protected:
    explicit CurveColumnsWidget(QWidget *parent);

    // Passes the five menu requests of an analysis curve up.
    template <typename Curve>
    void connectCurveMenu(Curve *curve)
    {
        connect(curve, &Curve::flawTypeTriggered, this, &CurveColumnsWidget::flawTypeTriggered);
        connect(curve, &Curve::undoAllFlawTriggered, this, &CurveColumnsWidget::undoAllFlawTriggered);
        connect(curve, &Curve::pileLeanBeginTriggered, this, &CurveColumnsWidget::pileLeanBeginTriggered);
        connect(curve, &Curve::pileLeanEndTriggered, this, &CurveColumnsWidget::pileLeanEndTriggered);
        connect(curve, &Curve::pileLeanAmendStart, this, &CurveColumnsWidget::pileLeanAmendStart);
    }
};

#endif // CURVECOLUMNSWIDGET_H
