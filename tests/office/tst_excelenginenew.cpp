/*
 * Checks the workbook writer from two sides: its static helpers directly through data tables, and
 * whole workbooks by saving them and reading the package back with OfficePackage. A workbook test
 * sets the file name, calls openExcel(), writes titles and rows, and ends with close(true), which
 * writes the file; only then can it be read. Log lines the engine prints are announced with
 * ignoreMessage() beforehand, and Qt Test fails a test whose announced line never comes. Tests
 * that write into the shared temporary folder use different file names, while the two about
 * failing saves make a folder of their own.
 */
#include "excelenginenew.h"
#include "filesizelimit.h"
#include "officepackage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestExcelEngineNew : public QObject
{
    Q_OBJECT

private slots:
    void columnLetters_data();
    void columnLetters();
    void numericCell_data();
    void numericCell();
    void checkedSheetName_data();
    void checkedSheetName();
    void openNeedsFileName();
    void workbookHoldsTitlesRowsAndWidths();
    void cellsKeepApartAndTitlesAlignWithTheirValues();
    void sheetPrintsOnPagesOfItsWidth_data();
    void sheetPrintsOnPagesOfItsWidth();
    void failedSaveLeavesNoFile();
    void folderIsNotOverwritten();

private:
    QTemporaryDir m_dir;
};

// The rows sit where the number of letters changes: 26 is Z and 27 is AA, 702 = 26 * 26 + 26 is ZZ
// and 703 is AAA. Columns count from 1, so zero and negative numbers give an empty string.
void TestExcelEngineNew::columnLetters_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("letters");
    QTest::newRow("negative") << -3 << "";
    QTest::newRow("zero") << 0 << "";
    QTest::newRow("1") << 1 << "A";
    QTest::newRow("8") << 8 << "H";
    QTest::newRow("26") << 26 << "Z";
    QTest::newRow("27") << 27 << "AA";
    QTest::newRow("28") << 28 << "AB";
    QTest::newRow("34") << 34 << "AH";
    QTest::newRow("52") << 52 << "AZ";
    QTest::newRow("53") << 53 << "BA";
    QTest::newRow("702") << 702 << "ZZ";
    QTest::newRow("703") << 703 << "AAA";
}

void TestExcelEngineNew::columnLetters()
{
    QFETCH(int, n);
    QFETCH(QString, letters);
    QCOMPARE(ExcelEngineNew::columnLetters(n), letters);
}

// Only a plain decimal form counts as a number. The decimals are counted as written, so "4.250" is
// 4.25 with three of them. In rows marked false the last two columns are fillers that
// numericCell() does not compare.
void TestExcelEngineNew::numericCell_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::newRow("integer") << "12" << true << 12.0 << 0;
    QTest::newRow("zero") << "0" << true << 0.0 << 0;
    QTest::newRow("no-value mark") << "-100.0" << true << -100.0 << 1;
    QTest::newRow("three decimals") << "4.250" << true << 4.25 << 3;
    QTest::newRow("fraction") << "0.5" << true << 0.5 << 1;
    // As a number this would become 7 and lose its zeros, so it stays a text.
    QTest::newRow("leading zero") << "007" << false << 0.0 << 0;
    QTest::newRow("comma") << "1,5" << false << 0.0 << 0;
    QTest::newRow("exponent") << "1e5" << false << 0.0 << 0;
    QTest::newRow("plus") << "+1" << false << 0.0 << 0;
    QTest::newRow("blank") << "" << false << 0.0 << 0;
    QTest::newRow("space") << " 1" << false << 0.0 << 0;
    QTest::newRow("text") << "+90°" << false << 0.0 << 0;
    QTest::newRow("trailing point") << "3." << false << 0.0 << 0;
}

void TestExcelEngineNew::numericCell()
{
    QFETCH(QString, text);
    QFETCH(bool, number);
    QFETCH(double, value);
    QFETCH(int, decimals);
    double parsed = 0;
    int parsedDecimals = 0;
    QCOMPARE(ExcelEngineNew::numericCell(text, &parsed, &parsedDecimals), number);
    // For a refused text only the return value counts; what the two outputs then hold is left
    // open.
    if (number) {
        QCOMPARE(parsed, value);
        QCOMPARE(parsedDecimals, decimals);
    }
}

