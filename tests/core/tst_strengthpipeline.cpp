/*
 * Checks how a first point moved by hand reaches the analysis data of a section. Each row gives a
 * region, a point and the new time and amplitude positions to a pipeline built around a single
 * record of 512 samples, then compares the return value and the positions left in that record.
 */
#include "strengthpipeline.h"

#include <QtTest>

namespace {

constexpr int Samples = 512;
constexpr qint32 StoredTime = 10;
constexpr qint32 StoredAmplitude = 20;

} // namespace

class TestStrengthPipeline : public QObject
{
    Q_OBJECT

private slots:
    void setCustomFirstPoint_data();
    void setCustomFirstPoint();
};

void TestStrengthPipeline::setCustomFirstPoint_data()
{
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("point");
    QTest::addColumn<int>("timePoint");
    QTest::addColumn<int>("ampPoint");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("amplitude");

    QTest::newRow("amplitude moved") << 0 << 1 << NO_VALUE << 300 << true << StoredTime << 300;
    // Positions are sample indexes, so 9999 ends at 511, the last of 512 samples, and -5 in the
    // next row ends at 0.
    QTest::newRow("amplitude beyond the wave") << 0 << 1 << NO_VALUE << 9999 << true << StoredTime << Samples - 1;
    QTest::newRow("amplitude before the wave") << 0 << 1 << NO_VALUE << -5 << true << StoredTime << 0;
    QTest::newRow("first arrival beyond the wave, no crest after it")
        << 0 << 1 << 9999 << NO_VALUE << true << Samples - 1 << StoredAmplitude;
    // The call answers true although nothing moves: it tells that region and point were accepted,
    // not that a value differs.
    QTest::newRow("neither moved") << 0 << 1 << NO_VALUE << NO_VALUE << true << StoredTime << StoredAmplitude;
    QTest::newRow("every point") << 0 << -1 << 50 << NO_VALUE << false << StoredTime << StoredAmplitude;
    QTest::newRow("point beyond three") << 0 << 3 << 50 << NO_VALUE << false << StoredTime << StoredAmplitude;
    QTest::newRow("region beyond the list") << 1 << 1 << 50 << NO_VALUE << false << StoredTime << StoredAmplitude;
}

// A marker moved by hand: the marker given as NO_VALUE stays, the other is
// kept inside the wave.
void TestStrengthPipeline::setCustomFirstPoint()
{
    QFETCH(int, region);
    QFETCH(int, point);
    QFETCH(int, timePoint);
    QFETCH(int, ampPoint);
    QFETCH(bool, changed);
    QFETCH(int, time);
    QFETCH(int, amplitude);

    FileHeader header;
    auto info = WaveAnalyzeInfoPtr::create(WaveAnalyzeInfo::StrengthRecord);
    info->sampleCount = Samples;
    info->sampleInterval = 0.5f;
    info->timePos[1] = StoredTime;
    info->ampPos[1] = StoredAmplitude;
    // The pipeline works on the same record through the shared pointer, which is why the results
    // are read from info.
    StrengthPipeline pipeline(&header, {info}, {WaveGroupPtr::create()});

    QCOMPARE(pipeline.setCustomFirstPoint(region, point, timePoint, ampPoint), changed);
    QCOMPARE(info->timePos[1], time);
    QCOMPARE(info->ampPos[1], amplitude);
}

QTEST_GUILESS_MAIN(TestStrengthPipeline)
#include "tst_strengthpipeline.moc"
