/*
 * Drives the container of the analysis column through its public calls and reads back label texts,
 * signals, painted pixels and visibility. The load helper hands over a header and synthetic burst
 * points, then refreshes. The points are shared pointers, so a test can edit a record afterwards
 * and call updateLabels to see the new text. A focus index packs two values: the row in the low 16
 * bits and the channel above them.
 */
#include "dkanalysiscurvewidget.h"
#include "dkanalysisinfowidget.h"
#include "dkcurvewidget.h"
#include "dkviewfixture.h"
#include "inkonwhite.h"
#include "textrecorder.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cstring>

// The analysis column of the single-hole page: the point numbers, the
// speed-depth curve and the container that shows them.
class TestDkCurveWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so no focus, header edit or
    // point carries over from one case to the next.
    void init();
    void infoTextsForAKnownPoint();
    void infoTitleFollowsTheChannelSections_data();
    void infoTitleFollowsTheChannelSections();
    void infoSpeedOnlyWithATime_data();
    void infoSpeedOnlyWithATime();
    void infoFocusPastTheEndShowsTheLastPoint();
    void curveClickSelectsTheRow_data();
    void curveClickSelectsTheRow();
    void focusSpeedReadsOverTheCurveItCrosses();
    void columnFollowsViewAndFocus();
    void focusReachesThePanelsOnlyOnAChange();
    void infoHeightFollowsTheFocusedPane();

private:
    QString text(const char *name) const;
    // Tests that change the header's channel sections do it before this call, so that the first
    // refresh already sees them.
    void load(int count);

    std::unique_ptr<DkCurveWidget> m_curve;
    FileHeaderPtr m_header;
    QList<WaveAnalyzeInfoPtr> m_points;
};

void TestDkCurveWidget::init()
{
    m_curve = std::make_unique<DkCurveWidget>();
    m_header = singleHoleHeader();
    // The shared fixture header sets no section count, so the two channels are declared here.
    m_header->setSectionCount(2);
}

void TestDkCurveWidget::load(int count)
{
    // Depths run 1000, 1100, 1200 mm and so on. The 64 samples put the onsets between 8 and 23, so
    // each point has a real wave and a positive time until a test overwrites them.
    m_points = burstPoints(count, 1000, 100, 64);
    m_curve->setFileHeader(m_header);
    m_curve->setWaveData(m_points);
    // The refresh comes last because it needs both the header and the points; without a header it
    // leaves the column hidden, as columnFollowsViewAndFocus checks.
    m_curve->updateWaveWidget(true);
}

QString TestDkCurveWidget::text(const char *name) const
{
    // Labels are looked up by object name. A name that no longer exists yields a marker text, so
    // it cannot pass for a label that is rightly empty.
    auto *label = m_curve->infoWidget()->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

void TestDkCurveWidget::infoTextsForAKnownPoint()
{
    // Three points are loaded and the middle one is edited, so a panel that ignored the focus and
    // read the first or last record would fail.
    load(3);
    WaveAnalyzeInfo &point = *m_points[1];
    point.depth = 12345;
    point.holeDistance[0] = 300;
    point.holeDistance[1] = 350;
    point.holeDistanceAmend[0] = 20;
    point.sectionResult[0][2] = 120.5f;
    point.sectionResult[1][2] = 95.2f;
    point.sectionResult[0][1] = 3800.0f;
    point.sectionResult[1][1] = 4100.0f;
    point.sectionResult[0][6] = 4250.0f;
    m_curve->setFocusWaveIndex(1);
    m_curve->infoWidget()->updateLabels();

    // 12345 mm is shown in metres with two decimals, hence 12.35. Both channels share the depth of
    // the one record.
    QCOMPARE(text("labelRealDepth0"), QStringLiteral("H1: 12.35"));
    QCOMPARE(text("labelRealDepth1"), QStringLiteral("H2: 12.35"));
    // The spacing is shown without its correction.
    QCOMPARE(text("labelRealDistance0"), QStringLiteral("L1: 300"));
    QCOMPARE(text("labelRealDistance1"), QStringLiteral("L2: 350"));
    // The difference is taken from the uncorrected spacings too: 350 - 300 = 50, where the
    // correction of 20 on the first channel would have given 70.
    QCOMPARE(text("labelRealDistanceDiff"), QStringLiteral("Ld: 50"));
    QCOMPARE(text("labelRealTime0"), QStringLiteral("T1: 120.5"));
    // |120.5 - 95.2| = 25.3. The speeds below are stored in m/s and shown in km/s, so 3800 reads
    // 3.800.
    QCOMPARE(text("labelRealTimeDiff"), QStringLiteral("Td: 25.3"));
    QCOMPARE(text("labelRealSpeed0"), QStringLiteral("V1: 3.800"));
    QCOMPARE(text("labelRealSpeedDiff"), QStringLiteral("Vp: 4.250"));
    QCOMPARE(text("labelRealDepthDiff"), QString());

    // A missing time gives a missing difference, not |-100 - T2|.
    point.sectionResult[0][2] = -100.0f;
    m_curve->infoWidget()->updateLabels();
    QCOMPARE(text("labelRealTime0"), QStringLiteral("T1: "));
    QCOMPARE(text("labelRealTimeDiff"), QStringLiteral("Td: "));

    // A cleared point keeps zeros and no wave: it shows no values.
    std::memset(point.wave, 0, sizeof(point.wave));
    // The focus stays on this record while its waves and results become zero and both channels
    // count as skipped. Without the check for a cleared point, the zeros would appear as measured
    // values.
    std::memset(point.sectionResult, 0, sizeof(point.sectionResult));
    std::fill(std::begin(point.sectionSkip), std::end(point.sectionSkip), quint8(1));
    m_curve->infoWidget()->updateLabels();
    QCOMPARE(text("labelRealTime1"), QStringLiteral("T2: "));
    QCOMPARE(text("labelRealTimeDiff"), QStringLiteral("Td: "));
    QCOMPARE(text("labelRealSpeedDiff"), QStringLiteral("Vp: "));
    // The spacing was not wiped and does not depend on a measurement, so it remains visible on a
    // cleared point.
    QCOMPARE(text("labelRealDistance1"), QStringLiteral("L2: 350"));
}

void TestDkCurveWidget::infoTitleFollowsTheChannelSections_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("title");
    // The stored section numbers start at 0: 0 stands for the pair 1 - 2 and 1 for the pair 1 - 3.
    QTest::newRow("1-2 and 1-3") << 0 << 1 << QStringLiteral("CH1(1 - 2)/CH2(1 - 3)");
    QTest::newRow("both 1-2") << 0 << 0 << QStringLiteral("CH1(1 - 2)/CH2(1 - 2)");
}

