#include "appresources.h"
#include "englishtranslation.h"
#include "generatedreportfile.h"
#include "hvrexceloperation.h"
#include "officepackage.h"
#include "reportheaderfixture.h"
#include "strengthreportfixture.h"
#include "tooloutput.h"
#include "workerjob.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <limits>

// Opens the Word reports and the workbooks in LibreOffice: every report is
// written by its job, all of them go through ONE conversion to PDF, and each
// PDF is read back for its page count, texts and pictures. LibreOffice reports success even when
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
        QStringList everyPage; // on every page
        bool noChinese = false;
        int pictures = 0;
        QString onEveryPage; // once on each page, and nowhere else
        double smallestText = 0; // points: no word printed smaller
        bool numbersApart = false; // a number and the word after it keep a gap
    };

    // A cross-hole or single-hole file and how its report is asked for.
    struct PileFile {
        QString name;
        GeneratorOptions::Kind kind = GeneratorOptions::CrossHole;
        int sections = 3;
        int points = 60;
        quint64 seed = 1;
        bool picture3D = false;
        bool english = false;
        bool longTexts = false;
    };

    // A workbook of a generated file, its column titles as the page gives
    // them, and the pages it prints on.
    struct Workbook {
        QString name;
        GeneratorOptions::Kind kind = GeneratorOptions::Strength;
        int points = 10;
        QStringList titles;
        int pages = 1;
        int standard = 0;
        bool english = false;
    };

    // The report writers; each adds what it wrote to m_reports.
    void writeStrengthReports();
    void writePileReport(const PileFile &file);
    void writeWorkbook(const Workbook &workbook);
    // A workbook of one number, printed at full size: the size of its text
    // is the workbooks' font size.
    void writeTextSizeReference();
    // The heights pdftotext gives the words of a PDF, in points.
    QVector<double> wordHeights(const QString &pdf) const;
    // The narrowest gap between a number and the word after it on its line,
    // in heights of the number's line; a large value when there is none.
    double narrowestGapAfterNumbers(const QString &pdf) const;

    QString pdfOf(const Report &report) const;

    QTemporaryDir m_dir;
    QList<Report> m_reports;
    QString m_textSizeReference;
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
// report (cross-hole, Chinese), one page per page image, and the 3D page
// where the 3D view saved its picture beside the file; each of these pages
// shows the head, with the pile's section picture or the probe sketch, and
// its page image on the same page, however long the head's texts. No page is
// left blank, the last one included; an English report shows no Chinese but
// what the user typed.
void TestReportLibreOffice::writePileReport(const PileFile &file)
{
    const EnglishTranslation translation(file.english);
    QVERIFY(translation.isReady());
    const QString path = m_dir.filePath(file.name + ".doc");
    HvrWordOperation engine;
    loadGeneratedFile(&engine, file.kind, file.sections, file.points, file.seed);
    ReportFlags flags = engine.reportFlags();
    flags.dataFilePath = m_dir.filePath(file.name + ".tmu");
    flags.language = file.english ? "en_US" : "zh_CN";
    engine.setReportFlags(flags);
    if (file.english)
        engine.fileHeader()->setPrintTitle("Pile Test Report");
    if (file.longTexts)
        fillWithLongTexts(engine.fileHeader().data(), file.english);
    if (file.picture3D) {
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(QColor(30, 90, 160));
        QVERIFY(picture.save(m_dir.filePath(file.name + "_histogramCropped.png")));
    }
    engine.setOutputFile(path, true);
    QCOMPARE(runJobOnWorker(&engine, "createHvrNewWordDoWorker").last(), 1);

    const OfficePackage package(path);
    QVERIFY(package.isValid());
    const int images = pageImageCount(package);
    QVERIFY(images > 0);

    const bool pileReport = file.kind == GeneratorOptions::CrossHole && !file.english;
    const FileHeader &header = *engine.fileHeader();
    Report report;
    report.document = path;
    report.pages = images + int(pileReport);
    // A page image beside each head picture (the 3D page is a page image
    // too); the pile report shows the section picture.
    report.pictures = 2 * images + int(pileReport);
    report.everyPage =
        file.english ? QStringList{"ProjectName:", "TestDate:"} : QStringList{"工程名称：", "检测日期："};
    report.noChinese = file.english;
    if (!file.longTexts)
        report.texts = QStringList{header.projectName(), header.pileNum()};
    if (pileReport)
        report.texts << "基桩完整性检测单桩检测报告"
                     << engine.pileReportVerdict().remove(QRegularExpression("\\s")).left(30);
    const QString title = file.longTexts ? QString() : header.printTitle().remove(QRegularExpression("\\s"));
    const QStringList words = file.english ? QStringList{"Waves", "DataTable"} : QStringList{"波列图", "数据表"};
    for (const QString &word : words)
        report.texts << title + word;
    (file.picture3D ? report.texts : report.absentTexts) << title + (file.english ? "3DView" : "三维图");
    m_reports.append(report);
}

