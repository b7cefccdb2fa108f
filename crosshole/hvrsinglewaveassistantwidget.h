#ifndef HVRSINGLEWAVEASSISTANTWIDGET_H
#define HVRSINGLEWAVEASSISTANTWIDGET_H

#include "modaldialogrunner.h"
#include "showhvrwavewidgetbase.h"

#include <QColor>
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
    static constexpr qint16 CurveDisplay = 0;
    static constexpr qint16 SpectrumDisplay = 1;

    explicit HvrSingleWaveAssistantWidget(QWidget *parent = nullptr);

    // Each stores the value and repaints only when it changes.
    void setWaveDispType(qint16 type);
    void setAmpLineVisible(bool visible);
    void setThresholdLineVisible(bool visible);
    // Runs the right-click menu; modally by default. Not owned.
    void setMenuRunner(MenuRunner *menus);

signals:
    // The sample picked by hand; the other index is the no-value mark.
    void customFirstPoint(int timePoint, int ampPoint);
    void firstLimenChanged();
    void menuSingleWaveTriggered();
    void menuSingleFreqTriggered();

public slots:
    // Asks for the other display; the display follows when the owner sets it.
    void onMenuDispTypeTriggered();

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
    void drawThresholdLines(QPainter *painter);
    void drawPickLine(QPainter *painter, const WaveAnalyzeInfo &point, qint32 pick, const QColor &color);
    void drawSpectrum(QPainter *painter, const WaveAnalyzeInfo &point);

    void pickSample(int x, int y);
    void setThresholdAt(int y);
    void showDisplayMenu(const QPoint &globalPos);

    MenuRunner *m_menus = ModalDialogRunner::shared();
    qint16 m_nWaveDispType = CurveDisplay;
    bool m_bAmpLineVisible = true;
    bool m_bThresholdLineVisible = true;
    QColor m_clrThresholdLine = QColor(173, 216, 230, 255);
};

#endif // HVRSINGLEWAVEASSISTANTWIDGET_H
