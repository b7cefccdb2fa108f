/*
 * Drives the Word engine through its public calls, saves with close(true), and then checks the
 * XML, the parts and the zip directory of the finished package. A document needs a file name
 * before it is created, and it must be closed before OfficePackage can read it. Tables, rows and
 * cells count from 1 in the engine and the reader, but node lists from QDom count from 0. Several
 * units meet here: the engine takes points and millimetres, while the XML holds twips (20 to a
 * point), half points for font sizes and EMU for pictures.
 */
#include "filesizelimit.h"
#include "officepackage.h"
#include "smalldisk.h"
#include "wordenginenew.h"
#include "zippackage.h"

#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <memory>

namespace {

// The content type of the main part is what tells a document from a template; the rest of the
// package can be the same.
const QString DocumentType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
const QString TemplateType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml");
// A point has 12700 EMU and 20 twips: 12700 / 20 = 635.
constexpr qint64 EmuPerTwip = 635;

// Gives a null element when the cell, its w:tcPr or the property is absent. QDom lets calls on
// null elements pass, so callers can chain lookups and test isNull() at the end.
QDomElement cellProperty(const QDomElement &cell, const QString &name)
{
    return cell.firstChildElement("w:tcPr").firstChildElement(name);
}

// A cell without w:gridSpan covers one grid column. A cell that does not exist gives 1 as well, so
// its existence has to be checked separately.
int gridSpan(const QDomElement &cell)
{
    const QDomElement span = cellProperty(cell, "w:gridSpan");
    return span.isNull() ? 1 : span.attribute("w:val").toInt();
}

// In twips as the engine writes them; 0 when the cell has no width.
int cellWidth(const QDomElement &cell)
{
    return cellProperty(cell, "w:tcW").attribute("w:w").toInt();
}

// The format is given to save(), so the ending of the name plays no part. The file lives only as
// long as the folder passed in.
QString picturePath(const QTemporaryDir &dir, const QString &name, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(30, 90, 200));
    const QString path = dir.filePath(name);
    image.save(path, "PNG");
    return path;
}

// The -1 stands for a value never read: looking up a name the archive does not hold gives such an
// entry, which then matches no real method or date.
struct ZipEntry
{
    int method = -1;
    int dosDate = -1;
};

