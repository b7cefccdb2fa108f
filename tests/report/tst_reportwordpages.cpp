/*
 * Writes Word reports with HvrWordOperation, opens the saved package again and compares its XML
 * with what the pages should hold. A test fills flags, header and the list of page images, starts
 * the document with startReport(), inserts pages and closes the document; only then does
 * OfficePackage read the file. The helpers pick titles, cell texts, pictures and lengths out of
 * the parts, with tables, rows and columns counted from 1. Test pictures differ in width, so that
 * a width tells which picture landed in which cell. The documents and pictures go to one temporary
 * folder shared by the tests.
 */
#include "appresources.h"
#include "englishtranslation.h"
#include "hvrwordoperation.h"
#include "nametables.h"
#include "officepackage.h"
#include "reportheaderfixture.h"
#include "strengthnames.h"
#include "textrecorder.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {


// Writes a plain PNG into the folder and returns its path. A second call with the same name
// overwrites the first picture, so pictures that must be told apart need names of their own.
QString picture(const QTemporaryDir &dir, const QString &name, int width, int height = 60)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    const QString path = dir.filePath(name);
    image.save(path, "PNG");
    return path;
}

ReportFlags flagsOf(bool singleHole, bool english)
{
    ReportFlags flags;
    flags.singleHole = singleHole;
    flags.language = english ? "en_US" : "zh_CN";
    return flags;
}

// A new document under path with its page set up, as the Word job starts one.
void startReport(HvrWordOperation &engine, const QString &path)
{
    engine.setFileName(path);
    // QVERIFY returns from the function it stands in, so a helper that uses it has to return void.
    QVERIFY(engine.createNewWord(false));
    engine.setupWordPage();
}

// The elements live as long as the document they come from.
QList<QDomElement> bodyTables(const QDomDocument &document)
{
    // Takes only tables that are direct children of the body, in document order, and counts them
    // from 0, while the package's cell functions count from 1.
    QList<QDomElement> tables;
    const QDomElement body = document.documentElement().firstChildElement("w:body");
    for (QDomElement e = body.firstChildElement("w:tbl"); !e.isNull(); e = e.nextSiblingElement("w:tbl"))
        tables.append(e);
    return tables;
}

// Text of runs with their breaks and tabs, as the report wrote them.
QString runText(const QDomElement &element)
{
    QString text;
    const QDomNodeList runs = element.elementsByTagName("w:r");
    for (int i = 0; i < runs.size(); ++i) {
        // Goes through the children of a run in order, so that breaks and tabs keep their place in
        // the text. A page break carries a type and adds nothing; only a plain line break becomes
        // a new line.
        for (QDomElement part = runs.at(i).firstChildElement(); !part.isNull(); part = part.nextSiblingElement()) {
            if (part.tagName() == "w:t")
                text += part.text();
            else if (part.tagName() == "w:br" && !part.hasAttribute("w:type"))
                text += '\n';
            else if (part.tagName() == "w:tab")
                text += '\t';
        }
    }
    return text;
}

// The title of each page: the text of the paragraph before its table.
QStringList pageTitles(const OfficePackage &package)
{
    // Relies on the title being the last paragraph before its table: a paragraph put between the
    // two would be taken for the title.
    QStringList titles;
    const QDomDocument document = package.xml("word/document.xml");
    for (const QDomElement &table : bodyTables(document))
        titles.append(runText(table.previousSiblingElement("w:p")));
    return titles;
}

int pageBreaks(const OfficePackage &package)
{
    int breaks = 0;
    const QDomNodeList all = package.xml("word/document.xml").elementsByTagName("w:br");
    for (int i = 0; i < all.size(); ++i)
        breaks += all.at(i).toElement().attribute("w:type") == "page";
    return breaks;
}

// The same for a cell, read from the part as stored: the DOM drops text
// that is all blanks, as the blanks after the verdict's first break are.
QString storedCellText(const OfficePackage &package, int table, int row, int column)
{
    // Counts start tags up to the wanted cell. A new table sets the rows back to 0 and a new row
    // the cells, so table 2, row 5, column 1 matches only after the second table's fifth row has
    // begun its first cell.
    QXmlStreamReader xml(package.parts().value("word/document.xml"));
    int tables = 0;
    int rows = 0;
    int cells = 0;
    QString text;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Refers to text held by the reader, so it must not be used once the reader has moved on,
        // as it does in readElementText().
        const QStringRef name = xml.qualifiedName();
        if (name == QLatin1String("w:tbl")) {
            ++tables;
            rows = 0;
        } else if (name == QLatin1String("w:tr")) {
            ++rows;
            cells = 0;
        } else if (name == QLatin1String("w:tc")) {
            ++cells;
        } else if (tables == table && rows == row && cells == column) {
            if (name == QLatin1String("w:t"))
                text += xml.readElementText();
            else if (name == QLatin1String("w:br"))
                text += '\n';
            else if (name == QLatin1String("w:tab"))
                text += '\t';
        }
    }
    return text;
}

