/*
 * Loads generated piles with a known slow zone into the histogram page and checks which depths and
 * sections its 3D viewer marks as low speed. generatePile() and loadPile() come from the shared
 * fixture, and the tests read results back through the viewer's lowSpeedMap() and tubeCount() and
 * through the pipe indicator. The map follows the data when it is loaded, updated, refreshed or
 * cleared, whereas a new speed threshold takes effect only on a refresh.
 */
#include "hvr3dviewerwidget.h"
#include "hvrhistogramwidget.h"
#include "pipeindicatorwidget.h"
#include "tst_hvr3dfixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Depth range from 4.0 to 6.0 in which the generated waves are slow. The range is compared
// directly with the keys of the low speed map.
const QPair<double, double> FLAW_ZONE(4.0, 6.0);

// Gives null when no button has that object name, which sidePanel() checks before it uses the
// pointer.
QPushButton *button(HvrHistogramWidget *page, const char *name)
{
    return page->findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

class TestHvrHistogramWidget : public QObject
{
    Q_OBJECT

private slots:
    void sidePanel();
    void refreshMarksOnlyTheFlawZone_data();
    void refreshMarksOnlyTheFlawZone();
    void followsListEdits();
    void speedButtonsChangeOnlyTheNumber();
    void pileWithoutProfilesShowsNoTube();
};

void TestHvrHistogramWidget::sidePanel()
{
    HvrHistogramWidget page;
    // These are the values of a page without data: threshold 3500 and an indicator set to six
    // sections.
    QCOMPARE(page.speedThresholdEdit()->text(), QStringLiteral("3500"));
    const QStringList names{"btnAddSpeed", "btnMinusSpeed", "btnRefresh", "btnScreenShot"};
    const QStringList texts{"速度+100m/s", "速度-100m/s", "刷新", "截图"};
    for (int i = 0; i < names.size(); ++i) {
        QPushButton *b = button(&page, qPrintable(names.at(i)));
        QVERIFY(b);
        QCOMPARE(b->text(), texts.at(i));
        QCOMPARE(b->height(), 40);
    }
    QCOMPARE(page.pipeIndicator()->height(), 150);
    QCOMPARE(page.pipeIndicator()->sectionCount(), 6);
    QCOMPARE(page.pipeIndicator()->parentWidget()->maximumWidth(), 260);
}

void TestHvrHistogramWidget::refreshMarksOnlyTheFlawZone_data()
{
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("tubes");
    // Each pair of tubes gives one section, so n tubes have n * (n - 1) / 2 of them: 4 give 6, 3
    // give 3 and 2 give 1.
    QTest::newRow("six sections, four tubes") << 6 << 4;
    QTest::newRow("three sections, three tubes") << 3 << 3;
    QTest::newRow("one section, two tubes") << 1 << 2;
}

void TestHvrHistogramWidget::refreshMarksOnlyTheFlawZone()
{
    QFETCH(int, sections);
    QFETCH(int, tubes);
    HvrHistogramWidget page;
    loadPile(&page, generatePile({FLAW_ZONE}, sections));

    const LowSpeedMap &map = page.viewer()->lowSpeedMap();
    // The loop below would pass on an empty map without checking anything, so some marks must
    // exist first.
    QVERIFY(!map.isEmpty());
    for (auto depth = map.cbegin(); depth != map.cend(); ++depth) {
        // The bounds allow 0.05 on either side, so marks from 3.95 to 6.05 pass.
        QVERIFY2(depth.key() >= FLAW_ZONE.first - 0.05 && depth.key() <= FLAW_ZONE.second + 0.05,
                 qPrintable(QString::number(depth.key())));
        // Map keys are sorted, so the last one is the highest section index, and checking it
        // bounds the others.
        QVERIFY(depth.value().lastKey() < sections);
    }
    QCOMPARE(page.viewer()->tubeCount(), tubes);
    QCOMPARE(page.pipeIndicator()->sectionCount(), sections);
}

void TestHvrHistogramWidget::followsListEdits()
{
    HvrHistogramWidget page;
    const GeneratedPile flawed = generatePile({FLAW_ZONE});
    loadPile(&page, flawed);
    QVERIFY(!page.viewer()->lowSpeedMap().isEmpty());

    // An edit hands the page a new snapshot of the list.
    page.setWaveData(generatePile({}).points);
    page.updateWaveWidget(false);
    QVERIFY(page.viewer()->lowSpeedMap().isEmpty());

    // The flawed points return by the other route: refresh3D() rebuilds the map from the new list
    // just as updateWaveWidget() does.
    page.setWaveData(flawed.points);
    page.refresh3D();
    QVERIFY(!page.viewer()->lowSpeedMap().isEmpty());

    page.clearData();
    QVERIFY(page.isEmpty());
    QVERIFY(page.viewer()->lowSpeedMap().isEmpty());
}

void TestHvrHistogramWidget::speedButtonsChangeOnlyTheNumber()
{
    HvrHistogramWidget page;
    loadPile(&page, generatePile({FLAW_ZONE}));
    // Taken as a value, so it still holds the marks made at threshold 3500 when the viewer's own
    // map changes.
    const LowSpeedMap before = page.viewer()->lowSpeedMap();

    page.speedThresholdEdit()->setText(QStringLiteral("0"));
    button(&page, "btnAddSpeed")->click();
    QCOMPARE(page.speedThresholdEdit()->text(), QStringLiteral("100"));
    QCOMPARE(page.viewer()->lowSpeedMap(), before);
    // Only now does the threshold of 100 apply. The flaw is faster than that, so no mark remains.
    button(&page, "btnRefresh")->click();
    QVERIFY(page.viewer()->lowSpeedMap().isEmpty());

    // Text in exponent form counts as 0 here, not as 3500, so the step down gives -100. Negative
    // thresholds are not held back.
    page.speedThresholdEdit()->setText(QStringLiteral("3.5e3"));
    button(&page, "btnMinusSpeed")->click();
    QCOMPARE(page.speedThresholdEdit()->text(), QStringLiteral("-100"));
}

// A header that names no profile, or none yet, shows neither tubes nor discs.
void TestHvrHistogramWidget::pileWithoutProfilesShowsNoTube()
{
    HvrHistogramWidget page;
    page.refresh3D(); // no header yet
    QCOMPARE(page.viewer()->tubeCount(), 0);
    GeneratedPile pile = generatePile({FLAW_ZONE});
    // Has to happen before loadPile(), so that the page never sees the generated section count.
    // The points still contain the slow zone, yet without sections there is nothing to mark.
    pile.header->setSectionCount(0);
    loadPile(&page, pile);
    QCOMPARE(page.viewer()->tubeCount(), 0);
    QVERIFY(page.viewer()->lowSpeedMap().isEmpty());
    QCOMPARE(page.pipeIndicator()->sectionCount(), 0);
}

QTEST_MAIN(TestHvrHistogramWidget)
#include "tst_hvrhistogramwidget.moc"
