#include "cqalldatatablewidget.h"
#include "cqregiondatatablewidget.h"
#include "datatablewidget.h"
#include "mainwindow.h"
#include "scratchfolder.h"
#include "showcqinfowidget.h"
#include "showcqwavedatawidget.h"
#include "showcqwavewidget.h"
#include "strengthevaluation.h"
#include "tmugenerator.h"
#include "turnwheel.h"
#include "viewstate.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace {

constexpr int RegionCount = 4;
constexpr int Readings2005 = 16;

// Reading i of region r as the engineer types it.
float typedReading(int region, int reading)
{
    return 28.0f + float((region * 7 + reading * 5) % 17);
}

// The member's strengths computed here from the readings, times and
// distances a file holds, for tests on a side face with the hammer
// horizontal and the planar speed factor 1, where neither the rebound nor the
// speed is corrected: the mean rebound leaves out the three (CECS02-2005) or
// the one (CECS02-2020) highest and lowest readings, the speed is the mean of
// distance / time, f = a v^b R^c is multiplied by the correction
// (CECS02-2005) or the correction is added (CECS02-2020), and the estimate is
// the lowest strength below ten regions.
struct ReferenceStrengths
{
    QVector<double> rebounds;
    QVector<double> speeds;
    QVector<double> strengths;
    QVector<double> corrected;
    double mean = 0.0;
    double deviation = 0.0;
    double estimate = 0.0;
};

double referenceRebound(const WaveAnalyzeInfo &region, bool cecs2020)
{
    QVector<double> readings;
    for (int i = 0; i < (cecs2020 ? 10 : 16); ++i) {
        if (region.reboundValid(i) == 1)
            readings.append(double(region.rebound(i)));
    }
    std::sort(readings.begin(), readings.end());
    const int dropped = cecs2020 ? 1 : 3;
    if (readings.size() <= 2 * dropped)
        return 0.0; // no test of this kind
    const double sum = std::accumulate(readings.begin() + dropped, readings.end() - dropped, 0.0);
    return sum / double(readings.size() - 2 * dropped);
}

double referenceSpeed(const WaveAnalyzeInfo &region)
{
    double sum = 0.0;
    int measured = 0;
    for (int point = 0; point < WaveAnalyzeInfo::StrengthPoints; ++point) {
        const double time = double(region.sectionResult[point][QuantityTime]);
        if (region.pointPresent(point) == 1 && time > 0.0) {
            sum += double(region.measureDistance(point)) / time;
            ++measured;
        }
    }
    return sum / measured;
}

// Pebble or crushed stone under CECS02-2005, the one set of CECS02-2020.
ReferenceStrengths referenceStrengths(const QList<WaveAnalyzeInfo> &regions, bool cecs2020, bool crushedStone,
                                      double correction)
{
    const double a = cecs2020 ? 0.0286 : crushedStone ? 0.0162 : 0.0056;
    const double b = cecs2020 ? 1.999 : crushedStone ? 1.656 : 1.439;
    const double c = cecs2020 ? 1.155 : crushedStone ? 1.41 : 1.769;
    ReferenceStrengths reference;
    for (const WaveAnalyzeInfo &region : regions) {
        const double rebound = referenceRebound(region, cecs2020);
        const double speed = referenceSpeed(region);
        const double strength = a * std::pow(speed, b) * std::pow(rebound, c);
        reference.rebounds.append(rebound);
        reference.speeds.append(speed);
        reference.strengths.append(strength);
        reference.corrected.append(cecs2020 ? strength + correction : strength * correction);
    }
    const QVector<double> &f = reference.corrected;
    const double n = f.size();
    reference.mean = std::accumulate(f.begin(), f.end(), 0.0) / n;
    double squares = 0.0;
    for (const double value : f)
        squares += (value - reference.mean) * (value - reference.mean);
    reference.deviation = std::sqrt(squares / (n - 1.0));
    reference.estimate = *std::min_element(f.begin(), f.end());
    return reference;
}

bool isNear(double value, double expected)
{
    return std::abs(value - expected) <= 1e-4 * std::max(1.0, std::abs(expected));
}

} // namespace

