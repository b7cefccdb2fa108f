/*
 * Checks which pages a report gets and in what order, without painting one. Each data row gives a
 * section count, the selected content, the split setting and a table size; the test turns these
 * into a header, flags and a paging, asks for the page list and compares it as short texts such as
 * "table 1/6". The 3D page depends on a picture file beside the data file, so the tests save real
 * images into temporary folders. A second test makes sure that a picture counts for its own data
 * file alone.
 */
#include "datatablepaging.h"
#include "fileheader.h"
#include "reportflags.h"
#include "reportpagelist.h"
#include "screenshotpath.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// "report", "curve", "curve 2" (section 2), "table 1/6", "table 4/6 second", ...
QStringList describe(const QVector<ReportPage> &pages)
{
    // Indexed by page.kind, so the order must follow the values of ReportPage's kinds: a kind
    // inserted among them shifts the names, and one past the last reads beyond the array.
    static const char *const names[] = {"report", "curve", "waves", "table", "gray", "3d"};
    QStringList texts;
    for (const ReportPage &page : pages) {
        QString text = QLatin1String(names[page.kind]);
        // A negative section means a page of all sections and prints no number. Section 0 is a
        // real one and has to show, hence the comparison with zero.
        if (page.section >= 0)
            text += QStringLiteral(" %1").arg(page.section);
        if (page.kind == ReportPage::DataTable)
            text += QStringLiteral(" %1/%2").arg(page.pageIndex).arg(page.pageCount);
        if (page.secondSet)
            text += QStringLiteral(" second");
        texts.append(text);
    }
    return texts;
}

} // namespace

class TestReportPageList : public QObject
{
    Q_OBJECT

private slots:
    void pages_data();
    void pages();
    void threeDPageIsTheFilesOwn();

private:
    // Shared by the rows of pages(), which name their data file and picture after the row's tag.
    // Tags must stay unique, or the picture saved for one row would give another row a 3D page,
    // and must hold no slash, which would point into a folder that does not exist.
    QTemporaryDir m_dir;
};

void TestReportPageList::pages_data()
{
    QTest::addColumn<bool>("singleHole");
    QTest::addColumn<int>("sections");
    // c curves, w wave lists, t data tables, g gray images, 3 the 3D view's picture beside the file
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("split");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("rowsPerPage");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("cross-hole, curves") << false << 3 << "c" << false << 5 << 10 << QStringList{"report", "curve"};
    QTest::newRow("cross-hole, nothing selected") << false << 3 << "" << false << 5 << 10 << QStringList{"report"};
    // 15 points at 10 rows a page need two table pages. Three sections fit side by side, so no
    // second set follows.
    QTest::newRow("cross-hole, everything") << false << 3 << "cwtg3" << false << 15 << 10
                                            << QStringList{"report", "curve", "waves", "table 0/2", "table 1/2",
                                                           "gray", "3d"};
    QTest::newRow("single-hole, wave list on the first sheet") << true << 1 << "w" << false << 5 << 10
                                                               << QStringList{"waves"};
    QTest::newRow("cross-hole without the 3D picture: no 3D page") << false << 3 << "cg" << false << 5 << 10
                                                                   << QStringList{"report", "curve", "gray"};
    QTest::newRow("3D picture without gray images: no 3D page") << false << 3 << "c3" << false << 5 << 10
                                                                << QStringList{"report", "curve"};
    QTest::newRow("single-hole: no gray image, no 3D page") << true << 1 << "ctg3" << false << 5 << 10
                                                            << QStringList{"curve", "table 0/1"};
    QTest::newRow("single-hole ignores the split") << true << 1 << "cwt" << true << 5 << 10
                                                   << QStringList{"curve", "waves", "table 0/1"};
    // Ten points at 4 rows make 3 pages (4, 4 and 2 rows). Six sections need two sets, so index 3
    // starts again at the first point for the later sections and the count is 6.
    QTest::newRow("six sections: each table twice")
        << false << 6 << "t" << false << 10 << 4
        << QStringList{"report", "table 0/6", "table 1/6", "table 2/6", "table 3/6 second", "table 4/6 second",
                       "table 5/6 second"};
    // The split repeats one kind of page for every section before the next kind begins; the report
    // and the 3D page stay single.
    QTest::newRow("split three sections") << false << 3 << "cwg3" << true << 5 << 10
                                          << QStringList{"report", "curve 0", "curve 1", "curve 2", "waves 0",
                                                         "waves 1", "waves 2", "gray 0", "gray 1", "gray 2", "3d"};
    // Every section gets the pages of all its rows, whatever the section count.
    QTest::newRow("split tables of three sections") << false << 3 << "t" << true << 10 << 4
                                                    << QStringList{"report", "table 0 0/3", "table 0 1/3",
                                                                   "table 0 2/3", "table 1 0/3", "table 1 1/3",
                                                                   "table 1 2/3", "table 2 0/3", "table 2 1/3",
                                                                   "table 2 2/3"};
    QTest::newRow("split tables on one page") << false << 3 << "t" << true << 3 << 10
                                              << QStringList{"report", "table 0 0/1", "table 1 0/1", "table 2 0/1"};
    // Three points at 2 rows make 2 pages a section, yet the count reads 4: a split page carries
    // the count of the unsplit table, 2 pages for each of two sets, while its index runs within
    // its own section, 0 and 1.
    QTest::newRow("split tables of six sections") << false << 6 << "t" << true << 3 << 2
                                                  << QStringList{"report", "table 0 0/4", "table 0 1/4",
                                                                 "table 1 0/4", "table 1 1/4", "table 2 0/4",
                                                                 "table 2 1/4", "table 3 0/4", "table 3 1/4",
                                                                 "table 4 0/4", "table 4 1/4", "table 5 0/4",
                                                                 "table 5 1/4"};
    QTest::newRow("no room for a row: one row a page") << true << 1 << "t" << false << 3 << 0
                                                       << QStringList{"table 0/3", "table 1/3", "table 2/3"};
}

