/*
 * Lays out the point rows for painting and, on the way, sets the time range from the section in
 * focus, so the range follows the focus at each layout; a chosen focus leaves as a signal.
 */
#include "showhvrwavewidgetbase.h"

#include "focusindex.h"
#include "viewstate.h"

ShowHvrWaveWidgetBase::ShowHvrWaveWidgetBase(QWidget *parent)
    : PointViewBase(parent)
{
}

RowGeometry ShowHvrWaveWidgetBase::calcRowGeometry(QPainter *painter)
{
    const RowGeometry geometry = layoutPointRows(painter, DepthTickBasis::LastDepth);
    float t0 = 0.0f;
    float t1 = 0.0f;
    sectionTimeRange(fileHeader()->data(), focusSection(focusWaveIndex()), getWaveSampleCount(), &t0, &t1);
    setTimeRange(t0, t1);
    return geometry;
}

void ShowHvrWaveWidgetBase::focusChosen(qint64 dwWaveIndex)
{
    emit focusWaveIndexChanged(dwWaveIndex);
}