// The entries of a zip archive as its central directory lists them.
QMap<QString, ZipEntry> zipEntries(const QByteArray &zip)
{
    QMap<QString, ZipEntry> entries;
    // Zip numbers are little-endian, so the bytes are taken from the last to the first: 3D 02
    // gives 2 * 256 + 61 = 573. Without quint8 a byte from 0x80 up could count as negative.
    const auto number = [&zip](int at, int bytes) {
        int value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = value * 256 + quint8(zip.at(at + i));
        return value;
    };
    // A directory record opens with this mark and has 46 fixed bytes before the name, with the
    // method at 10, the date at 14 and the name's length at 28. The search resumes behind the
    // fixed part, so the lengths of the fields after it need not be added up.
    for (int at = zip.indexOf("PK\x01\x02"); at >= 0; at = zip.indexOf("PK\x01\x02", at + 46)) {
        const int nameLength = number(at + 28, 2);
        entries.insert(QString::fromUtf8(zip.mid(at + 46, nameLength)), {number(at + 10, 2), number(at + 14, 2)});
    }
    return entries;
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestWordEngineNew : public QObject
{
    Q_OBJECT

private slots:
    void createNeedsFileName();
    void headTableWithMergesTextAndPictures();
    void fixedRowsSmallerTextAndLowPicture();
    void pictureIsStoredAsPng_data();
    void pictureIsStoredAsPng();
    void reportTableSplitsIntoFiveColumns();
    void tablesAreNumberedInDocumentOrder();
    void pageSetup();
    void templateTablesAreFoundByNumber();
    void rowCopiesGrowATable();
    void tableAfterASectionBreakKeepsTheSection();
    void unreadableTemplateIsRefused();
    void failedSaveLeavesNoFile_data();
    void failedSaveLeavesNoFile();

private:
    QTemporaryDir m_dir;
};

// Without a file name both ways of creating a document return false, and the failed try leaves no
// document behind. Closing without saving still succeeds, while save() has nothing to write.
void TestWordEngineNew::createNeedsFileName()
{
    WordEngineNew engine;
    QVERIFY(!engine.createNewWord(false));
    QVERIFY(!engine.hasDocument());
    QVERIFY(engine.close(false));
    QVERIFY(!engine.createNewWordWithTemplate(QString()));
    QVERIFY(!engine.save());
}

// The head table of a report page: 5 x 3, (1,3)-(4,3) and (5,1)-(5,3) joined.
void TestWordEngineNew::headTableWithMergesTextAndPictures()
{
    const QString path = m_dir.filePath("head.docx");
    const QString wide = picturePath(m_dir, "wide.png", 2000, 500);
    const QString small = picturePath(m_dir, "small.png", 40, 30);
    WordEngineNew engine;
    engine.setFileName(path);
    QTest::ignoreMessage(QtDebugMsg, "createNewWord: 打开word程序成功!");
    QTest::ignoreMessage(QtDebugMsg, "createNewWord: 创建word文档成功!");
    QVERIFY(engine.createNewWord(false));
    engine.setFontName("宋体");
    engine.setParagraphAlignment(0);
    engine.setFontSize(22);
    engine.setFontBold(true);
    engine.typeText("桩基检测 曲线图");
    engine.setFontBold(false);
    engine.typeParagraph();
    // Set after typeParagraph(), so it belongs to the paragraph where the table goes and not to
    // the title: the cells get 18 pt, which the file holds as 36 half points, instead of 22.
    engine.setFontSize(18);
    engine.setParagraphAlignment(1);
    QCOMPARE(engine.addTable(5, 3), 1);
    engine.setTableStyle(1, WordEngineNew::GridTableStyle);
    engine.setTableBorders(1, 1, 1);
    engine.setTablePaddings(1, 0, 0, 0, 0);
    engine.mergeCells(1, 1, 3, 4, 3);
    engine.mergeCells(1, 5, 1, 5, 3);
    engine.setCellText(1, 1, 1, "工程名称： 跨江大桥");
    engine.setCellText(1, 2, 1, "line 1\nline 2");
    engine.setCellText(1, 2, 3, "into a joined cell"); // continues (1,3): ignored
    // The table has 5 rows: the call is passed over, and the document can still be saved.
    engine.setCellText(1, 9, 1, "no such row");
    engine.insertCellPicture(1, 1, 3, small);
    engine.insertCellPicture(1, 5, 1, wide);
    QTest::ignoreMessage(QtDebugMsg, "保存新文件!");
    QVERIFY(engine.close(true));
    // A successful close(true) also clears the file name, so the engine needs setFileName() again
    // before its next document.
    QVERIFY(engine.fileName().isEmpty());

    const OfficePackage package(path);
    QVERIFY(package.isValid());
    QCOMPARE(package.contentType("word/document.xml"), DocumentType);
    QCOMPARE(package.wordTableCount(), 1);
    QCOMPARE(package.wordCellText(1, 1, 1), QString("工程名称： 跨江大桥"));
    // The newline in the text turns into a line break, w:br, within the cell.
    QCOMPARE(package.wordCell(1, 2, 1).elementsByTagName("w:br").size(), 1);
    QCOMPARE(package.wordCellText(1, 2, 3), QString());
    QCOMPARE(cellProperty(package.wordCell(1, 1, 3), "w:vMerge").attribute("w:val"), QString("restart"));
    // A join downwards keeps a cell in each of its rows. The top one says "restart", and those
    // below carry a w:vMerge without a value, which means that they continue it.
    for (int row = 2; row <= 4; ++row) {
        const QDomElement merge = cellProperty(package.wordCell(1, row, 3), "w:vMerge");
        QVERIFY(!merge.isNull());
        QVERIFY(!merge.hasAttribute("w:val"));
    }
    // A join across, in contrast, leaves a single cell in the row with a span of 3, so there is no
    // second one to find.
    QVERIFY(package.wordCell(1, 5, 2).isNull());
    QCOMPARE(gridSpan(package.wordCell(1, 5, 1)), 3);
    // The cells take the insertion paragraph's font size.
    QCOMPARE(package.wordCell(1, 1, 1).firstChildElement("w:p").firstChildElement("w:r").firstChildElement("w:rPr")
                 .firstChildElement("w:sz").attribute("w:val"),
             QString("36"));

    // Pictures: part, relationship, content type; scaled down to the cell, never up.
    QCOMPARE(package.contentType("word/media/image1.png"), QString("image/png"));
    const QDomElement wideBlip = package.wordCell(1, 5, 1).elementsByTagName("a:blip").at(0).toElement();
    const QString target = package.wordRelationshipTarget(wideBlip.attribute("r:embed"));
    QVERIFY(package.parts().contains("word/" + target));
    // The stored picture keeps all its 2000 pixels; scaling changes only the extent at which it is
    // shown.
    QVERIFY(QImage::fromData(package.parts().value("word/" + target)).width() == 2000);
    const QDomElement wideExtent = package.wordCell(1, 5, 1).elementsByTagName("wp:extent").at(0).toElement();
    // The picture fills the joined cell: the cell's twips times 635. Nothing is taken off at the
    // sides because the paddings were set to 0.
    QCOMPARE(wideExtent.attribute("cx").toLongLong(), cellWidth(package.wordCell(1, 5, 1)) * EmuPerTwip);
    // The file has 2000 x 500 pixels, so the height has to stay a quarter of the width.
    QCOMPARE(wideExtent.attribute("cy").toLongLong(), wideExtent.attribute("cx").toLongLong() / 4);
    const QDomElement smallExtent = package.wordCell(1, 1, 3).elementsByTagName("wp:extent").at(0).toElement();
    // At 96 pixels to the inch a pixel is 914400 / 96 = 9525 EMU. The 40 x 30 pixels fit into the
    // cell, so the picture keeps this size.
    QCOMPARE(smallExtent.attribute("cx").toLongLong(), 40 * 9525);
    QCOMPARE(smallExtent.attribute("cy").toLongLong(), 30 * 9525);
}

// What keeps a table's height whatever it holds: rows of exact height, a
// cell's text in a smaller font, lines off the line grid and a picture held
// to a height.
void TestWordEngineNew::fixedRowsSmallerTextAndLowPicture()
{
    const QString path = m_dir.filePath("fixed.docx");
    const QString tall = picturePath(m_dir, "tall.png", 200, 2000);
    WordEngineNew engine;
    engine.setFileName(path);
    QVERIFY(engine.createNewWord(false));
    engine.setFontSize(10);
    engine.setParagraphExactLineHeight(20);
    engine.typeText("title");
    engine.typeParagraph();
    // Called in the paragraph where the table then goes. The cell is checked below for the line
    // rule "auto", not for the exact 20 pt of the title.
    engine.setParagraphSingleLineHeight();
    QCOMPARE(engine.addTable(2, 1), 1);
    engine.setRowHeightExact(1, 1, 15.5);
    engine.setRowHeightExact(1, 9, 15.5); // no such row
    engine.setCellText(1, 1, 1, "a long text\nin two lines");
    // The size comes after the text, so it has to reach the runs already there and the paragraph
    // mark too; a mark left at 10 pt could still make the line taller than its 7 pt text. Each
    // w:sz in the cell must then read 14 half points.
    engine.setCellFontSize(1, 1, 1, 7);
    // The last value caps the height in points. At 96 pixels to the inch 2000 pixels are 1500 pt
    // high, so the picture is shrunk to a fifteenth.
    engine.insertCellPicture(1, 2, 1, tall, 100.0);
    QVERIFY(engine.close(true));

    const OfficePackage package(path);
    const QDomElement row = package.xml("word/document.xml").elementsByTagName("w:tr").at(0).toElement();
    const QDomElement height = row.firstChildElement("w:trPr").firstChildElement("w:trHeight");
    QCOMPARE(height.attribute("w:hRule"), QString("exact"));
    // 15.5 pt * 20 = 310 twips.
    QCOMPARE(height.attribute("w:val"), QString("310"));
    const QDomElement cell = package.wordCell(1, 1, 1);
    const QDomNodeList sizes = cell.elementsByTagName("w:sz");
    QVERIFY(sizes.size() >= 2); // the paragraph mark and the runs
    for (int i = 0; i < sizes.size(); ++i)
        QCOMPARE(sizes.at(i).toElement().attribute("w:val"), QString("14"));
    const QDomElement spacing = cell.elementsByTagName("w:spacing").at(0).toElement();
    QCOMPARE(spacing.attribute("w:lineRule"), QString("auto"));
    QCOMPARE(cell.elementsByTagName("w:snapToGrid").at(0).toElement().attribute("w:val"), QString("0"));
    const QDomElement extent = package.wordCell(1, 2, 1).elementsByTagName("wp:extent").at(0).toElement();
    // 100 pt are 2000 twips or 1270000 EMU. The width follows from the ratio of 200 to 2000 pixels
    // and is 10 pt.
    QCOMPARE(extent.attribute("cy").toLongLong(), 100 * 20 * EmuPerTwip);
    QCOMPARE(extent.attribute("cx").toLongLong(), 10 * 20 * EmuPerTwip);
}

void TestWordEngineNew::pictureIsStoredAsPng_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("inserted");
    QTest::newRow("PNG, taken as it is") << QByteArray("PNG") << true;
    QTest::newRow("BMP, converted") << QByteArray("BMP") << true;
    // The empty format makes the test write a text file in place of a picture. It must leave no
    // media part, and the document is saved all the same.
    QTest::newRow("no picture") << QByteArray() << false;
}

