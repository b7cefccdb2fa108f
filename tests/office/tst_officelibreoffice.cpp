/*
 * Builds a report and a workbook with the two engines, has soffice turn them into PDFs, and looks
 * for the written texts and the picture with pdftotext and pdfimages. The files, the PDFs and
 * LibreOffice's own profile all go into one temporary folder that is removed with the test object.
 * A failed QVERIFY in one of the two writing helpers leaves only that helper, so the test goes on
 * to the conversion and its checks.
 */
#include "excelenginenew.h"
#include "tooloutput.h"
#include "wordenginenew.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Opens what the engines write in LibreOffice: both files go through one
// conversion to PDF, whose text and pictures are then read back. LibreOffice
// reports success even when it could not load a file, so only the PDFs count.
// With OFFICE_SAMPLE_DIR set, the files and PDFs are kept there for a look.
class TestOfficeLibreOffice : public QObject
{
    Q_OBJECT

private slots:
    void convertsDocumentAndWorkbook();

private:
    void writeDocument(const QString &path);
    void writeWorkbook(const QString &path);

    QTemporaryDir m_dir;
};

void TestOfficeLibreOffice::writeDocument(const QString &path)
{
    QImage picture(480, 240, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::darkBlue, 6));
    painter.drawLine(0, 200, 480, 40);
    painter.drawRect(10, 10, 460, 220);
    painter.end();
    const QString picturePath = m_dir.filePath("curve.png");
    QVERIFY(picture.save(picturePath));

    WordEngineNew engine;
    engine.setFileName(path);
    QVERIFY(engine.createNewWord(false));
    engine.setPageOrientation(0);
    engine.setWordViewType(3);
    engine.setPageMargins(1, 25, 20, 20, 20);
    engine.setFontName("宋体");
    engine.setParagraphAlignment(0);
    engine.setFontSize(20);
    engine.setFontBold(true);
    engine.typeText("声波透射法检测报告");
    engine.setFontBold(false);
    engine.typeParagraph();
    engine.setFontSize(12);
    engine.setParagraphAlignment(1);
    const int table = engine.addTable(5, 3);
    engine.setTableStyle(table, WordEngineNew::GridTableStyle);
    engine.setTableBorders(table, 1, 1);
    engine.setTablePaddings(table, 0, 0, 0, 0);
    // The width between the margins: 210 mm less 25 and 20 leaves 165 mm, about 467.7 pt.
    const double width = WordEngineNew::millimetersToPoints(float(engine.pageSize(1).width() - 45));
    engine.setTableWidth(table, width);
    // The columns take 0.4, 0.4 and 0.2 of the width, about 187.1, 187.1 and 93.5 pt, and so fill
    // the table exactly.
    for (int column = 1; column <= 3; ++column)
        engine.setColumnWidth(table, column, column < 3 ? width / 2.5 : width / 5);
    // After the two joins column 3 is one cell over rows 1 to 4, and row 5 is one cell across.
    // Text and picture are then put in under the first cell of each join, (1,3) and (5,1).
    engine.mergeCells(table, 1, 3, 4, 3);
    engine.mergeCells(table, 5, 1, 5, 3);
    engine.setCellText(table, 1, 1, "工程名称： 跨江大桥");
    engine.setCellText(table, 1, 2, "桩号： ZK-7");
    engine.setCellText(table, 2, 1, "检测单位： 质检中心");
    engine.setCellText(table, 4, 2, "检测规范： JGJ106-2014");
    engine.setCellText(table, 1, 3, "合并单元格");
    engine.insertCellPicture(table, 5, 1, picturePath);
    QVERIFY(engine.close(true));
}