void TestDkCurveWidget::infoTitleFollowsTheChannelSections()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, title);
    m_header->setChannelSection(0, first);
    m_header->setChannelSection(1, second);
    load(2);
    m_curve->infoWidget()->updateLabels();
    QCOMPARE(text("labelSectionName"), title);
}

void TestDkCurveWidget::infoSpeedOnlyWithATime_data()
{
    QTest::addColumn<float>("time");
    QTest::addColumn<QString>("speed");
    // The stored speed is 4100 in each row; the time alone decides whether it is shown. Zero and
    // the unset value -100 both leave the text after the prefix empty.
    QTest::newRow("time") << 80.0f << QStringLiteral("V2: 4.100");
    QTest::newRow("zero time") << 0.0f << QStringLiteral("V2: ");
    QTest::newRow("no time") << -100.0f << QStringLiteral("V2: ");
}

void TestDkCurveWidget::infoSpeedOnlyWithATime()
{
    QFETCH(float, time);
    QFETCH(QString, speed);
    load(1);
    m_points[0]->sectionResult[1][2] = time;
    m_points[0]->sectionResult[1][1] = 4100.0f;
    m_curve->infoWidget()->updateLabels();
    QCOMPARE(text("labelRealSpeed1"), speed);
}

void TestDkCurveWidget::infoFocusPastTheEndShowsTheLastPoint()
{
    load(5);
    m_curve->setFocusWaveIndex(4);
    // The list shrinks from five points to two while the focus is still 4. The labels must fall
    // back to index 1, at 1100 mm, instead of reading past the end.
    m_curve->setWaveData(m_points.mid(0, 2));
    m_curve->infoWidget()->updateLabels();
    QCOMPARE(text("labelRealDepth0"), QString::asprintf("H1: %.2f", m_points[1]->depth / 1000.0));
}

void TestDkCurveWidget::curveClickSelectsTheRow_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("emitted");
    // 100 points over a 400 pixel plot from y = 30: 4 pixels per row.
    QTest::newRow("just below the top") << 32 << 0;
    // y = 59 lies 29 pixels below the top, and 29 / 4 gives row 7. An expected value of -1 means
    // that no signal may come, which holds for both edges and for row 3, which already has the
    // focus.
    QTest::newRow("row 7") << 30 + 7 * 4 + 1 << 7;
    QTest::newRow("top edge") << 30 << -1;
    QTest::newRow("focused row") << 30 + 3 * 4 + 2 << -1;
    QTest::newRow("bottom edge") << 430 << -1;
}

