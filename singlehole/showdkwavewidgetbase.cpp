/*
 * Keeps the channel that a single-hole view shows, picks the point index out of the packed focus
 * and works out the channel's time window from the file header.
 */
#include "showdkwavewidgetbase.h"

#include "viewstate.h"

ShowDkWaveWidgetBase::ShowDkWaveWidgetBase(QWidget *parent)
    : PointViewBase(parent)
{
}

void ShowDkWaveWidgetBase::setChannel(short channel)
{
    if (channel == m_nChannel)
        return;
    m_nChannel = channel;
    viewInputChanged(ViewInput::Channel);
}

qint64 ShowDkWaveWidgetBase::focusWithPoint(short point) const
{
    // The cast through quint16 keeps a negative point from spreading over the channel bits: focus
    // 0x10005 with point 7 gives 0x10007.
    return (focusWaveIndex() & ~qint64(0xFFFF)) | quint16(point);
}

int ShowDkWaveWidgetBase::focusedListIndex() const
{
    if (isEmpty())
        return -1;
    // With 10 points, a focus index of 12 gives 9.
    return qMin(int(quint16(focusWaveIndex() & 0xFFFF)), waveCount() - 1);
}

void ShowDkWaveWidgetBase::channelTimeRange(float *t0, float *t1) const
{
    *t0 = 0.0f;
    *t1 = 0.0f;
    const FileHeaderPtr &header = this->header();
    if (!header || m_nChannel < 0 || m_nChannel >= MAX_SECTIONS)
        return;
    // A delay of 100 and a zero calibration of 2 start the window at 100 * 0.1 - 2 = 8.
    const float start = float(header->delay(m_nChannel) * 0.1f) - float(header->calibZero(m_nChannel));
    *t0 = start;
    *t1 = start + float(getWaveSampleCount()) * float(header->sampleInterval()) * 0.1f;
}

RowGeometry ShowDkWaveWidgetBase::calcChannelRows(QPainter *painter)
{
    const RowGeometry geometry = layoutPointRows(painter, DepthTickBasis::DepthRange);
    float t0 = 0.0f;
    float t1 = 0.0f;
    channelTimeRange(&t0, &t1);
    setTimeRange(t0, t1);
    return geometry;
}
