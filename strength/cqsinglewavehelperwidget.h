#ifndef CQSINGLEWAVEHELPERWIDGET_H
#define CQSINGLEWAVEHELPERWIDGET_H

#include "showcqwavewidgetbase.h"

#include <QColor>

class QMenu;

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
    static constexpr int WaveDisplay = 0;
    static constexpr int SpectrumDisplay = 1;

    explicit CqSingleWaveHelperWidget(QWidget *parent = nullptr);

    int waveDispType() const { return m_iDispType; }
    void setWaveDispType(int type);
    void setAmpLineVisible(bool visible);
    void setThresholdLineVisible(bool visible);
    void setManualAssistLineVisible(bool visible);
    bool horizontalStretch() const { return m_blHStretch; }
    void setHorizontalStretch(bool stretch);
    void setScrollOffset(int offset);

    // The context menu of the current display type; the caller owns it.
    QMenu *createDisplayMenu();

signals:
    // Sample indices; NO_VALUE for the marker that stays.
    void customFirstPoint(int timePos, int ampPos);
    void firstLimenChanged();
    void menuSingleWaveTriggered();
    void menuSingleFreqTriggered();

public slots:
    void onMenuDispTypeTriggered();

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
    void drawMarker(QPainter *painter, int sample, int count, const QColor &color);
    void pickMarker(int count);
    void setThresholdAt(int y);
    void showDisplayMenu(const QPoint &globalPos);
    void repaintWhenChanged(bool *member, bool value);

    int m_iDispType = WaveDisplay;
    bool m_blAmpLineVisible = true;
    bool m_blThresholdLineVisible = true;
    bool m_blManualAssistLineVisible = true;
    bool m_blHStretch = false;
    int m_iScrollOffset = 0;
    QColor m_thresholdColor;
};

#endif // CQSINGLEWAVEHELPERWIDGET_H
