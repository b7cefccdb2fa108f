/*
 * Adapts the strength page to the RegionView interface, so that code written against the interface
 * needs no knowledge of the widget.
 */
#ifndef STRENGTHREGIONVIEW_H
#define STRENGTHREGIONVIEW_H

#include "regionview.h"

class ShowCqWaveDataWidget;

// The strength page as the strength edits see it.
class StrengthRegionView : public RegionView
{
public:
    explicit StrengthRegionView(ShowCqWaveDataWidget *page);

    int currentRegionIndex() const override;
    int currentPointIndex() const override;
    void setCurrentRegionIndex(int region) override;
    void updateWaveWidget(bool reset) override;
    void updateInfoWidget() override;

private:
    // Not owned; it has to stay valid while the view is used.
    ShowCqWaveDataWidget *m_page;
};

#endif // STRENGTHREGIONVIEW_H
