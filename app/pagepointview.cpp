/*
 * Forwards each call to the page that m_page() yields at that moment, so no page pointer is kept
 * between calls. The result is dereferenced at once: the source has to be set and has to yield a
 * live page.
 */
#include "pagepointview.h"

#include "datapagewidget.h"

PagePointView::PagePointView(PageSource page)
    : m_page(std::move(page))
{
}

OpenFile *PagePointView::openFile() const
{
    return m_page()->openFile();
}

qint64 PagePointView::focusWaveIndex() const
{
    return m_page()->focusWaveIndex();
}

void PagePointView::setFocusWaveIndex(qint64 focus)
{
    m_page()->setFocusWaveIndex(focus);
}

void PagePointView::selectedRange(int *top, int *bottom)
{
    m_page()->selectedRange(top, bottom);
}

void PagePointView::updateWaveWidget(bool reset)
{
    m_page()->updateWaveWidget(reset);
}

void PagePointView::updateInfoWidget()
{
    m_page()->updateInfoWidget();
}
