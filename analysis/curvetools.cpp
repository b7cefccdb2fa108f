/*
 * Edits sampled waves and point curves with three independent functions that share no state. Each
 * builds its result in a separate buffer, so no step reads a value already changed; the first two
 * then overwrite their input.
 */
#include "curvetools.h"

#include <algorithm>
#include <vector>

void shiftWave(qint16 *wave, int count, int front, int back)
{
    if ((front == 0 && back == 0) || !wave || count <= 0)
        return;
    // Leaves at least one sample after a front cut, so there is something to mirror.
    const int limit = count - 1;
    front = qBound(-limit, front, limit);
    back = qBound(-limit, back, limit);

    std::vector<qint16> shifted(qMax(front, 0), 0);
    shifted.insert(shifted.end(), wave + qMax(-front, 0), wave + count);
    // Fixed before appending, so the mirror reads backwards from the old end: 1 2 3 4 5 with front
    // -2, back 2 gives 3 4 5 5 4.
    const int size = int(shifted.size());
    if (back < 0) {
        shifted.resize(qMax(size + back, 0));
    } else {
        // Only the samples that are there can be mirrored.
        for (int i = 1; i <= qMin(back, size); ++i)
            shifted.push_back(shifted[size - i]);
    }
    shifted.resize(qMax(int(shifted.size()), count), 0);
    std::copy_n(shifted.cbegin(), count, wave);
}

void interpolateAssistLine(QVector<QPoint> *polyline)
{
    if (polyline->size() < 2)
        return;
    QVector<QPoint> completed;
    for (int i = 0; i + 1 < polyline->size(); ++i) {
        const QPoint from = polyline->at(i);
        const QPoint to = polyline->at(i + 1);
        const int rows = to.y() - from.y();
        // Adjacent, level or upward steps have no row to fill.
        if (rows < 2) {
            completed.append(from);
            continue;
        }
        // Stops before the end point, which the next segment or the final append adds.
        for (int k = 0; k < rows; ++k)
            completed.append(QPoint(from.x() + (k * (to.x() - from.x())) / rows, from.y() + k));
    }
    completed.append(polyline->constLast());
    *polyline = completed;
}

QVector<QPointF> smoothCurve(const QVector<QPointF> &points)
{
    constexpr int Reach = 2;
    QVector<QPointF> smoothed;
    smoothed.reserve(points.size());
    for (int k = 0; k < points.size(); ++k) {
        const int first = qMax(k - Reach, 0);
        // The window shrinks at the ends: the first of many points averages three.
        const int last = qMin(k + Reach, points.size() - 1);
        double sum = 0.0;
        for (int j = first; j <= last; ++j)
            sum += points.at(j).x();
        smoothed.append(QPointF(sum / (last - first + 1), points.at(k).y()));
    }
    return smoothed;
}