// Width of the picture a cell shows, 0 when it shows none or its part is missing.
int pictureWidth(const OfficePackage &package, int table, int row, int column)
{
    // Follows the picture from its reference in the cell through the relationship to the stored
    // part. The width is that of the decoded image in pixels, not the size at which Word shows it.
    const QDomElement blip = package.wordCell(table, row, column).elementsByTagName("a:blip").at(0).toElement();
    if (blip.isNull())
        return 0;
    const QString part = "word/" + package.wordRelationshipTarget(blip.attribute("r:embed"));
    return package.parts().contains(part) ? QImage::fromData(package.parts().value(part)).width() : 0;
}

// A twips length of an attribute of the first element of that name below parent.
int twipsOf(const QDomElement &parent, const QString &element, const QString &attribute)
{
    // A missing element or attribute gives 0. The font sizes are read with it too; they are in
    // half points, so 12 means 6 pt.
    return parent.elementsByTagName(element).at(0).toElement().attribute(attribute).toInt();
}

// The height a picture in a cell is shown at, in twips (635 EMU each); 0 for none.
int pictureHeight(const OfficePackage &package, int table, int row, int column)
{
    const QDomElement extent = package.wordCell(table, row, column).elementsByTagName("wp:extent").at(0).toElement();
    return extent.attribute("cy").toInt() / 635;
}

// The height of a page's text, in twips.
int bodyHeight(const QDomDocument &document)
{
    // The height left between the top and bottom margins of the first section.
    const QDomElement section = document.elementsByTagName("w:sectPr").at(0).toElement();
    return twipsOf(section, "w:pgSz", "w:h") - twipsOf(section, "w:pgMar", "w:top")
        - twipsOf(section, "w:pgMar", "w:bottom");
}

QString titleFont(const OfficePackage &package)
{
    // Held in a variable so that the elements taken from it stay valid to the end. Without a table
    // the result is an empty string.
    const QDomDocument document = package.xml("word/document.xml");
    const QDomElement table = bodyTables(document).value(0);
    return table.previousSiblingElement("w:p").elementsByTagName("w:rFonts").at(0).toElement().attribute("w:ascii");
}

} // namespace

class TestReportWordPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // The three page-list checks need no document: lists per page kind and the head picture are
    // held by the engine.
    void pageListsAreEmptiedTogether();
    void everyPageHoldsItsOwnTable();
    void headTableFollowsModeAndLanguage_data();
    void headTableFollowsModeAndLanguage();
    void pileReportCells_data();
    void pileReportCells();
    void headKeepsTheImageOnItsPage_data();
    void headKeepsTheImageOnItsPage();
    void headTextIsWholeWhereThePaintedHeadIs_data();
    void headTextIsWholeWhereThePaintedHeadIs();
    void headPictureKeepsItsDensity_data();
    void headPictureKeepsItsDensity();

private:
    // Removed with its files when the test object goes. File names carry the data tag or the
    // number of sections, so that the rows of a test do not overwrite each other's documents.
    QTemporaryDir m_dir;
};

// Runs once before the other tests, and a failure here keeps them from running.
void TestReportWordPages::initTestCase()
{
    initAppResources();
    QVERIFY(m_dir.isValid());
}

// The list is a reference to the engine's own. Pictures of one kind keep the order in which they
// were added, a kind without pictures gives an empty list, and clear() drops the head picture as
// well.
void TestReportWordPages::pageListsAreEmptiedTogether()
{
    HvrWordOperation engine;
    ReportPageImages &images = engine.pageImages();
    images.add(ReportPage::Curve, "a.png");
    images.add(ReportPage::Curve, "b.png");
    images.setHeadPicture("s.png");
    QCOMPARE(images.of(ReportPage::Curve), QStringList({"a.png", "b.png"}));
    QCOMPARE(images.headPicture(), QString("s.png"));
    QVERIFY(images.of(ReportPage::WaveList).isEmpty());
    images.clear();
    QVERIFY(images.of(ReportPage::Curve).isEmpty());
    QVERIFY(images.headPicture().isEmpty());
}

