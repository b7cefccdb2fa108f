/*
 * Drives a real main window through its strength-edit slots and compares the regions and file
 * header with values the test works out itself. Each table row pairs an edit with a check. The
 * driver opens a fresh window on one shared generated file, copies the regions, confirms that
 * nothing is marked yet, runs the edit, then looks at the Save action, the header mark and finally
 * the fields. A separate test opens a file generated without the analysed option and compares the
 * picks with the onsets the generator designed. The window must stay alive until the check has
 * run, because the edit and check reach live data through plain pointers.
 */
#include "appresources.h"
#include "datafolder.h"
#include "mainwindow.h"
#include "pointquantities.h"
#include "printeroperation.h"
#include "scratchfolder.h"
#include "settings.h"
#include "showcqwavedatawidget.h"
#include "strengthevaluation.h"
#include "tmugenerator.h"
#include "viewstate.h"

#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Also serves as the first index past the list: with 4 regions the valid indexes are 0 to 3, so
// rows pass RegionCount itself to test the range check.
constexpr int RegionCount = 4;

// What an edit acts on, and the state before it for comparison.
struct StrengthFile
{
    // The three pointers own nothing and dangle once cleanup() resets the window, so a
    // StrengthFile must not outlive its test row.
    MainWindow *window;
    ShowCqWaveDataWidget *page;
    FileHeader *header;
    // Value copies taken after the window has opened the file, so they include whatever opening
    // did and differ later by the edit alone.
    QList<WaveAnalyzeInfo> before;

    // Const applies to the struct, not to what it points at, so the reference is writable even
    // through a const StrengthFile.
    WaveAnalyzeInfo &region(int index) const { return *page->waveDataAt(index); }
};

using Edit = std::function<void(StrengthFile &)>;
// Checks the fields an edit should have changed; fails through QCOMPARE/QVERIFY.
using Check = std::function<void(const StrengthFile &)>;

bool sameRegion(const WaveAnalyzeInfo &a, const WaveAnalyzeInfo &b)
{
    // Compares raw bytes, including the change mark and any padding, so a region that was merely
    // marked or rewritten with slightly different floats counts as changed.
    return std::memcmp(&a, &b, sizeof(WaveAnalyzeInfo)) == 0;
}

float expectedStrength(const FileHeader &header, const WaveAnalyzeInfo &region)
{
    // A missing or non-positive input gives strength 0; a negative base with a fractional exponent
    // would make pow return NaN.
    if (region.reboundAmended() <= 0.0f || region.speedAmended() <= 0.0f)
        return 0.0f;
    // Rebound^C * speed^B * A, computed in double and rounded to float once. With A 0.01, B 2, C
    // 1.5, speed 4 and rebound 36: 216 * (16 * 0.01) = 34.56.
    return float(std::pow(double(region.reboundAmended()), double(header.strengthCoeffC()))
                 * (std::pow(double(region.speedAmended()), double(header.strengthCoeffB()))
                    * double(header.strengthCoeffA())));
}

// Region speed in km/s: the mean of distance / time over the measured points.
float expectedRegionSpeed(const WaveAnalyzeInfo &region)
{
    // This averages the speeds of the points, not total distance over total time: 200/50 = 4 and
    // 200/40 = 5 give 4.5, whereas 400/90 would give 4.44.
    double sum = 0.0;
    int measured = 0;
    for (int k = 0; k < WaveAnalyzeInfo::StrengthPoints; ++k) {
        const float time = region.sectionResult[k][QuantityTime];
        // Absent points and points without a positive time are left out of both the sum and the
        // count, which also keeps the division defined.
        if (region.pointPresent(k) == 1 && time > 0.0f) {
            sum += double(region.measureDistance(k)) / double(time);
            ++measured;
        }
    }
    return measured > 0 ? float(sum / measured) : NO_VALUE_F;
}

// Returns -1 when no point is present. The threshold row uses the result directly as an array
// index, so it relies on region 0 having a present point.
int firstPresentPoint(const WaveAnalyzeInfo &region)
{
    for (int k = 0; k < WaveAnalyzeInfo::StrengthPoints; ++k) {
        if (region.pointPresent(k) == 1)
            return k;
    }
    return -1;
}

} // namespace

