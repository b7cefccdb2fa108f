/*
 * Sends single edits through the strength controller and checks what they leave on the header, on
 * the regions and in the emitted signals. QtTest runs init() before each data row and cleanup()
 * after it, so each row starts from a newly built file with standard 0 and aggregate 1. The header
 * is shared: the tests set it up directly, the controller edits it, and the expected values are
 * read back from it. Spies are created after that setup, so they record the edit alone.
 */
#include "strengthediting.h"

#include "openfile.h"
#include "regionview.h"
#include "strengthevaluation.h"
#include "tmugenerator.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A view with the first region current and nothing to show.
class RegionPage : public RegionView
{
public:
    int currentRegionIndex() const override { return 0; }
    int currentPointIndex() const override { return 0; }
    void setCurrentRegionIndex(int) override {}
    void updateWaveWidget(bool) override {}
    void updateInfoWidget() override {}
};

} // namespace

// The strength edits on an open strength file and a view of their own; no
// window and no page take part.
class TestStrengthEditing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void standardAndAggregateChooseTheCoefficients_data();
    void standardAndAggregateChooseTheCoefficients();
    void switchKeepsTheMeaningOfTheCorrection_data();
    void switchKeepsTheMeaningOfTheCorrection();
    void editOutsideTheRegionsChangesNothing_data();
    void editOutsideTheRegionsChangesNothing();

private:
    FileHeaderPtr m_header;
    std::unique_ptr<OpenFile> m_file;
    RegionPage m_view;
    std::unique_ptr<StrengthEditing> m_editing;
};

void TestStrengthEditing::init()
{
    GeneratorOptions options;
    options.kind = GeneratorOptions::Strength;
    options.analysed = true;
    // Valid region indexes are 0 to 2, which the out-of-range rows rely on.
    options.points = 3;
    options.standard = 0;
    options.aggregate = 1;
    m_header = FileHeaderPtr(new FileHeader);
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> regions;
    TmuGenerator(options).build(m_header.data(), &groups, &regions);
    m_file = std::make_unique<OpenFile>(FileKind::Strength);
    m_file->setGroups(groups);
    m_file->setPoints(regions);
    m_file->setHeader(m_header);
    // Cleared after the header has been filled and handed to the file, so a mark found later comes
    // from the edit under test.
    m_header->setStrengthHeaderChanged(0);
    m_editing = std::make_unique<StrengthEditing>(m_header, m_file.get(), &m_view);
}

void TestStrengthEditing::cleanup()
{
    // The controller was given a plain pointer to the file, so it has to go before the file does.
    m_editing.reset();
    m_file.reset();
}

// The columns standard and aggregate hold what the header must show after the edit. Starting from
// 0 and 1, choosing standard 7 must store 1, while choosing standard 0 or aggregate 1 repeats the
// present value and must count as no change.
void TestStrengthEditing::standardAndAggregateChooseTheCoefficients_data()
{
    QTest::addColumn<bool>("standardEdit"); // false: the aggregate
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("aggregate");
    QTest::addColumn<bool>("changed");
    QTest::newRow("CECS02-2020") << true << 1 << 1 << 1 << true;
    QTest::newRow("any positive standard is 2020") << true << 7 << 1 << 1 << true;
    QTest::newRow("standard as it is") << true << 0 << 0 << 1 << false;
    QTest::newRow("pebble") << false << 0 << 0 << 0 << true;
    QTest::newRow("aggregate as it is") << false << 1 << 0 << 1 << false;
}

void TestStrengthEditing::standardAndAggregateChooseTheCoefficients()
{
    QFETCH(bool, standardEdit);
    QFETCH(int, choice);
    QFETCH(int, standard);
    QFETCH(int, aggregate);
    QFETCH(bool, changed);
    // A marker value: an edit that changes nothing must leave the 9 alone, while a real change
    // must replace it with the coefficient for the new pair.
    m_header->setStrengthCoeffA(9.0f);
    QSignalSpy fileChanged(m_file.get(), &OpenFile::modifiedChanged);

    if (standardEdit)
        m_editing->testStandardChanged(choice);
    else
        m_editing->aggregateTypeChanged(choice);

    QCOMPARE(m_header->checkStandard(), standard);
    QCOMPARE(m_header->aggregateType(), aggregate);
    QCOMPARE(m_header->strengthHeaderChanged() != 0, changed);
    QCOMPARE(!fileChanged.isEmpty(), changed);
    float a = 9.0f;
    // The call fills three coefficients, but a alone is compared; b and c just receive the others.
    float b = 0.0f;
    float c = 0.0f;
    if (changed)
        getStrengthCoeffs(standard, aggregate, &a, &b, &c);
    QCOMPARE(m_header->strengthCoeffA(), a);
}

