/*
 * Tests the page layout and the settings of HvrWordOperation without running an export job. An
 * engine is given a header and a page geometry, preparePage or preparePrintPage lays out a page
 * for a painter, and the tests read back fonts, margins and rectangles. The order matters:
 * geometry and header come first, as the layout is worked out from them when a page is prepared.
 * Other tests cover the split of an output path, the first page of a Word document and the flags
 * an engine takes over when it is constructed.
 */
#include "hvrwordoperation.h"

#include "viewstate.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Switches the given items on and leaves the others as a new header has them, which is off: the
// data row "none" counts 0 items.
FileHeaderPtr headerWithItems(const QVector<int> &itemsOn)
{
    auto header = FileHeaderPtr::create();
    for (int item : itemsOn)
        header->setHeaderItems(item, 1);
    return header;
}

// Takes the engine's present page size, so call it after the geometry has been set.
QImage whitePage(const HvrWordOperation &engine)
{
    QImage page(engine.pageWidth(), engine.pageHeight(), QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
}

} // namespace

class TestHvrWordOperation : public QObject
{
    Q_OBJECT

private slots:
    void startsWithTheA4Geometry();
    void resolutionGivesAPrinterPage();
    void headerItemCount_data();
    void headerItemCount();
    void pageImageFontsFollowTheHeaderIndices();
    void headBandHoldsTwoItemsPerRow();
    void wordPagesHaveNoHeadBand();
    void outputFileKeepsTheNameUpToItsExtension();
    void wordPageSetupStartsAtPageOne();
    void flagsAreTheLiveValuesOfItsConstruction();
};

void TestHvrWordOperation::startsWithTheA4Geometry()
{
    HvrWordOperation engine;
    QCOMPARE(engine.pageWidth(), 2480);
    QCOMPARE(engine.pageHeight(), 3508);
    // The scale is the page width over the 210 mm of A4: 2480 / 210 = 11.809524.
    QCOMPARE(engine.pxPerMm(), 11.809524f);
    QCOMPARE(engine.pxPerPt(), 4.1657567f);
    QCOMPARE(engine.plotMargins(), QMarginsF(118, 23, 59, 59));
    QCOMPARE(engine.grayImage().size(), QSize(2048, 4000));
    QCOMPARE(engine.grayImage().format(), QImage::Format_RGB888);
}

void TestHvrWordOperation::resolutionGivesAPrinterPage()
{
    HvrWordOperation engine;
    engine.setResolution(600);
    QCOMPARE(engine.pageWidth(), 4016);
    QCOMPARE(engine.pageHeight(), 4961);
    // Again the width over 210 mm: 4016 / 210 = 19.12381.
    QCOMPARE(engine.pxPerMm(), 19.12381f);
    QCOMPARE(engine.pxPerPt(), 6.7458386f);

    // A new size alone leaves the scale.
    engine.setPageSize(100, 200);
    QCOMPARE(engine.pageWidth(), 100);
    QCOMPARE(engine.pxPerMm(), 19.12381f);
}

void TestHvrWordOperation::headerItemCount_data()
{
    QTest::addColumn<QVector<int>>("itemsOn");
    QTest::addColumn<int>("count");
    QTest::newRow("none") << QVector<int>{} << 0;
    QTest::newRow("pile style alone") << QVector<int>{8} << 0;
    // Nine items are on, but item 8, the pile style, is not counted, which leaves 8. In the same
    // way the 15 items of the last row count as 14.
    QTest::newRow("defaults") << QVector<int>{0, 1, 2, 3, 6, 8, 9, 13, 14} << 8;
    QTest::newRow("all") << QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14} << 14;
}

void TestHvrWordOperation::headerItemCount()
{
    QFETCH(QVector<int>, itemsOn);
    QFETCH(int, count);
    HvrWordOperation engine;
    QCOMPARE(engine.headerItemCount(), 0); // no header yet
    engine.setFileHeader(headerWithItems(itemsOn));
    QCOMPARE(engine.headerItemCount(), count);
}

void TestHvrWordOperation::pageImageFontsFollowTheHeaderIndices()
{
    HvrWordOperation engine;
    auto header = FileHeaderPtr::create();
    engine.setFileHeader(header);
    // Must come before whitePage, which sizes the image from the engine.
    engine.setPageImageGeometry();
    QCOMPARE(engine.pxPerPt(), 3.3729193f);
    QCOMPARE(engine.pxPerMm(), 9.561905f);

    QImage page = whitePage(engine);
    QPainter painter(&page);
    // A font unlike the engine's own, to show further down that preparePage gives the painter back
    // with the font it came with.
    const QFont painterFont("Arial", 7);
    painter.setFont(painterFont);
    engine.preparePage(&painter);
    // Point sizes are scaled and cut, not rounded: 12 pt would be 12 * 3.3729193 = 40.48, so 40
    // pixels, and 8 pt would be 26.98, so 26.
    QCOMPARE(engine.titleFont().pixelSize(), 40);
    QCOMPARE(engine.headFont().pixelSize(), 26);
    QCOMPARE(engine.bodyFont().pixelSize(), 30);
    QCOMPARE(engine.titleFont().weight(), int(QFont::Bold));
    QCOMPARE(engine.bodyFont().weight(), int(QFont::Normal));
    QCOMPARE(engine.bodyFont().family(), QStringLiteral("宋体"));
    QCOMPARE(painter.font().family(), painterFont.family());
    QCOMPARE(painter.font().pointSize(), 7);

    // The header stores an index, not a size: title index 3 stands for 15 pt and head index 2 for
    // 10 pt. The new values take effect with the next preparePage.
    header->setTitleFontSize(3);
    header->setHeadFontSize(2);
    engine.preparePage(&painter);
    // 15 * 3.3729193 = 50.59 gives 50 pixels, and 10 * 3.3729193 = 33.73 gives 33.
    QCOMPARE(engine.titleFont().pixelSize(), int(15 * 3.3729193f));
    QCOMPARE(engine.headFont().pixelSize(), int(10 * 3.3729193f));
}

