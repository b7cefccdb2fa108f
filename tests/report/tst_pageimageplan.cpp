/*
 * Pins the exact order of pages and progress values that a plan yields for a request. Each data
 * row builds a request with the helpers, trace() flattens the resulting steps into one string, and
 * the test compares that with the expected text. A moved, missing or extra step therefore fails
 * the row, and the two strings show where.
 */
#include "pageimageplan.h"

#include <QStringList>
#include <QtTest>

namespace {

using Request = PageImagePlan::Request;

// Kinds the letters of a trace stand for.
enum Kinds { C = 1, W = 2, T = 4, G = 8 };

// The defaults give a single table page, since 5 points fit into 40 rows; rows about paging pass
// their own numbers.
Request request(int kinds, int sections = 3, bool split = false, bool wordJob = false, int points = 5,
                int rowsPerPage = 40)
{
    Request r;
    r.pages.choose(ReportPage::Curve, kinds & C);
    r.pages.choose(ReportPage::WaveList, kinds & W);
    r.pages.choose(ReportPage::DataTable, kinds & T);
    r.pages.choose(ReportPage::GrayImage, kinds & G);
    r.pages.sectionCount = sections;
    r.pages.split = split;
    r.wordJob = wordJob;
    r.pointCount = points;
    r.rowsPerPage = rowsPerPage;
    return r;
}

Request singleHole(Request r)
{
    r.pages.singleHole = true;
    return r;
}

// The plan in short: progress values as numbers, pages as their kind's
// letter followed by the section, data-table pages also by index/count and a
// star for the second set of sections, the step that puts the pages in place
// as =, the section picture as P.
QString trace(const PageImagePlan &plan)
{
    // Indexed by the page's kind, so the order must match the values of that enum; a new kind
    // needs its letter at the same position, or the lookup reads past the end.
    static const char letters[] = {'R', 'C', 'W', 'T', 'G', '3'};
    QStringList items;
    for (const PageImagePlan::Step &step : plan.steps()) {
        if (step.kind == PageImagePlan::Step::Progress) {
            items << QString::number(step.progress);
        } else if (step.kind == PageImagePlan::Step::SectionPicture) {
            items << QStringLiteral("P");
        } else if (step.kind == PageImagePlan::Step::PutInPlace) {
            items << QStringLiteral("=");
        } else {
            QString item(letters[step.page.kind]);
            // A negative section marks a page that is not split by section, so it gets no digit: C
            // as against C0.
            if (step.page.section >= 0)
                item += QString::number(step.page.section);
            if (step.page.kind == ReportPage::DataTable)
                item += QStringLiteral(":%1/%2").arg(step.page.pageIndex).arg(step.page.pageCount);
            if (step.page.secondSet)
                item += '*';
            items << item;
        }
    }
    return items.join(' ');
}

} // namespace

// Has to stand at global scope, outside the unnamed namespace, and ahead of the test functions
// that store a Request in a column.
Q_DECLARE_METATYPE(PageImagePlan::Request)

class TestPageImagePlan : public QObject
{
    Q_OBJECT

private slots:
    void pagesAndProgressOfEveryRoad_data();
    void pagesAndProgressOfEveryRoad();
};