void TestExcelEngineNew::checkedSheetName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("used");
    QTest::newRow("plain") << "ZK-3" << "ZK-3";
    QTest::newRow("chinese") << "一号桥墩" << "一号桥墩";
    // Excel takes sheet names of up to 31 characters, so this is the longest that is kept and the
    // 32 below already fall back.
    QTest::newRow("31 characters") << QString(31, 'x') << QString(31, 'x');
    QTest::newRow("empty") << "" << "Sheet1";
    QTest::newRow("32 characters") << QString(32, 'x') << "Sheet1";
    for (const char *bad : {"[", "]", ":", "*", "?", "/", "\\"})
        QTest::newRow(qPrintable(QString("holds ") + bad)) << QString("A") + bad + "B" << "Sheet1";
    QTest::newRow("leading apostrophe") << "'A" << "Sheet1";
    QTest::newRow("trailing apostrophe") << "A'" << "Sheet1";
    // An apostrophe is refused only at either end of the name.
    QTest::newRow("inner apostrophe") << "A'B" << "A'B";
}

void TestExcelEngineNew::checkedSheetName()
{
    QFETCH(QString, name);
    QFETCH(QString, used);
    // Only a replaced name is logged. Announcing the line for a name that is kept would fail the
    // test, as it would never come.
    if (used != name)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^setSheetName: "));
    QCOMPARE(ExcelEngineNew::checkedSheetName(name), used);
}

void TestExcelEngineNew::openNeedsFileName()
{
    ExcelEngineNew engine;
    QVERIFY(!engine.openExcel());
    // Closing without saving is no error even when nothing is open, whereas save() without a
    // workbook is.
    QVERIFY(engine.close(false));
    QVERIFY(!engine.save());
    engine.setFileName(m_dir.filePath("closed.xlsx"));
    QVERIFY(engine.openExcel());
    QVERIFY(engine.close(false));
    QVERIFY(!engine.save()); // no workbook any more
    QVERIFY(!QFile::exists(m_dir.filePath("closed.xlsx")));
    QCOMPARE(engine.fileName(), m_dir.filePath("closed.xlsx"));
}

void TestExcelEngineNew::workbookHoldsTitlesRowsAndWidths()
{
    // The ending does not choose the format: the file is read back below as a zip package although
    // it is named .xls.
    const QString path = m_dir.filePath("table.xls");
    ExcelEngineNew engine;
    engine.setFileName(path);
    QVERIFY(engine.openExcel());
    engine.selectSheet(1);
    engine.setSheetName("桩 A/1"); // refused at save
    engine.writeHeaderRow({"测点序号", "深度(m)", "Vp(km/s)", "测试角度"});
    QTest::ignoreMessage(QtDebugMsg, "writeCurrentSheet: 写单元格 rangStr ... D");
    QTest::ignoreMessage(QtDebugMsg, "writeCurrentSheet: 写单元格, col ... 4, A2:D4");
    QTest::ignoreMessage(QtDebugMsg, "writeCurrentSheet: 写单元格结束");
    // The four titles set the width of the range, A2:D4. The fifth value of the second row is
    // therefore dropped, and the third row, with two values, ends at column B.
    engine.writeCurrentSheet({{"1", "0.50", "4.215", "+90°"},
                              {"2", "-100.0", "", "水平", "cut off"},
                              {"3", "1.00"}});
    engine.autoFit();
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^setSheetName: "));
    QVERIFY(engine.close(true));

    const OfficePackage package(path);
    QVERIFY(package.isValid());
    QCOMPARE(package.sheetName(), QString("Sheet1"));
    QCOMPARE(package.sheetRow(1), QStringList({"测点序号", "深度(m)", "Vp(km/s)", "测试角度"}));
    QVERIFY(!package.sheetCellIsNumber("A1"));
    // These are the stored values, so "0.50" comes back as 0.5. Its second decimal lives on in the
    // number format, checked below as "0.00".
    QCOMPARE(package.sheetRow(2), QStringList({"1", "0.5", "4.215", "+90°"}));
    QCOMPARE(package.sheetRow(3), QStringList({"2", "-100", "", "水平"}));
    QCOMPARE(package.sheetRow(4), QStringList({"3", "1"}));
    QVERIFY(package.sheetCellIsNumber("B3"));
    QCOMPARE(package.sheetCellFormat("B2"), QString("0.00"));
    QCOMPARE(package.sheetCellFormat("C2"), QString("0.000"));
    QCOMPARE(package.sheetCellFormat("B3"), QString("0.0"));
    QCOMPARE(package.sheetCellFormat("A2"), QString("0"));
    QVERIFY(!package.sheetCellIsNumber("D2"));
    // Widths: "测点序号" counts 8, "Vp(km/s)" 8, "测试角度" 8, "-100.0" 6, each plus 2.
    const QDomNodeList columns = package.xml("xl/worksheets/sheet1.xml").elementsByTagName("col");
    QCOMPARE(columns.size(), 4);
    QVERIFY(columns.at(0).toElement().attribute("width").toDouble() > 10.0);
    // "深度(m)" counts 7, two wide characters at 2 each and three narrow ones, which beats the 6 of
    // "-100.0". With 2 added that makes 9, and the stored width lies a fraction above it.
    QVERIFY(columns.at(1).toElement().attribute("width").toDouble() > 9.0);
    QVERIFY(columns.at(1).toElement().attribute("width").toDouble() < 10.0);
}

