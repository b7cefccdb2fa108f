/*
 * Draws the single-hole views on generated data and checks the result by counting pixels of a
 * given colour, or by reading cells for the table. initTestCase() generates one header and point
 * list, which the tests then share and hand to their own view. A test shows its view, waits until
 * the window is exposed, loads the data, sets state such as the focus, and then grabs the picture.
 * The counts are lower limits, which leaves room for differences in fonts and line drawing.
 */
#include "datatablewidget.h"
#include "dkdatatablewidget.h"
#include "dkfocusedwavewidget.h"
#include "dkgraydatawidget.h"
#include "dkwavelistwidget.h"
#include "tmugenerator.h"
#include "viewstate.h"

#include <QDir>
#include <QtTest>

// The single-hole views on a generated file, as a user sees them after
// opening it. With SINGLEHOLE_VIEW_DIR set, each view is also saved there as
// a PNG picture.
class TestSingleHoleViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void waveList();
    void grayImage();
    void focusedWaves();
    void dataTable();

private:
    static int countPixels(const QImage &image, const std::function<bool(QColor)> &match);
    static void save(const QImage &image, const QString &name);
    template <class View>
    void load(View *view);

    FileHeaderPtr m_header;
    QList<WaveAnalyzeInfoPtr> m_points;
};

void TestSingleHoleViews::initTestCase()
{
    GeneratorOptions options;
    options.kind = GeneratorOptions::SingleHole;
    options.analysed = true;
    options.points = 120;
    options.samples = 1024;
    // A fixed seed gives the same points on each run, so the pixel counts can be compared with
    // fixed limits.
    options.seed = 18;
    FileHeader header;
    QList<WaveGroupPtr> groups;
    TmuGenerator(options).build(&header, &groups, &m_points);
    m_header = FileHeaderPtr::create(header);
    // The sample count is set apart from header and points and has to equal the count they were
    // generated with.
    setWaveSampleCount(options.samples);
    QCOMPARE(m_points.size(), 120);
}

int TestSingleHoleViews::countPixels(const QImage &image, const std::function<bool(QColor)> &match)
{
    // Visits each pixel of the image and calls match on it, which for 1200 x 700 is 840000 calls.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += match(image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

void TestSingleHoleViews::save(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("SINGLEHOLE_VIEW_DIR");
    // QVERIFY returns from this helper only; the failure is recorded but the calling test goes on.
    // The folder has to exist, as QImage::save() does not create it.
    if (!folder.isEmpty())
        QVERIFY(image.save(QDir(folder).filePath(name + ".png")));
}

// Works for a view class that has these four methods. The table test does its own loading, without
// header or amplitude scale.
template <class View>
void TestSingleHoleViews::load(View *view)
{
    view->setFileHeader(m_header);
    view->setWaveData(m_points);
    view->updateWaveWidget(true);
    view->setWaveAmpScale(5.0f);
}

void TestSingleHoleViews::waveList()
{
    DkWaveListWidget list;
    list.resize(1200, 700);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    load(&list);
    // The focus is set before the grab, so the picture shows point 40 focused.
    list.setFocusWaveIndex(40);
    const QImage image = list.grab().toImage();
    save(image, "wavelist");
    // The comparison is exact, so pixels blended by smoothing do not count as red, blue or black.
    QVERIFY(countPixels(image, [](QColor c) { return c == Qt::red; }) > 500);
    QVERIFY(countPixels(image, [](QColor c) { return c == Qt::blue; }) > 500);
    QVERIFY(countPixels(image, [](QColor c) { return c == Qt::black; }) > 10000);
}

void TestSingleHoleViews::grayImage()
{
    DkGrayDataWidget gray;
    gray.resize(1200, 700);
    gray.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gray));
    load(&gray);
    const QImage image = gray.grab().toImage();
    save(image, "grayimage");
    // Counts neutral greys from 1 to 200. Pure black and light tones up to white are left out, so
    // background and black lines cannot satisfy the limit.
    QVERIFY(countPixels(image, [](QColor c) {
                return c.red() == c.green() && c.green() == c.blue() && c.red() > 0 && c.red() <= 200;
            }) > 10000);
    QVERIFY(countPixels(image, [](QColor c) { return c == Qt::red; }) > 500);
}

void TestSingleHoleViews::focusedWaves()
{
    DkFocusedWaveWidget pane;
    pane.resize(1200, 320);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    load(&pane);
    pane.setFocusWaveIndex(40);
    QImage image = pane.grab().toImage();
    save(image, "focusedwaves");
    QVERIFY(countPixels(image, [](QColor c) { return c == Qt::red; }) > 100);
    // The same pane is switched and grabbed again. grab() draws the widget at once, so no wait is
    // needed between the two pictures.
    pane.setWaveDispType(1);
    image = pane.grab().toImage();
    save(image, "focusedspectra");
    QVERIFY(countPixels(image, [](QColor c) { return c == Qt::black; }) > 1000);
}

void TestSingleHoleViews::dataTable()
{
    DkDataTableWidget table;
    table.resize(800, 400);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    table.setWaveData(m_points);
    table.updateWaveWidget(true);
    table.setFocusWaveIndex(3);
    save(table.grab().toImage(), "datatable");
    QCOMPARE(table.table()->rowCount(), m_points.size());
    QCOMPARE(table.table()->currentRow(), 3);
    // Depth is stored in millimetres and shown in metres with two decimals: 500 becomes "0.50".
    QCOMPARE(table.table()->item(0, 0)->text(), QString::number(m_points.first()->depth / 1000.0, 'f', 2));
}

QTEST_MAIN(TestSingleHoleViews)
#include "tst_singleholeviews.moc"