void TestOfficeLibreOffice::writeWorkbook(const QString &path)
{
    ExcelEngineNew engine;
    engine.setFileName(path);
    QVERIFY(engine.openExcel());
    engine.setSheetName("ZK-7");
    engine.writeHeaderRow({"测点序号", "深度(m)", "Vp(km/s)", "测试角度"});
    engine.writeCurrentSheet({{"1", "0.50", "4.215", "水平"}, {"2", "-100.0", "3.987", "+90°"}});
    engine.autoFit();
    QVERIFY(engine.close(true));
}

void TestOfficeLibreOffice::convertsDocumentAndWorkbook()
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    QVERIFY2(!soffice.isEmpty(), "soffice not found: run scripts/install-deps.sh");
    const QString document = m_dir.filePath("report.docx");
    const QString workbook = m_dir.filePath("table.xlsx");
    writeDocument(document);
    writeWorkbook(workbook);
    const QString out = m_dir.filePath("pdf");
    // With a profile of its own the run does not depend on a LibreOffice already open under the
    // user's profile, which could take the request over. The option expects a file URL, not a
    // plain path.
    const QString profile = QUrl::fromLocalFile(m_dir.filePath("profile")).toString();
    // One start converts both files, with 240000 ms, four minutes, in place of the default 30
    // seconds. What the tool prints is not looked at.
    toolOutput(soffice, {"-env:UserInstallation=" + profile, "--headless", "--norestore", "--convert-to", "pdf",
                  "--outdir", out, document, workbook},
        240000);

    const QString documentPdf = out + "/report.pdf";
    const QString workbookPdf = out + "/table.pdf";
    QVERIFY2(QFile::exists(documentPdf), "LibreOffice did not convert the document");
    QVERIFY2(QFile::exists(workbookPdf), "LibreOffice did not convert the workbook");
    const QString sampleDir = qEnvironmentVariable("OFFICE_SAMPLE_DIR");
    if (!sampleDir.isEmpty()) {
        QDir().mkpath(sampleDir);
        for (const QString &file : {document, workbook, documentPdf, workbookPdf}) {
            // QFile::copy() does not overwrite, so a copy from an earlier run has to go first.
            QFile::remove(sampleDir + "/" + QFileInfo(file).fileName());
            QFile::copy(file, sampleDir + "/" + QFileInfo(file).fileName());
        }
    }

    // pdftotext puts spaces where fonts change: compare without any.
    const QString documentText =
        toolOutput("pdftotext", {"-enc", "UTF-8", documentPdf, "-"}).remove(QRegularExpression("\\s"));
    // "桩号： ZK-7" was typed with a space, but stands here without one, since all white space was
    // taken out of the PDF's text.
    const QStringList documentTexts = {"声波透射法检测报告", "工程名称：跨江大桥", "桩号：ZK-7", "检测单位：质检中心",
                                       "检测规范：JGJ106-2014", "合并单元格"};
    for (const QString &expected : documentTexts)
        QVERIFY2(documentText.contains(expected), qPrintable(expected + " missing in: " + documentText));
    const QStringList images = toolOutput("pdfimages", {"-list", documentPdf}).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(images.size() >= 3, qPrintable(images.join('\n'))); // two heading lines, then one per picture
    // These are the pixels of curve.png: the picture reached the PDF at its full resolution, and
    // only its shown size was fitted to the cell.
    QVERIFY(images.at(2).contains("480") && images.at(2).contains("240"));

    const QString workbookText =
        toolOutput("pdftotext", {"-enc", "UTF-8", workbookPdf, "-"}).remove(QRegularExpression("\\s"));
    // "0.50" and "-100.0" prove that the number formats are applied, because the bare values would
    // show as 0.5 and -100.
    const QStringList workbookTexts = {"测点序号", "深度(m)", "0.50", "4.215", "-100.0", "水平", "+90°"};
    for (const QString &expected : workbookTexts)
        QVERIFY2(workbookText.contains(expected), qPrintable(expected + " missing in: " + workbookText));
}

QTEST_MAIN(TestOfficeLibreOffice)
#include "tst_officelibreoffice.moc"