// A cross-hole report: the pile report, then one page per image in list
// order and the 3D page; page n holds table n and starts with a break.
void TestReportWordPages::everyPageHoldsItsOwnTable()
{
    // With REPORT_SAMPLE_DIR set, the document is kept there for a look.
    const QString sampleDir = qEnvironmentVariable("REPORT_SAMPLE_DIR");
    const QString path = (sampleDir.isEmpty() ? m_dir.path() : sampleDir) + "/pile.docx";
    HvrWordOperation engine;
    ReportFlags flags;
    flags.language = "zh_CN";
    flags.dataFilePath = m_dir.filePath("ZK7.part.tmu");
    engine.setReportFlags(flags);
    engine.setFileHeader(projectHeader());
    engine.pageImages().setHeadPicture(picture(m_dir, "section.png", 130, 80));
    engine.pageImages().add(ReportPage::Curve, picture(m_dir, "c1.png", 201));
    engine.pageImages().add(ReportPage::Curve, picture(m_dir, "c2.png", 202));
    engine.pageImages().add(ReportPage::Curve, picture(m_dir, "c3.png", 203));
    engine.pageImages().add(ReportPage::WaveList, picture(m_dir, "w1.png", 211));
    engine.pageImages().add(ReportPage::DataTable, picture(m_dir, "d1.png", 221));
    engine.pageImages().add(ReportPage::DataTable, picture(m_dir, "d2.png", 222));
    engine.pageImages().add(ReportPage::GrayImage, picture(m_dir, "g1.png", 231));
    engine.pageImages().add(ReportPage::ThreeD, picture(m_dir, "t1.png", 241));

    startReport(engine, path);
    engine.insertPileReport();
    engine.insertImagePages(ReportPage::Curve);
    engine.insertImagePages(ReportPage::WaveList);
    engine.insertImagePages(ReportPage::DataTable);
    engine.insertImagePages(ReportPage::GrayImage);
    engine.insertImagePages(ReportPage::ThreeD);
    // One pile report and 3 + 1 + 2 + 1 + 1 = 8 images make nine tables with eight breaks between
    // them. The counter reads 10, one more than the pages that hold a table, and must not be taken
    // for their number.
    QCOMPARE(engine.wordPageCount(), 10);
    QVERIFY(engine.close(true));

    // Opened only after close(), so that the finished file is what gets read.
    const OfficePackage package(path);
    QVERIFY(package.isValid());
    QCOMPARE(package.wordTableCount(), 9);
    QCOMPARE(pageBreaks(package), 8);
    QCOMPARE(pageTitles(package), QStringList({"基桩完整性检测单桩检测报告", "桩基报告 曲线图", "桩基报告 曲线图",
                                               "桩基报告 曲线图", "桩基报告 波列图", "桩基报告 数据表",
                                               "桩基报告 数据表", "桩基报告 影像图", "桩基报告 三维图"}));
    // No break before the first title.
    const QDomDocument document = package.xml("word/document.xml");
    QVERIFY(document.documentElement().firstChildElement("w:body").firstChildElement("w:p")
                .elementsByTagName("w:br").isEmpty());

    // In the order in which the pages were inserted. Table 1 is the pile report, so table n shows
    // entry n - 2: table 2 has 201 and table 5 has 211.
    const int pageImageWidths[] = {201, 202, 203, 211, 221, 222, 231, 241};
    for (int page = 2; page <= 9; ++page) {
        QCOMPARE(pictureWidth(package, page, 1, 3), 130);
        QCOMPARE(pictureWidth(package, page, 5, 1), pageImageWidths[page - 2]);
    }
    QCOMPARE(pictureWidth(package, 1, 1, 3), 130);

    // The head table: 0.4, 0.4 and 0.2 of the text width, picture column and
    // image row joined.
    const double textWidth = WordEngineNew::millimetersToPoints(210 - 25 - 20) * 20;
    const QDomNodeList columns = bodyTables(document).at(1).elementsByTagName("w:gridCol");
    QCOMPARE(columns.size(), 3);
    const double shares[] = {0.4, 0.4, 0.2};
    for (int c = 0; c < 3; ++c)
        QVERIFY(qAbs(columns.at(c).toElement().attribute("w:w").toInt() - shares[c] * textWidth) <= 2);
    // The picture's cell starts a vertical merge over the head rows, and the image row spans the
    // three columns and so has one cell only.
    QCOMPARE(package.wordCell(2, 1, 3).firstChildElement("w:tcPr").firstChildElement("w:vMerge").attribute("w:val"),
             QString("restart"));
    QCOMPARE(package.wordCell(2, 5, 1).firstChildElement("w:tcPr").firstChildElement("w:gridSpan").attribute("w:val"),
             QString("3"));
    QVERIFY(package.wordCell(2, 5, 2).isNull());
}

