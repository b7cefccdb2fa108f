/*
 * Checks a pile report first as text (field list, section table, verdict) and then as a painted
 * page. The painted tests draw on an image or a PDF, work out the table's grid from the engine's
 * own margins and fonts, and look for black lines, ink or extracted text at places given in grid
 * units. Each test builds its own engine and header, so no state passes between them. In the image
 * tests the page geometry is set before the image is sized, and the grid is taken while the
 * painter is still active, since it needs the painter's window.
 */
#include "appresources.h"
#include "englishtranslation.h"
#include "hvrwordoperation.h"
#include "reportheaderfixture.h"
#include "reportpagefixture.h"

#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The painted page's table: its frame, column unit and row height.
struct PileGrid
{
    // Positions are counted in units from the top left corner: 5 * u is the left line of the last
    // of the six columns, and 16 * r the top line of the verdict, which takes the last six of the
    // 22 rows.
    double x0, y0, w, h, u, r;
};

// Recomputes the table's place from the painter's window, the engine's margins and the title font,
// so the checks hold for whatever page size the engine gives. It must follow the layout of the
// drawing code: a change to the title band, the six columns or the 22 rows there needs the same
// change here.
PileGrid gridOf(HvrWordOperation &engine, QPainter &painter)
{
    // Only the title font's height on this device is wanted, so the font change is undone at once
    // and the painter stays as the caller had it.
    painter.save();
    painter.setFont(engine.titleFont());
    const double titleBand = painter.fontMetrics().height() + 5 * engine.pxPerMm();
    painter.restore();
    const QRect window = painter.window();
    const QMarginsF m = engine.pageMargins();
    const double w = window.width() - m.left() - m.right();
    const double h = window.height() - m.top() - m.bottom() - titleBand;
    return {m.left(), m.top() + titleBand, w, h, w / 6, h / 22};
}

// Tells whether a cell holds anything but white. Four pixels are left out on each side so that the
// cell's own border lines do not count as content; a box of eight pixels or less in either
// direction therefore always counts as empty.
bool inkedIn(const QImage &image, const QRectF &box)
{
    for (int y = int(box.top()) + 4; y < int(box.bottom()) - 4; ++y) {
        for (int x = int(box.left()) + 4; x < int(box.right()) - 4; ++x) {
            if (image.pixelColor(x, y) != QColor(Qt::white))
                return true;
        }
    }
    return false;
}

// A run of inked pixel rows in a box, with the leftmost and rightmost inked
// columns of the run.
struct InkLine
{
    int top, bottom, left, right;
};

// Splits a box into lines of text by its blank pixel rows: with ink in rows 10 to 12 and 14 to 15,
// the result is two runs, 10 to 12 and 14 to 15. Pixels are read as 32-bit values, so the image
// needs a format such as RGB32, and the box has to lie inside the image.
QList<InkLine> inkLines(const QImage &image, const QRect &box)
{
    QList<InkLine> lines;
    bool inLine = false;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int left = box.left();
        while (left <= box.right() && row[left] == qRgb(255, 255, 255))
            ++left;
        if (left > box.right()) {
            inLine = false;
            continue;
        }
        // Needs no bounds check: the scan from the left has already found an inked pixel in this
        // row, so the scan from the right stops there at the latest.
        int right = box.right();
        while (row[right] == qRgb(255, 255, 255))
            --right;
        // A row that directly follows an inked one widens the current run, so its left and right
        // end up as the extremes over all its rows, not those of the last one.
        if (inLine) {
            lines.last().bottom = y;
            lines.last().left = qMin(lines.last().left, left);
            lines.last().right = qMax(lines.last().right, right);
        } else {
            lines.append({y, y, left, right});
        }
        inLine = true;
    }
    return lines;
}

// The verdict of the painted page of a file of the integrity class, on an
// image that reports dpi: its box clear of the frame's lines, the lines of
// ink in it, and how wide a character of the head font is.
struct VerdictRows
{
    QRect box;
    QList<InkLine> lines;
    double character = 0.0;
};