// The strength page driven through the main window: what is typed into its
// tables reaches the records at once and survives a save.
class TestStrengthPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void typedReadingsAreEvaluatedAndSaved();
    void conditionChangesRefreshTheStrengths_data();
    void conditionChangesRefreshTheStrengths();
    void editsSurviveTheRebuildTheyCause();
    void readingsAreTypedOnFromTheKeyboard_data();
    void readingsAreTypedOnFromTheKeyboard();
    void shiftTabGoesBackAcrossRegions();
    void readingsTypedAfterASingleClickAreStored();
    void numbersTypedIntoTheUltrasonicTableAreStored();
    void ultrasonicValuesTypedOnAreStored_data();
    void ultrasonicValuesTypedOnAreStored();
    void wheelLeavesTheConditionsOfOtherRegionsAlone();
    void switchedStandardTakesItsNeutralCorrection();

private:
    QString generate(const QString &name, bool analysed = false);
    void open(const QString &fileName);
    ShowCqWaveDataWidget *page() const;
    DataTableWidget *reboundTable() const;
    QComboBox *panelCombo(const char *name) const;
    void typeReading(int region, int reading, float value);
    static void commit(QLineEdit *editor);
    // Shows the window and opens the editor of the reading, as a double
    // click does.
    void startTyping(int region, int reading);
    // Shows the window and clicks the cell once.
    void clickCell(DataTableWidget *table, int row, int column);
    QList<WaveAnalyzeInfo> regions() const;
    // The regions and the member's statistics of the open file equal the
    // reference.
    void compareWithReference(const ReferenceStrengths &reference);
    // Keys go to the window, which hands each to the widget that has the
    // focus when it arrives, as the keys of a fast typist do.
    void typeKeys(const QString &text);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    QTemporaryDir m_scratch;
    std::unique_ptr<MainWindow> m_window;
};

void TestStrengthPage::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
}

void TestStrengthPage::cleanup()
{
    m_window.reset();
}

QString TestStrengthPage::generate(const QString &name, bool analysed)
{
    GeneratorOptions options;
    options.kind = GeneratorOptions::Strength;
    options.analysed = analysed;
    options.points = RegionCount;
    options.samples = 512;
    options.seed = 11;
    const QString path = m_scratch.filePath(name);
    if (!TmuGenerator(options).write(path))
        qFatal("the generator could not write %s", qPrintable(path));
    return path;
}

void TestStrengthPage::open(const QString &fileName)
{
    setSingleHoleMode(false);
    setStrengthMode(false);
    m_window = std::make_unique<MainWindow>(fileName);
    QVERIFY(m_window->failedConnections().isEmpty());
    QCOMPARE(page()->waveCount(), RegionCount);
}

ShowCqWaveDataWidget *TestStrengthPage::page() const
{
    return m_window->findChild<ShowCqWaveDataWidget *>();
}

DataTableWidget *TestStrengthPage::reboundTable() const
{
    return page()->waveWidget()->reboundTable()->table();
}

QComboBox *TestStrengthPage::panelCombo(const char *name) const
{
    return page()->infoWidget()->findChild<QComboBox *>(QLatin1String(name));
}

// As a user does: the cell's editor is opened, filled and committed. The
// commit rebuilds the table, so nothing of it is kept across the call.
void TestStrengthPage::typeReading(int region, int reading, float value)
{
    const int half = reboundTable()->columnCount() == 16 ? 8 : 5;
    const int row = 2 * region + reading / half;
    const int column = reading % half + 1;
    DataTableWidget *table = reboundTable();
    table->setCurrentCell(row, column);
    table->editItem(table->item(row, column));
    auto *editor = table->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->setText(QString::number(double(value), 'f', 1));
    commit(editor);
}