// Lets the std::function types travel through QVariant, which the addColumn, newRow and QFETCH
// calls below depend on.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Check)

// Each strength edit of the page reaches a slot of the main window, which
// writes the value, runs the evaluation stages behind it and marks the file.
class TestStrengthSlots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // Qt Test pairs this with the test by the _data suffix, so both must be renamed together.
    void editsRunTheirStages_data();
    void editsRunTheirStages();
    void rawFileIsPickedAndEvaluated();

private:
    QString generate(const QString &name, bool analysed) const;
    StrengthFile openWindow(const QString &fileName);
    QAction *saveAction() const;

    // Declared before m_window, so it is destroyed after it: the folder outlasts a window that
    // still has a file from it open.
    QTemporaryDir m_scratch;
    QString m_analysedFile;
    std::unique_ptr<MainWindow> m_window;
};

void TestStrengthSlots::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
    // All rows of the table open this one file. That works because no row triggers Save, so an
    // edit never reaches the next row.
    m_analysedFile = generate(QStringLiteral("analysed.tmu"), true);
    QVERIFY(!m_analysedFile.isEmpty());
}

void TestStrengthSlots::cleanup()
{
    // Runs after each data row, not just after each test function, so no row sees the window of
    // the row before.
    m_window.reset();
}

QString TestStrengthSlots::generate(const QString &name, bool analysed) const
{
    GeneratorOptions options;
    options.kind = GeneratorOptions::Strength;
    options.analysed = analysed;
    options.points = RegionCount;
    // The fixed seed is the one the raw-file test uses too, so repeated runs ask the generator for
    // the same data.
    options.seed = 7;
    const QString path = m_scratch.filePath(name);
    // An empty string reports a failed write; initTestCase() turns it into a failure before any
    // row runs.
    return TmuGenerator(options).write(path) ? path : QString();
}

StrengthFile TestStrengthSlots::openWindow(const QString &fileName)
{
    // Both modes are set before the window is constructed, so each window starts from the same
    // values whatever the previous row left behind.
    setSingleHoleMode(false);
    setStrengthMode(false);
    m_window = std::make_unique<MainWindow>(fileName);
    // The header starts as null and is filled in from the print controller on the next line. The
    // page is looked up in the finished window, since the constructor is what opens the file.
    StrengthFile file{m_window.get(), m_window->findChild<ShowCqWaveDataWidget *>(), nullptr, {}};
    file.header = m_window->printController()->strFileHeader().data();
    for (int i = 0; i < file.page->waveCount(); ++i)
        file.before.append(file.region(i));
    return file;
}

QAction *TestStrengthSlots::saveAction() const
{
    // The search stops at direct children, so an action of the same name deeper in the window
    // cannot be returned instead.
    return m_window->findChild<QAction *>(QStringLiteral("actionFileSave"), Qt::FindDirectChildrenOnly);
}