// The cells are listed row by row, left before right. Single-hole reports change the words for
// pile, diameter and length, take the hole depth of 30.25 m in place of the pile length of 25.5 m,
// and name the curve page differently.
void TestReportWordPages::headTableFollowsModeAndLanguage_data()
{
    QTest::addColumn<bool>("singleHole");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("printTitle");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("threeDTitle");
    QTest::newRow("cross-hole") << false << false << "桩基报告" << "桩基报告 曲线图" << "宋体"
                                << QStringList{"工程名称：滨江大桥", "桩号：ZK-7", "检测单位：质检中心",
                                               "桩径：800mm", "设备型号：HX-3", "桩长：25.5m",
                                               "检测日期：2026-12-01", "检测标准：JTG/T F81-01-2004"}
                                << "桩基报告 三维图";
    QTest::newRow("single-hole, no print title")
        << true << false << "" << " 曲线影像图" << "宋体"
        << QStringList{"工程名称：滨江大桥", "孔号：ZK-7", "检测单位：质检中心", "孔径：800mm",
                       "设备型号：HX-3", "孔深：30.25m", "检测日期：2026-12-01", "检测标准：JTG/T F81-01-2004"}
        << " 三维图";
    // The stored title of a file first opened in Chinese is kept.
    QTest::newRow("English") << false << true << "桩基报告" << "桩基报告 Curves" << "Arial"
                             << QStringList{"Project Name: 滨江大桥", "Pile No.: ZK-7", "Testing Agency: 质检中心",
                                            "Pile Diameter: 800mm", "Instrument Model: HX-3", "Pile Length: 25.5m",
                                            "Test Date: 2026-12-01", "Test Standard: JTG/T F81-01-2004"}
                             << "桩基报告 3D View";
}

// The head items and page words of the page images, in the same terms;
// without a section picture the joined cell stays empty; asked for, the 3D
// page is written even when the 3D view saved no picture (the Word job does
// not ask then).
void TestReportWordPages::headTableFollowsModeAndLanguage()
{
    QFETCH(bool, singleHole);
    QFETCH(bool, english);
    QFETCH(QString, printTitle);
    QFETCH(QString, title);
    QFETCH(QString, font);
    QFETCH(QStringList, cells);
    QFETCH(QString, threeDTitle);
    const EnglishTranslation translation(english);
    QVERIFY(translation.isReady());

    const QString path = m_dir.filePath(QString("head-%1.docx").arg(QTest::currentDataTag()));
    HvrWordOperation engine;
    ReportFlags flags = flagsOf(singleHole, english);
    // With an empty print title the expected page title begins with a blank, so the name of the
    // data file must not step in for it.
    flags.dataFilePath = m_dir.filePath("never-shown.tmu");
    engine.setReportFlags(flags);
    auto header = projectHeader();
    header->setPrintTitle(printTitle);
    engine.setFileHeader(header);
    engine.pageImages().add(ReportPage::Curve, picture(m_dir, "curve.png", 300));
    engine.pageImages().add(ReportPage::ThreeD, picture(m_dir, "3d.png", 310));
    startReport(engine, path);
    engine.insertImagePages(ReportPage::Curve);
    engine.insertImagePages(ReportPage::ThreeD);
    QVERIFY(engine.close(true));

    const OfficePackage package(path);
    QCOMPARE(package.wordTableCount(), 2);
    QCOMPARE(pageTitles(package).first(), title);
    QCOMPARE(pageTitles(package).last(), threeDTitle);
    QCOMPARE(titleFont(package), font);
    QStringList written;
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 2; ++column)
            written.append(package.wordCellText(1, row, column));
    }
    QCOMPARE(written, cells);
    QCOMPARE(pictureWidth(package, 1, 5, 1), 300);
    // No head picture was set here, so the joined cell must hold none.
    QCOMPARE(pictureWidth(package, 1, 1, 3), 0);
    QCOMPARE(pictureWidth(package, 2, 5, 1), 310);
}

