#ifndef PROBESKETCH_H
#define PROBESKETCH_H

#include <QCoreApplication>
#include <QFont>
#include <QRectF>
#include <QVector>

class QPainter;

// The single-hole probe as a schematic (transmitter and two receivers as
// three stacked boxes joined by lines, with the spacings in the gaps), drawn
// on any painter. It needs no widget, so report pages draw it in any thread;
// the probe picture widget paints with it too and shares its texts.
class ProbeSketch
{
    Q_DECLARE_TR_FUNCTIONS(DkSectionImage)

public:
    // 0 puts the transmitter on top, any other value at the bottom; -100
    // draws nothing.
    int type = -100;
    // Receiver distances from the transmitter, mm (the file's hole distances).
    int distance1 = 1000;
    int distance2 = 1000;
    int penWidth = 1;
    int fontPixelSize = 15;
    // No label is drawn smaller: the gaps grow to hold a line of this size
    // and the boxes take what is left.
    int minFontPixelSize = 1;

    // White ground over area, a grey frame half its width in the middle and
    // the probes inside it; returns the rectangle the probes went into, or
    // an empty one when the type draws nothing.
    QRectF draw(QPainter *painter, const QRectF &area) const;

private:
    struct Label
    {
        QRectF box;
        QString text;
    };
    void drawProbes(QPainter *painter, const QRectF &rect) const;
    // The painter's font at the largest pixel size from fontPixelSize down
    // to minFontPixelSize in which every label fits its box clear of the box lines.
    QFont labelFont(QFont font, const QVector<Label> &labels) const;
    // Height of the gaps between the boxes of a drawing h high.
    qreal gapHeight(const QFont &font, qreal h) const;
    qreal clearance() const { return penWidth + 2.0; }
};

#endif // PROBESKETCH_H