// Return hands the editor's text to the table from the event loop.
void TestStrengthPage::commit(QLineEdit *editor)
{
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    // The closed editor goes, so that the next edit finds its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestStrengthPage::startTyping(int region, int reading)
{
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    const int half = reboundTable()->columnCount() == 16 ? 8 : 5;
    QTableWidgetItem *cell = reboundTable()->item(2 * region + reading / half, reading % half + 1);
    reboundTable()->setCurrentItem(cell);
    reboundTable()->editItem(cell);
    QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
}

void TestStrengthPage::clickCell(DataTableWidget *table, int row, int column)
{
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    table->scrollToItem(table->item(row, column));
    const QRect cell = table->visualItemRect(table->item(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(table->currentRow(), row);
    QCOMPARE(table->currentColumn(), column);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(table));
}

QList<WaveAnalyzeInfo> TestStrengthPage::regions() const
{
    QList<WaveAnalyzeInfo> list;
    for (int region = 0; region < page()->waveCount(); ++region)
        list.append(*page()->waveDataAt(region));
    return list;
}

void TestStrengthPage::compareWithReference(const ReferenceStrengths &reference)
{
    for (int region = 0; region < page()->waveCount(); ++region) {
        const WaveAnalyzeInfo &stored = *page()->waveDataAt(region);
        QVERIFY2(isNear(stored.reboundAvg(), reference.rebounds.at(region)), qPrintable(QString::number(region)));
        QVERIFY(isNear(stored.reboundAmended(), reference.rebounds.at(region)));
        QVERIFY(isNear(stored.speedAmended(), reference.speeds.at(region)));
        QVERIFY(isNear(stored.strength(), reference.strengths.at(region)));
        QVERIFY2(isNear(stored.strengthAmended(), reference.corrected.at(region)),
                 qPrintable(QStringLiteral("%1 != %2").arg(stored.strengthAmended()).arg(reference.corrected.at(region))));
    }
    const FileHeader &header = **page()->fileHeader();
    QVERIFY(isNear(header.strengthAvg(), reference.mean));
    QVERIFY(isNear(header.strengthStd(), reference.deviation));
    QVERIFY(isNear(header.strengthGuess(), reference.estimate));
}

void TestStrengthPage::typeKeys(const QString &text)
{
    for (const QChar character : text)
        QTest::keyClick(m_window->windowHandle(), character.toLatin1());
}

void TestStrengthPage::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window->windowHandle(), key, modifiers);
}

void TestStrengthPage::typedReadingsAreEvaluatedAndSaved()
{
    const QString fileName = generate(QStringLiteral("beam.tmu"));
    open(fileName);
    for (int region = 0; region < RegionCount; ++region) {
        for (int reading = 0; reading < Readings2005; ++reading)
            typeReading(region, reading, typedReading(region, reading));
        // The region table shows the new strength at once.
        const WaveAnalyzeInfo &record = *page()->waveDataAt(region);
        QVERIFY(record.strength() > 0.0f);
        QCOMPARE(page()->waveWidget()->regionTable()->table()->item(region, 8)->text(),
                 QString::number(double(record.strength()), 'f', 1));
    }
    const float mean2005 = page()->fileHeader()->data()->strengthAvg();
    QCOMPARE(page()->infoWidget()->findChild<QLineEdit *>(QStringLiteral("lEditStrengthAvg"))->text(),
             QString::number(double(mean2005), 'f', 1));

    panelCombo("cBoxCheckStandard")->setCurrentIndex(1);
    QCOMPARE((*page()->fileHeader())->checkStandard(), 1);
    QCOMPARE(reboundTable()->columnCount(), 13);
    panelCombo("cBoxCheckStandard")->setCurrentIndex(0);
    QCOMPARE((*page()->fileHeader())->checkStandard(), 0);
    QCOMPARE(reboundTable()->columnCount(), 16);
    QCOMPARE((*page()->fileHeader())->strengthAvg(), mean2005);

    m_window->on_actionFileSave_triggered();
    QCOMPARE(page()->isModified(), 0);
    open(fileName);

    FileHeader expectedHeader = **page()->fileHeader();
    QList<WaveAnalyzeInfoPtr> expected;
    for (int region = 0; region < RegionCount; ++region)
        expected.append(WaveAnalyzeInfoPtr::create(*page()->waveDataAt(region)));
    evaluateStrengthRegions(&expectedHeader, expected);
    for (int region = 0; region < RegionCount; ++region) {
        const WaveAnalyzeInfo &stored = *page()->waveDataAt(region);
        const WaveAnalyzeInfo &computed = *expected.at(region);
        for (int reading = 0; reading < Readings2005; ++reading) {
            QCOMPARE(stored.rebound(reading), typedReading(region, reading));
            QCOMPARE(stored.reboundValid(reading), 1);
        }
        QCOMPARE(stored.reboundCount(), Readings2005);
        QCOMPARE(stored.reboundAvg(), computed.reboundAvg());
        QCOMPARE(stored.reboundAmended(), computed.reboundAmended());
        QCOMPARE(stored.speedAmended(), computed.speedAmended());
        QCOMPARE(stored.strength(), computed.strength());
        QCOMPARE(stored.strengthAmended(), computed.strengthAmended());
        for (int slot = 0; slot < WaveAnalyzeInfo::DroppedSlots; ++slot) {
            QCOMPARE(stored.lowDropped(slot), computed.lowDropped(slot));
            QCOMPARE(stored.highDropped(slot), computed.highDropped(slot));
        }
    }
    QCOMPARE((*page()->fileHeader())->strengthAvg(), expectedHeader.strengthAvg());
    QCOMPARE((*page()->fileHeader())->strengthStd(), expectedHeader.strengthStd());
    QCOMPARE((*page()->fileHeader())->strengthGuess(), expectedHeader.strengthGuess());
}

