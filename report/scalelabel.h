#ifndef SCALELABEL_H
#define SCALELABEL_H

#include <QSizeF>
#include <QString>

class QPainter;

// A value or unit of a report scale, drawn into a box of its own that the
// painter clips it to. The box holds the text as it advances from the pen and
// its ink, and is at least a line of the font high: the ink of a glyph begins
// right of the pen by its bearing, a tenth of the font's size and so more
// pixels the finer the resolution, and a box as narrow as the ink bounds cut
// the right side of the last glyph on a printer's page; a glyph such as "w"
// reaches a little past its advance.
class ScaleLabel
{
public:
    // Measured in the painter's font.
    ScaleLabel(const QPainter &painter, const QString &text);

    const QString &text() const { return m_text; }
    // How far the text advances: where the next text may begin.
    double width() const { return m_size.width(); }
    double height() const { return m_size.height(); }
    // The left edge of a label standing at a tick: the tick, or where the
    // label ends at the tick when it would run past right.
    double leftAtTick(double tickX, double right) const;
    // Draws it from left, centred in the band from top of bandHeight (a line
    // when none is given); a band lower than a line is widened to a line
    // about its middle.
    void draw(QPainter *painter, double left, double top, double bandHeight = 0.0) const;

private:
    QString m_text;
    QSizeF m_size;
    double m_overhang = 0.0; // of the ink past the pen or the advance, on either side
};

#endif // SCALELABEL_H