void TestHvrWordOperation::headBandHoldsTwoItemsPerRow()
{
    HvrWordOperation engine;
    engine.setFileHeader(headerWithItems({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    engine.setPageImageGeometry();
    QImage page = whitePage(engine);
    QPainter painter(&page);
    engine.preparePage(&painter);
    // Ten items are on, but the pile style is not counted. Nine items at two per row need five
    // rows, the last one half empty.
    QCOMPARE(engine.headRows(), 5);

    // Text heights depend on the fonts installed, so the expected band is worked out from metrics
    // measured on the same painter instead of fixed numbers.
    painter.setFont(engine.titleFont());
    const int titleHeight = painter.fontMetrics().height();
    painter.setFont(engine.headFont());
    const int textHeight = painter.fontMetrics().height();
    const float mmPx = engine.pxPerMm();
    // A row takes a line of the head font, or two lines of the smallest
    // text (6 pt on paper: 25 pixels of a page image).
    QFont smallest = engine.headFont();
    smallest.setPixelSize(25);
    const double row = qMax(textHeight + 2.0 * mmPx, 2.0 * QFontMetrics(smallest).height() + mmPx);
    // The title part is cut to whole pixels before the rows are added, and the sum is cut again.
    // Another order of rounding could be off by a pixel, and the rectangles are compared exactly.
    const int band = int(int(titleHeight + 5 * mmPx) + 5 * row);
    // 5 mm at the page-image scale: 5 * 2008 / 210, about 47.8 pixels.
    const qreal margin = 5 * (2008.0f / 210.0f);
    QCOMPARE(engine.pageMargins().left(), margin);
    QCOMPARE(engine.plotMargins(), QMarginsF(2 * margin, 2 * margin, margin, margin));
    QCOMPARE(engine.headRect(), QRectF(margin, margin, 2008 - 2 * margin, band));
    // The content starts where the band ends and takes the height that is left between the
    // margins.
    QCOMPARE(engine.contentRect(), QRectF(margin, margin + band, 2008 - 2 * margin, 2480 - 2 * margin - band));

    // Without items the band holds the title alone.
    engine.setFileHeader(headerWithItems({}));
    engine.preparePage(&painter);
    QCOMPARE(engine.headRows(), 0);
    QCOMPARE(engine.headRect().height(), qreal(int(titleHeight + 5 * mmPx)));
}

void TestHvrWordOperation::wordPagesHaveNoHeadBand()
{
    HvrWordOperation engine;
    engine.setFileHeader(headerWithItems({0, 1, 2}));
    engine.setPageImageGeometry();
    QImage page = whitePage(engine);
    QPainter painter(&page);
    // The mode has to be set before preparePage, which decides from it whether there is a head
    // band.
    engine.setImageOnly(false);
    engine.preparePage(&painter);
    QCOMPARE(engine.headRows(), 0);
    QCOMPARE(engine.headRect().height(), 0.0);
    QCOMPARE(engine.contentRect().top(), engine.pageMargins().top());

    // A print after a Word export has its band again.
    engine.preparePrintPage(&painter);
    QVERIFY(engine.imageOnly());
    QCOMPARE(engine.headRows(), 2);
    QVERIFY(engine.contentRect().top() > engine.pageMargins().top());
}

void TestHvrWordOperation::outputFileKeepsTheNameUpToItsExtension()
{
    HvrWordOperation engine;
    // Only the last dot starts the extension. With false as the second argument the directory and
    // base name are still taken, but fileName() stays empty; with true it holds the full path.
    engine.setOutputFile("/tmp/out/pile.A.report.docx", false);
    QCOMPARE(engine.outputDir(), QStringLiteral("/tmp/out"));
    QCOMPARE(engine.baseName(), QStringLiteral("pile.A.report"));
    QVERIFY(engine.fileName().isEmpty());
    engine.setOutputFile("/tmp/out/pile.docx", true);
    QCOMPARE(engine.fileName(), QStringLiteral("/tmp/out/pile.docx"));
}

void TestHvrWordOperation::wordPageSetupStartsAtPageOne()
{
    QTemporaryDir dir;
    HvrWordOperation engine;
    auto header = FileHeaderPtr::create();
    header->setMarginLeft(20);
    header->setMarginTop(20);
    header->setMarginRight(20);
    header->setMarginBottom(20);
    engine.setFileHeader(header);
    engine.setOutputFile(dir.filePath("r.docx"), true);
    // The document must have been created before its first page can be set up. Pages count from 1,
    // so pageSize(1) is the page just made.
    QVERIFY(engine.createNewWord(false));
    engine.setupWordPage();
    QCOMPARE(engine.wordPageCount(), 1);
    QVERIFY(!engine.pageSize(1).isEmpty());
    engine.close(false);
}

void TestHvrWordOperation::flagsAreTheLiveValuesOfItsConstruction()
{
    // These setters change values shared by the whole program. The engine copies them when
    // constructed, so the changes made after that must not show in its flags.
    setSplitSection(true);
    setWaveSampleCount(1024);
    HvrWordOperation engine;
    setSplitSection(false);
    setWaveSampleCount(2048);
    QVERIFY(engine.reportFlags().splitSection);
    QCOMPARE(engine.reportFlags().waveSampleCount, 1024);
}

// Fonts and text metrics need a GUI application object, so the guiless main would not do here.
QTEST_MAIN(TestHvrWordOperation)
#include "tst_hvrwordoperation.moc"