// The dpi changes only the resolution the image reports; its size in pixels comes from the engine.
// That way a printer's font scaling can be tried on an ordinary page image.
VerdictRows paintedVerdict(int integrity, int dpi)
{
    HvrWordOperation engine;
    engine.setPageImageGeometry();
    auto header = projectHeader(3, integrity);
    header->setHeadFontSize(2); // 10 pt, as a new file has it
    engine.setFileHeader(header);
    QImage image(engine.pageWidth(), engine.pageHeight(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // QImage keeps its resolution in dots per metre: 300 dpi becomes 11811 and 1200 dpi 47244. It
    // is set before the painter is opened, so that fonts are scaled for it from the start.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    QPainter painter(&image);
    engine.preparePage(&painter);
    engine.drawPileReportPage(&painter);
    const PileGrid g = gridOf(engine, painter);
    painter.end();
    VerdictRows verdict;
    // Two points plus two pixels off each side keep the frame's lines out of the box; a vertical
    // line left inside would ink every pixel row and merge all the text into one run.
    const int inset = int(2 * engine.pxPerPt()) + 2;
    verdict.box = QRectF(g.x0, g.y0 + 16 * g.r, g.w, 6 * g.r).toRect().adjusted(inset, inset, -inset, -inset);
    verdict.lines = inkLines(image, verdict.box);
    // Measured against the image and not the screen, so the width is in the same pixels as the ink
    // positions it is compared with.
    verdict.character = QFontMetricsF(engine.headFont(), &image).horizontalAdvance(QChar(0x4E2D));
    return verdict;
}

// Text extracted from a PDF can be broken or spaced differently from what was drawn, so
// comparisons are made with all whitespace removed. The expected strings must then contain none
// either.
QString withoutSpaces(QString text)
{
    return text.remove(QRegularExpression("\\s"));
}

} // namespace

// Qt Test runs initTestCase once before the tests, and calls a test once for each row its _data
// partner adds.
class TestReportPileReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fieldsJoinLabelAndValue();
    void sectionRowsFollowTheSectionCount_data();
    void sectionRowsFollowTheSectionCount();
    void statisticsNotComputedAreLeftEmpty();
    void verdictFollowsTheIntegrityClass_data();
    void verdictFollowsTheIntegrityClass();
    void paintedGridAndRowsOfTheSections_data();
    void paintedGridAndRowsOfTheSections();
    void paintedPageWithEmptyHeaderStillHasItsTable();
    void paintedPictureStaysInItsCell_data();
    void paintedPictureStaysInItsCell();
    void paintedVerdictIsIndentedTwoCharacters_data();
    void paintedVerdictIsIndentedTwoCharacters();
    void paintedVerdictFillsItsBox_data();
    void paintedVerdictFillsItsBox();
    void paintedPageReadsBack_data();
    void paintedPageReadsBack();
};

void TestReportPileReport::initTestCase()
{
    initAppResources();
}

void TestReportPileReport::fieldsJoinLabelAndValue()
{
    HvrWordOperation engine;
    engine.setFileHeader(projectHeader());
    // The whole list is compared, so the order of the fields and the units attached to the values
    // are checked along with the texts.
    const QStringList expected = {
        "工程名称：滨江大桥", "施工日期：2026-10-02", "施工单位：路桥三公司", "检测日期：2026-12-01",
        "监理单位：华建监理", "检测人员：李工",       "检测单位：质检中心",   "检测标准：JTG/T F81-01-2004",
        "审核人员：王工",     "桩号：ZK-7",           "设备型号：HX-3",       "桩形：矩形",
        "砼强度：C40",        "桩径：800mm",          "设计桩顶标高：12.50m", "设计桩底标高：-20.25m",
        "实测桩顶标高：12.75m", "完整性类别：III",
    };
    QCOMPARE(engine.pileReportFields(), expected);
}