// The number of sections is the number of tube pairs, n * (n - 1) / 2: two tubes give 1, three
// give 3 and four give 6. The integrity value counts from 0, so 2 is class III. The last name is
// the pair of the two last tubes, in digits or letters.
void TestReportWordPages::pileReportCells_data()
{
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("integrity");
    QTest::addColumn<int>("nameStyle");
    QTest::addColumn<QString>("lastName");
    QTest::newRow("three tubes, class III") << 3 << 2 << 0 << "2-3";
    QTest::newRow("four tubes, class I, letters") << 6 << 0 << 1 << "C-D";
    QTest::newRow("two tubes, class II") << 1 << 1 << 0 << "1-2";
}

void TestReportWordPages::pileReportCells()
{
    QFETCH(int, sections);
    QFETCH(int, integrity);
    QFETCH(int, nameStyle);
    QFETCH(QString, lastName);
    const QString path = m_dir.filePath(QString("pile-%1.docx").arg(sections));
    HvrWordOperation engine;
    auto header = projectHeader(sections, integrity);
    header->setPipeNameStyle(quint8(nameStyle));
    engine.setFileHeader(header);
    engine.pageImages().setHeadPicture(picture(m_dir, "shape.png", 130, 80));
    startReport(engine, path);
    engine.insertPileReport();
    QVERIFY(engine.close(true));

    const OfficePackage package(path);
    QCOMPARE(package.wordTableCount(), 1);
    // The fields fill two columns row by row: field 5 goes to row 5 / 2 + 1 = 3, column 5 % 2 + 1
    // = 2.
    const QStringList fields = engine.pileReportFields();
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(package.wordCellText(1, i / 2 + 1, i % 2 + 1), fields.at(i));
    QCOMPARE(pictureWidth(package, 1, 1, 3), 130);
    for (int row = 4; row <= 9; ++row)
        QCOMPARE(package.wordCellText(1, row, 3), QString());

    QCOMPARE(runText(package.wordCell(1, 10, 2)), QString("声速平均值\n(km/s)"));
    // Row 10 holds the column titles and the sections follow from row 11, which puts the last one
    // in row 10 + sections.
    QCOMPARE(package.wordCellText(1, 11, 1), sectionName(nameStyle, 0));
    QCOMPARE(package.wordCellText(1, 11, 5), QString("95.6"));
    QCOMPARE(package.wordCellText(1, 10 + sections, 1), lastName);
    // There is always room for six sections. With three of them rows 14 to 16 stay empty but still
    // exist; with six the loop does not run.
    for (int row = 11 + sections; row <= 16; ++row)
        QCOMPARE(package.wordCellText(1, row, 1), QString());
    QVERIFY(!package.wordCell(1, 16, 5).isNull());
    QVERIFY(package.wordCell(1, 17, 2).isNull());
    // Read from the stored part, as the DOM would lose the blanks after the verdict's first break
    // and the comparison would fail.
    QCOMPARE(storedCellText(package, 1, 17, 1), engine.pileReportVerdict());
    QVERIFY(package.wordCellText(1, 17, 1).endsWith(integrityClassName(integrity) + " 类桩。"));
}

void TestReportWordPages::headKeepsTheImageOnItsPage_data()
{
    QTest::addColumn<bool>("singleHole");
    QTest::addColumn<bool>("english");
    QTest::newRow("cross-hole") << false << false;
    QTest::newRow("cross-hole, English") << false << true;
    QTest::newRow("single-hole") << true << false;
    QTest::newRow("single-hole, English") << true << true;
}

