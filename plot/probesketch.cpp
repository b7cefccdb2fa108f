/*
 * Paints the schematic in two steps: draw lays the ground and a centred frame, then drawProbes
 * stacks three boxes with two gaps inside it and writes the labels. The heights come first, from
 * gapHeight, because labelFont fits one common font to the boxes and gaps that result. Only draw
 * saves and restores the painter, so the pens and font set further down do not reach its caller.
 */
#include "probesketch.h"

#include "fittedfont.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cstdlib>

namespace {

constexpr int NoProbe = -100;

} // namespace

QRectF ProbeSketch::draw(QPainter *painter, const QRectF &area) const
{
    if (type == NoProbe)
        return QRectF();
    const float width = float(area.width());
    const float height = float(area.height());
    const float a = width * 0.5f - 4.0f;
    const float b = height - 4.0f;
    painter->save();
    painter->fillRect(area, Qt::white);
    // An area 200 by 100 gives a frame 96 by 96, set in by 52 and 2; the inset of 5 leaves 86 by
    // 86.
    const QRectF frame(area.x() + (width - a) * 0.5f, area.y() + (height - b) * 0.5f, a, b);
    painter->setPen(QPen(Qt::darkGray, 1));
    painter->setBrush(Qt::white);
    painter->drawRect(frame);
    const QRectF inner = frame.adjusted(5, 5, -5, -5);
    drawProbes(painter, inner);
    painter->restore();
    return inner;
}

void ProbeSketch::drawProbes(QPainter *painter, const QRectF &rect) const
{
    const qreal x = rect.x();
    const qreal y = rect.y();
    const qreal w = rect.width();
    const qreal h = rect.height();
    // The margins use up an area 28 wide or 14 high, so at or below either size only the ground
    // and frame are drawn.
    if (h <= 0 || w <= 0)
        return;
    const qreal gap = gapHeight(painter->font(), h);
    const qreal box = (h - 2 * gap) / 3;
    const QRectF top(x, y, w, box);
    const QRectF middle(x, y + box + gap, w, box);
    const QRectF bottom(x, y + 2 * (box + gap), w, box);
    painter->setPen(QPen(QColor(255, 0, 0), penWidth));
    painter->drawRect(top);
    painter->drawRect(middle);
    painter->drawRect(bottom);
    painter->drawLine(QPointF(x, top.bottom()), QPointF(x, middle.top()));
    painter->drawLine(QPointF(x, middle.bottom()), QPointF(x, bottom.top()));

    const bool transmitterOnTop = type == 0;
    const QString mm = tr("mm");
    const int lowerGap = transmitterOnTop ? distance1 : distance2;
    // The difference is taken in 64 bits, so that distances far apart cannot overflow an int.
    const QVector<Label> labels = {
        {top, transmitterOnTop ? tr("发射") : tr("接收1")},
        {middle, tr("接收2")},
        {bottom, transmitterOnTop ? tr("接收1") : tr("发射")},
        {QRectF(x, top.bottom(), w, gap), QString::number(std::abs(qint64(distance1) - distance2)) + mm},
        {QRectF(x, middle.bottom(), w, gap), QString::number(lowerGap) + mm},
    };
    painter->setFont(labelFont(painter->font(), labels));
    painter->setPen(QPen(Qt::black, 1));
    for (const Label &label : labels)
        painter->drawText(label.box, Qt::AlignHCenter | Qt::AlignVCenter, label.text);
}

// Half of each line lies inside the box it borders; a pixel more keeps the
// texts off the lines.
QFont ProbeSketch::labelFont(QFont font, const QVector<Label> &labels) const
{
    // The weight is set before the fitting, so that the widths measured are those drawn.
    font.setWeight(QFont::Normal);
    QVector<FittedText> texts;
    for (const Label &label : labels)
        texts.append({label.text, label.box.size() - QSizeF(clearance(), clearance())});
    return fittedFont(font, fontPixelSize, texts, minFontPixelSize);
}

// An eighth of the height, or more where a line of the smallest labels
// needs it, but never more than a quarter.
qreal ProbeSketch::gapHeight(const QFont &font, qreal h) const
{
    QFont smallest = font;
    smallest.setPixelSize(qMax(1, minFontPixelSize));
    // labelFont takes the same clearance off each box, so a gap of this height just holds one
    // line.
    const qreal needed = QFontMetricsF(smallest).height() + clearance();
    // The cap keeps at least half the height for the boxes: with h 80 and 23 needed, the gap is 20
    // and each box 13.3.
    return qMin(qMax(h / 8, needed), h / 4);
}
