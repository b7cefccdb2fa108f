/*
 * Raises a scroll area's size hints to the width its content needs. Both hints take that width
 * from formWidth, and the event filter has them asked for again when the content's layout changes.
 */
#include "formscrollarea.h"

#include <QEvent>
#include <QScrollBar>

FormScrollArea::FormScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    setAlignment(Qt::AlignCenter);
}

int FormScrollArea::formWidth() const
{
    if (!widget())
        return 0;
    // The bar counts even while hidden: 300 for the form, 17 for the bar and a frame of 1 give
    // 319.
    return widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

QSize FormScrollArea::minimumSizeHint() const
{
    const QSize base = QScrollArea::minimumSizeHint();
    return QSize(qMax(base.width(), formWidth()), base.height());
}

QSize FormScrollArea::sizeHint() const
{
    const QSize base = QScrollArea::sizeHint();
    return QSize(qMax(base.width(), formWidth()), base.height());
}

bool FormScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