void TestReportPageList::pages()
{
    QFETCH(bool, singleHole);
    QFETCH(int, sections);
    QFETCH(QString, selected);
    QFETCH(bool, split);
    QFETCH(int, points);
    QFETCH(int, rowsPerPage);
    QFETCH(QStringList, expected);

    FileHeader header;
    header.setSectionCount(sections);
    header.setPrintCurve(selected.contains('c'));
    header.setPrintWaveList(selected.contains('w'));
    header.setPrintDataTable(selected.contains('t'));
    header.setPrintGrayGraph(selected.contains('g'));
    ReportFlags flags;
    flags.singleHole = singleHole;
    flags.splitSection = split;
    // Only the path matters here: the .tmu file itself is not written, its name just leads to the
    // picture.
    flags.dataFilePath = m_dir.filePath(QStringLiteral("%1.tmu").arg(QTest::currentDataTag()));
    if (selected.contains('3')) {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        // The ending is spelled out, so the row fails if the code looks for another name. The
        // picture has to exist before the page list is built.
        QVERIFY(picture.save(m_dir.filePath(QStringLiteral("%1_histogramCropped.png").arg(QTest::currentDataTag()))));
    }
    const DataTablePaging paging(points, rowsPerPage, sections, singleHole);
    // Running both steps lets one row check what is dropped, such as the gray images of a
    // single-hole file, together with the order of what remains.
    const QVector<ReportPage> pages = ReportPageList::pages(ReportPageList::printed(header, flags), paging);
    QCOMPARE(describe(pages), expected);
}

// The 3D view saved its picture for ZK12.1.tmu only: the report of ZK12.2.tmu
// beside it has no 3D page.
void TestReportPageList::threeDPageIsTheFilesOwn()
{
    // The two data file names differ only after their first dot. A picture name cut at that dot
    // would be the same for both, and the last check would fail.
    const QTemporaryDir folder;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QVERIFY(picture.save(croppedScreenshotPath(folder.filePath(QStringLiteral("ZK12.1.tmu")))));
    FileHeader header;
    header.setPrintGrayGraph(1);
    ReportFlags flags;
    flags.dataFilePath = folder.filePath(QStringLiteral("ZK12.1.tmu"));
    QVERIFY(ReportPageList::hasThreeDPage(header, flags));
    flags.dataFilePath = folder.filePath(QStringLiteral("ZK12.2.tmu"));
    QVERIFY(!ReportPageList::hasThreeDPage(header, flags));
}

QTEST_MAIN(TestReportPageList)
#include "tst_reportpagelist.moc"