// One row per slot and argument: the fields it changes, whether Save is
// enabled afterwards and whether the strength header carries its change mark.
void TestStrengthSlots::editsRunTheirStages_data()
{
    // The order of these columns must match the order of the << values in each row, and the names
    // must match those in QFETCH.
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("saveEnabled");
    QTest::addColumn<bool>("headerMarked");
    QTest::addColumn<Check>("check");

    // A failing QVERIFY inside a lambda leaves only the lambda, but Qt Test still records the
    // failure.
    const Check unchanged = [](const StrengthFile &file) {
        for (int i = 0; i < file.before.size(); ++i)
            QVERIFY2(sameRegion(file.region(i), file.before.at(i)), qPrintable(QString::number(i)));
    };
    // Recomputes strength from the current header coefficients and region values, so it detects a
    // strength left stale after an edit. Rows compare the coefficients themselves separately.
    const Check strengthFollowsInputs = [](const StrengthFile &file) {
        for (int i = 0; i < RegionCount; ++i)
            QVERIFY(qFuzzyCompare(file.region(i).strength(), expectedStrength(*file.header, file.region(i))));
    };

    // The argument 0 is a list index that stands for +90 degrees, and the index is what gets
    // stored in region and header.
    QTest::newRow("angle +90") << Edit([](StrengthFile &f) { f.window->onStrTestAngleChanged(1, 0); }) << true
                               << true << Check([](const StrengthFile &f) {
                                      QCOMPARE(f.region(1).testAngle(), 0);
                                      QCOMPARE(f.header->testAngle(), 0);
                                      // Horizontal before: no correction; +90 degrees: a negative one.
                                      QCOMPARE(f.before.at(1).reboundAngleAmend(), 0.0f);
                                      QVERIFY(f.region(1).reboundAngleAmend() < 0.0f);
                                      QVERIFY(qFuzzyCompare(f.region(1).reboundAmended(),
                                                            f.region(1).reboundAvg() + f.region(1).reboundAngleAmend()
                                                                + f.region(1).reboundSideAmend()));
                                      // The rebound exponent is positive, so a smaller amended
                                      // rebound has to give a smaller strength.
                                      QVERIFY(f.region(1).strength() < f.before.at(1).strength());
                                  });
    QTest::newRow("angle of a region beyond the list")
        << Edit([](StrengthFile &f) { f.window->onStrTestAngleChanged(RegionCount, 0); }) << false << false
        << unchanged;
    QTest::newRow("side top") << Edit([](StrengthFile &f) { f.window->onStrTestSideChanged(0, 0); }) << true << true
                              << Check([](const StrengthFile &f) {
                                     QCOMPARE(f.region(0).testSide(), 0);
                                     QCOMPARE(f.header->testSide(), 0);
                                     // Opposite faces: 1.034 whatever the face.
                                     QCOMPARE(f.header->siteCoeff(), 1.034f);
                                     QVERIFY(f.region(0).reboundSideAmend() != 0.0f);
                                 });
    QTest::newRow("method planar") << Edit([](StrengthFile &f) {
        // The factor is written straight to the header first; the slot's evaluation then picks it
        // up. A speed of 4.0 becomes 3.6.
        f.header->setSonicSpeedCoeff(0.9f);
        f.window->onStrTestMethodChanged(2, 1);
    }) << true << true << Check([](const StrengthFile &f) {
        QCOMPARE(f.region(2).testMethod(), 1);
        QCOMPARE(f.header->testMethod(), 1);
        // Side face: lambda alone.
        QCOMPARE(f.region(2).speedAmended(), f.region(2).speed() * 0.9f);
        QCOMPARE(f.region(1).speedAmended(), f.before.at(1).speedAmended());
    });
    // Choosing the current value again must not mark the file or touch a region, so Save stays
    // disabled.
    QTest::newRow("standard already set")
        << Edit([](StrengthFile &f) { f.window->onStrTestStandardChanged(0); }) << false << false << unchanged;
    QTest::newRow("standard CECS02-2020")
        << Edit([](StrengthFile &f) { f.window->onStrTestStandardChanged(3); }) << true << true
        << Check([strengthFollowsInputs](const StrengthFile &f) {
               // The slot argument and the stored value differ: passing 3 leaves checkStandard at
               // 1.
               QCOMPARE(f.header->checkStandard(), 1);
               QCOMPARE(f.header->strengthCoeffA(), 0.0286f);
               QCOMPARE(f.header->strengthCoeffB(), 1.999f);
               QCOMPARE(f.header->strengthCoeffC(), 1.155f);
               for (int i = 0; i < RegionCount; ++i)
                   QCOMPARE(f.region(i).reboundCount(), 10);
               strengthFollowsInputs(f);
           });
    QTest::newRow("aggregate already set")
        << Edit([](StrengthFile &f) { f.window->onStrAggregateTypeChanged(5); }) << false << false << unchanged;
    QTest::newRow("aggregate pebble") << Edit([](StrengthFile &f) { f.window->onStrAggregateTypeChanged(0); })
                                      << true << true << Check([strengthFollowsInputs](const StrengthFile &f) {
                                             QCOMPARE(f.header->aggregateType(), 0);
                                             QCOMPARE(f.header->strengthCoeffA(), 0.0056f);
                                             QCOMPARE(f.header->strengthCoeffB(), 1.439f);
                                             QCOMPARE(f.header->strengthCoeffC(), 1.769f);
                                             strengthFollowsInputs(f);
                                         });
    QTest::newRow("coefficients typed")
        << Edit([](StrengthFile &f) { f.window->onStrStrengthCoeffChanged(0.01f, 2.0f, 1.5f); }) << true << true
        << Check([strengthFollowsInputs](const StrengthFile &f) {
               QCOMPARE(f.header->strengthCoeffA(), 0.01f);
               strengthFollowsInputs(f);
           });
    QTest::newRow("strength correction") << Edit([](StrengthFile &f) {
        f.window->onStrStrengthAmendCoeffChanged(0.5f);
    }) << true << true << Check([](const StrengthFile &f) {
        QCOMPARE(f.header->strengthAmendCoeff(), 0.5f);
        // The correction scales a separate result: strength 30 with 0.5 gives 15 in
        // strengthAmended.
        QCOMPARE(f.region(0).strengthAmended(), f.region(0).strength() * 0.5f);
    });
    // An index of -1 stands for all, here all regions and all their points. Speeds must be derived
    // anew from the new distance and the existing times.
    QTest::newRow("distance of every point") << Edit([](StrengthFile &f) {
        f.window->onStrHoleDistanceChanged(-1, -1, 250.0f);
    }) << true << true << Check([](const StrengthFile &f) {
        for (int i = 0; i < RegionCount; ++i) {
            for (int k = 0; k < WaveAnalyzeInfo::StrengthPoints; ++k)
                QCOMPARE(f.region(i).measureDistance(k), 250.0f);
            QVERIFY(qFuzzyCompare(f.region(i).speed(), expectedRegionSpeed(f.region(i))));
        }
    });
    // The region index is valid here and the point index is not, so the slot has to check both.
    QTest::newRow("distance of a point beyond the region")
        << Edit([](StrengthFile &f) { f.window->onStrHoleDistanceChanged(0, 3, 250.0f); }) << false << false
        << unchanged;
    // Region 0 is made planar by hand because the factor applies to planar regions; region 1 is
    // left as it was and must keep its speed.
    QTest::newRow("planar factor") << Edit([](StrengthFile &f) {
        f.region(0).setTestMethod(1);
        f.window->onStrPlanarSpeedCoeffChanged(0.8f);
    }) << true << true << Check([](const StrengthFile &f) {
        QCOMPARE(f.header->sonicSpeedCoeff(), 0.8f);
        // Side face: factor 1.0.
        QCOMPARE(f.region(0).speedAmended(), 0.8f * f.region(0).speed());
        QCOMPARE(f.region(1).speedAmended(), f.before.at(1).speedAmended());
    });
    // The header takes the factor and is marked even though no region's speed depends on it.
    QTest::newRow("face factor without a planar region")
        << Edit([](StrengthFile &f) { f.window->onStrSideSpeedCoeffChanged(1.2f); }) << true << true
        << Check([](const StrengthFile &f) {
               QCOMPARE(f.header->siteCoeff(), 1.2f);
               for (int i = 0; i < RegionCount; ++i)
                   QCOMPARE(f.region(i).speedAmended(), f.before.at(i).speedAmended());
           });
    QTest::newRow("rebound reading") << Edit([](StrengthFile &f) { f.window->onStrReboundthDataChanged(0, 3, 60.0f); })
                                     << true << true << Check([](const StrengthFile &f) {
                                            QCOMPARE(f.region(0).rebound(3), 60.0f);
                                            QCOMPARE(f.region(0).reboundValid(3), 1);
                                            QVERIFY(f.region(0).reboundAvg() != f.before.at(0).reboundAvg());
                                            QVERIFY(f.region(0).strength() != f.before.at(0).strength());
                                        });
    QTest::newRow("rebound of a region beyond the list")
        << Edit([](StrengthFile &f) { f.window->onStrReboundthDataChanged(RegionCount, 0, 60.0f); }) << false
        << false << unchanged;
    // The picks are spoiled first; the new run finds the stored ones again
    // (the generator stores the designed onsets, the pick may differ by one).
    QTest::newRow("threshold") << Edit([](StrengthFile &f) {
        for (int i = 0; i < RegionCount; ++i)
            std::fill(std::begin(f.region(i).timePos), std::end(f.region(i).timePos), 0);
        f.window->onStrFirstLimenChanged();
    }) << true << true << Check([](const StrengthFile &f) {
        const int k = firstPresentPoint(f.region(0));
        QVERIFY(qAbs(f.region(0).timePos[k] - f.before.at(0).timePos[k]) <= 1);
        // The page's wave group holds its own pick, which has to follow the region's.
        QCOMPARE(f.page->waveGroupAt(0)->timePos[k], f.region(0).timePos[k]);
        QCOMPARE(f.region(0).sectionResult[k][QuantityTime],
                 calcSonicTime(f.region(0).timePos[k], f.region(0).sampleInterval,
                               f.region(0).sectionResult[k][QuantityDelay] - f.region(0).calibZero[k]));
    });
    // Without an interval the picks must stay as they are, yet the header is still marked, unlike
    // the sound-time row with a zero interval below.
    QTest::newRow("threshold with no sample interval") << Edit([](StrengthFile &f) {
        f.header->setSampleInterval(0);
        f.window->onStrFirstLimenChanged();
    }) << true << true << Check([](const StrengthFile &f) {
        for (int i = 0; i < RegionCount; ++i) {
            for (int k = 0; k < WaveAnalyzeInfo::StrengthPoints; ++k)
                QCOMPARE(f.region(i).timePos[k], f.before.at(i).timePos[k]);
        }
    });
    QTest::newRow("sound time of one point") << Edit([](StrengthFile &f) {
        const WaveAnalyzeInfo &region = f.region(1);
        const float offset = region.sectionResult[0][QuantityDelay] - region.calibZero[0];
        // Asks for a time 200.6 samples in, which must round to sample 201. With interval 0.5 and
        // offset 3 the time is 103.3, and (103.3 - 3) / 0.5 = 200.6.
        f.window->onStrSonicTimeChanged(1, 0, offset + 200.6f * region.sampleInterval);
    }) << true << true << Check([](const StrengthFile &f) {
        QCOMPARE(f.region(1).timePos[0], 201);
        QCOMPARE(f.region(1).timePos[1], f.before.at(1).timePos[1]);
        QVERIFY(qFuzzyCompare(f.region(1).speed(), expectedRegionSpeed(f.region(1))));
    });
    // Point -1 means all points of region 2, and a time far before the record must end at sample
    // 0, not at a negative index.
    QTest::newRow("sound time before the record") << Edit([](StrengthFile &f) {
        f.window->onStrSonicTimeChanged(2, -1, -1.0e9f);
    }) << true << true << Check([](const StrengthFile &f) {
        for (int k = 0; k < WaveAnalyzeInfo::StrengthPoints; ++k)
            QCOMPARE(f.region(2).timePos[k], 0);
    });
    QTest::newRow("sound time with no sample interval") << Edit([](StrengthFile &f) {
        for (int i = 0; i < RegionCount; ++i)
            f.region(i).sampleInterval = 0.0f;
        // The comparison copies are taken again because the row itself has just changed the
        // regions; otherwise the byte comparison would fail on the zeroed interval.
        f.before = {};
        for (int i = 0; i < RegionCount; ++i)
            f.before.append(f.region(i));
        f.window->onStrSonicTimeChanged(-1, -1, 100.0f);
    }) << false << false << unchanged;
    // NO_VALUE says that this marker was not moved. The slot takes no region or point, and in a
    // freshly opened window it acts on point 0 of region 0.
    QTest::newRow("time marker dragged") << Edit([](StrengthFile &f) {
        f.window->onStrCustomFirstPoint(f.region(0).timePos[0] + 3, NO_VALUE);
    }) << true << true << Check([](const StrengthFile &f) {
        QCOMPARE(f.region(0).timePos[0], f.before.at(0).timePos[0] + 3);
        QVERIFY(f.region(0).ampPos[0] > f.region(0).timePos[0]);
        QCOMPARE(f.region(0).sectionResult[0][QuantityAmplitude],
                 calcAmpDb(f.region(0).wave[0][f.region(0).ampPos[0]]));
    });
    // Even with neither marker moved the slot marks the file, while both picks stay where they
    // were.
    QTest::newRow("no marker moved") << Edit([](StrengthFile &f) {
        f.window->onStrCustomFirstPoint(NO_VALUE, NO_VALUE);
    }) << true << true << Check([](const StrengthFile &f) {
        QCOMPARE(f.region(0).ampPos[0], f.before.at(0).ampPos[0]);
        QCOMPARE(f.region(0).timePos[0], f.before.at(0).timePos[0]);
    });
}