// The picture part holds PNG bytes at the picture's size; a PNG file's bytes
// are stored unchanged and not deflated again, and every entry of the package
// carries the same fixed time.
void TestWordEngineNew::pictureIsStoredAsPng()
{
    QFETCH(QByteArray, format);
    QFETCH(bool, inserted);

    const QString picture = m_dir.filePath("picture." + format);
    QImage image(61, 23, QImage::Format_RGB32);
    image.fill(QColor(30, 90, 200));
    if (format.isEmpty()) {
        QFile text(picture);
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("no picture") > 0);
    } else {
        QVERIFY(image.save(picture, format.constData()));
    }
    const QString path = m_dir.filePath("picture.docx");
    WordEngineNew engine;
    engine.setFileName(path);
    QVERIFY(engine.createNewWord(false));
    QCOMPARE(engine.addTable(1, 1), 1);
    engine.insertCellPicture(1, 1, 1, picture);
    QVERIFY(engine.close(true));

    const OfficePackage package(path);
    const QByteArray stored = package.parts().value("word/media/image1.png");
    QCOMPARE(!stored.isEmpty(), inserted);
    if (!inserted)
        return;
    // Brought to the format of the source first, because images of different formats do not
    // compare as equal even with the same pixels.
    QCOMPARE(QImage::fromData(stored, "PNG").convertToFormat(QImage::Format_RGB32), image);
    // Only a PNG can come back byte for byte. The BMP is encoded anew, so for it the pixels
    // compared above have to do.
    if (format == "PNG")
        QCOMPARE(stored, contentsOf(picture));
    const QDomElement extent = package.wordCell(1, 1, 1).elementsByTagName("wp:extent").at(0).toElement();
    QCOMPARE(extent.attribute("cx").toLongLong(), 61 * 9525);
    QCOMPARE(extent.attribute("cy").toLongLong(), 23 * 9525);

    const QMap<QString, ZipEntry> entries = zipEntries(contentsOf(path));
    // Method 0 means stored and 8 deflated. PNG data is compressed already, so a second pass would
    // gain next to nothing, while the XML packs well.
    QCOMPARE(entries.value("word/media/image1.png").method, 0);
    QCOMPARE(entries.value("word/document.xml").method, 8);
    // A DOS date holds the years from bit 9 on, the month from bit 5 on and the day in the low
    // bits: year 0, month 1 and day 1 give 33. With the time of saving in its place, the same
    // report would give different bytes on each run.
    for (const ZipEntry &entry : entries)
        QCOMPARE(entry.dosDate, (0 << 9) | (1 << 5) | 1);
}