void TestStrengthEditing::switchKeepsTheMeaningOfTheCorrection_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<float>("correction");
    QTest::addColumn<float>("expected");
    QTest::addColumn<QString>("note"); // on the status line; empty: none
    QTest::newRow("neutral factor") << 0 << 1 << 1.0f << 0.0f << "";
    QTest::newRow("neutral addend") << 1 << 0 << 0.0f << 1.0f << "";
    QTest::newRow("factor kept") << 0 << 1 << 1.2f << 1.2f << "强度修正值 1.2 现为修正量(MPa)，加在强度上";
    QTest::newRow("addend kept") << 1 << 0 << 2.5f << 2.5f << "强度修正值 2.5 现为修正系数，与强度相乘";
    // As a factor 0 wipes out the strength, as an addend it does nothing. It is not the neutral
    // factor 1, so the number stays and the note tells of its new meaning.
    QTest::newRow("0 under CECS02-2005 kept") << 0 << 1 << 0.0f << 0.0f << "强度修正值 0 现为修正量(MPa)，加在强度上";
    // 7 counts as the 2020 standard just as 1 does, so the correction was an addend before and
    // stays one: no conversion and no note.
    QTest::newRow("same rules") << 7 << 1 << 0.0f << 0.0f << "";
}

// The correction multiplies under CECS02-2005 and adds under CECS02-2020: the
// value that changes nothing follows the switch, any other keeps its number.
void TestStrengthEditing::switchKeepsTheMeaningOfTheCorrection()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(float, correction);
    QFETCH(float, expected);
    QFETCH(QString, note);
    // Set on the header directly, not through the controller, so that the starting pair is not
    // converted itself.
    m_header->setCheckStandard(from);
    m_header->setStrengthAmendCoeff(correction);
    QSignalSpy notes(m_editing.get(), &StrengthEditing::statusMessage);

    m_editing->testStandardChanged(to);

    QCOMPARE(m_header->strengthAmendCoeff(), expected);
    // A failed QCOMPARE leaves the function, so first() below is not reached with an empty list.
    QCOMPARE(notes.isEmpty(), note.isEmpty());
    if (!note.isEmpty())
        QCOMPARE(notes.first().first().toString(), note);
    // The regions must follow the switch too. With the factor 1.2 kept from 0 to 1, a strength of
    // 30 has to give 31.2 afterwards, no longer 36.
    for (int region = 0; region < m_file->pointCount(); ++region) {
        const WaveAnalyzeInfo &info = *m_file->pointAt(region);
        QCOMPARE(info.strengthAmended(), to == 0 ? info.strength() * expected : info.strength() + expected);
    }
}

void TestStrengthEditing::editOutsideTheRegionsChangesNothing_data()
{
    QTest::addColumn<int>("region");
    QTest::newRow("negative") << -2;
    // With three regions, 3 is the first index past the end.
    QTest::newRow("after the last") << 3;
}

void TestStrengthEditing::editOutsideTheRegionsChangesNothing()
{
    QFETCH(int, region);
    // The edit below asks for one more than the present angle, so a value written in spite of the
    // bad region would show.
    const int angle = m_header->testAngle();
    QSignalSpy fileChanged(m_file.get(), &OpenFile::modifiedChanged);

    m_editing->testAngleChanged(region, angle + 1);
    m_editing->reboundChanged(region, 0, 40.0f);
    m_editing->sonicTimeChanged(region, 0, 50.0f);
    m_editing->holeDistanceChanged(region, 0, 200.0f);

    QVERIFY(fileChanged.isEmpty());
    QCOMPARE(m_header->testAngle(), angle);
    QCOMPARE(m_header->strengthHeaderChanged(), quint8(0));
}

QTEST_MAIN(TestStrengthEditing)
#include "tst_strengthediting.moc"