void TestReportPileReport::sectionRowsFollowTheSectionCount_data()
{
    // The row count includes the heading, so three sections give four rows. A count of -1 leaves
    // the heading alone, whose first cell is then also the last name, and 9 is held to six
    // sections. An unknown naming style empties the name but keeps the row.
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("nameStyle");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("lastName");
    QTest::newRow("two tubes") << 1 << 0 << 2 << "1-2";
    QTest::newRow("three tubes") << 3 << 0 << 4 << "2-3";
    QTest::newRow("four tubes, four profiles") << 4 << 0 << 5 << "1-4";
    QTest::newRow("four tubes, letters") << 6 << 1 << 7 << "C-D";
    QTest::newRow("no profile") << -1 << 2 << 1 << "剖面";
    QTest::newRow("beyond six") << 9 << 2 << 7 << "c-d";
    QTest::newRow("unknown naming style") << 3 << 5 << 4 << "";
}

void TestReportPileReport::sectionRowsFollowTheSectionCount()
{
    QFETCH(int, sections);
    QFETCH(int, nameStyle);
    QFETCH(int, rows);
    QFETCH(QString, lastName);
    auto header = projectHeader();
    header->setSectionCount(sections);
    header->setPipeNameStyle(quint8(nameStyle));
    HvrWordOperation engine;
    engine.setFileHeader(header);
    const QList<QStringList> table = engine.pileReportSectionRows();
    QCOMPARE(table.size(), rows);
    QCOMPARE(table.first(), QStringList({"剖面", "声速平均值\n(km/s)", "幅度平均值\n(dB)", "声速临界值\n(km/s)",
                                         "幅度临界值\n(dB)"}));
    QCOMPARE(table.last().first(), lastName);
}

void TestReportPileReport::statisticsNotComputedAreLeftEmpty()
{
    auto header = projectHeader(6);
    QuantityStats unset;
    unset.mean = NO_VALUE;
    unset.critical = NO_VALUE;
    // Sections are counted from 0 here, while row 0 of the table is the heading, so section 4
    // shows up as table row 5, "2-4".
    header->setQuantityStats(4, QuantitySpeed, unset);
    header->setQuantityStats(4, QuantityAmplitude, unset);
    HvrWordOperation engine;
    engine.setFileHeader(header);
    const QList<QStringList> table = engine.pileReportSectionRows();
    // After the name come the two means, speed before amplitude, and then the two critical values
    // in the same order. This row shows that clearing one section leaves another's figures alone.
    QCOMPARE(table.at(1), QStringList({"1-2", "4.125", "101.3", "3.625", "95.6"}));
    QCOMPARE(table.at(5), QStringList({"2-4", "", "", "", ""}));
}

void TestReportPileReport::verdictFollowsTheIntegrityClass_data()
{
    QTest::addColumn<int>("integrity");
    QTest::addColumn<QString>("ending");
    QTest::newRow("I") << 0 << "根据结果判定桩体完整性良好，根据规程可判定为 I 类桩。";
    QTest::newRow("II") << 1 << "根据结果判定桩体完整性合格，根据规程可判定为 II 类桩。";
    QTest::newRow("III") << 2 << "根据结果判定桩体局部严重缺陷，根据规程可判定为 III 类桩。";
    QTest::newRow("IV") << 3 << "根据结果判定桩体断桩等严重缺陷，根据规程可判定为 IV 类桩。";
    QTest::newRow("beyond the classes") << 4 << "";
    QTest::newRow("negative") << -1 << "";
}

void TestReportPileReport::verdictFollowsTheIntegrityClass()
{
    QFETCH(int, integrity);
    QFETCH(QString, ending);
    HvrWordOperation engine;
    engine.setFileHeader(projectHeader(3, integrity));
    const QString verdict = engine.pileReportVerdict();
    // Has to be handled apart, because every string ends with the empty string and the check below
    // would pass for any verdict.
    if (ending.isEmpty()) {
        QVERIFY(verdict.isEmpty());
        return;
    }
    QVERIFY(verdict.endsWith(ending));
    QVERIFY(verdict.startsWith("检测结果:  \n  \t经检测，桩体各剖面的声速和声幅"));
    // The one line break separates the label from the paragraph; further breaks come from wrapping
    // when the page is painted.
    QCOMPARE(verdict.count('\n'), 1);
}

void TestReportPileReport::paintedGridAndRowsOfTheSections_data()
{
    QTest::addColumn<int>("sections");
    QTest::newRow("three tubes") << 3;
    QTest::newRow("four tubes") << 6;
}