// The single-pile report table: columns 0.4W, 0.4W, 0.2W; rows 10 to 16 split
// into five after joining them across; row 17 one cell.
void TestWordEngineNew::reportTableSplitsIntoFiveColumns()
{
    const QString path = m_dir.filePath("report.docx");
    WordEngineNew engine;
    engine.setFileName(path);
    QVERIFY(engine.createNewWord(false));
    QCOMPARE(engine.addTable(17, 3), 1);
    engine.setCellsVerticalAlignment(1, 1);
    // The width between the margins: 210 mm less 25 and 20 leaves 165 mm, about 467.7 pt.
    const double w = WordEngineNew::millimetersToPoints(float(engine.pageSize(1).width() - 25 - 20));
    engine.setTableWidth(1, w);
    engine.setColumnWidth(1, 1, w / 2.5);
    engine.setColumnWidth(1, 2, w / 2.5);
    engine.setColumnWidth(1, 3, w / 2.5 * 0.5);
    for (int row = 1; row <= 17; ++row)
        engine.setRowHeightAtLeast(1, row, WordEngineNew::millimetersToPoints(row < 17 ? 12 : 42));
    engine.mergeCells(1, 1, 3, 3, 3);
    // The join has to come first: splitCell() then finds one cell as wide as the table at (row, 1)
    // and cuts it into five of a fifth each. Row 17 skips the split and stays whole.
    for (int row = 10; row <= 17; ++row) {
        engine.mergeCells(1, row, 1, row, 3);
        if (row < 17)
            engine.splitCell(1, row, 1, 1, 5);
    }
    // Row 12 has a fifth cell only since the split above.
    engine.setCellText(1, 12, 5, "Ⅳ类");
    QVERIFY(engine.close(true));

    const OfficePackage package(path);
    const QDomDocument document = package.xml("word/document.xml");
    const QDomNodeList columns = document.elementsByTagName("w:gridCol");
    // The split puts edges at 0.2, 0.4, 0.6 and 0.8 of the width. The old column edges at 0.4 and
    // 0.8 are among them, so five grid columns serve both kinds of rows.
    QCOMPARE(columns.size(), 5);
    // In twips: about 467.7 pt * 20 / 5 = 1871. A column may be 2 off, which leaves room for
    // rounding.
    const int fifth = qRound(w * 20 / 5);
    for (int i = 0; i < columns.size(); ++i)
        QVERIFY(qAbs(columns.at(i).toElement().attribute("w:w").toInt() - fifth) <= 2);
    // The rows that were not split still have three cells, but now measured on the finer grid:
    // 0.4, 0.4 and 0.2 of the width are 2, 2 and 1 of its columns.
    for (int row = 1; row <= 9; ++row) {
        QCOMPARE(gridSpan(package.wordCell(1, row, 1)), 2);
        QCOMPARE(gridSpan(package.wordCell(1, row, 2)), 2);
        QCOMPARE(gridSpan(package.wordCell(1, row, 3)), 1);
    }
    for (int row = 10; row <= 16; ++row) {
        QVERIFY(!package.wordCell(1, row, 5).isNull());
        QVERIFY(package.wordCell(1, row, 6).isNull());
        QCOMPARE(gridSpan(package.wordCell(1, row, 3)), 1);
    }
    QCOMPARE(gridSpan(package.wordCell(1, 17, 1)), 5);
    QVERIFY(package.wordCell(1, 17, 2).isNull());
    QCOMPARE(package.wordCellText(1, 12, 5), QString("Ⅳ类"));
    QCOMPARE(cellProperty(package.wordCell(1, 1, 3), "w:vMerge").attribute("w:val"), QString("restart"));
    // Every row was given a height, so index 16 belongs to row 17, the only one of 42 mm: about
    // 119.06 pt, or 2381 twips.
    const QDomElement height = document.elementsByTagName("w:trHeight").at(16).toElement();
    QCOMPARE(height.attribute("w:hRule"), QString("atLeast"));
    QCOMPARE(height.attribute("w:val").toInt(), qRound(WordEngineNew::millimetersToPoints(42) * 20));
    QCOMPARE(cellProperty(package.wordCell(1, 4, 2), "w:vAlign").attribute("w:val"), QString("center"));
}