void TestStrengthSlots::editsRunTheirStages()
{
    QFETCH(Edit, edit);
    QFETCH(bool, saveEnabled);
    QFETCH(bool, headerMarked);
    QFETCH(Check, check);

    StrengthFile file = openWindow(m_analysedFile);
    // Edits and checks index regions up to RegionCount - 1, so the count is confirmed before any
    // of them runs.
    QCOMPARE(file.page->waveCount(), RegionCount);
    QVERIFY(file.header);
    // With Save disabled and no mark set beforehand, whatever shows up after the edit was caused
    // by it.
    QVERIFY(!saveAction()->isEnabled());
    QCOMPARE(file.page->isModified(), 0);

    edit(file);
    QCOMPARE(saveAction()->isEnabled(), saveEnabled);
    // isModified() holds several flags in one value, so the header bit is masked out before the
    // comparison.
    QCOMPARE(bool(file.page->isModified() & ShowCqWaveDataWidget::HeaderModified), headerMarked);
    check(file);
}

// Opening an instrument file picks every measuring point with the pulse
// width as window and evaluates every region.
void TestStrengthSlots::rawFileIsPickedAndEvaluated()
{
    GeneratorOptions options;
    options.kind = GeneratorOptions::Strength;
    options.points = RegionCount;
    options.seed = 7;
    // The generator is kept in a variable, unlike in generate(), because the designed onsets are
    // asked of it after the file is opened.
    const TmuGenerator generator(options);
    const QString path = m_scratch.filePath(QStringLiteral("raw.tmu"));
    QVERIFY(generator.write(path));

    const StrengthFile file = openWindow(path);
    QCOMPARE(file.page->waveCount(), RegionCount);
    for (int i = 0; i < RegionCount; ++i) {
        const WaveAnalyzeInfo &region = file.region(i);
        for (int k = 0; k < WaveAnalyzeInfo::StrengthPoints; ++k) {
            // A region may lack some points, and those have no pick to compare.
            if (region.pointPresent(k) != 1)
                continue;
            // The pick may be up to 3 samples off either way: an onset designed at 200 accepts 197
            // to 203.
            QVERIFY2(qAbs(region.timePos[k] - generator.designedOnset(i, k)) <= 3,
                     qPrintable(QStringLiteral("%1/%2: %3").arg(i).arg(k).arg(region.timePos[k])));
            QVERIFY(region.sectionResult[k][QuantityFrequency] > 0.0f);
        }
        QVERIFY(qFuzzyCompare(region.speed(), expectedRegionSpeed(region)));
        // The instrument stores no rebound readings.
        QCOMPARE(region.reboundAmended(), NO_VALUE_F);
        // Without rebound the strength is 0, not the no-value marker that the amended rebound
        // carries.
        QCOMPARE(region.strength(), 0.0f);
        // Opening evaluated the region, so it already carries its change mark although the user
        // has edited nothing.
        QCOMPARE(region.modified, quint8(1));
    }
}

QTEST_MAIN(TestStrengthSlots)
#include "tst_strengthslots.moc"
