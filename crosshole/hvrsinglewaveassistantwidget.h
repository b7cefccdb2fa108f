#ifndef HVRSINGLEWAVEASSISTANTWIDGET_H
#define HVRSINGLEWAVEASSISTANTWIDGET_H

#include "showhvrwavewidgetbase.h"
#include "singlewavedisplay.h"

#include <QVector>

// The focused point of the focused section drawn large: its wave with a time
// axis, picks and threshold lines, or its amplitude spectrum, with a readout
// row and a cross-hair that follow the mouse. Left clicks pick the first
// arrival (above the centre line) or the amplitude sample (below it);
// Ctrl-clicks set the first-arrival threshold.
struct ReadoutEntry;

class HvrSingleWaveAssistantWidget : public ShowHvrWaveWidgetBase
{
    Q_OBJECT

public:
    static constexpr qint16 CurveDisplay = SingleWaveDisplay::CurveDisplay;
    static constexpr qint16 SpectrumDisplay = SingleWaveDisplay::SpectrumDisplay;

    explicit HvrSingleWaveAssistantWidget(QWidget *parent = nullptr);

    // Each stores the value and repaints only when it changes.
    void setWaveDispType(qint16 type) { m_display->setType(type); }
    void setAmpLineVisible(bool visible) { m_display->setAmpLineVisible(visible); }
    void setThresholdLineVisible(bool visible) { m_display->setThresholdLineVisible(visible); }
    // Runs the right-click menu; modally by default. Not owned.
    void setMenuRunner(MenuRunner *menus) { m_display->setMenuRunner(menus); }

signals:
    // The sample picked by hand; the other index is the no-value mark.
    void customFirstPoint(int timePoint, int ampPoint);
    void firstLimenChanged();
    void menuSingleWaveTriggered();
    void menuSingleFreqTriggered();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

    void calcDrawArea(QPainter *painter) override;
    void drawAxis(QPainter *painter) override;
    void drawInfoText(QPainter *painter);
    void drawData(QPainter *painter) override;
    void drawMouseCursor(QPainter *painter) override;

private:
    // Null without a focused point in the list or with a section beyond the records.
    const WaveAnalyzeInfo *focusedPoint() const;
    int focusedSection() const;
    const FileHeader *header();
    double centreLine() const;
    double ampFactor() const;

    void drawTimeAxis(QPainter *painter);
    void drawReadout(QPainter *painter, const QVector<ReadoutEntry> &entries);
    void drawSpectrumReadout(QPainter *painter, const WaveAnalyzeInfo &point);
    void drawCurveReadout(QPainter *painter, const WaveAnalyzeInfo &point, const FileHeader &currentHeader);
    void drawCurve(QPainter *painter, const WaveAnalyzeInfo &point);
    void drawSpectrum(QPainter *painter, const WaveAnalyzeInfo &point);

    void pickSample(int x, int y);

    SingleWaveDisplay *m_display;
};

#endif // HVRSINGLEWAVEASSISTANTWIDGET_H
