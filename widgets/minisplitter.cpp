/*
 * Sets up a splitter whose handles take one pixel of the layout and whose children cannot be
 * dragged down to nothing.
 */
#include "minisplitter.h"

#include "minisplitterhandle.h"

MiniSplitter::MiniSplitter(QWidget *parent)
    : QSplitter(parent)
{
    setUpHandles();
}

MiniSplitter::MiniSplitter(Qt::Orientation orientation)
    : QSplitter(orientation)
{
    setUpHandles();
}

QSplitterHandle *MiniSplitter::createHandle()
{
    // QSplitter asks for a handle when a widget is inserted, after construction, so this override
    // is in effect by then.
    auto *handle = new MiniSplitterHandle(orientation(), this);
    handle->setMask(QRegion(handle->contentsRect()));
    // Without this only the masked line would take the mouse.
    handle->setAttribute(Qt::WA_MouseNoMask, true);
    return handle;
}

void MiniSplitter::setUpHandles()
{
    setHandleWidth(1);
    setChildrenCollapsible(false);
}
