#ifndef CQSINGLEWAVEHELPERWIDGET_H
#define CQSINGLEWAVEHELPERWIDGET_H

#include "showcqwavewidgetbase.h"
#include "singlewavedisplay.h"

// The wave, or the amplitude spectrum, of the focused measuring point of one
// test region. A left click above the middle line reports a new first arrival,
// below it a new amplitude pick; Ctrl + left click above the middle line sets
// the first-arrival threshold of the header, the one value this view writes.
// Time base and sample positions follow the record: its delay less its zero
// calibration, its sample count and its sample interval.
class CqSingleWaveHelperWidget : public ShowCqWaveWidgetBase
{
    Q_OBJECT

public:
    // Display types.
    static constexpr int WaveDisplay = SingleWaveDisplay::CurveDisplay;
    static constexpr int SpectrumDisplay = SingleWaveDisplay::SpectrumDisplay;

    explicit CqSingleWaveHelperWidget(QWidget *parent = nullptr);

    int waveDispType() const { return m_display->type(); }
    void setWaveDispType(int type) { m_display->setType(short(type)); }
    void setAmpLineVisible(bool visible) { m_display->setAmpLineVisible(visible); }
    void setThresholdLineVisible(bool visible) { m_display->setThresholdLineVisible(visible); }
    void setManualAssistLineVisible(bool visible);
    bool horizontalStretch() const { return m_blHStretch; }
    void setHorizontalStretch(bool stretch);
    void setScrollOffset(int offset);

    // Runs the right-click menu; modally by default. Not owned.
    void setMenuRunner(MenuRunner *menus) { m_display->setMenuRunner(menus); }

signals:
    // Sample indices; NO_VALUE for the marker that stays.
    void customFirstPoint(int timePos, int ampPos);
    void firstLimenChanged();
    void menuSingleWaveTriggered();
    void menuSingleFreqTriggered();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    void calcDrawArea(QPainter *painter) override;
    void drawAxis(QPainter *painter) override;
    void drawData(QPainter *painter) override;
    void drawMouseCursor(QPainter *painter) override;

private:
    // Samples of the focused record, 0 when it has none that can be drawn.
    int focusedSampleCount() const;
    bool isMouseInPlot() const;
    // The sample under x of a curve of count samples across the plot.
    int sampleAt(int x, int count) const;
    void drawTimeTicks(QPainter *painter, double axisY);
    void drawTextLine(QPainter *painter);
    void drawWaveLine(QPainter *painter, const WaveAnalyzeInfo &region, int count);
    void drawSpectrumLine(QPainter *painter, const WaveAnalyzeInfo &region, int count);
    void pickMarker(int count);

    SingleWaveDisplay *m_display;
    bool m_blManualAssistLineVisible = true;
    bool m_blHStretch = false;
    int m_iScrollOffset = 0;
};

#endif // CQSINGLEWAVEHELPERWIDGET_H
