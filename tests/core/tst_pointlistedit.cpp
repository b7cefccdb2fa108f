/*
 * Checks the edits on a list of measuring points: inserting, deleting, replacing and clearing
 * points, and copying one section onto another. The points and their groups sit in two parallel
 * lists that must stay in step, so the helpers read both and compare them. An id in the first
 * sample shows which record ended up where, while the depth shows how the list was spaced again
 * afterwards.
 */
#include "pointlistedit.h"

#include <QtTest>

namespace {

constexpr int Spacing = 100; // mm
constexpr qint32 TopDepth = 1000;

// Four points 1000 mm .. 1300 mm deep; each carries its index in the first
// sample of both records, so that copies can be told apart from moves.
PointLists fourPoints()
{
    PointLists lists;
    for (int i = 0; i < 4; ++i) {
        auto point = WaveAnalyzeInfoPtr::create();
        auto group = WaveGroupPtr::create();
        point->depth = group->depth = TopDepth + i * Spacing;
        point->wave[0][0] = group->wave[0][0] = qint16(i);
        lists.points.append(point);
        lists.groups.append(group);
    }
    return lists;
}

// Returns the ids in list order, or an empty list as soon as a point and its group disagree. No
// row expects an empty list, so such a mismatch fails the comparison.
QList<int> idsOf(const PointLists &lists)
{
    QList<int> ids;
    for (int i = 0; i < lists.count(); ++i) {
        if (lists.points.at(i)->wave[0][0] != lists.groups.at(i)->wave[0][0])
            return {};
        ids.append(lists.points.at(i)->wave[0][0]);
    }
    return ids;
}

// Same scheme for the depths: a point and its group at different depths give an empty list and
// fail the test.
QList<int> depthsOf(const PointLists &lists)
{
    QList<int> depths;
    for (int i = 0; i < lists.count(); ++i) {
        if (lists.points.at(i)->depth != lists.groups.at(i)->depth)
            return {};
        depths.append(lists.points.at(i)->depth);
    }
    return depths;
}

} // namespace

class TestPointListEdit : public QObject
{
    Q_OBJECT

private slots:
    void insertPoints_data();
    void insertPoints();
    void deletePoints_data();
    void deletePoints();
    void replacePointsReadsSourcesAsBefore();
    void clearPointWavesDropsPointsFromEverySection();
    void pasteSectionReplacesTheDestinationWaves();
};

// MoveDown keeps the top at 1000 mm and pushes the rest deeper; MoveUp keeps the bottom at 1300 mm
// and lets the top rise. Two copies at 100 mm thus end at 1500 mm or begin at 800 mm.
void TestPointListEdit::insertPoints_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("destination");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QList<int>>("depths");

    // The copies of points 1 and 2 land at index 1, ahead of the point that was there.
    QTest::newRow("down inside") << 1 << 1 << 2 << MoveDown << QList<int>{0, 1, 2, 1, 2, 3}
                                 << QList<int>{1000, 1100, 1200, 1300, 1400, 1500};
    QTest::newRow("down after the end") << 3 << 4 << 1 << MoveDown << QList<int>{0, 1, 2, 3, 3}
                                        << QList<int>{1000, 1100, 1200, 1300, 1400};
    // Upwards the copy lands after row 2, giving 0, 1, 2, 1, 3. With destination 0, in the next
    // row, the copies go in front of the first point instead.
    QTest::newRow("up inside") << 1 << 2 << 1 << MoveUp << QList<int>{0, 1, 2, 1, 3}
                               << QList<int>{900, 1000, 1100, 1200, 1300};
    QTest::newRow("up before the start") << 0 << 0 << 2 << MoveUp << QList<int>{0, 1, 0, 1, 2, 3}
                                         << QList<int>{800, 900, 1000, 1100, 1200, 1300};
    // Only one point exists from index 3 on, so the count of 5 is cut to 1. A zero count or a
    // source of -1 changes nothing, as the last two rows show.
    QTest::newRow("count beyond the list") << 3 << 4 << 5 << MoveDown << QList<int>{0, 1, 2, 3, 3}
                                           << QList<int>{1000, 1100, 1200, 1300, 1400};
    QTest::newRow("no count") << 1 << 1 << 0 << MoveDown << QList<int>{0, 1, 2, 3}
                              << QList<int>{1000, 1100, 1200, 1300};
    QTest::newRow("source before the list") << -1 << 1 << 1 << MoveDown << QList<int>{0, 1, 2, 3}
                                            << QList<int>{1000, 1100, 1200, 1300};
}

void TestPointListEdit::insertPoints()
{
    QFETCH(int, source);
    QFETCH(int, destination);
    QFETCH(int, count);
    QFETCH(int, direction);
    QFETCH(QList<int>, ids);
    QFETCH(QList<int>, depths);

    PointLists lists = fourPoints();
    ::insertPoints(&lists, source, destination, count, direction, Spacing);
    QCOMPARE(idsOf(lists), ids);
    QCOMPARE(depthsOf(lists), depths);
}