void TestStrengthPage::conditionChangesRefreshTheStrengths_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("item");

    QTest::newRow("angle +90") << 9 << 0;
    QTest::newRow("method planar") << 10 << 1;
    QTest::newRow("face top") << 11 << 0;
}

// A new test angle, method or face changes the corrected rebound or speed and
// so the strength: the region table and the member's results follow at once.
// A region the evaluation gives no strength (0 MPa) shows an empty cell, and
// the member then has no results.
void TestStrengthPage::conditionChangesRefreshTheStrengths()
{
    QFETCH(int, column);
    QFETCH(int, item);

    open(generate(QStringLiteral("column.tmu")));
    for (int region = 0; region < RegionCount; ++region) {
        for (int reading = 0; reading < Readings2005; ++reading)
            typeReading(region, reading, typedReading(region, reading));
    }
    const float before = page()->waveDataAt(1)->strength();

    auto *combo = qobject_cast<QComboBox *>(reboundTable()->cellWidget(2, column));
    QVERIFY(combo);
    combo->setCurrentIndex(item);

    const float after = page()->waveDataAt(1)->strength();
    QVERIFY(after != before);
    bool everyRegion = true;
    for (int region = 0; region < RegionCount; ++region)
        everyRegion = everyRegion && page()->waveDataAt(region)->strength() > 0.0f;
    QCOMPARE(page()->waveWidget()->regionTable()->table()->item(1, 8)->text(),
             after > 0.0f ? QString::number(double(after), 'f', 1) : QString());
    QCOMPARE(page()->infoWidget()->findChild<QLineEdit *>(QStringLiteral("lEditStrengthAvg"))->text(),
             everyRegion ? QString::number(double((*page()->fileHeader())->strengthAvg()), 'f', 1) : QString());
    QCOMPARE(qobject_cast<QComboBox *>(reboundTable()->cellWidget(2, column))->currentIndex(), item);
}

// The slots rebuild the table whose cell or combo is still reporting the edit;
// the address sanitizer watches this road.
void TestStrengthPage::editsSurviveTheRebuildTheyCause()
{
    open(generate(QStringLiteral("slab.tmu")));
    typeReading(0, 3, 41.0f);
    QCOMPARE(page()->waveDataAt(0)->rebound(3), 41.0f);

    auto *method = qobject_cast<QComboBox *>(reboundTable()->cellWidget(4, 10));
    QVERIFY(method);
    QTest::keyClick(method, Qt::Key_Down);
    QCOMPARE(page()->waveDataAt(2)->testMethod(), 1);

    DataTableWidget *regions = page()->waveWidget()->regionTable()->table();
    regions->setCurrentCell(3, 2);
    regions->editItem(regions->item(3, 2));
    auto *editor = regions->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->setText(QStringLiteral("280.0"));
    commit(editor);
    QCOMPARE(page()->waveDataAt(3)->measureDistance(1), 280.0f);
}

void TestStrengthPage::readingsAreTypedOnFromTheKeyboard_data()
{
    QTest::addColumn<Qt::Key>("key");

    QTest::newRow("Tab") << Qt::Key_Tab;
    QTest::newRow("Enter") << Qt::Key_Return;
}

