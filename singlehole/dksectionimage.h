#ifndef DKSECTIONIMAGE_H
#define DKSECTIONIMAGE_H

#include <QLabel>
#include <QRectF>

class QPainter;

// The single-hole probe as a schematic: transmitter and two receivers as
// three stacked boxes joined by lines, with the spacings in the gaps. Probe
// value 0 puts the transmitter on top, any other value at the bottom; -100
// draws nothing. The drawing itself needs only a painter and a rectangle, so
// that pages of a report can draw it without a widget.
class DkSectionImage : public QLabel
{
    Q_OBJECT

public:
    // What one drawing shows and how.
    struct Probe
    {
        int type = -100;
        int distance1 = 1000;
        int distance2 = 1000;
        int penWidth = 1;
        int fontPixelSize = 15;
    };

    explicit DkSectionImage(QWidget *parent = nullptr);

    void setProbeType(int type);
    int probeType() const { return m_probe.type; }
    void setPenWidth(int width);
    void setFontPixelSize(int pixelSize);
    // Shown at the next paint.
    void setDistances(int distance1, int distance2);
    QRectF drawRect() const { return m_rectDraw; }

    // The white background and grey frame over a device of size; returns the
    // inner rectangle the probes go into.
    static QRectF drawFrame(QPainter *painter, const QSizeF &size);
    // The boxes, lines and texts of probe inside rect; nothing for an empty rect.
    static void drawProbes(QPainter *painter, const QRectF &rect, const Probe &probe);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Probe m_probe;
    QRectF m_rectDraw;
};

#endif // DKSECTIONIMAGE_H