// Page n of a report holds table n: a table added on a later page is numbered
// after the earlier ones, and the page break comes before the title.
void TestWordEngineNew::tablesAreNumberedInDocumentOrder()
{
    const QString path = m_dir.filePath("pages.docx");
    WordEngineNew engine;
    engine.setFileName(path);
    QVERIFY(engine.createNewWord(false));
    for (int page = 1; page <= 3; ++page) {
        if (page > 1) {
            engine.moveToEnd();
            engine.insertPageBreak();
        }
        engine.typeText(QStringLiteral("第%1页").arg(page));
        engine.typeParagraph();
        // addTable() returns the number of the new table. With one table to a page it equals the
        // page number, which setCellText() then uses to find it.
        QCOMPARE(engine.addTable(2, 2), page);
        engine.setCellText(page, 1, 1, QString::number(page));
    }
    QVERIFY(engine.close(true));

    const OfficePackage package(path);
    QCOMPARE(package.wordTableCount(), 3);
    for (int page = 1; page <= 3; ++page)
        QCOMPARE(package.wordCellText(page, 1, 1), QString::number(page));
    const QDomElement body = package.xml("word/document.xml").documentElement().firstChildElement("w:body");
    // Turns the body into one item per child: its tag, "+break" when it holds a w:br, and the text
    // of a paragraph. "w:p+break:第2页" thus shows that break and title share one paragraph, with no
    // empty one before the title. Texts of tables are left out. The list must end with an empty
    // paragraph behind the last table and then the section's properties.
    QStringList sequence;
    for (QDomElement e = body.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        QString item = e.tagName();
        if (!e.elementsByTagName("w:br").isEmpty())
            item += "+break";
        if (e.tagName() == "w:p" && !e.text().isEmpty())
            item += ":" + e.text();
        sequence.append(item);
    }
    QCOMPARE(sequence, QStringList({"w:p:第1页", "w:tbl", "w:p+break:第2页", "w:tbl", "w:p+break:第3页", "w:tbl", "w:p",
                                    "w:sectPr"}));
}

