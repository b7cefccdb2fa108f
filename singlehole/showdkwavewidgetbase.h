#ifndef SHOWDKWAVEWIDGETBASE_H
#define SHOWDKWAVEWIDGETBASE_H

#include "pointviewbase.h"

// Common base of the views of a single-hole file that draw measuring points.
// Each view shows one channel (0 CH1, 1 CH2, section 0 or 1 of the records);
// the focus holds the point index in bits 0..15 and, when the page handed
// one down, a channel in bits 16..31.
class ShowDkWaveWidgetBase : public PointViewBase
{
    Q_OBJECT

public:
    explicit ShowDkWaveWidgetBase(QWidget *parent = nullptr);

    // Repaints from the records, which may have changed in place.
    virtual void refresh() { update(); }

    short channel() const { return m_nChannel; }
    // Does not repaint; a kept picture of the other channel is dropped.
    void setChannel(short channel);

    // The focus with its point index replaced by point, the other bits kept.
    qint64 focusWithPoint(short point) const;
    // The low 32 bits of the focus; callers take its low 16 bits.
    int focusPoint() const { return int(focusWaveIndex()); }
    // The list index of the focused point: the point index of the focus, or
    // the last point when the focus lies past the end; -1 without points.
    int focusedListIndex() const;

    const WaveAnalyzeInfoPtr &firstWaveData() const { return waveDataAt(0); }
    const WaveAnalyzeInfoPtr &lastWaveData() const { return waveDataAt(waveCount() - 1); }

    // Time window in us of the view's channel over samples per wave samples:
    // from delay x 0.1 - zero calibration on; no time correction enters.
    // 0, 0 without a header.
    void channelTimeRange(float *t0, float *t1) const;

protected:
    // The row layout of the wave list and gray image, the depth tick step
    // from the depth range; also stores the channel's time range.
    RowGeometry calcChannelRows(QPainter *painter);

private:
    short m_nChannel = 0;
};

#endif // SHOWDKWAVEWIDGETBASE_H
