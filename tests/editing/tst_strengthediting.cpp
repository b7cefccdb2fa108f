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
    m_header->setStrengthHeaderChanged(0);
    m_editing = std::make_unique<StrengthEditing>(m_header, m_file.get(), &m_view);
}

void TestStrengthEditing::cleanup()
{
    m_editing.reset();
    m_file.reset();
}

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
    m_header->setStrengthCoeffA(9.0f);
    QSignalSpy fileChanged(m_editing.get(), &StrengthEditing::fileChanged);

    if (standardEdit)
        m_editing->testStandardChanged(choice);
    else
        m_editing->aggregateTypeChanged(choice);

    QCOMPARE(m_header->checkStandard(), standard);
    QCOMPARE(m_header->aggregateType(), aggregate);
    QCOMPARE(m_header->strengthHeaderChanged() != 0, changed);
    QCOMPARE(!fileChanged.isEmpty(), changed);
    float a = 9.0f;
    float b = 0.0f;
    float c = 0.0f;
    if (changed)
        getStrengthCoeffs(standard, aggregate, &a, &b, &c);
    QCOMPARE(m_header->strengthCoeffA(), a);
}

void TestStrengthEditing::editOutsideTheRegionsChangesNothing_data()
{
    QTest::addColumn<int>("region");
    QTest::newRow("negative") << -2;
    QTest::newRow("after the last") << 3;
}

void TestStrengthEditing::editOutsideTheRegionsChangesNothing()
{
    QFETCH(int, region);
    const int angle = m_header->testAngle();
    QSignalSpy fileChanged(m_editing.get(), &StrengthEditing::fileChanged);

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
