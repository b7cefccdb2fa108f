#ifndef HVRANALYSISCURVEWIDGET_H
#define HVRANALYSISCURVEWIDGET_H

#include "hvranalysiswidgetbse.h"
#include "modaldialogrunner.h"

#include <QRectF>
#include <QVector>

struct CurveAxis;

// The depth curves of one section: speed and amplitude with their critical
// lines, PSD, the focused point with its values, the marked flaws and the
// tube-inclination range. Rows follow the place of a point in the list.
// A left click asks for the clicked point as focus; the right-click menu acts
// on the focused point.
class HvrAnalysisCurveWidget : public HvrAnalysisWidgetBse
{
    Q_OBJECT

public:
    explicit HvrAnalysisCurveWidget(QWidget *parent = nullptr);

    // Also drops the curves' values.
    void clearData();

    // Computed at every paint.
    QRectF plotRect() const { return m_plotRect; }

    // Runs the right-click menu; modally by default. Not owned.
    void setMenuRunner(MenuRunner *menus);

signals:
    void focusWaveIndexChanged(qint16 index);
    void flawTypeTriggered(int section, int waveIndex);
    void undoAllFlawTriggered(int section);
    void pileLeanBeginTriggered(int section, int waveIndex);
    void pileLeanEndTriggered(int section, int waveIndex);
    void pileLeanAmendStart();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private slots:
    void onFlawTypeTriggered();
    void onUndoAllFlawTriggered();
    void onPileLeanBeginTriggered();
    void onPileLeanEndTriggered();
    void onPileLeanStartTriggered();

private:
    void prepareData();
    void drawAxes(QPainter *painter);
    void drawCurves(QPainter *painter);
    void drawCurve(QPainter *painter, const QVector<float> &values, const CurveAxis &axis, bool skipZeros);
    double criticalX(const CurveAxis &axis, int quantity) const;
    void drawCriticalLine(QPainter *painter, const CurveAxis &axis, int quantity);
    bool hasFocusedRow() const;
    void drawFocus(QPainter *painter);
    void drawFocusValues(QPainter *painter);
    void drawFocusValue(QPainter *painter, const QString &text, double baselineX, double y);
    void drawFlaws(QPainter *painter);
    // Where the flaw label of a row stands: above its line at a flaw's begin,
    // below it otherwise.
    double flawLabelTop(int row, int mark) const;
    QVector<double> flawLabelTops() const;
    void drawPileLeanRange(QPainter *painter);
    // Text centred in a box 12 pixels high ending at the plot's right edge.
    void drawRowLabel(QPainter *painter, const QString &text, double top);
    void drawRowLine(QPainter *painter, int row);
    double rowY(int row) const;
    CurveAxis speedAxis() const;
    CurveAxis amplitudeAxis() const;
    CurveAxis psdAxis() const;
    bool isCurveShown(int curve) const;
    void runContextMenu(const QPoint &globalPos);

    MenuRunner *m_menus = ModalDialogRunner::shared();
    int m_iLeftMargin = 0;
    int m_iTopMargin = 30;
    int m_iRightMargin = 6;
    int m_iBottomMargin = 30;
    QRectF m_plotRect;
    float m_fSpeedMin = 0.0f;
    float m_fSpeedMax = 0.0f;
    float m_fAmpMin = 0.0f;
    float m_fAmpMax = 0.0f;
    QVector<float> m_speedData;
    QVector<float> m_ampData;
    QVector<float> m_psdData;
};

#endif // HVRANALYSISCURVEWIDGET_H