// Every reading of the member typed in one go, each followed by Tab or Enter:
// each commit rebuilds the table, and the next reading still lands in the
// next reading cell, across the regions.
void TestStrengthPage::readingsAreTypedOnFromTheKeyboard()
{
    QFETCH(Qt::Key, key);

    open(generate(QStringLiteral("member.tmu")));
    startTyping(0, 0);
    for (int region = 0; region < RegionCount; ++region) {
        for (int reading = 0; reading < Readings2005; ++reading) {
            typeKeys(QString::number(double(typedReading(region, reading)), 'f', 1));
            pressKey(key);
        }
    }
    for (int region = 0; region < RegionCount; ++region) {
        for (int reading = 0; reading < Readings2005; ++reading)
            QCOMPARE(page()->waveDataAt(region)->rebound(reading), typedReading(region, reading));
    }
}

void TestStrengthPage::shiftTabGoesBackAcrossRegions()
{
    open(generate(QStringLiteral("corrected.tmu")));
    const float lastOfFirst = page()->waveDataAt(0)->rebound(Readings2005 - 2);
    startTyping(1, 0);
    typeKeys(QStringLiteral("30"));
    pressKey(Qt::Key_Tab);
    typeKeys(QStringLiteral("31"));
    pressKey(Qt::Key_Tab);
    // Back over a reading left as it was, then over the region's start.
    pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    typeKeys(QStringLiteral("41"));
    pressKey(Qt::Key_Backtab);
    pressKey(Qt::Key_Backtab);
    typeKeys(QStringLiteral("39"));
    pressKey(Qt::Key_Return);
    typeKeys(QStringLiteral("42"));
    pressKey(Qt::Key_Tab);

    QCOMPARE(page()->waveDataAt(0)->rebound(Readings2005 - 2), lastOfFirst);
    QCOMPARE(page()->waveDataAt(0)->rebound(Readings2005 - 1), 39.0f);
    QCOMPARE(page()->waveDataAt(1)->rebound(0), 42.0f);
    QCOMPARE(page()->waveDataAt(1)->rebound(1), 41.0f);
    QCOMPARE(reboundTable()->currentRow(), 2);
    QCOMPARE(reboundTable()->currentColumn(), 2);
}

// A single click on the first reading, then the readings of three regions
// from the field sheet, each followed by Tab: the first digit opens the
// editor, and every reading reaches the saved file.
void TestStrengthPage::readingsTypedAfterASingleClickAreStored()
{
    constexpr int TypedRegions = 3;
    const QString fileName = generate(QStringLiteral("sheet.tmu"), true);
    open(fileName);
    clickCell(reboundTable(), 0, 1);
    for (int region = 0; region < TypedRegions; ++region) {
        for (int reading = 0; reading < Readings2005; ++reading) {
            typeKeys(QString::number(double(typedReading(region, reading)), 'f', 1));
            pressKey(Qt::Key_Tab);
        }
    }
    m_window->on_actionFileSave_triggered();
    open(fileName);

    for (int region = 0; region < TypedRegions; ++region) {
        for (int reading = 0; reading < Readings2005; ++reading)
            QCOMPARE(page()->waveDataAt(region)->rebound(reading), typedReading(region, reading));
    }
    const bool crushedStone = (*page()->fileHeader())->aggregateType() != 0;
    compareWithReference(referenceStrengths(regions(), false, crushedStone, 1.0));
}

// Also a single click, then the number and Return.
void TestStrengthPage::numbersTypedIntoTheUltrasonicTableAreStored()
{
    open(generate(QStringLiteral("ultrasonic.tmu")));
    DataTableWidget *table = page()->waveWidget()->regionTable()->table();
    clickCell(table, 2, 2);
    typeKeys(QStringLiteral("280"));
    pressKey(Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(page()->waveDataAt(2)->measureDistance(1), 280.0f);
}

using Cells = QList<QPoint>; // x column, y row

void TestStrengthPage::ultrasonicValuesTypedOnAreStored_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<QStringList>("typed");

    QTest::newRow("Tab") << Qt::Key_Tab << Cells{{1, 0}, {2, 0}, {3, 0}} << QStringList{"76", "300", "74"};
    QTest::newRow("Tab into the next region") << Qt::Key_Tab << Cells{{5, 0}, {0, 1}, {1, 1}}
                                              << QStringList{"80", "310", "77"};
    QTest::newRow("Return") << Qt::Key_Return << Cells{{1, 0}, {1, 1}, {1, 2}} << QStringList{"76", "77", "78"};
}

