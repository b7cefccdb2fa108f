#include "generatedreportfile.h"
#include "officepackage.h"
#include "strengthreportfixture.h"
#include "tooloutput.h"
#include "workerjob.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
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
        QStringList absentTexts;
        int pictures = 0;
    };

    // The report writers; each adds what it wrote to m_reports.
    void writeStrengthReports();
    void writePileReport(const QString &name, GeneratorOptions::Kind kind, int sections, bool picture3D);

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

namespace {

// The page images in a written package: the Word job keeps none beside it.
int pageImageCount(const OfficePackage &package)
{
    int count = 0;
    for (auto part = package.parts().cbegin(); part != package.parts().cend(); ++part) {
        if (!part.key().startsWith(QLatin1String("word/media/")))
            continue;
        QBuffer buffer;
        buffer.setData(part.value());
        count += QImageReader(&buffer).size() == QSize(2008, 2480);
    }
    return count;
}

} // namespace

// The Word report of a generated file with a flaw zone: the single-pile
// report (cross-hole), one page per page image, and the 3D page where the
// 3D view saved its picture beside the file; each of these pages shows the
// pile's section picture or the probe sketch in its head. No page is left
// blank, the last one included.
void TestReportLibreOffice::writePileReport(const QString &name, GeneratorOptions::Kind kind, int sections,
                                            bool picture3D)
{
    const QString path = m_dir.filePath(name + ".doc");
    HvrWordOperation engine;
    loadGeneratedFile(&engine, kind, sections);
    ReportFlags flags = engine.reportFlags();
    flags.dataFilePath = m_dir.filePath(name + ".tmu");
    engine.setReportFlags(flags);
    if (picture3D) {
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(QColor(30, 90, 160));
        QVERIFY(picture.save(m_dir.filePath(name + "_histogramCropped.png")));
    }
    engine.setOutputFile(path, true);
    QCOMPARE(runJobOnWorker(&engine, "createHvrNewWordDoWorker").last(), 1);

    const OfficePackage package(path);
    QVERIFY(package.isValid());
    const int images = pageImageCount(package);
    QVERIFY(images > 0);

    const bool crossHole = kind == GeneratorOptions::CrossHole;
    const FileHeader &header = *engine.fileHeader();
    Report report;
    report.document = path;
    report.pages = images + (crossHole ? 1 + int(picture3D) : 0);
    // A page image beside each head picture; the pile report shows the
    // section picture, the 3D page its head picture and the 3D view's.
    report.pictures = 2 * images + (crossHole ? 1 + 2 * int(picture3D) : 0);
    report.texts = QStringList{header.projectName(), header.pileNum()};
    if (crossHole)
        report.texts << "基桩完整性检测单桩检测报告"
                     << engine.pileReportVerdict(false).remove(QRegularExpression("\\s")).left(30);
    const QString title = header.printTitle().remove(QRegularExpression("\\s"));
    for (const char *word : {"波列图", "数据表"})
        report.texts << title + QString::fromUtf8(word);
    (picture3D ? report.texts : report.absentTexts) << title + "三维图";
    m_reports.append(report);
}

void TestReportLibreOffice::initTestCase()
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    QVERIFY2(!soffice.isEmpty(), "soffice not found: run scripts/install-deps.sh");
    writeStrengthReports();
    writePileReport("pile", GeneratorOptions::CrossHole, 6, false);
    writePileReport("pile3d", GeneratorOptions::CrossHole, 3, true);
    writePileReport("hole", GeneratorOptions::SingleHole, 0, false);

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
    for (const QString &absent : report.absentTexts)
        QVERIFY2(!text.contains(absent), qPrintable(absent + " found in: " + text));

    // Two heading lines, then one line per picture.
    const QStringList images = toolOutput("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(images.size() - 2, report.pictures);
}

QTEST_MAIN(TestReportLibreOffice)
#include "tst_reportlibreoffice.moc"