// However long the head's texts, the title line and the head's rows keep
// their heights, and with the row of the page image they take no more than
// the page's text height: no text moves the image to a page of its own. No
// head text is smaller than 6 pt or takes more than two lines, and the
// pictures fit their cells.
void TestReportWordPages::headKeepsTheImageOnItsPage()
{
    QFETCH(bool, singleHole);
    QFETCH(bool, english);
    const EnglishTranslation translation(english);
    QVERIFY(translation.isReady());
    const QString path = m_dir.filePath(QString("long-%1.docx").arg(QTest::currentDataTag()));
    HvrWordOperation engine;
    engine.setReportFlags(flagsOf(singleHole, english));
    auto header = projectHeader();
    // Long texts in the header fields are what would push the page image onto the next page if
    // rows could grow with their text.
    fillWithLongTexts(header.data(), english);
    header->setMarginTop(20);
    header->setMarginBottom(20);
    engine.setFileHeader(header);
    const QString shape = m_dir.filePath("long-shape.png");
    // A real section or probe picture rather than a plain test image, so that the size of the
    // joined cell is tried with the proportions it has in use.
    QVERIFY(engine.sectionShapePicture(singleHole).save(shape));
    engine.pageImages().setHeadPicture(shape);
    engine.pageImages().add(ReportPage::Curve, picture(m_dir, "page.png", 2008, 2480));
    engine.pageImages().add(ReportPage::WaveList, picture(m_dir, "page.png", 2008, 2480));
    startReport(engine, path);
    engine.insertImagePages(ReportPage::Curve);
    engine.insertImagePages(ReportPage::WaveList);
    QVERIFY(engine.close(true));

    const OfficePackage package(path);
    const QDomDocument document = package.xml("word/document.xml");
    const QList<QDomElement> tables = bodyTables(document);
    QCOMPARE(tables.size(), 2);
    for (int t = 1; t <= 2; ++t) {
        const QDomElement title = tables.at(t - 1).previousSiblingElement("w:p");
        const QDomElement spacing = title.elementsByTagName("w:spacing").at(0).toElement();
        QCOMPARE(spacing.attribute("w:lineRule"), QString("exact"));
        // The title's height is its exact line height times its number of lines, which is one more
        // than its breaks.
        int height = spacing.attribute("w:line").toInt() * (title.elementsByTagName("w:br").size() + 1);
        // The paragraph of the page break before the title.
        height += t > 1 ? 20 : 0;
        const QDomNodeList rows = tables.at(t - 1).elementsByTagName("w:tr");
        QCOMPARE(rows.size(), 5);
        int rowHeights[5] = {};
        for (int r = 0; r < 5; ++r) {
            const QDomElement rowHeight = rows.at(r).toElement().elementsByTagName("w:trHeight").at(0).toElement();
            // Word keeps a row of exact height as it is, whatever its text; with any other rule
            // the sum of the stored heights would say nothing about the page.
            QCOMPARE(rowHeight.attribute("w:hRule"), QString("exact"));
            rowHeights[r] = rowHeight.attribute("w:val").toInt();
            height += rowHeights[r];
        }
        // On failure the message gives the height reached, in twips.
        QVERIFY2(height <= bodyHeight(document), qPrintable(QString::number(height)));
        QVERIFY(pictureHeight(package, t, 5, 1) > 0);
        QVERIFY(pictureHeight(package, t, 5, 1) < rowHeights[4]);
        QVERIFY(pictureHeight(package, t, 1, 3) > 0);
        // The picture's cell is joined over the four head rows, so it has four times the height of
        // the first one. Both pictures must stay strictly below their cells' heights.
        QVERIFY(pictureHeight(package, t, 1, 3) < rowHeights[0] * 4);
        QVERIFY(twipsOf(title, "w:sz", "w:val") >= 12);
        for (int row = 1; row <= 4; ++row) {
            for (int column = 1; column <= 2; ++column) {
                const QDomElement cell = package.wordCell(t, row, column);
                QVERIFY(twipsOf(cell, "w:sz", "w:val") >= 12);
                // One break at most means two lines at most.
                QVERIFY(runText(cell).count('\n') <= 1);
                QVERIFY(!runText(cell).isEmpty());
            }
        }
    }
}

void TestReportWordPages::headTextIsWholeWhereThePaintedHeadIs_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("text"); // as many letters as the field takes
    QTest::newRow("Chinese") << false << "MMMWWW MMMWWW MMMWWW MMMWWW MMMWWW MMMWWW MMMWWW MMMWWW MMMWWW M";
    QTest::newRow("English") << true << "QUALITY TESTING MMMWWW CENTRE OF RIVERSIDE NEW DISTRICT WWMM LAB";
}