// A number stands at the right of its cell and a text an indent in from the
// left, so that a reading and the angle beside it never read as one
// ("35.0+90°"); a title stands as the values below it.
void TestExcelEngineNew::cellsKeepApartAndTitlesAlignWithTheirValues()
{
    const QString path = m_dir.filePath("aligned.xlsx");
    ExcelEngineNew engine;
    engine.setFileName(path);
    QVERIFY(engine.openExcel());
    engine.writeHeaderRow({"测区", "R16", "测试角度", "备注"});
    // Column D mixes a number and a text: the 12 in D2 still stands at the right, but the "a" in
    // D3 is enough to move the title D1 to the left. The blank in B3 is no text, so the title B1
    // stays at the right.
    engine.writeCurrentSheet({{"1", "35.0", "+90°", "12"}, {"2", "", "水平", "a"}});
    QVERIFY(engine.close(true));

    const OfficePackage package(path);
    QVERIFY(package.isValid());
    const QStringList right = {"A1", "B1", "A2", "B2", "A3", "D2"};
    for (const QString &cell : right)
        QVERIFY2(package.sheetCellAlignment(cell) == "right", qPrintable(cell));
    // Titles of texts, and of columns holding any text.
    const QStringList indented = {"C1", "D1", "C2", "C3", "D3"};
    for (const QString &cell : indented)
        QVERIFY2(package.sheetCellAlignment(cell) == "left+1", qPrintable(cell));
    QCOMPARE(package.sheetCellFormat("B2"), QString("0.0"));
}

// The column counts step over two limits: between 8 and 14 the page turns to landscape, and
// between 14 and 24 a single page width stops being enough. With 34 columns two pages still do.
void TestExcelEngineNew::sheetPrintsOnPagesOfItsWidth_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<int>("pagesWide");
    QTest::newRow("narrow: portrait") << 8 << "portrait" << 1;
    QTest::newRow("wider than a portrait page: landscape") << 14 << "landscape" << 1;
    QTest::newRow("one page would shrink the text under 6 pt") << 24 << "landscape" << 2;
    QTest::newRow("34 columns") << 34 << "landscape" << 2;
}

