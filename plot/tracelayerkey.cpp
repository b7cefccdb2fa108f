/*
 * Keeps a copy of the layout and samples a picture was drawn from and compares it with what is to
 * be shown next. take stores the copy, matches tests against it, and clear makes matches fail
 * until the next take. Storing and testing both count samples through shownSampleCount, so their
 * counts follow the same rule. The lists of points must hold no null pointers.
 */
#include "tracelayerkey.h"

#include <algorithm>

bool TraceLayerKey::Layout::operator==(const Layout &other) const
{
    // A level that is not a number differs even from itself, so such a layout does not match.
    return area == other.area && widgetSize == other.widgetSize && plot == other.plot && section == other.section
           && sampleCount == other.sampleCount && stretchLevel == other.stretchLevel && ampLevel == other.ampLevel
           && geometry.depthStep == other.geometry.depthStep && geometry.rowPitch == other.geometry.rowPitch
           && geometry.waveHeight == other.geometry.waveHeight && geometry.rowRects == other.geometry.rowRects
           && geometry.rowCentres == other.geometry.rowCentres;
}

int TraceLayerKey::shownSampleCount(const WaveAnalyzeInfo &point, int section, int sampleCount)
{
    // The range test comes first because section indexes sectionSkip.
    if (section < 0 || section >= MAX_SECTIONS || point.sectionSkip[section])
        return 0;
    return qBound(0, std::min(point.usableSampleCount(), sampleCount), MAX_WAVE_SAMPLES);
}

bool TraceLayerKey::matches(const Layout &layout, const QList<WaveAnalyzeInfoPtr> &points) const
{
    if (!m_taken || !(layout == m_layout) || points.size() != m_ends.size())
        return false;
    // Samples lie end to end: counts of 3, 0 and 2 are stored as ends 3, 3 and 5, so each point
    // begins where the one before it ended.
    int begin = 0;
    for (int i = 0; i < points.size(); ++i) {
        const WaveAnalyzeInfo &point = *points.at(i);
        const int count = shownSampleCount(point, layout.section, layout.sampleCount);
        const int end = m_ends.at(i);
        // Equal counts are needed before the samples are compared, or the comparison would run
        // into the next point's share.
        if (end - begin != count)
            return false;
        if (count > 0) {
            const qint16 *wave = point.wave[layout.section];
            if (!std::equal(wave, wave + count, m_samples.constData() + begin))
                return false;
        }
        begin = end;
    }
    return true;
}

void TraceLayerKey::take(const Layout &layout, const QList<WaveAnalyzeInfoPtr> &points)
{
    m_layout = layout;
    m_ends.clear();
    m_ends.reserve(points.size());
    m_samples.clear();
    for (const WaveAnalyzeInfoPtr &point : points) {
        const int count = shownSampleCount(*point, layout.section, layout.sampleCount);
        const int begin = m_samples.size();
        m_samples.resize(begin + count);
        if (count > 0)
            std::copy(point->wave[layout.section], point->wave[layout.section] + count, m_samples.begin() + begin);
        m_ends.append(m_samples.size());
    }
    m_taken = true;
}

void TraceLayerKey::clear()
{
    m_taken = false;
    m_ends.clear();
    m_samples.clear();
}
