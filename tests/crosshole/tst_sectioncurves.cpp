/*
 * Checks the functions that turn point results and header statistics into curve values, a
 * whole-pile mean and the text of a flaw. Each test fills plain records in memory and compares the
 * returned value, so no widget is involved. The text test also switches the language by installing
 * a translator for a single row.
 */
#include "appresources.h"
#include "sectioncurves.h"

#include <QTranslator>
#include <QtTest>

class TestSectionCurves : public QObject
{
    Q_OBJECT

private slots:
    void skippedPointsTakeTheSectionMeans();
    void wholePileMeanCountsEverySection_data();
    void wholePileMeanCountsEverySection();
    void flawTextNamesTypeAndMark_data();
    void flawTextNamesTypeAndMark();
};

// Section 1 has means for speed and amplitude only, and its second point is skipped, so each curve
// shows what a skipped point becomes.
void TestSectionCurves::skippedPointsTakeTheSectionMeans()
{
    FileHeader header;
    QuantityStats speed;
    // Header means are in km/s, the unit of the curve, while point results are in m/s: 3800
    // becomes 3.8, but 4.2 is used as it is.
    speed.mean = 4.2f;
    header.setQuantityStats(1, QuantitySpeed, speed);
    QuantityStats amplitude;
    amplitude.mean = 101.5f;
    header.setQuantityStats(1, QuantityAmplitude, amplitude);
    QList<WaveAnalyzeInfoPtr> points;
    for (int i = 0; i < 2; ++i) {
        auto point = WaveAnalyzeInfoPtr::create();
        point->sectionResult[1][QuantitySpeed] = 3800.0f;
        point->sectionResult[1][QuantityAmplitude] = 95.0f;
        point->sectionResult[1][QuantityPsd] = 12.5f;
        points << point;
    }
    points.at(1)->sectionSkip[1] = 1;

    const SectionCurves curves = sectionCurves(points, header, 1);

    QCOMPARE(curves.speed, QVector<float>({3.8f, 4.2f}));
    QCOMPARE(curves.amplitude, QVector<float>({95.0f, 101.5f}));
    // PSD has no substitute: the skipped point keeps its own 12.5.
    QCOMPARE(curves.psd, QVector<float>({12.5f, 12.5f}));
    // NO_VALUE as the section gives empty curves.
    QVERIFY(sectionCurves(points, header, NO_VALUE).speed.isEmpty());
}

void TestSectionCurves::wholePileMeanCountsEverySection_data()
{
    QTest::addColumn<int>("sectionCount");
    QTest::addColumn<double>("mean");

    // Section means 3, 4, 5, 0, 0, 0 km/s.
    QTest::newRow("three sections") << 3 << 4.0;
    // The divisor is the section count and not the number of sections with a value: (3 + 4 + 5) /
    // 6 = 2.
    QTest::newRow("six sections, zeros counted") << 6 << 2.0;
    QTest::newRow("no sections") << 0 << 0.0;
    // A negative count gives 0, the same as no sections.
    QTest::newRow("broken count") << -5 << 0.0;
}

void TestSectionCurves::wholePileMeanCountsEverySection()
{
    QFETCH(int, sectionCount);
    QFETCH(double, mean);
    FileHeader header;
    header.setSectionCount(sectionCount);
    // Three sections get means whatever the count is; the others keep the default of 0.
    for (int s = 0; s < 3; ++s) {
        QuantityStats stats;
        stats.mean = 3.0f + s;
        header.setQuantityStats(s, QuantitySpeed, stats);
    }

    QCOMPARE(wholePileMean(header, QuantitySpeed), mean);
}

// The depth is 4500 mm in each row, shown as 4.50m with two spaces behind it.
void TestSectionCurves::flawTextNamesTypeAndMark_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mark");
    QTest::addColumn<QString>("text");

    QTest::newRow("defect begins") << false << 5 << 1 << QStringLiteral("4.50m  缺陷起点");
    QTest::newRow("expansion ends") << false << -1 << 2 << QStringLiteral("4.50m  扩径终点");
    QTest::newRow("sediment unmarked") << false << 6 << 0 << QStringLiteral("4.50m  沉渣");
    QTest::newRow("unknown type and mark") << false << 40 << -3 << QStringLiteral("4.50m  ");
    // A type without a name also suppresses the mark, but the two spaces stay.
    QTest::newRow("unknown type, begins") << false << 40 << 1 << QStringLiteral("4.50m  ");
    // English words are two words.
    QTest::newRow("segregation begins, English") << true << 1 << 1 << QStringLiteral("4.50m  Segregation Start");
    QTest::newRow("mud ends, English") << true << 2 << 2 << QStringLiteral("4.50m  Mud Inclusion End");
    QTest::newRow("crack unmarked, English") << true << 4 << 0 << QStringLiteral("4.50m  Crack");
}

void TestSectionCurves::flawTextNamesTypeAndMark()
{
    QFETCH(bool, english);
    QFETCH(int, type);
    QFETCH(int, mark);
    QFETCH(QString, text);

    // Makes the translation file embedded in the program available, so it must come before load().
    initAppResources();
    QTranslator translator;
    if (english) {
        QVERIFY(translator.load(QStringLiteral(":/language/lan_en.qm")));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    QCOMPARE(flawText(4500, type, mark), text);
    // Takes English away again, so that a later row is not translated. For a row that installed
    // nothing this has no effect.
    QCoreApplication::removeTranslator(&translator);
}

// Needs only a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestSectionCurves)
#include "tst_sectioncurves.moc"