void TestPageImagePlan::pagesAndProgressOfEveryRoad_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<QString>("expected");

    QTest::newRow("image job, one page per kind")
        << request(C | W | T | G) << "10 C 20 W 30 T:0/1 80 G = 100 1";
    QTest::newRow("Word job, one page per kind")
        << request(C | W | T | G, 3, false, true) << "5 C 10 W 20 T:0/1 70 G = P 75";
    // Kinds left out still report their progress, so 80 follows 30 directly.
    QTest::newRow("image job without data tables") << request(C | W | G) << "10 C 20 W 30 80 G = 100 1";
    QTest::newRow("Word job without data tables") << request(G, 3, false, true) << "5 10 20 70 G = P 75";
    QTest::newRow("split, six sections")
        << request(C | W | G, 6, true) << "10 C0 C1 C2 C3 C4 C5 20 W0 W1 W2 W3 W4 W5 30 80 G0 G1 G2 G3 G4 G5 = 100 1";
    // 30 points at 10 rows make 3 pages per section, index 0 to 2, while the count after the slash
    // is 6 with six sections.
    QTest::newRow("split tables of six sections, 3 pages each")
        << request(T, 6, true, false, 30, 10)
        << "10 20 30 60 T0:0/6 T0:1/6 T0:2/6 80 T1:0/6 T1:1/6 T1:2/6 80 T2:0/6 T2:1/6 T2:2/6 80 "
           "T3:0/6 T3:1/6 T3:2/6 80 T4:0/6 T4:1/6 T4:2/6 80 T5:0/6 T5:1/6 T5:2/6 80 = 100 1";
    // 25 points at 10 rows round up to 3 pages, the last one holding 5 rows.
    QTest::newRow("split tables of three sections, every row on a page")
        << request(T, 3, true, true, 25, 10)
        << "5 10 20 60 T0:0/3 T0:1/3 T0:2/3 80 T1:0/3 T1:1/3 T1:2/3 80 T2:0/3 T2:1/3 T2:2/3 80 = P 75";
    // 15 points need 2 pages, doubled to 4 for the two sets; indexes 2 and 3 belong to the second
    // and carry the star.
    QTest::newRow("six sections in two sets of pages")
        << request(T, 6, false, false, 15, 10) << "10 20 30 T:0/4 T:1/4 T:2/4* T:3/4* 80 = 100 1";
    // Progress follows the pages with index 2, 4, 7 and 9, which is 12 * k / 5 rounded down for k
    // = 1 to 4.
    QTest::newRow("12 table pages, image job")
        << request(T, 3, false, false, 12, 1)
        << "10 20 30 T:0/12 T:1/12 T:2/12 40 T:3/12 T:4/12 50 T:5/12 T:6/12 T:7/12 60 T:8/12 T:9/12 70 "
           "T:10/12 T:11/12 80 = 100 1";
    QTest::newRow("12 table pages, Word job")
        << request(T, 3, false, true, 12, 1)
        << "5 10 20 T:0/12 T:1/12 T:2/12 30 T:3/12 T:4/12 40 T:5/12 T:6/12 T:7/12 50 T:8/12 T:9/12 60 "
           "T:10/12 T:11/12 70 = P 75";
    // Here progress follows index 2, 4 and 6, or 8 * k / 4, and 40 is left out.
    QTest::newRow("8 table pages")
        << request(T, 3, false, false, 8, 1)
        << "10 20 30 T:0/8 T:1/8 T:2/8 50 T:3/8 T:4/8 60 T:5/8 T:6/8 70 T:7/8 80 = 100 1";
    QTest::newRow("5 table pages, Word job")
        << request(T, 3, false, true, 5, 1) << "5 10 20 T:0/5 T:1/5 40 T:2/5 50 T:3/5 60 T:4/5 70 = P 75";
    QTest::newRow("no room for a row counts as one row")
        << request(T, 3, false, false, 3, 0) << "10 20 30 T:0/3 T:1/3 T:2/3 80 = 100 1";
    QTest::newRow("section count beyond six")
        << request(C, 99, true) << "10 C0 C1 C2 C3 C4 C5 20 30 80 = 100 1";
    // 15 points at 10 rows give a count of 2 here, not the 4 of the six-section row above.
    QTest::newRow("single hole: no split, no doubling, no gray pages")
        << singleHole(request(C | W | T | G, 6, true, false, 15, 10)) << "10 C 20 W 30 T:0/2 T:1/2 80 = 100 1";
    // With no page left to draw, the progress values and the step that puts pages in place still
    // come.
    QTest::newRow("single hole, only gray pages selected")
        << singleHole(request(G)) << "10 20 30 80 = 100 1";
}

void TestPageImagePlan::pagesAndProgressOfEveryRoad()
{
    // This variable hides the helper function request() for the rest of the body.
    QFETCH(Request, request);
    QFETCH(QString, expected);
    QCOMPARE(trace(PageImagePlan(request)), expected);
}

QTEST_APPLESS_MAIN(TestPageImagePlan)
#include "tst_pageimageplan.moc"