void TestReportPileReport::paintedGridAndRowsOfTheSections()
{
    QFETCH(int, sections);
    HvrWordOperation engine;
    engine.setPageImageGeometry();
    engine.setFileHeader(projectHeader(sections));
    Page page(&engine);
    page.image.fill(Qt::red); // the page paints its whole window
    engine.drawPileReportPage(&page.painter);
    const PileGrid g = gridOf(engine, page.painter);
    page.painter.end();
    const QImage &image = page.image;

    // The image was filled with red, so a white corner shows that the page paints its own
    // background, margins included.
    QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));
    QVERIFY(isBlack(image, g.x0, g.y0 + 5.5 * g.r));         // frame, left
    QVERIFY(isBlack(image, g.x0 + g.w - 1, g.y0 + 18 * g.r)); // frame, right
    // Vertical lines are probed at half rows, such as 5.5 and 12.5, where no horizontal row line
    // can be mistaken for them.
    QVERIFY(isBlack(image, g.x0 + 2.5 * g.u, g.y0 + 5.5 * g.r));
    QVERIFY(isBlack(image, g.x0 + 5 * g.u, g.y0 + 12.5 * g.r));
    // The middle section columns start at the heading row and end above the verdict.
    QVERIFY(isBlack(image, g.x0 + 1.25 * g.u, g.y0 + 12.5 * g.r));
    QVERIFY(!isBlack(image, g.x0 + 1.25 * g.u, g.y0 + 5.5 * g.r));
    QVERIFY(!isBlack(image, g.x0 + 2.5 * g.u, g.y0 + 18 * g.r));
    // The verdict's top line is there at row 16, but none at row 17: its six rows form one open
    // box.
    QVERIFY(isBlack(image, g.x0 + g.w - 8, g.y0 + 16 * g.r));
    QVERIFY(!isBlack(image, g.x0 + g.w - 8, g.y0 + 17 * g.r));

    // Rows of the fourth to sixth section stay empty for three tubes.
    const QRectF fifthSectionName(g.x0, g.y0 + 14 * g.r, 1.25 * g.u, g.r);
    // Checks both cases: ink for six sections, none for three. The section rows end at row 16, so
    // the fifth lies between 14 and 15.
    QCOMPARE(inkedIn(image, fifthSectionName), sections == 6);
    QVERIFY(inkedIn(image, QRectF(g.x0, g.y0 + 12 * g.r, 1.25 * g.u, g.r)));
    // The section picture fills the top of the last column.
    QVERIFY(inkedIn(image, QRectF(g.x0 + 5 * g.u, g.y0, g.u, 3 * g.r)));
}

void TestReportPileReport::paintedPageWithEmptyHeaderStillHasItsTable()
{
    HvrWordOperation engine;
    engine.setPageImageGeometry();
    engine.setFileHeader(FileHeaderPtr::create());
    Page page(&engine);
    engine.drawPileReportPage(&page.painter);
    const PileGrid g = gridOf(engine, page.painter);
    page.painter.end();
    QVERIFY(isBlack(page.image, g.x0, g.y0 + 5.5 * g.r));
    // The lines must be drawn even though the header was never filled in.
    QVERIFY(isBlack(page.image, g.x0 + 5 * g.u, g.y0 + 12.5 * g.r));
    QVERIFY(inkedIn(page.image, QRectF(g.x0, g.y0, 2.5 * g.u, g.r))); // the label of the first field
}

void TestReportPileReport::paintedPictureStaysInItsCell_data()
{
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("shape");
    // The values in the rows below carry an f suffix because Qt Test requires each one to have
    // exactly its column's type.
    QTest::addColumn<float>("angle");
    QTest::newRow("three tubes, round") << 3 << 0 << 0.0f;
    QTest::newRow("four tubes, round") << 6 << 0 << 0.0f;
    // At 45° a square is at its widest, about 1.41 times its side, which makes it the hardest fit
    // for the cell.
    QTest::newRow("four tubes, square turned by 45°") << 6 << 1 << 45.0f;
    QTest::newRow("three tubes, rectangle turned by 30°") << 3 << 3 << 30.0f;
}

