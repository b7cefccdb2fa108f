#ifndef DKSECTIONIMAGE_H
#define DKSECTIONIMAGE_H

#include "probesketch.h"

#include <QLabel>
#include <QRectF>

// The single-hole probe picture of the hole panel. Probe value 0 puts the
// transmitter on top, any other value at the bottom; -100 draws nothing. The
// drawing itself is a ProbeSketch, which report pages use without a widget.
class DkSectionImage : public QLabel
{
    Q_OBJECT

public:
    explicit DkSectionImage(QWidget *parent = nullptr);

    void setProbeType(int type);
    int probeType() const { return m_probe.type; }
    void setPenWidth(int width);
    void setFontPixelSize(int pixelSize);
    // Shown at the next paint.
    void setDistances(int distance1, int distance2);
    QRectF drawRect() const { return m_rectDraw; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ProbeSketch m_probe;
    QRectF m_rectDraw;
};

#endif // DKSECTIONIMAGE_H