void TestWordEngineNew::pageSetup()
{
    const QString path = m_dir.filePath("page.docx");
    WordEngineNew engine;
    // The size is 0 x 0 when there is no document, and also for a section that does not exist, as
    // for section 2 below.
    QCOMPARE(engine.pageSize(1), QSizeF(0, 0));
    engine.setFileName(path);
    QVERIFY(engine.createNewWord(false));
    QVERIFY(qAbs(engine.pageSize(1).width() - 210.0) < 0.1);
    QVERIFY(qAbs(engine.pageSize(1).height() - 297.0) < 0.1);
    QCOMPARE(engine.pageSize(2), QSizeF(0, 0));
    // Of the values tried here only 1 turns the page to landscape, by exchanging width and height.
    // With 2 it stays upright, and 0 turns it back after the 1.
    engine.setPageOrientation(2);
    QVERIFY(engine.pageSize(1).width() < engine.pageSize(1).height());
    engine.setPageOrientation(1);
    QVERIFY(qAbs(engine.pageSize(1).width() - 297.0) < 0.1);
    engine.setPageOrientation(0);
    engine.setPageMargins(1, 25, 20, 20, 15);
    // The document has one section, so this call finds nothing to change; the margins of 25 and 15
    // mm checked below must survive it.
    engine.setPageMargins(2, 1, 1, 1, 1);
    engine.setWordViewType(3);
    engine.setParagraphAlignment(4);
    engine.typeText("x");
    QVERIFY(engine.close(true));

    const OfficePackage package(path);
    const QDomElement section = package.xml("word/document.xml").elementsByTagName("w:sectPr").at(0).toElement();
    // A millimetre is 1440 / 25.4, about 56.69 twips. The 210 mm of the upright page make 11906,
    // and the margins of 25 and 15 mm below make 1417 and 850.
    QCOMPARE(section.firstChildElement("w:pgSz").attribute("w:w"), QString("11906"));
    QVERIFY(!section.firstChildElement("w:pgSz").hasAttribute("w:orient"));
    QCOMPARE(section.firstChildElement("w:pgMar").attribute("w:left").toInt(), 1417); // 25 mm
    QCOMPARE(section.firstChildElement("w:pgMar").attribute("w:bottom").toInt(), 850);
    // The format fixes the order of the elements in the settings, and w:view has its place before
    // the others written here.
    QCOMPARE(package.xml("word/settings.xml").documentElement().firstChildElement().tagName(), QString("w:view"));
    // Justified lines that end in a line break keep their spacing.
    QVERIFY(!package.xml("word/settings.xml").elementsByTagName("w:doNotExpandShiftReturn").isEmpty());
    // An alignment of 4 leaves no w:jc in the document at all.
    QVERIFY(package.xml("word/document.xml").elementsByTagName("w:jc").isEmpty());
    QCOMPARE(WordEngineNew::pointsToMillimeters(WordEngineNew::millimetersToPoints(12.5f)), 12.5f);
}

// A template package of our own: its tables are filled by number, and the
// saved file is a document, not a template.
void TestWordEngineNew::templateTablesAreFoundByNumber()
{
    const QString source = m_dir.filePath("source.docx");
    WordEngineNew maker;
    maker.setFileName(source);
    QVERIFY(maker.createNewWord(false));
    maker.typeText("回弹法检测混凝土抗压强度");
    maker.typeParagraph();
    maker.addTable(3, 4);
    maker.setCellText(1, 1, 1, "构件名称");
    maker.setCellText(1, 2, 1, " ");
    maker.typeText("结果");
    maker.typeParagraph();
    maker.addTable(9, 6);
    maker.setCellText(2, 6, 1, "平均值");
    QVERIFY(maker.close(true));
    QFile sourceFile(source);
    QVERIFY(sourceFile.open(QIODevice::ReadOnly));
    ZipPackage::Parts parts;
    QString error;
    QVERIFY(ZipPackage::read(sourceFile.readAll(), &parts, &error));
    // Changing the type of the main part is all it takes to make a template of the saved document.
    // The engine has to set it back, or the filled file would open as a template as well.
    parts["[Content_Types].xml"].replace(DocumentType.toUtf8(), TemplateType.toUtf8());
    const QString templatePath = m_dir.filePath("strength.dot");
    QVERIFY(ZipPackage::save(parts, templatePath, &error));

    // The endings .dot and .doc do not matter here: both files are zip packages with XML inside,
    // and the filled one is read back as such.
    const QString path = m_dir.filePath("filled.doc");
    WordEngineNew engine;
    engine.setFileName(path);
    QTest::ignoreMessage(QtDebugMsg, "createNewWordWithTemplate: 打开word程序成功!");
    QTest::ignoreMessage(QtDebugMsg, "createNewWordWithTemplate: 创建word文档成功!");
    QVERIFY(engine.createNewWordWithTemplate(templatePath));
    engine.setCellText(1, 1, 2, "柱KZ-1");
    engine.setCellText(2, 6, 2, "32.6");
    engine.setCellText(3, 1, 1, "no third table");
    QVERIFY(engine.close(true));

    const OfficePackage package(path);
    QCOMPARE(package.contentType("word/document.xml"), DocumentType);
    QCOMPARE(package.wordTableCount(), 2);
    QCOMPARE(package.wordCellText(1, 1, 1), QString("构件名称"));
    QCOMPARE(package.wordCellText(1, 1, 2), QString("柱KZ-1"));
    // A run of one space survives (QDom, also in this test's reader, drops blank texts).
    QVERIFY(package.parts().value("word/document.xml").contains("<w:t xml:space=\"preserve\"> </w:t>"));
    QCOMPARE(package.wordCellText(2, 6, 1), QString("平均值"));
    QCOMPARE(package.wordCellText(2, 6, 2), QString("32.6"));
    QVERIFY(QFile::exists(templatePath));
}

