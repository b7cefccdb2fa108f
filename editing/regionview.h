#ifndef REGIONVIEW_H
#define REGIONVIEW_H

// What a strength edit needs of the page that shows the open strength file:
// the current region and measuring point, and a repaint of the views or of
// the parameter fields.
class RegionView
{
public:
    virtual ~RegionView() = default;

    virtual int currentRegionIndex() const = 0;
    virtual int currentPointIndex() const = 0;
    // Regions outside the file are left alone.
    virtual void setCurrentRegionIndex(int region) = 0;
    virtual void updateWaveWidget(bool reset) = 0;
    // Reloads the parameter fields from the header.
    virtual void updateInfoWidget() = 0;

protected:
    RegionView() = default;
    RegionView(const RegionView &) = default;
    RegionView &operator=(const RegionView &) = default;
};

#endif // REGIONVIEW_H
