#ifndef TRACELAYERKEY_H
#define TRACELAYERKEY_H

#include "rowgeometry.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QVector>

// What a wave list's picture of its depth axis and black traces was drawn
// from: the layout and every sample a trace shows. The picture stays good
// for as long as the same comes again, as after a change of check standard
// or of the picks alone; samples changed in place are found by their values,
// so whatever changed them need not say so.
class TraceLayerKey
{
public:
    struct Layout
    {
        QRect area; // of the widget, the part the picture covers
        QSize widgetSize;
        QRectF plot;
        int section = 0;
        int sampleCount = 0; // samples a trace shows at most
        float stretchLevel = 0.0f;
        float ampLevel = 0.0f;
        RowGeometry geometry;

        bool operator==(const Layout &other) const;
    };

    // Whether a picture drawn from what take() was given shows layout and points.
    bool matches(const Layout &layout, const QList<WaveAnalyzeInfoPtr> &points) const;
    void take(const Layout &layout, const QList<WaveAnalyzeInfoPtr> &points);
    void clear();

    // Samples the trace of the point shows: none of a skipped section.
    static int shownSampleCount(const WaveAnalyzeInfo &point, int section, int sampleCount);

private:
    bool m_taken = false;
    Layout m_layout;
    // Per point the end of its samples in m_samples.
    QVector<int> m_ends;
    QVector<qint16> m_samples;
};

#endif // TRACELAYERKEY_H
