/*
 * Keeps a hand-drawn line as vertices ordered by height and stores it as sample positions in the
 * measured points. addAssistVertex builds the line; writeAssistPositions turns each vertex into a
 * point index and a sample index.
 */
#include "manualassist.h"

#include "waveplotscale.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

bool addAssistVertex(QVector<QPoint> *line, const QPoint &vertex, bool press)
{
    if (press)
        line->clear();
    // Keeps y strictly increasing: with vertices at 10 and 30, a vertex at 20 goes between them
    // and another at 10 is refused.
    const auto below = std::find_if(line->begin(), line->end(),
                                    [&vertex](const QPoint &p) { return p.y() >= vertex.y(); });
    if (below != line->end() && below->y() == vertex.y())
        return false;
    line->insert(below, vertex);
    return true;
}

int assistPointAt(int y, double plotTop, double plotHeight, int pointCount)
{
    if (pointCount <= 0)
        return 0;
    const float rowHeight = float(truncatedToInt(plotHeight)) / float(pointCount);
    // Written as a negation so that NaN is turned away too.
    if (!(rowHeight > 0.0f))
        return 0;
    const float share = float(y - truncatedToInt(plotTop)) / rowHeight;
    // With rows 10 high, offsets 1 to 10 give point 0 and 11 gives point 1; offset 0 gives -1,
    // which is raised to 0.
    return qBound(0, truncatedToInt(std::ceil(double(share))) - 1, pointCount - 1);
}

int assistSampleAt(int x, double plotLeft, int plotWidth, int sampleCount)
{
    if (sampleCount <= 0)
        return 0;
    return qBound(0, sampleUnderX(x, truncatedToInt(plotLeft), plotWidth, sampleCount), sampleCount - 1);
}

// An empty line or no points leaves first above last, an empty range.
void assistPointSpan(const QVector<QPoint> &line, const QRectF &plot, int pointCount, int *first, int *last)
{
    *first = pointCount;
    *last = -1;
    if (pointCount <= 0)
        return;
    for (const QPoint &vertex : line) {
        const int index = assistPointAt(vertex.y(), plot.top(), plot.height(), pointCount);
        *first = std::min(*first, index);
        *last = std::max(*last, index);
    }
}

void writeAssistPositions(const QVector<QPoint> &line, const QList<WaveAnalyzeInfoPtr> &points, int section,
                          const QRectF &plot, int rowWidth)
{
    if (points.isEmpty() || section < 0 || section >= MAX_SECTIONS)
        return;
    for (const QPoint &vertex : line) {
        WaveAnalyzeInfo &point = *points.at(assistPointAt(vertex.y(), plot.top(), plot.height(), points.size()));
        // When two vertices fall on one point, the later in the line wins; points without a vertex
        // keep their position.
        point.assistPos[section] = qint16(assistSampleAt(vertex.x(), plot.left(), rowWidth, point.usableSampleCount()));
        point.modified = 1;
    }
}
