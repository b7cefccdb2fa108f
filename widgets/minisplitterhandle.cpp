/*
 * Paints a splitter handle in black and masks it down to the strip between its margins.
 */
#include "minisplitterhandle.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr int grabMargin = 2;

} // namespace

MiniSplitterHandle::MiniSplitterHandle(Qt::Orientation orientation, QSplitter *parent)
    : QSplitterHandle(orientation, parent)
{
}

void MiniSplitterHandle::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
}

void MiniSplitterHandle::resizeEvent(QResizeEvent *event)
{
    // The margins lie across the drag direction: a handle 5 pixels wide keeps 5 - 2 - 2 = 1
    // visible pixel.
    if (orientation() == Qt::Horizontal)
        setContentsMargins(grabMargin, 0, grabMargin, 0);
    else
        setContentsMargins(0, grabMargin, 0, grabMargin);
    setMask(QRegion(contentsRect()));
    QSplitterHandle::resizeEvent(event);
}