void TestPointListEdit::deletePoints_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QList<int>>("depths");

    // Removing points 1 and 2 leaves a gap of 200 mm. MoveUp closes it by lifting point 3 to 1100
    // mm, MoveDown by lowering point 0 to 1200 mm.
    QTest::newRow("up") << 1 << 2 << MoveUp << QList<int>{0, 3} << QList<int>{1000, 1100};
    QTest::newRow("down") << 1 << 2 << MoveDown << QList<int>{0, 3} << QList<int>{1200, 1300};
    QTest::newRow("count beyond the list") << 2 << 9 << MoveUp << QList<int>{0, 1} << QList<int>{1000, 1100};
    // A first index outside the list, -1 or 4, deletes nothing; it is not moved to the nearest
    // valid row.
    QTest::newRow("first before the list") << -1 << 2 << MoveUp << QList<int>{0, 1, 2, 3}
                                           << QList<int>{1000, 1100, 1200, 1300};
    QTest::newRow("first after the list") << 4 << 1 << MoveDown << QList<int>{0, 1, 2, 3}
                                          << QList<int>{1000, 1100, 1200, 1300};
}

void TestPointListEdit::deletePoints()
{
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(int, direction);
    QFETCH(QList<int>, ids);
    QFETCH(QList<int>, depths);

    PointLists lists = fourPoints();
    ::deletePoints(&lists, first, count, direction, Spacing);
    QCOMPARE(idsOf(lists), ids);
    QCOMPARE(depthsOf(lists), depths);
}

// Rows 0..2 onto rows 1..3: every destination gets the source as it was
// before the paste, not a row the paste has already overwritten.
void TestPointListEdit::replacePointsReadsSourcesAsBefore()
{
    PointLists lists = fourPoints();
    ::replacePoints(&lists, 0, 0, 1, 3);
    // Copying row by row in place would spread point 0 and give 0, 0, 0, 0.
    QCOMPARE(idsOf(lists), (QList<int>{0, 0, 1, 2}));
    // The waves change owner but the depths belong to the rows and stay.
    QCOMPARE(depthsOf(lists), (QList<int>{1000, 1100, 1200, 1300}));
    // Row 0 was merely read and keeps its mark at 0; a row that was written to is marked.
    QCOMPARE(lists.points.at(0)->modified, quint8(0));
    QCOMPARE(lists.points.at(3)->modified, quint8(1));
}

void TestPointListEdit::clearPointWavesDropsPointsFromEverySection()
{
    PointLists lists = fourPoints();
    ::clearPointWaves(&lists, 3, 5);
    // The range reaches past the list, and point 3 alone is cleared. Its id reads 0 because the
    // first sample is zeroed in both the point and the group.
    QCOMPARE(idsOf(lists), (QList<int>{0, 1, 2, 0}));
    for (int s = 0; s < MAX_SECTIONS; ++s) {
        QCOMPARE(lists.points.at(3)->sectionSkip[s], quint8(1));
        QCOMPARE(lists.points.at(2)->sectionSkip[s], quint8(0));
    }
}

// The destination section takes the source section's waves, picks and
// settings; the source section stays as it was.
void TestPointListEdit::pasteSectionReplacesTheDestinationWaves()
{
    PointLists lists = fourPoints();
    FileHeader header;
    header.setGain(1, 33);
    for (int i = 0; i < lists.count(); ++i) {
        lists.points[i]->wave[1][5] = lists.groups[i]->wave[1][5] = qint16(100 + i);
        lists.points[i]->timePos[1] = lists.groups[i]->timePos[1] = 5;
        lists.points[i]->holeDistance[1] = 700;
        // A value the source never has, so any sample left over in the destination would show.
        lists.points[i]->wave[2][5] = lists.groups[i]->wave[2][5] = -1;
    }

    pasteSection(&lists, &header, 1, 2);

    for (int i = 0; i < lists.count(); ++i) {
        const WaveAnalyzeInfo &point = *lists.points.at(i);
        const WaveGroup &group = *lists.groups.at(i);
        QCOMPARE(point.wave[2][5], qint16(100 + i));
        QCOMPARE(group.wave[2][5], qint16(100 + i));
        // The source has to keep its samples: this is a copy, not a move.
        QCOMPARE(point.wave[1][5], qint16(100 + i));
        QCOMPARE(point.timePos[2], 5);
        QCOMPARE(group.timePos[2], 5);
        QCOMPARE(point.holeDistance[2], 700);
    }
    // The gain lives in the header rather than in the points, which is why pasteSection takes the
    // header as well.
    QCOMPARE(header.gain(2), 33);
}

// Supplies a main() with a QCoreApplication, so the test runs without a display. The .moc include
// after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestPointListEdit)
#include "tst_pointlistedit.moc"