// A long text of wide letters that a painted head shows whole on two lines is
// whole in the Word head too: both follow one rule, one line shrinking down
// to 6 pt, then two lines, and an ellipsis only where two lines of 6 pt
// cannot hold the text.
void TestReportWordPages::headTextIsWholeWhereThePaintedHeadIs()
{
    QFETCH(bool, english);
    QFETCH(QString, text);
    const EnglishTranslation translation(english);
    QVERIFY(translation.isReady());
    auto header = projectHeader();
    header->setDetectUnit(text);
    for (int item = 0; item < 15; ++item)
        header->setHeaderItems(item, 1);
    HvrWordOperation engine;
    engine.setReportFlags(flagsOf(false, english));
    engine.setFileHeader(header);
    // Blanks are ignored in the comparison, because a text broken into two lines differs from the
    // original in just those places. An ellipsis or a lost letter still makes the check fail.
    const QRegularExpression blanks("\\s");
    // Taken from the header and not from the test data, so that the comparison uses the text as
    // the header holds it.
    const QString expected =
        QString(QCoreApplication::translate("HvrWordOperation", "检测单位：") + header->detectUnit()).remove(blanks);

    engine.setPageImageGeometry();
    // Stands in for the page image and keeps the strings drawn on it. Joined together they show
    // whether the painted head has the whole text, wherever it was broken.
    TextRecorder recorder(QSize(engine.pageWidth(), engine.pageHeight()));
    QPainter painter(&recorder);
    engine.preparePage(&painter);
    engine.drawPageHeader(&painter, QStringLiteral("T"));
    painter.end();
    QVERIFY(recorder.strings().join(QString()).remove(blanks).contains(expected));

    const QString path = m_dir.filePath(QString("wide-%1.docx").arg(QTest::currentDataTag()));
    // The same engine and header go on to write the document, so both heads work from equal input.
    startReport(engine, path);
    engine.insertWordPage(QStringLiteral("T"), picture(m_dir, "page.png", 2008, 2480));
    QVERIFY(engine.close(true));
    const OfficePackage package(path);
    // The testing agency is the third head item, which puts it in row 2, column 1.
    const QDomElement cell = package.wordCell(1, 2, 1);
    const QString written = runText(cell);
    QVERIFY2(written.count('\n') <= 1, qPrintable(written));
    // remove() changes the string it is called on, hence the copy.
    QCOMPARE(QString(written).remove(blanks), expected);
    QVERIFY(twipsOf(cell, "w:sz", "w:val") >= 12);
}

void TestReportWordPages::headPictureKeepsItsDensity_data()
{
    QTest::addColumn<bool>("singleHole");
    QTest::newRow("section") << false;
    QTest::newRow("probe") << true;
}

// The head picture is shown at the 300 dpi it is drawn for, so that its
// texts, never under 25 pixels there, are no smaller than 6 pt on paper.
void TestReportWordPages::headPictureKeepsItsDensity()
{
    QFETCH(bool, singleHole);
    const QString path = m_dir.filePath(QString("density-%1.docx").arg(QTest::currentDataTag()));
    HvrWordOperation engine;
    engine.setReportFlags(flagsOf(singleHole, false));
    engine.setFileHeader(projectHeader());
    const QImage shape = engine.sectionShapePicture(singleHole);
    QVERIFY(!shape.isNull());
    const QString shapePath = m_dir.filePath(QString("density-%1.png").arg(QTest::currentDataTag()));
    QVERIFY(shape.save(shapePath));
    engine.pageImages().setHeadPicture(shapePath);
    engine.pageImages().add(ReportPage::Curve, picture(m_dir, "page.png", 2008, 2480));
    startReport(engine, path);
    engine.insertImagePages(ReportPage::Curve);
    QVERIFY(engine.close(true));

    const OfficePackage package(path);
    const QDomElement extent = package.wordCell(1, 1, 3).elementsByTagName("wp:extent").at(0).toElement();
    // There are 914400 EMU to an inch. A picture 600 px wide shown at 1828800 EMU takes 2 inches,
    // which is 300 dpi.
    const double inches = extent.attribute("cx").toDouble() / 914400.0;
    // A cell without a picture gives 0 here and fails before the division.
    QVERIFY(inches > 0);
    const double dpi = shape.width() / inches;
    // Sizes stored in whole units shift the density a little, so 1 percent either way is accepted.
    QVERIFY2(qAbs(dpi - 300.0) < 3.0, qPrintable(QString::number(dpi)));
}

QTEST_MAIN(TestReportWordPages)
#include "tst_reportwordpages.moc"