// A form grows by empty copies of its last rows: merges and formats stay,
// the texts go, and text written into a copy takes the copied format.
void TestWordEngineNew::rowCopiesGrowATable()
{
    const QString path = m_dir.filePath("grown.docx");
    WordEngineNew engine;
    engine.setFileName(path);
    QVERIFY(engine.createNewWord(false));
    engine.setFontSize(9);
    engine.setFontBold(true);
    const int table = engine.addTable(3, 2);
    engine.mergeCells(table, 2, 1, 3, 1);
    engine.setCellText(table, 2, 1, "1");
    engine.setCellText(table, 2, 2, "21.0");
    engine.setCellText(table, 3, 2, "(35.0)");
    QCOMPARE(engine.tableRowCount(table), 3);
    // A table that does not exist counts as having no rows.
    QCOMPARE(engine.tableRowCount(table + 1), 0);

    // Rows 2 and 3 are copied to the end of the table. The first call makes rows 4 and 5 and the
    // second rows 6 and 7, so 3 + 2 + 2 = 7.
    engine.appendRowCopies(table, 2, 3);
    engine.appendRowCopies(table, 2, 3);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^appendRowCopies: "));
    // There is no row 8, so the whole call is refused with a log line; rows 6 and 7 are not copied
    // on their own, and the count stays at 7.
    engine.appendRowCopies(table, 6, 8);
    QCOMPARE(engine.tableRowCount(table), 7);
    engine.setCellText(table, 6, 1, "3");
    // Row 7 is a copy of row 3, whose first cell continues the join that starts a row above. Text
    // for such a cell is dropped, as the empty (7,1) shows below.
    engine.setCellText(table, 7, 1, "written into a merge");
    engine.setCellText(table, 7, 2, "40.5");
    QVERIFY(engine.close(true));

    const OfficePackage package(path);
    QCOMPARE(package.wordCellText(table, 2, 2), QString("21.0"));
    QCOMPARE(package.wordCellText(table, 4, 1), QString());
    QCOMPARE(package.wordCellText(table, 4, 2), QString());
    QCOMPARE(package.wordCellText(table, 5, 2), QString());
    QCOMPARE(package.wordCellText(table, 6, 1), QString("3"));
    QCOMPARE(package.wordCellText(table, 7, 1), QString());
    QCOMPARE(package.wordCellText(table, 7, 2), QString("40.5"));
    // Row 4 keeps the "restart" of row 2, so that each copied pair is a join of its own. Without
    // it the cells would run on from the join above them.
    QCOMPARE(cellProperty(package.wordCell(table, 4, 1), "w:vMerge").attribute("w:val"), QString("restart"));
    QVERIFY(!cellProperty(package.wordCell(table, 7, 1), "w:vMerge").isNull());
    const QDomElement run = package.wordCell(table, 7, 2).firstChildElement("w:p").firstChildElement("w:r");
    // The 9 pt set before the table was made, in half points. setCellText() was given only a text,
    // so size and bold can come only from the copied cell.
    QCOMPARE(run.firstChildElement("w:rPr").firstChildElement("w:sz").attribute("w:val"), QString("18"));
    QVERIFY(!run.firstChildElement("w:rPr").firstChildElement("w:b").isNull());
}

// A template whose body ends with the paragraph that closes its first
// section: a table added at the end goes into the last section, and both
// sections stay.
void TestWordEngineNew::tableAfterASectionBreakKeepsTheSection()
{
    const QString source = m_dir.filePath("sections.docx");
    WordEngineNew maker;
    maker.setFileName(source);
    QVERIFY(maker.createNewWord(false));
    maker.typeText("封面");
    QVERIFY(maker.close(true));
    OfficePackage made(source);
    // parts() hands out a const reference, so a copy is taken here to be changed and saved as the
    // template.
    ZipPackage::Parts parts = made.parts();
    // A reference into the map: the insert() below changes the part in place, and save() then
    // writes the changed one.
    QByteArray &document = parts["word/document.xml"];
    // The body's own w:sectPr stands at its end, so it is the last one in the text. The check for
    // a place above 0 also catches the -1 of a failed search.
    const int finalSection = document.lastIndexOf("<w:sectPr");
    QVERIFY(finalSection > 0);
    // A section ends with the paragraph that carries its w:sectPr. This one makes the first
    // section a landscape page of 16838 x 11906 twips, or 297 x 210 mm, and leaves the upright
    // page to the last section.
    document.insert(finalSection, "<w:p><w:pPr><w:sectPr><w:pgSz w:w=\"16838\" w:h=\"11906\" w:orient=\"landscape\"/>"
                                  "</w:sectPr></w:pPr></w:p>");
    QString error;
    const QString templatePath = m_dir.filePath("sections.dot");
    QVERIFY(ZipPackage::save(parts, templatePath, &error));

    const QString path = m_dir.filePath("sections-filled.docx");
    WordEngineNew engine;
    engine.setFileName(path);
    QTest::ignoreMessage(QtDebugMsg, "createNewWordWithTemplate: 打开word程序成功!");
    QTest::ignoreMessage(QtDebugMsg, "createNewWordWithTemplate: 创建word文档成功!");
    QVERIFY(engine.createNewWordWithTemplate(templatePath));
    QCOMPARE(engine.addTable(2, 2), 1);
    engine.setCellText(1, 1, 1, "x");
    // Section 1 is the landscape one before the break. Its 297 mm show that the table did not
    // disturb the paragraph that closes it.
    QVERIFY(qAbs(engine.pageSize(1).width() - 297.0) < 0.1);
    QVERIFY(engine.close(true));

    const OfficePackage package(path);
    // One stands in the closing paragraph and one at the end of the body; losing either would melt
    // the two sections into one.
    QCOMPARE(package.xml("word/document.xml").elementsByTagName("w:sectPr").size(), 2);
    QCOMPARE(package.wordCellText(1, 1, 1), QString("x"));
}