// The section picture keeps to its cell: the page's frame above and right of
// it and the cell's own lines stay whole, and nothing of the pile reaches
// past them.
void TestReportPileReport::paintedPictureStaysInItsCell()
{
    QFETCH(int, sections);
    QFETCH(int, shape);
    QFETCH(float, angle);
    HvrWordOperation engine;
    engine.setPageImageGeometry();
    auto header = projectHeader(sections);
    header->setSectionShape(shape);
    header->setImageAngle(angle);
    header->setPipeNameStyle(2);
    engine.setFileHeader(header);
    Page page(&engine);
    engine.drawPileReportPage(&page.painter);
    const PileGrid g = gridOf(engine, page.painter);
    page.painter.end();
    const QImage &image = page.image;

    const int left = int(g.x0 + 5 * g.u);
    const int right = int(g.x0) + int(g.w); // the frame's right line
    const int top = int(g.y0);              // the frame's top line
    const int bottom = int(g.y0 + 3 * g.r);
    // The corners are left out, and each pixel is tested by itself so that a failure names the
    // coordinate where the line is broken.
    for (int x = left + 1; x < right; ++x) {
        QVERIFY2(isBlack(image, x, top), qPrintable(QString::number(x)));
        QVERIFY2(isBlack(image, x, bottom), qPrintable(QString::number(x)));
    }
    for (int y = top + 1; y < bottom; ++y) {
        QVERIFY2(isBlack(image, right, y), qPrintable(QString::number(y)));
        QVERIFY2(isBlack(image, left, y), qPrintable(QString::number(y)));
    }
    const double pen = engine.pxPerPt();
    // Covers the 8 mm above the cell, stopping one pen width short of the frame's line. That
    // reaches past the 5 mm gap into the title's height, so the title must not extend over the
    // last column either.
    QVERIFY(!inkedIn(image, QRectF(left, top - 8 * engine.pxPerMm(), right - left, 8 * engine.pxPerMm() - pen)));
    // The box is 4 pixels taller at both ends to make up for the border that inkedIn skips, so the
    // full height of the cell is covered.
    QVERIFY(!inkedIn(image, QRectF(right + pen, top - 4, image.width() - right - pen, bottom - top + 8)));
}

void TestReportPileReport::paintedVerdictIsIndentedTwoCharacters_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("dpi");
    QTest::newRow("Chinese, page image") << false << 300;
    QTest::newRow("Chinese, printer") << false << 1200;
    QTest::newRow("English, printer") << true << 1200;
}

// The paragraph under the verdict's label starts two characters in and its
// next line at the margin, whatever resolution the device reports: on a
// printer the first line stood half a page out.
void TestReportPileReport::paintedVerdictIsIndentedTwoCharacters()
{
    QFETCH(bool, english);
    QFETCH(int, dpi);
    // Created before the page is painted and kept until the test ends, so that the text is drawn
    // in the language of the row.
    const EnglishTranslation translation(english);
    QVERIFY(translation.isReady());
    const VerdictRows verdict = paintedVerdict(3, dpi);
    const QList<InkLine> &lines = verdict.lines;
    const double character = verdict.character;
    // Stops the test before the lines are indexed: 0 is the label, 1 the paragraph's first line
    // and 2 its next.
    QVERIFY2(lines.size() >= 3, qPrintable(QString::number(lines.size())));
    const int indent = lines.at(1).left - lines.at(0).left;
    // Half a character of play either way allows for the blank margin inside a glyph: with a
    // character of 40 px, the indent must lie between 60 and 100 px.
    QVERIFY2(indent > 1.5 * character && indent < 2.5 * character,
             qPrintable(QStringLiteral("%1 px, a character %2 px").arg(indent).arg(character)));
    QVERIFY(qAbs(lines.at(2).left - lines.at(0).left) < character / 2);
}

void TestReportPileReport::paintedVerdictFillsItsBox_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("integrity");
    QTest::addColumn<int>("dpi");
    QTest::newRow("Chinese, page image") << false << 3 << 300;
    QTest::newRow("Chinese, printer") << false << 3 << 1200;
    QTest::newRow("English, printer") << true << 0 << 1200;
}

