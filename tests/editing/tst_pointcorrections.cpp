#include "pointcorrections.h"
#include "listview.h"

#include "nametables.h"
#include "pointevaluation.h"
#include "pointlistediting.h"
#include "undocmdhelper.h"
#include "viewstate.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

namespace {

constexpr int PointCount = 8;
constexpr double millimetresPerMetre = 1000.0;

} // namespace

// What the information dialogs' answers change in an open cross-hole file,
// on views of the test's own: the detected depth, the zero calibrations and
// the header fields of the page of the file's kind.
class TestPointCorrections : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void detectedDepthMovesByWholeSpacings_data();
    void detectedDepthMovesByWholeSpacings();
    void changedZeroCalibrationsAloneAreEvaluated_data();
    void changedZeroCalibrationsAloneAreEvaluated();
    void headerEditsReloadThePageOfTheirKind_data();
    void headerEditsReloadThePageOfTheirKind();

private:
    QList<float> sectionTimes(int section) const;

    FileHeaderPtr m_header;
    ListView m_view;
    ListView m_singleHoleView;
    QUndoStack m_undoStack;
    UndocmdHelper m_helper;
    std::unique_ptr<PointListEditing> m_editing;
    std::unique_ptr<PointEvaluation> m_evaluation;
    std::unique_ptr<PointCorrections> m_corrections;
};

void TestPointCorrections::init()
{
    setSingleHoleMode(false);
    setStrengthMode(false);
    m_undoStack.clear();
    m_header = m_view.openGenerated(PointCount);
    m_header->setHeaderChanged(0);
    m_view.infoReloads = 0;
    m_view.repaints = 0;
    m_singleHoleView.infoReloads = 0;
    const EditingParts parts{m_header, &m_view, &m_view, &m_singleHoleView, &m_undoStack, &m_helper};
    m_editing = std::make_unique<PointListEditing>(parts);
    m_evaluation = std::make_unique<PointEvaluation>(parts, m_editing.get());
    m_corrections = std::make_unique<PointCorrections>(parts, m_editing.get(), m_evaluation.get());
}

QList<float> TestPointCorrections::sectionTimes(int section) const
{
    QList<float> times;
    for (const WaveAnalyzeInfoPtr &point : m_view.file->points())
        times.append(point->sectionResult[section][QuantityTime]);
    return times;
}

void TestPointCorrections::detectedDepthMovesByWholeSpacings_data()
{
    QTest::addColumn<double>("spacings"); // from the last point to the typed depth
    QTest::addColumn<int>("pointsAdded");
    QTest::newRow("deeper, part of a spacing dropped") << 2.5 << 2;
    QTest::newRow("less than a spacing") << 0.5 << 0;
    QTest::newRow("shallower") << -1.0 << -1;
}

void TestPointCorrections::detectedDepthMovesByWholeSpacings()
{
    QFETCH(double, spacings);
    QFETCH(int, pointsAdded);
    const int spacing = sampleStepFromCode(m_header->sampleStep());
    QVERIFY(spacing > 0);
    const qint32 lastDepth = m_view.file->pointAt(PointCount - 1)->depth;
    m_header->setDetectDepth(float((lastDepth + spacings * spacing) / millimetresPerMetre));
    QSignalSpy fileChanged(m_editing.get(), &PointListEditing::fileChanged);

    m_corrections->crossHoleDepthEdited();

    QCOMPARE(m_view.file->pointCount(), PointCount + pointsAdded);
    QCOMPARE(m_header->headerChanged(), quint8(1));
    QVERIFY(!fileChanged.isEmpty());
}

void TestPointCorrections::changedZeroCalibrationsAloneAreEvaluated_data()
{
    QTest::addColumn<int>("changedSection"); // -1: none
    QTest::newRow("none changed") << -1;
    QTest::newRow("second section") << 1;
}

void TestPointCorrections::changedZeroCalibrationsAloneAreEvaluated()
{
    QFETCH(int, changedSection);
    const PointCorrections::ZeroCalibrations before = PointCorrections::zeroCalibrations(*m_header);
    const QList<float> firstTimes = sectionTimes(0);
    const QList<float> secondTimes = sectionTimes(1);
    if (changedSection >= 0)
        m_header->setCalibZero(changedSection, m_header->calibZero(changedSection) + 50);
    QSignalSpy fileChanged(m_corrections.get(), &PointCorrections::fileChanged);

    m_corrections->zeroCalibrationsEdited(before);

    const bool changed = changedSection >= 0;
    QCOMPARE(m_header->headerChanged(), quint8(changed ? 1 : 0));
    QCOMPARE(fileChanged.isEmpty(), !changed);
    QCOMPARE(m_view.repaints, changed ? 1 : 0);
    QCOMPARE(sectionTimes(0), firstTimes);
    QCOMPARE(sectionTimes(1) != secondTimes, changed);
}

void TestPointCorrections::headerEditsReloadThePageOfTheirKind_data()
{
    QTest::addColumn<bool>("singleHole");
    QTest::newRow("cross-hole") << false;
    QTest::newRow("single-hole") << true;
}

void TestPointCorrections::headerEditsReloadThePageOfTheirKind()
{
    QFETCH(bool, singleHole);
    QSignalSpy fileChanged(m_corrections.get(), &PointCorrections::fileChanged);

    if (singleHole)
        m_corrections->singleHoleProjectEdited(0);
    else
        m_corrections->crossHoleHeaderEdited();

    QCOMPARE(m_singleHoleView.infoReloads, singleHole ? 1 : 0);
    QCOMPARE(m_view.infoReloads, singleHole ? 0 : 1);
    QCOMPARE(m_header->headerChanged(), quint8(1));
    QCOMPARE(fileChanged.count(), 1);
}

QTEST_MAIN(TestPointCorrections)
#include "tst_pointcorrections.moc"
