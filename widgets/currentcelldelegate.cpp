/*
 * Draws the view's current cell on a plain background with a frame on top, and leaves other cells
 * to the base class.
 */
#include "currentcelldelegate.h"

#include <QAbstractItemView>
#include <QPainter>

namespace {

constexpr int FrameWidth = 2;

} // namespace

void CurrentCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    if (!view || index != view->currentIndex()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The view has painted the row's highlight under every cell of it.
    painter->fillRect(option.rect, option.palette.brush(QPalette::Base));
    QStyleOptionViewItem current(option);
    // With these states left on, the style would paint the highlight over the fresh background
    // again.
    current.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QStyledItemDelegate::paint(painter, current, index);

    painter->save();
    QPen frame(option.palette.color(QPalette::Active, QPalette::Highlight), FrameWidth);
    frame.setJoinStyle(Qt::MiterJoin);
    painter->setPen(frame);
    painter->setBrush(Qt::NoBrush);
    // A pen is centred on its line, so the rectangle moves in by half the width: at width 2, a
    // cell 100 wide gets a rectangle 98 wide.
    const qreal inset = FrameWidth / 2.0;
    painter->drawRect(QRectF(option.rect).adjusted(inset, inset, -inset, -inset));
    painter->restore();
}
