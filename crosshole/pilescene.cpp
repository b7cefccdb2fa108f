/*
 * Computes the geometry, colours and label places of the 3D pile scene as free functions that keep
 * no state and draw nothing. collectLowSpeedPoints reduces the records to a map of slow speeds by
 * depth and section, plus the speed range of the colour scale. visibleDiscs turns that map into a
 * list of discs, discColour colours a speed within the range and discFan shapes a disc between two
 * tube positions. Depths and pile height share one unit throughout.
 */
#include "pilescene.h"

#include "saturatedint.h"
#include "sectionrules.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Limits of the colour scale: a slowest speed of 2800 still starts it at 3500, and a fastest of
// 5600 ends it at 5000.
constexpr int SCALE_FLOOR = 3500;
constexpr int SCALE_CEILING = 5000;
constexpr float TUBE_RADIUS_SHARE = 0.8f;
constexpr float DISC_HALF_WIDTH = 0.3f;
// Bounds the ring loop for absurd depths read from a damaged header.
constexpr float MAX_SCENE_LENGTH = 10000.0f;
constexpr float SCENE_HALF_HEIGHT = 8.5f;
constexpr float LABEL_HEADROOM = 1.0f;
// Bounds the moves of one label; a label moved this far is clear of any
// other in a scene of a few dozen labels.
constexpr int MAX_LABEL_MOVES = 64;

// A stored speed truncated to whole m/s; values that are not finite count as 0.
int truncatedSpeed(float speed)
{
    return std::isfinite(speed) ? saturatedInt(speed) : 0;
}

QVector2D pointOnCircle(int index, int count, float radius)
{
    // Index 0 lies on the positive x axis and the rest follow counter-clockwise: of 4 points,
    // index 1 is at (0, radius). The count must not be 0.
    const double angle = 2.0 * M_PI * index / count;
    return QVector2D(float(radius * std::cos(angle)), float(radius * std::sin(angle)));
}

} // namespace

int speedThresholdFromText(const QString &text)
{
    // Text that is not a whole number gives 0, and with a threshold of 0 no speed counts as low.
    return text.toInt();
}

LowSpeedPoints collectLowSpeedPoints(const QList<WaveAnalyzeInfoPtr> &points, int sectionCount,
                                     int threshold)
{
    LowSpeedPoints result;
    if (points.isEmpty())
        return result;
    const int sections = usableSectionCount(sectionCount);
    // Start values that the first speed read replaces. If all points are null or no section is
    // usable, they survive as a range of 32767 to -1, next to an empty map.
    int minimum = std::numeric_limits<qint16>::max();
    int maximum = -1;
    for (const WaveAnalyzeInfoPtr &point : points) {
        if (!point)
            continue;
        // A stored depth of 12500 becomes the key 12.5, which visibleDiscs compares with the pile
        // height.
        const float depth = point->depth / 1000.0f;
        for (int s = 0; s < sections; ++s) {
            const int speed = truncatedSpeed(point->sectionResult[s][QuantitySpeed]);
            minimum = std::min(minimum, speed);
            maximum = std::max(maximum, speed);
            // A speed of 0, which also stands for values that are not finite, is left out of the
            // map. Points at the same depth share one entry, where a later low speed of a section
            // replaces the earlier one.
            if (speed > 0 && speed < threshold)
                result.map[depth][s] = speed;
        }
    }
    result.minimumSpeed = std::max(minimum, SCALE_FLOOR);
    result.maximumSpeed = std::min(maximum, SCALE_CEILING);
    return result;
}

QVector2D tubePosition(int tube, int tubeCount, float radius)
{
    // At least one tube is assumed, so that a count of 0 does not divide by zero.
    return pointOnCircle(tube, std::max(tubeCount, 1), TUBE_RADIUS_SHARE * radius);
}

QVector<QVector2D> pileOutline(float radius)
{
    QVector<QVector2D> outline;
    outline.reserve(PILE_OUTLINE_POINTS);
    // The first point is not repeated at the end; a closed outline needs the last point joined to
    // the first.
    for (int j = 0; j < PILE_OUTLINE_POINTS; ++j)
        outline.append(pointOnCircle(j, PILE_OUTLINE_POINTS, radius));
    return outline;
}

float usableSceneLength(float length)
{
    // An infinite length becomes 0, not the upper limit; only finite lengths are cut, 12000 to
    // 10000 for example.
    if (!std::isfinite(length) || length < 0.0f)
        return 0.0f;
    return std::min(length, MAX_SCENE_LENGTH);
}

float sceneHalfHeight(float pileHeight)
{
    // A pile of 15 needs 7.5 + 1 = 8.5, the fixed minimum; one of 20 raises the half height to 11.
    return std::max(SCENE_HALF_HEIGHT, usableSceneLength(pileHeight) / 2.0f + LABEL_HEADROOM);
}