// The paragraph wraps where its box ends, in Chinese as in English: its
// lines but the last reach the box's right side, less than two characters
// short of it.
void TestReportPileReport::paintedVerdictFillsItsBox()
{
    QFETCH(bool, english);
    QFETCH(int, integrity);
    QFETCH(int, dpi);
    const EnglishTranslation translation(english);
    QVERIFY(translation.isReady());
    const VerdictRows verdict = paintedVerdict(integrity, dpi);
    const QList<InkLine> &lines = verdict.lines;
    QVERIFY2(lines.size() >= 3, qPrintable(QString::number(lines.size())));
    for (int i = 1; i + 1 < lines.size(); ++i)
        QVERIFY2(verdict.box.right() - lines.at(i).right < 2 * verdict.character,
                 qPrintable(QStringLiteral("line %1 ends at %2 of %3").arg(i).arg(lines.at(i).right).arg(verdict.box.right())));
}

void TestReportPileReport::paintedPageReadsBack_data()
{
    QTest::addColumn<int>("integrity");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("texts");
    // Shared by the Chinese rows. The texts are written without spaces, as withoutSpaces leaves
    // the page's text, so a heading drawn over two lines is matched as one string.
    const QStringList fields = {"基桩完整性检测单桩检测报告", "工程名称：滨江大桥", "完整性类别：", "桩径：800mm",
                                "设计桩底标高：-20.25m", "声速平均值(km/s)", "2-3", "4.125", "101.3", "97.6"};
    QTest::newRow("I") << 0 << false << fields + QStringList{"未见异常", "判定为I类桩。"};
    QTest::newRow("II") << 1 << false << fields + QStringList{"基本完整", "可判定为II"};
    QTest::newRow("III") << 2 << false << fields + QStringList{"局部不完整", "判定为III类桩。"};
    QTest::newRow("IV") << 3 << false << fields + QStringList{"严重不完整", "判定为IV类桩。"};
    QTest::newRow("English") << 1 << true
                             << QStringList{"PileIntegrityTestReport", "ProjectName:滨江大桥",
                                            "IntegrityClass:II", "Vm(km/s)", "Testresult:",
                                            "essentiallynormal.", "integrityclassII."};
}

// The page on a PDF of the page-image size, read back as text.
void TestReportPileReport::paintedPageReadsBack()
{
    QFETCH(int, integrity);
    QFETCH(bool, english);
    QFETCH(QStringList, texts);
    const EnglishTranslation translation(english);
    QVERIFY(translation.isReady());

    // With REPORT_SAMPLE_DIR set, the PDFs are kept there for a look.
    QTemporaryDir temporary;
    const QString sampleDir = qEnvironmentVariable("REPORT_SAMPLE_DIR");
    // The row's name is part of the file name, as in pile-I.pdf, so the rows do not overwrite each
    // other in a shared sample directory.
    const QString pdf = (sampleDir.isEmpty() ? temporary.path() : sampleDir) + "/pile-"
        + QString::fromUtf8(QTest::currentDataTag()) + ".pdf";
    HvrWordOperation engine;
    engine.setPageImageGeometry();
    engine.setFileHeader(projectHeader(3, integrity));
    {
        // The block ends the painter first and then the writer, which completes the PDF before
        // pdftotext opens it.
        QPdfWriter writer(pdf);
        writer.setResolution(300);
        // At 300 dpi, 170 by 210 mm is about 2008 by 2480 dots. With the margins at zero, the
        // painter's window is the whole sheet.
        writer.setPageSize(QPageSize(QSizeF(170, 210), QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        engine.preparePage(&painter);
        engine.drawPileReportPage(&painter);
    }
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    // Also false when pdftotext cannot be started, so the test fails on a machine without it and
    // is not skipped.
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString text = withoutSpaces(QString::fromUtf8(pdftotext.readAllStandardOutput()));
    for (const QString &expected : texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + " missing in: " + text));
}

// Supplies main(). The moc file is included below because the class with Q_OBJECT is declared in
// this source file and not in a header.
QTEST_MAIN(TestReportPileReport)
#include "tst_reportpilereport.moc"