// A workbook prints its columns on the width of a page, landscape where they
// are wide, or on as few pages wide as keep its text at 6 pt, with the title
// row and the first column on every page.
void TestReportLibreOffice::writeWorkbook(const Workbook &workbook)
{
    const EnglishTranslation translation(workbook.english);
    QVERIFY(translation.isReady());
    GeneratorOptions options;
    options.kind = workbook.kind;
    options.analysed = true;
    options.points = workbook.points;
    options.standard = workbook.standard;
    auto header = FileHeaderPtr::create();
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> records;
    TmuGenerator(options).build(header.data(), &groups, &records);
    const bool strength = workbook.kind == GeneratorOptions::Strength;
    HvrExcelOperation excel;
    if (strength)
        excel.setStrFileHeader(header);
    else
        excel.setFileHeader(header);
    for (const WaveAnalyzeInfoPtr &record : records)
        strength ? excel.addStrWaveData(record) : excel.addWaveData(record);
    excel.setHeaderLabels(workbook.titles);
    const QString path = m_dir.filePath(workbook.name + ".xlsx");
    excel.setOutputFile(path);
    QCOMPARE(runJobOnWorker(&excel, strength ? "createHvrStrNewExcelDoWorker" : "createHvrNewExcelDoWorker").last(),
             1);
    Report report;
    report.document = path;
    report.pages = workbook.pages;
    report.onEveryPage = QString(workbook.titles.first()).remove(QRegularExpression("\\s"));
    report.smallestText = 6.0;
    report.numbersApart = true;
    m_reports.append(report);
}

void TestReportLibreOffice::writeTextSizeReference()
{
    m_textSizeReference = m_dir.filePath("textsize.xlsx");
    ExcelEngineNew engine;
    engine.setFileName(m_textSizeReference);
    QVERIFY(engine.openExcel());
    engine.writeHeaderRow({"4.215"});
    QVERIFY(engine.close(true));
}

QVector<double> TestReportLibreOffice::wordHeights(const QString &pdf) const
{
    static const QRegularExpression word(QStringLiteral("<word [^>]*yMin=\"([0-9.]+)\"[^>]*yMax=\"([0-9.]+)\""));
    QVector<double> heights;
    QRegularExpressionMatchIterator words = word.globalMatch(toolOutput("pdftotext", {"-bbox", pdf, "-"}));
    while (words.hasNext()) {
        const QRegularExpressionMatch match = words.next();
        heights.append(match.captured(2).toDouble() - match.captured(1).toDouble());
    }
    return heights;
}

double TestReportLibreOffice::narrowestGapAfterNumbers(const QString &pdf) const
{
    struct Word
    {
        double left, top, right, bottom;
        QString text;
    };
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    QMap<QPair<int, int>, QVector<Word>> lines; // by page and top
    int page = 0;
    for (const QString &line : toolOutput("pdftotext", {"-bbox", pdf, "-"}).split('\n')) {
        page += line.contains(QLatin1String("<page ")) ? 1 : 0;
        const QRegularExpressionMatch m = word.match(line);
        if (m.hasMatch())
            lines[{page, qRound(m.captured(2).toDouble())}].append(
                {m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                 m.captured(4).toDouble(), m.captured(5)});
    }
    double narrowest = std::numeric_limits<double>::max();
    for (QVector<Word> &words : lines) {
        std::sort(words.begin(), words.end(), [](const Word &a, const Word &b) { return a.left < b.left; });
        for (int i = 0; i + 1 < words.size(); ++i) {
            if (number.match(words.at(i).text).hasMatch())
                narrowest = std::min(narrowest, (words.at(i + 1).left - words.at(i).right)
                                                    / (words.at(i).bottom - words.at(i).top));
        }
    }
    return narrowest;
}