// On A4, as many pages long as it takes, the title row on every page, and
// never under 6 pt: fitted to one page width while that keeps the text at 6
// pt even in a font wider than the workbook's own; otherwise on as few pages
// wide as keep it there, the first column printed on every page.
void TestExcelEngineNew::sheetPrintsOnPagesOfItsWidth()
{
    QFETCH(int, columns);
    QFETCH(QString, orientation);
    QFETCH(int, pagesWide);
    // The data rows share one folder, so the column count goes into the name, as in print8.xlsx
    // and print14.xlsx.
    const QString path = m_dir.filePath(QStringLiteral("print%1.xlsx").arg(columns));
    ExcelEngineNew engine;
    engine.setFileName(path);
    QVERIFY(engine.openExcel());
    engine.setSheetName("ZK-7");
    QStringList titles;
    QList<QVariant> row;
    for (int c = 0; c < columns; ++c) {
        titles << QStringLiteral("T%1(μs)").arg(c);
        row << QStringLiteral("4.215");
    }
    engine.writeHeaderRow(titles);
    // Each ignoreMessage() takes up one message, and writeCurrentSheet() logs three, hence the
    // same pattern three times.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^writeCurrentSheet: "));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^writeCurrentSheet: "));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^writeCurrentSheet: "));
    engine.writeCurrentSheet({row, row});
    engine.autoFit();
    QVERIFY(engine.close(true));

    const OfficePackage package(path);
    const QDomDocument sheet = package.xml("xl/worksheets/sheet1.xml");
    const QDomElement fit = sheet.elementsByTagName("pageSetUpPr").at(0).toElement();
    QCOMPARE(fit.attribute("fitToPage"), QString("1"));
    const QDomElement setup = sheet.elementsByTagName("pageSetup").at(0).toElement();
    QCOMPARE(setup.attribute("paperSize"), QString("9"));
    // A fitToWidth of 1 is the format's default and may be left out of the file, so a missing
    // attribute is read as 1. A fitToHeight of 0 sets no limit on the pages downwards.
    QCOMPARE(setup.attribute("fitToWidth", "1"), QString::number(pagesWide));
    QCOMPARE(setup.attribute("fitToHeight"), QString("0"));
    QCOMPARE(setup.attribute("orientation"), orientation);
    const QDomElement titlesName = package.xml("xl/workbook.xml").elementsByTagName("definedName").at(0).toElement();
    QCOMPARE(titlesName.attribute("name"), QString("_xlnm.Print_Titles"));
    // On one page width only row 1 repeats; on more, column A does too and is named before the
    // row. The quotes are needed because the sheet name holds a hyphen.
    QCOMPARE(titlesName.text(), QString(pagesWide == 1 ? "'ZK-7'!$1:$1" : "'ZK-7'!$A:$A,'ZK-7'!$1:$1"));
}

void TestExcelEngineNew::failedSaveLeavesNoFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("table.xlsx");
    ExcelEngineNew engine;
    engine.setFileName(path);
    QVERIFY(engine.openExcel());
    engine.writeHeaderRow({"A", "B"});
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^保存excel文件失败"));
    // Starts as true, so that only a false returned by close() can pass the check below.
    bool saved = true;
    {
        // The limit is held just while the workbook is saved and ends with the block, before the
        // folder is looked at.
        FileSizeLimit limit;
        saved = engine.close(true);
    }
    QVERIFY(!saved);
    // Hidden files are listed too, so that a half-written temporary file left beside the target
    // would be noticed.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestExcelEngineNew::folderIsNotOverwritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("named like a workbook.xlsx");
    // Puts a folder under the very name the workbook is to be saved to. The folder inside it shows
    // afterwards that nothing was replaced or removed.
    QVERIFY(QDir().mkpath(path + "/inside"));
    ExcelEngineNew engine;
    engine.setFileName(path);
    QVERIFY(engine.openExcel());
    engine.writeHeaderRow({"A"});
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^保存excel文件失败"));
    QVERIFY(!engine.close(true));
    QVERIFY(QFileInfo(path + "/inside").isDir());
}

// Nothing here needs a window, so the tests run on a plain QCoreApplication and without a display.
QTEST_GUILESS_MAIN(TestExcelEngineNew)
#include "tst_excelenginenew.moc"