void TestWordEngineNew::unreadableTemplateIsRefused()
{
    const QString garbage = m_dir.filePath("garbage.dot");
    QFile file(garbage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\xD0\xCF\x11\xE0 not a zip package");
    file.close();
    // One file has the wrong content and the other does not exist, and both must end alike: a
    // refusal with a logged reason and no document. close(true) then has nothing to save, so it
    // returns false and makes no file. Each round takes a new engine, so nothing carries over.
    for (const QString &templatePath : {garbage, m_dir.filePath("missing.dot")}) {
        WordEngineNew engine;
        engine.setFileName(m_dir.filePath("never.docx"));
        QTest::ignoreMessage(QtDebugMsg, "createNewWordWithTemplate: 打开word程序成功!");
        QTest::ignoreMessage(QtDebugMsg, "createNewWordWithTemplate: 创建word文档失败!");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^createNewWordWithTemplate: .*: "));
        QVERIFY(!engine.createNewWordWithTemplate(templatePath));
        QVERIFY(!engine.close(true));
        QVERIFY(!QFile::exists(m_dir.filePath("never.docx")));
    }
}

void TestWordEngineNew::failedSaveLeavesNoFile_data()
{
    QTest::addColumn<bool>("fullDisk"); // else the file size limit
    QTest::addColumn<QString>("reason");
    // The expected text is asked from the system and not written out, since its wording depends on
    // the platform and the language.
    QTest::newRow("file size limit") << false << qt_error_string(EFBIG);
    QTest::newRow("full disk") << true << qt_error_string(ENOSPC);
}

// A write that fails on the way is reported with the system's reason, and
// leaves the earlier file under the name untouched.
void TestWordEngineNew::failedSaveLeavesNoFile()
{
    QFETCH(bool, fullDisk);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // Null in the case of the file size limit, where the plain temporary folder is used. It is
    // declared before the file and the engine, so it is destroyed after them, and the disk stays
    // mounted until both are done with it.
    const std::unique_ptr<SmallDisk> disk(fullDisk ? new SmallDisk(16 * 1024) : nullptr);
    if (disk && !disk->isMounted())
        QSKIP("needs a small disk, which only root may mount");
    const QString folder = disk ? disk->path() : dir.path();
    const QString path = folder + QStringLiteral("/report.docx");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("earlier");
    old.close();
    WordEngineNew engine;
    engine.setFileName(path);
    QVERIFY(engine.createNewWord(false));
    // Text that does not pack into less than the disk holds.
    QRandomGenerator random(5);
    QString text;
    // Each character is one of 0x5000 = 20480 and so carries about 14.3 bits. The 20000 of them
    // hold some 35800 bytes even when packed as tightly as possible, more than twice the 16384
    // bytes of the disk. The fixed seed gives the same text on each run.
    for (int i = 0; i < 20000; ++i)
        text += QChar(char16_t(0x4E00 + random.bounded(0x5000)));
    engine.typeText(text);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^保存word文档失败"));
    bool saved = true;
    {
        // The limit, used only without the small disk, is held just for the saving and ends with
        // the block, before the earlier file is read back.
        const std::unique_ptr<FileSizeLimit> limit(fullDisk ? nullptr : new FileSizeLimit);
        saved = engine.close(true);
    }
    QVERIFY(!saved);
    // The reason can still be asked for after the failed close().
    QCOMPARE(engine.errorString(), reason);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("earlier"));
    // With hidden files listed too, a half-written temporary file left beside the report would
    // show up here.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({"report.docx"}));
}

// QImage needs no window system, so the picture tests also run on a plain QCoreApplication and
// without a display.
QTEST_GUILESS_MAIN(TestWordEngineNew)
#include "tst_wordenginenew.moc"