void TestReportLibreOffice::initTestCase()
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    QVERIFY2(!soffice.isEmpty(), "soffice not found: run scripts/install-deps.sh");
    initAppResources();
    writeStrengthReports();
    PileFile pile{"pile"};
    pile.sections = 6;
    pile.longTexts = true;
    writePileReport(pile);
    PileFile pile3D{"pile3d"};
    pile3D.picture3D = true;
    writePileReport(pile3D);
    PileFile hole{"hole", GeneratorOptions::SingleHole};
    hole.longTexts = true;
    writePileReport(hole);
    // Three sections of 150 points in English, where the longer labels made
    // head cells wrap.
    PileFile englishPile{"pile-en"};
    englishPile.points = 150;
    englishPile.seed = 11;
    englishPile.english = true;
    englishPile.longTexts = true;
    writePileReport(englishPile);
    PileFile englishHole{"hole-en", GeneratorOptions::SingleHole};
    englishHole.english = true;
    englishHole.longTexts = true;
    writePileReport(englishHole);
    writeWorkbook({"holesheet", GeneratorOptions::SingleHole, 150,
                   {"测点序号", "深度(m)", "L1(mm)", "T1(μs)", "L2(mm)", "T2(μs)", "T(μs)", "Vp(km/s)"}, 3});
    // The strength workbooks print on two or three pages wide.
    const auto strengthTitles = [](const QStringList &head, const QStringList &tail, int readings) {
        QStringList titles = head;
        for (int reading = 1; reading <= readings; ++reading)
            titles.append(QStringLiteral("R%1").arg(reading));
        return titles + tail;
    };
    const QStringList head = {"测区", "测距L1(mm)", "测距L2(mm)", "测距L3(mm)", "T1(us)", "T2(us)", "T3(us)",
                              "声速代表值(km/s)", "修正后声速(km/s)", "修正前强度(MPa)", "修正后强度(MPa)"};
    const QStringList tail = {"测试角度", "测试方式", "测试面", "回弹平均值", "角度修正值", "测面修正值", "修正后回弹值"};
    writeWorkbook({"strengthsheet", GeneratorOptions::Strength, 10, strengthTitles(head, tail, 16), 2});
    writeWorkbook({"strengthsheet2020", GeneratorOptions::Strength, 10, strengthTitles(head, tail, 10), 2, 1});
    const QStringList englishHead = {"Test Region", "Distance L1 (mm)", "Distance L2 (mm)", "Distance L3 (mm)",
                                     "T1(us)", "T2(us)", "T3(us)", "Sonic Speed (km/s)", "Corrected Sonic Speed (km/s)",
                                     "Uncorrected Strength (MPa)", "Corrected Strength (MPa)"};
    const QStringList englishTail = {"Test Angle", "Test Method", "Test Surface", "Mean Rebound Value",
                                     "Angle Correction", "Surface Correction", "Corrected Rebound Value"};
    writeWorkbook({"strengthsheet-en", GeneratorOptions::Strength, 10, strengthTitles(englishHead, englishTail, 16), 3,
                   0, true});
    writeTextSizeReference();

    QStringList arguments = {"-env:UserInstallation=" + QUrl::fromLocalFile(m_dir.filePath("profile")).toString(),
                             "--headless", "--norestore", "--convert-to", "pdf", "--outdir", m_dir.filePath("pdf")};
    for (const Report &report : qAsConst(m_reports))
        arguments.append(report.document);
    arguments.append(m_textSizeReference);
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

    // pdftotext puts spaces where fonts change: compare without any. Pages
    // end in a form feed.
    const QStringList pageTexts = toolOutput("pdftotext", {"-enc", "UTF-8", pdf, "-"}).split('\f');
    QString text;
    for (int page = 0; page < report.pages; ++page) {
        const QString pageText = pageTexts.value(page).remove(QRegularExpression("\\s"));
        for (const QString &expected : report.everyPage)
            QVERIFY2(pageText.contains(expected),
                     qPrintable(expected + QString(" missing on page %1: ").arg(page + 1) + pageText));
        text += pageText;
    }
    for (const QString &expected : report.texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + " missing in: " + text));
    for (const QString &absent : report.absentTexts)
        QVERIFY2(!text.contains(absent), qPrintable(absent + " found in: " + text));
    if (!report.onEveryPage.isEmpty())
        QCOMPARE(text.count(report.onEveryPage), report.pages);
    if (report.smallestText > 0) {
        const QVector<double> reference = wordHeights(m_dir.filePath("pdf/textsize.pdf"));
        QCOMPARE(reference.size(), 1);
        const double fontPoints = 11.0; // the workbooks' font
        const QVector<double> heights = wordHeights(pdf);
        const double smallest = *std::min_element(heights.cbegin(), heights.cend()) / reference.first() * fontPoints;
        QVERIFY2(smallest >= report.smallestText - 0.05, qPrintable(QString::number(smallest)));
    }
    if (report.numbersApart) {
        const double gap = narrowestGapAfterNumbers(pdf);
        QVERIFY2(gap > 0.4, qPrintable(QString::number(gap)));
    }
    if (report.noChinese)
        QVERIFY2(!text.contains(QRegularExpression("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]")),
                 qPrintable(text));

    // Two heading lines, then one line per picture.
    const QStringList images = toolOutput("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(images.size() - 2, report.pictures);
}

QTEST_MAIN(TestReportLibreOffice)
#include "tst_reportlibreoffice.moc"
