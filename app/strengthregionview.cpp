/*
 * Passes index queries, region changes and refresh requests straight to the strength page. It
 * keeps no state but the page pointer, which it neither checks nor deletes, so the page has to
 * outlive it.
 */
#include "strengthregionview.h"

#include "showcqwavedatawidget.h"

StrengthRegionView::StrengthRegionView(ShowCqWaveDataWidget *page)
    : m_page(page)
{
}

int StrengthRegionView::currentRegionIndex() const
{
    return m_page->currentRegionIndex();
}

int StrengthRegionView::currentPointIndex() const
{
    return m_page->currentPointIndex();
}

void StrengthRegionView::setCurrentRegionIndex(int region)
{
    m_page->setCurrentRegionIndex(region);
}

void StrengthRegionView::updateWaveWidget(bool reset)
{
    m_page->updateWaveWidget(reset);
}

void StrengthRegionView::updateInfoWidget()
{
    m_page->updateInfoWidget();
}