QVector<float> depthRingDepths(float pileHeight)
{
    const float height = usableSceneLength(pileHeight);
    QVector<float> depths;
    for (int metre = 1; metre <= height; ++metre)
        depths.append(float(metre));
    // The foot of the pile gets a ring of its own when it lies between whole metres: 12.5 gives 1
    // to 12 and then 12.5, while 12 ends at 12.
    if (std::fmod(height, 1.0f) != 0.0f)
        depths.append(height);
    return depths;
}

QVector<SectionDisc> visibleDiscs(const LowSpeedMap &map, float pileHeight, int tubeCount)
{
    const int lastSection = sectionCountOfTubes(tubeCount) - 1;
    QVector<SectionDisc> discs;
    for (auto depth = map.cbegin(); depth != map.cend(); ++depth) {
        // Stopping here relies on the map running in order of rising depth.
        if (depth.key() > pileHeight)
            break;
        const QMap<int, int> &speeds = depth.value();
        for (auto section = speeds.cbegin(); section != speeds.cend(); ++section) {
            if (section.key() >= 0 && section.key() <= lastSection)
                discs.append({depth.key(), section.key(), section.value()});
        }
    }
    return discs;
}

QVector3D discColour(int speed, int minimumSpeed, int maximumSpeed)
{
    // Tested first, so speeds below the range are blue even when the range is empty. The next test
    // keeps the division from meeting a zero or negative span. In a range of 3500 to 5000, 4250
    // has share 0.5, half green and half blue; speeds above the range are full green.
    if (speed < minimumSpeed)
        return QVector3D(0.0f, 0.0f, 1.0f);
    if (maximumSpeed <= minimumSpeed)
        return QVector3D(0.0f, 1.0f, 0.0f);
    const float share = std::min(1.0f, float(speed - minimumSpeed) / float(maximumSpeed - minimumSpeed));
    return QVector3D(0.0f, share, 1.0f - share);
}

QVector<QVector3D> discFan(const QVector3D &tube1, const QVector3D &tube2)
{
    const QVector3D centre = (tube1 + tube2) / 2.0f;
    const QVector3D along = (tube2 - tube1) / 2.0f;
    // The disc is an ellipse: one half axis runs from the centre to a tube, the other lies at
    // right angles to it in the xy plane. Dividing by the length gives the second its fixed half
    // width, provided both tubes have the same z.
    const float length = along.length();
    // Coinciding tubes (a pile of radius 0) leave only the across direction.
    const QVector3D across = length > 0.0f
            ? DISC_HALF_WIDTH * QVector3D(-along.y(), along.x(), 0.0f) / length
            : QVector3D(0.0f, DISC_HALF_WIDTH, 0.0f);
    QVector<QVector3D> fan;
    fan.reserve(DISC_FAN_STEPS + 2);
    fan.append(centre);
    for (int m = 0; m < DISC_FAN_STEPS; ++m) {
        const double t = 2.0 * M_PI * m / DISC_FAN_STEPS;
        fan.append(centre + float(std::cos(t)) * along + float(std::sin(t)) * across);
    }
    // Repeating the first rim point, at index 1 after the centre, closes the fan; this and the
    // centre are the 2 extra places reserved.
    fan.append(fan.at(1));
    return fan;
}

QRect middleThird(const QSize &size)
{
    // Rounded down: a width of 1000 gives x 333 and width 333, and the spare pixel falls to the
    // right.
    const int third = size.width() / 3;
    return QRect(third, 0, third, size.height());
}

QVector<QPointF> separatedLabelShifts(const QVector<ScreenLabel> &labels)
{
    QVector<QRectF> placed;
    QVector<QPointF> shifts;
    for (const ScreenLabel &label : labels) {
        QPointF shift;
        // Captures shift by reference, so each pass of the loop below tests the label at its
        // latest place.
        const auto covers = [&placed, &label, &shift](const QRectF &other) {
            return label.box.translated(shift).intersects(other);
        };
        // Earlier labels keep their place and later ones give way. If a box from y 0 to 10 is
        // placed and an equal one has step (0, 5), it moves twice and gets shift (0, 10), as
        // touching edges do not intersect. A label with a null step could never get clear, so it
        // stays put.
        if (!label.step.isNull()) {
            for (int moves = 0; moves < MAX_LABEL_MOVES && std::any_of(placed.cbegin(), placed.cend(), covers);
                 ++moves)
                shift += label.step;
        }
        placed.append(label.box.translated(shift));
        shifts.append(shift);
    }
    return shifts;
}
