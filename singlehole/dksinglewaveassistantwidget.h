#ifndef DKSINGLEWAVEASSISTANTWIDGET_H
#define DKSINGLEWAVEASSISTANTWIDGET_H

#include "readoutline.h"
#include "showdkwavewidgetbase.h"

#include <QColor>
#include <QVector>

// One channel of the focused single-hole point: the wave as a curve over the
// time axis with its first-arrival and amplitude markers and the threshold
// lines, or its stored amplitude spectrum on a fixed scale. A band above the
// plot reads out the values under the mouse. A left click picks a first
// arrival (upper half) or an amplitude position (lower half), a Control-click
// above the centre line sets the first-arrival threshold, and the right-click
// menu asks the page for the other display.
class DkSingleWaveAssistantWidget : public ShowDkWaveWidgetBase
{
    Q_OBJECT

public:
    enum DisplayType : short { CurveDisplay = 0, SpectrumDisplay = 1 };

    explicit DkSingleWaveAssistantWidget(QWidget *parent = nullptr);

    // Each repaints only when the value changes.
    void setWaveDispType(short type);
    short waveDispType() const { return m_nWaveDispType; }
    void setAmpLineVisible(bool visible);
    void setThresholdLineVisible(bool visible);
    // On: as many pixels wide as there are samples per wave, scrolled in the
    // scroll area; off: as wide as the scroll area's viewport. Always resets
    // the horizontal scroll value.
    void setHStretch(bool stretch);
    bool isHStretch() const { return m_bHStretch; }
    void setHScrollValue(int value);
    int hScrollValue() const { return m_iHScrollValue; }

    // The text of the right-click menu's one entry.
    QString dispTypeMenuText() const;

    // The readout of the focused point at the stored mouse position, placed
    // in band; empty without points or for other displays.
    ReadoutLine readout(const QRect &band) const;

signals:
    void customFirstPoint(int channel, int timePoint, int ampPoint);
    void firstLimenChanged();
    void menuSingleWaveTriggered();
    void menuSingleFreqTriggered();

public slots:
    void onMenuDispTypeTriggered();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    void calcDrawArea(QPainter *painter) override;
    void drawAxis(QPainter *painter) override;
    void drawData(QPainter *painter) override;
    void drawMouseCursor(QPainter *painter) override;
    // The readout band above the plot.
    void drawInfoBar(QPainter *painter);

private:
    // The focused record; the last point for a focus past the end.
    const WaveAnalyzeInfo *focusedRecord() const;
    double ampFactor() const;
    double centreLine() const;
    void drawTimeAxis(QPainter *painter);
    void drawCurve(QPainter *painter, const WaveAnalyzeInfo &record);
    void drawSpectrum(QPainter *painter, const WaveAnalyzeInfo &record);
    QVector<ReadoutEntry> curveReadout(const WaveAnalyzeInfo &record) const;
    QVector<ReadoutEntry> spectrumReadout(const WaveAnalyzeInfo &record) const;
    void pickAt(int x, int y);
    void setThresholdAt(int y);
    void showDispTypeMenu(const QPoint &globalPos);

    short m_nWaveDispType = CurveDisplay;
    bool m_bAmpLineVisible = true;
    bool m_bThresholdLineVisible = true;
    bool m_bHStretch = false;
    int m_iHScrollValue = 0;
    QColor m_thresholdColor = QColor(173, 216, 230);
};

#endif // DKSINGLEWAVEASSISTANTWIDGET_H