// A single click on the first cell of a raw file, then the values of the
// field sheet, each followed by the key: every value lands in its cell and
// reaches the saved file, and no other distance or time changes.
void TestStrengthPage::ultrasonicValuesTypedOnAreStored()
{
    QFETCH(Qt::Key, key);
    QFETCH(Cells, cells);
    QFETCH(QStringList, typed);

    const QString fileName = generate(QStringLiteral("ultrasonic-sheet.tmu"));
    open(fileName);
    const auto cellValues = [this] {
        QVector<QVector<float>> values;
        for (int region = 0; region < RegionCount; ++region) {
            const WaveAnalyzeInfo &record = *page()->waveDataAt(region);
            QVector<float> cells;
            for (int point = 0; point < WaveAnalyzeInfo::StrengthPoints; ++point)
                cells << record.measureDistance(point) << record.sectionResult[point][QuantityTime];
            values.append(cells);
        }
        return values;
    };
    QVector<QVector<float>> expected = cellValues();
    // A typed time becomes the nearest sample.
    const float halfSample = page()->waveDataAt(0)->sampleInterval / 2.0f;
    DataTableWidget *table = page()->waveWidget()->regionTable()->table();
    clickCell(table, cells.first().y(), cells.first().x());
    for (int i = 0; i < typed.size(); ++i) {
        typeKeys(typed.at(i));
        pressKey(key);
        expected[cells.at(i).y()][cells.at(i).x()] = typed.at(i).toFloat();
    }
    m_window->on_actionFileSave_triggered();
    open(fileName);

    const QVector<QVector<float>> saved = cellValues();
    for (int region = 0; region < RegionCount; ++region) {
        for (int column = 0; column < 2 * WaveAnalyzeInfo::StrengthPoints; ++column) {
            const float tolerance = column % 2 ? halfSample : 0.0f;
            QVERIFY2(std::abs(saved[region][column] - expected[region][column]) <= tolerance,
                     qPrintable(QStringLiteral("region %1, column %2: %3 != %4")
                                    .arg(region).arg(column).arg(saved[region][column]).arg(expected[region][column])));
        }
    }
}

// Scrolling the rebound table while typing readings: the wheel over another
// region's angle, method and face scrolls and changes nothing.
void TestStrengthPage::wheelLeavesTheConditionsOfOtherRegionsAlone()
{
    open(generate(QStringLiteral("scrolled.tmu"), true));
    const QList<WaveAnalyzeInfo> before = regions();
    clickCell(reboundTable(), 4, 1);
    typeKeys(QStringLiteral("3"));
    for (int column = 9; column <= 11; ++column) {
        for (const int turn : {-120, 120, 120}) {
            // A change would rebuild the table with new combo boxes.
            auto *combo = qobject_cast<QComboBox *>(reboundTable()->cellWidget(0, column));
            QVERIFY(combo);
            turnWheel(combo, turn);
        }
    }
    QCOMPARE(page()->isModified(), 0);
    const QList<WaveAnalyzeInfo> after = regions();
    for (int region = 0; region < RegionCount; ++region) {
        QCOMPARE(after.at(region).testAngle(), before.at(region).testAngle());
        QCOMPARE(after.at(region).testMethod(), before.at(region).testMethod());
        QCOMPARE(after.at(region).testSide(), before.at(region).testSide());
    }
}

// The correction 1.0 of CECS02-2005 changes nothing; under CECS02-2020 it
// would add 1 MPa to every strength: the switch makes it 0.
void TestStrengthPage::switchedStandardTakesItsNeutralCorrection()
{
    const QString fileName = generate(QStringLiteral("switched.tmu"), true);
    open(fileName);
    QCOMPARE((*page()->fileHeader())->strengthAmendCoeff(), 1.0f);
    panelCombo("cBoxCheckStandard")->setCurrentIndex(1);
    m_window->on_actionEditAllInterpretation_triggered();
    m_window->on_actionFileSave_triggered();
    open(fileName);

    QCOMPARE((*page()->fileHeader())->checkStandard(), 1);
    QCOMPARE((*page()->fileHeader())->strengthAmendCoeff(), 0.0f);
    compareWithReference(referenceStrengths(regions(), true, false, 0.0));
}

QTEST_MAIN(TestStrengthPage)
#include "tst_strengthpage.moc"