void TestDkCurveWidget::curveClickSelectsTheRow()
{
    QFETCH(int, y);
    QFETCH(int, emitted);
    load(100);
    m_curve->setFocusWaveIndex(3);
    DkAnalysisCurveWidget *curve = m_curve->curveWidget();
    // The fixed size keeps the layout from changing the plot once the container is shown. The row
    // arithmetic of the data table depends on the rectangle checked below.
    curve->setFixedSize(200, 436);
    m_curve->show();
    curve->grab();
    QCOMPARE(curve->drawRect(), QRectF(0, 30, 194, 400));

    QSignalSpy spy(m_curve.get(), SIGNAL(focusWaveIndexChanged(qlonglong)));
    QTest::mouseClick(curve, Qt::LeftButton, Qt::NoModifier, QPoint(50, y));
    // y = 100 would hit row 17, which is not focused in any case, so the Control key alone must
    // keep this click silent.
    QTest::mouseClick(curve, Qt::LeftButton, Qt::ControlModifier, QPoint(50, 100));
    QCOMPARE(spy.count(), emitted < 0 ? 0 : 1);
    if (emitted >= 0)
        QCOMPARE(spy.at(0).at(0).toLongLong(), qlonglong(emitted));
}

// The speed of the focused point, written down from its line, stands over a
// curve that zigzags through its letters: nothing but its own blue shows
// within them.
void TestDkCurveWidget::focusSpeedReadsOverTheCurveItCrosses()
{
    load(40);
    for (int i = 0; i < m_points.size(); ++i)
        m_points[i]->sectionResult[0][6] = i == 10 ? 4000.0f : (i % 2 ? 4600.0f : 3600.0f);
    // Away from row 10 the values alternate between 3600 and 4600, so each line segment there
    // passes through the focused 4000 where the text stands.
    m_curve->setFocusWaveIndex(10);
    DkAnalysisCurveWidget *curve = m_curve->curveWidget();
    curve->setFixedSize(200, 436);
    m_curve->show();
    const QImage image = curve->grab().toImage();
    TextRecorder recorder(curve->size());
    // The second rendering goes to a recorder that reports where the letters were drawn; the
    // pixels themselves come from the image grabbed before.
    curve->render(&recorder);

    const auto speed = std::find_if(recorder.texts().cbegin(), recorder.texts().cend(),
                                    [](const TextRecorder::Text &text) { return text.text == "4.000km/s"; });
    QVERIFY(speed != recorder.texts().cend());
    const QRect letters = speed->ink.toAlignedRect();
    // With 40 points on 400 pixels a row is 10 pixels high. The text must span more than four
    // rows, or the curve might hardly cross it and the pixel check would prove little.
    QVERIFY(letters.height() > 4 * 10);
    for (int y = letters.top(); y <= letters.bottom(); ++y) {
        for (int x = letters.left(); x <= letters.right(); ++x)
            QVERIFY2(isInkOnWhite(image.pixelColor(x, y), Qt::blue),
                     qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
    }
}

void TestDkCurveWidget::columnFollowsViewAndFocus()
{
    QVERIFY(m_curve->column()->isHidden());
    load(4);
    QVERIFY(!m_curve->column()->isHidden());
    // Row 2 of channel 1, that is 65536 + 2. The column goes away for this channel until all
    // curves are shown.
    m_curve->setFocusWaveIndex((qint64(1) << 16) | 2);
    QVERIFY(m_curve->column()->isHidden());
    m_curve->setShowAllCurves(true);
    QVERIFY(!m_curve->column()->isHidden());
    m_curve->clearData();
    QVERIFY(m_curve->column()->isHidden());
    QCOMPARE(m_curve->focusWaveIndex(), qint64(-1));
    // Without a header nothing is refreshed; the focus starts at 0.
    m_curve->updateWaveWidget(false);
    QCOMPARE(m_curve->focusWaveIndex(), qint64(0));
    QVERIFY(m_curve->column()->isHidden());
}

void TestDkCurveWidget::focusReachesThePanelsOnlyOnAChange()
{
    load(6);
    m_curve->setFocusWaveIndex(5);
    QCOMPARE(m_curve->infoWidget()->focusWaveIndex(), qint16(5));
    QCOMPARE(m_curve->curveWidget()->focusWaveIndex(), qint16(5));
    // The curve panel is moved to 2 behind the container's back. Setting the container to 5 again
    // is no change, so the 2 must survive.
    m_curve->curveWidget()->setFocusWaveIndex(2);
    m_curve->setFocusWaveIndex(5);
    QCOMPARE(m_curve->curveWidget()->focusWaveIndex(), qint16(2));
}

void TestDkCurveWidget::infoHeightFollowsTheFocusedPane()
{
    m_curve->setInfoHeight(QSize(300, 230));
    // The panel ends up 30 pixels lower than the height passed in: 230 - 30 = 200.
    QCOMPARE(m_curve->infoWidget()->height(), 200);
}

// The macro supplies main with the application object that widgets need. The moc output is
// included below it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestDkCurveWidget)
#include "tst_dkcurvewidget.moc"
