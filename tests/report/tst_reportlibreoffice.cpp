#include "generatedreportfile.h"
#include "strengthreportfixture.h"
#include "tooloutput.h"
#include "workerjob.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Opens the Word reports in LibreOffice: every report is written by its job,
// all of them go through ONE conversion to PDF, and each PDF is read back for
// its page count, texts and pictures. LibreOffice reports success even when
// it could not load a file, so only the PDFs count. With REPORT_SAMPLE_DIR
// set, the documents and PDFs are kept there for a look.
class TestReportLibreOffice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reports_data();
    void reports();

private:
    struct Report {
        QString document;
        int pages = 0;
        QStringList texts; // compared without white space
        int pictures = 0;
    };

    // The report writers; each adds what it wrote to m_reports.
    void writeStrengthReports();
    void writeCrossHoleReport();

    QString pdfOf(const Report &report) const;

    QTemporaryDir m_dir;
    QList<Report> m_reports;
};

QString TestReportLibreOffice::pdfOf(const Report &report) const
{
    return m_dir.filePath("pdf/" + QFileInfo(report.document).completeBaseName() + ".pdf");
}

// A strength report of each standard, with more areas than the template has
// rows: table 1 fills the first page and table 2 the second.
void TestReportLibreOffice::writeStrengthReports()
{
    for (int standard : {0, 1}) {
        const StrengthFile file = generatedStrengthFile(standard, 12);
        file.header->setProjectName("滨江花园3#楼");
        file.header->setWorkName("柱KZ-12");
        const WaveAnalyzeInfo &last = *file.areas.last();
        const QString path = m_dir.filePath(QStringLiteral("strength%1.doc").arg(standard == 0 ? 2005 : 2020));
        HvrWordOperation engine;
        feedStrengthReport(&engine, file, path);
        QCOMPARE(runJobOnWorker(&engine, "createHvrStrNewWordDoWorker"), QList<int>({20, 30, 60, 90, 100, 1}));
        Report report;
        report.document = path;
        report.pages = 2;
        report.texts = QStringList{"超声回弹综合法检测混凝土抗压强度原始记录",
                                   "超声回弹综合法检测混凝土抗压强度计算表",
                                   "滨江花园3#楼",
                                   "柱KZ-12",
                                   standard == 0 ? "CECS02-2005" : "CECS02-2020",
                                   QString::number(double(last.strengthAmended()), 'f', 1),
                                   QString::number(double(file.header->strengthGuess()), 'f', 1)};
        m_reports.append(report);
    }
}

// The Word report of a generated six-section pile with a flaw zone: the
// single-pile report, one page per page image and the 3D page (no picture:
// the 3D view never saved one). Every page but the 3D page shows the pile's
// section picture in its head.
void TestReportLibreOffice::writeCrossHoleReport()
{
    const QString path = m_dir.filePath(QStringLiteral("pile.doc"));
    HvrWordOperation engine;
    loadGeneratedFile(&engine, GeneratorOptions::CrossHole, 6);
    engine.setOutputFile(path, true);
    QCOMPARE(runJobOnWorker(&engine, "createHvrNewWordDoWorker").last(), 1);

    // The Word job's page images go with it: the same pages exported alone
    // give their count.
    HvrWordOperation pages;
    loadGeneratedFile(&pages, GeneratorOptions::CrossHole, 6);
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("pages")));
    pages.setOutputFile(m_dir.filePath(QStringLiteral("pages/pile.png")), false);
    pages.setImageOnly(false);
    QCOMPARE(pages.exportPngPages(), HvrWordOperation::ExportResult::Exported);
    const int images = pages.curvePngList().size() + pages.waveListPngList().size()
        + pages.dataTablePngList().size() + pages.grayPngList().size();

    const FileHeader &header = *engine.fileHeader();
    Report report;
    report.document = path;
    report.pages = images + 2;
    report.pictures = 2 * images + 2;
    report.texts = QStringList{"基桩完整性检测单桩检测报告", header.projectName(), header.pileNum(),
                               engine.pileReportVerdict(false).remove(QRegularExpression("\\s")).left(30)};
    const QString title = header.printTitle().remove(QRegularExpression("\\s"));
    for (const char *word : {"曲线图", "波列图", "数据表", "影像图", "三维图"})
        report.texts << title + QString::fromUtf8(word);
    m_reports.append(report);
}

void TestReportLibreOffice::initTestCase()
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    QVERIFY2(!soffice.isEmpty(), "soffice not found: run scripts/install-deps.sh");
    writeStrengthReports();
    writeCrossHoleReport();

    QStringList arguments = {"-env:UserInstallation=" + QUrl::fromLocalFile(m_dir.filePath("profile")).toString(),
                             "--headless", "--norestore", "--convert-to", "pdf", "--outdir", m_dir.filePath("pdf")};
    for (const Report &report : qAsConst(m_reports))
        arguments.append(report.document);
    toolOutput(soffice, arguments, 240000);

    const QString sampleDir = qEnvironmentVariable("REPORT_SAMPLE_DIR");
    if (!sampleDir.isEmpty()) {
        QDir().mkpath(sampleDir);
        for (const Report &report : qAsConst(m_reports)) {
            for (const QString &file : {report.document, pdfOf(report)}) {
                QFile::remove(sampleDir + "/" + QFileInfo(file).fileName());
                QFile::copy(file, sampleDir + "/" + QFileInfo(file).fileName());
            }
        }
    }
}

void TestReportLibreOffice::reports_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_reports.size(); ++i)
        QTest::newRow(qPrintable(QFileInfo(m_reports.at(i).document).fileName())) << i;
}

void TestReportLibreOffice::reports()
{
    QFETCH(int, index);
    const Report &report = m_reports.at(index);
    const QString pdf = pdfOf(report);
    QVERIFY2(QFile::exists(pdf), "LibreOffice did not convert the document");

    const QString info = toolOutput("pdfinfo", {pdf});
    const QRegularExpressionMatch pages = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    QVERIFY2(pages.hasMatch(), qPrintable(info));
    QCOMPARE(pages.captured(1).toInt(), report.pages);

    // pdftotext puts spaces where fonts change: compare without any.
    const QString text = toolOutput("pdftotext", {"-enc", "UTF-8", pdf, "-"}).remove(QRegularExpression("\\s"));
    for (const QString &expected : report.texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + " missing in: " + text));

    // Two heading lines, then one line per picture.
    const QStringList images = toolOutput("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(images.size() - 2, report.pictures);
}

QTEST_MAIN(TestReportLibreOffice)
#include "tst_reportlibreoffice.moc"
