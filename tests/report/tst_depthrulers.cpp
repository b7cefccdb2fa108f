#include "dkgraydatahelperwidget.h"
#include "dkwavelistassistantwidget.h"
#include "hvrgraydatahelperwidget.h"
#include "hvrwavelistassistantwidget.h"
#include "hvrwordoperation.h"
#include "reportpagepainter.h"
#include "textrecorder.h"
#include "tmugenerator.h"
#include "viewstate.h"

#include <QPainter>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

// Every ruler that shows depths, on screen and on report pages, read back
// from the texts it paints: each label stands at the depth it names, and the
// row of each point stands at its depth on the ruler.

namespace {

enum class Ruler {
    CrossHoleWaveList,
    CrossHoleGrayImage,
    SingleHoleWaveList,
    SingleHoleGrayImage,
    ReportWaveList,
    ReportGrayImage,
    ReportCurves,
    ReportSingleHoleWaveList,
    ReportDvpCurve,
};

bool isSingleHole(Ruler ruler)
{
    return ruler == Ruler::SingleHoleWaveList || ruler == Ruler::SingleHoleGrayImage
        || ruler == Ruler::ReportSingleHoleWaveList || ruler == Ruler::ReportDvpCurve;
}

struct Pile
{
    FileHeaderPtr header;
    QList<WaveAnalyzeInfoPtr> points; // page order: the shallowest first
};

Pile generatedPile(Ruler ruler, double topDepth, int spacingCode, int points)
{
    GeneratorOptions options;
    options.kind = isSingleHole(ruler) ? GeneratorOptions::SingleHole : GeneratorOptions::CrossHole;
    options.analysed = true;
    options.sections = 3;
    options.topDepth = topDepth;
    options.spacingCode = spacingCode;
    options.points = points;
    FileHeader header;
    QList<WaveGroupPtr> groups;
    Pile pile;
    TmuGenerator(options).build(&header, &groups, &pile.points);
    pile.header = FileHeaderPtr::create(header);
    return pile;
}

// What a ruler painted: its texts, the plot they stand beside and the area
// painted, with the lines and images painted beside it.
struct PaintedRuler
{
    QVector<TextRecorder::Text> texts;
    QRectF plot;
    QRectF area;
    QVector<QPolygonF> lines;
    QVector<TextRecorder::Image> images;
};

constexpr QSize ViewSize(400, 700);

template<class View>
PaintedRuler paintedView(View *view, const Pile &pile)
{
    view->setFileHeader(pile.header);
    view->setWaveData(pile.points);
    view->resize(ViewSize);
    view->setWaveAmpScale(5.0f);
    view->setFocusWaveIndex(0);
    view->setPictureCacheEnabled(false);
    TextRecorder recorder(ViewSize);
    view->render(&recorder);
    return {recorder.texts(), view->drawRect(), view->rect(), recorder.polylines(), recorder.images()};
}

// The report pieces are painted into this area of a page image; their plots
// lie inside it as each painter places them.
const QRectF Area(400, 300, 1200, 1800);

QRectF waveListPlot(const HvrWordOperation &engine, double titleGap, double topGap, double bottomGap)
{
    const double mm = engine.pxPerMm();
    const double title = QFontMetricsF(engine.bodyFont()).height() + titleGap * mm;
    return QRectF(Area.x(), Area.y() + title + topGap * mm, Area.width(),
                  Area.height() - title - (topGap + bottomGap) * mm);
}

QRectF curvePlot(const HvrWordOperation &engine)
{
    const double mm = engine.pxPerMm();
    const double unit = 5 * mm + QFontMetricsF(engine.bodyFont()).height();
    return QRectF(Area.x(), Area.y() + 2 * unit + 10 * mm, Area.width(), Area.height() - 5 * unit - 30 * mm);
}

PaintedRuler paintedPage(Ruler ruler, const Pile &pile)
{
    HvrWordOperation engine;
    engine.setFileHeader(pile.header);
    engine.setWaveData(pile.points);
    engine.setPageImageGeometry();
    TextRecorder recorder(QSize(engine.pageWidth(), engine.pageHeight()));
    QPainter painter(&recorder);
    engine.preparePage(&painter);
    const double x = Area.x(), y = Area.y(), w = Area.width(), h = Area.height();
    QRectF plot;
    switch (ruler) {
    case Ruler::ReportWaveList:
    case Ruler::ReportGrayImage:
        engine.computePageRects(x, y, w, h);
        if (ruler == Ruler::ReportGrayImage)
            engine.drawGrayImage(&painter, 0, x, y, w, h);
        else
            engine.drawWaveList(&painter, 0, x, y, w, h);
        plot = waveListPlot(engine, 5, 10, 10);
        break;
    case Ruler::ReportCurves:
        engine.computeCurveRects();
        engine.drawCurves(&painter, 0, Area);
        plot = curvePlot(engine);
        break;
    case Ruler::ReportSingleHoleWaveList:
        engine.computeDkWaveListRects(x, y, w, h);
        engine.dkDrawWaveListData(&painter, 0, x, y, w, h);
        plot = waveListPlot(engine, 2, 5, 5);
        break;
    case Ruler::ReportDvpCurve:
        engine.computeDkCurveRects();
        engine.drawDvpCurve(&painter, x, y, w, h);
        plot = Area;
        break;
    default:
        break;
    }
    painter.end();
    return {recorder.texts(), plot, QRectF(0, 0, engine.pageWidth(), engine.pageHeight()), recorder.polylines(),
            recorder.images()};
}

PaintedRuler painted(Ruler ruler, const Pile &pile)
{
    switch (ruler) {
    case Ruler::CrossHoleWaveList: {
        HvrWaveListAssistantWidget view;
        return paintedView(&view, pile);
    }
    case Ruler::CrossHoleGrayImage: {
        HvrGrayDataHelperWidget view;
        return paintedView(&view, pile);
    }
    case Ruler::SingleHoleWaveList: {
        DkWaveListAssistantWidget view;
        return paintedView(&view, pile);
    }
    case Ruler::SingleHoleGrayImage: {
        DkGrayDataHelperWidget view;
        return paintedView(&view, pile);
    }
    default:
        return paintedPage(ruler, pile);
    }
}

// How the rows of a plot are drawn.
enum class Rows {
    Traces,    // a wave trace each, starting at its baseline
    Curves,    // a vertex each on every curve
    GrayImage, // an image row each
};

// A plot of rows by depth beside a depth ruler: a view on screen, or a whole
// report page as print, preview, page images and Word paint it.
struct RowPlot
{
    Ruler view; // on screen, when page is not set
    bool page = false;
    ReportPage::Kind kind = ReportPage::WaveList;
    bool singleHole = false;
    Rows rows = Rows::Traces;
};

// Resolutions of a report page: 0 for the page images, else a printer's dpi.
constexpr int PageImage = 0;

PaintedRuler paintedReportPage(const RowPlot &plot, int dpi, const Pile &pile)
{
    HvrWordOperation engine;
    engine.setFileHeader(pile.header);
    engine.setWaveData(pile.points);
    if (dpi == PageImage)
        engine.setPageImageGeometry();
    else
        engine.setResolution(dpi);
    const QSize size(engine.pageWidth(), engine.pageHeight());
    TextRecorder recorder(size);
    QPainter painter(&recorder);
    if (dpi == PageImage) {
        engine.preparePage(&painter);
    } else {
        engine.setPageSize(size.width(), size.height());
        engine.preparePrintPage(&painter);
    }
    ReportPage page;
    page.kind = plot.kind;
    ReportPagePainter::paint(engine, &painter, page, plot.singleHole);
    painter.end();
    return {recorder.texts(), QRectF(), QRectF(QPointF(), size), recorder.polylines(), recorder.images()};
}

// A depth range in m.
using Gap = QPair<double, double>;

// Points with a first sample of 0, so that a trace starts on its baseline,
// and curves of every value drawn; those within the gap are left out.
Pile rowPile(const RowPlot &plot, double topDepth, int spacingCode, int points, const Gap &gap)
{
    Pile pile = generatedPile(plot.singleHole ? Ruler::SingleHoleWaveList : Ruler::CrossHoleWaveList, topDepth,
                              spacingCode, points);
    pile.points.erase(std::remove_if(pile.points.begin(), pile.points.end(),
                                     [&gap](const WaveAnalyzeInfoPtr &point) {
                                         const double depth = point->depth / 1000.0;
                                         return depth > gap.first && depth < gap.second;
                                     }),
                      pile.points.end());
    for (const WaveAnalyzeInfoPtr &point : qAsConst(pile.points)) {
        for (auto &wave : point->wave)
            wave[0] = 0;
    }
    pile.header->setCurveSpeed(1);
    pile.header->setCurveAmp(1);
    pile.header->setCurvePSD(1);
    for (int s = 0; s < MAX_SECTIONS; ++s) {
        pile.header->setCurveMin(s, 0, 0.0f);
        pile.header->setCurveMax(s, 0, 7.0f);
        pile.header->setCurveMin(s, 1, 0.0f);
        pile.header->setCurveMax(s, 1, 160.0f);
        pile.header->setCurveMin(s, 2, 0.0f);
        pile.header->setCurveMax(s, 2, 1.0e6f);
    }
    return pile;
}

// The depth ruler as a reader takes it: the short horizontal ticks that end
// where most of them end, at the plot's left edge, and the labelled ones
// among them, which give the height of every depth.
struct ReadRuler
{
    double x = 0.0;
    QVector<QPointF> labelled; // depth, height; the shallowest first

    bool isReadable() const { return labelled.size() >= 2; }
    double yOf(double depth) const
    {
        const QPointF &a = labelled.first();
        const QPointF &b = labelled.last();
        return a.y() + (depth - a.x()) * (b.y() - a.y()) / (b.x() - a.x());
    }
};

ReadRuler readRuler(const PaintedRuler &painted)
{
    QMap<int, QVector<QLineF>> ticksByEnd;
    for (const QPolygonF &line : painted.lines) {
        const double length = line.size() == 2 ? qAbs(line.at(1).x() - line.at(0).x()) : 0.0;
        if (line.size() == 2 && line.at(0).y() == line.at(1).y() && length >= 5 && length <= 30)
            ticksByEnd[qRound(qMax(line.at(0).x(), line.at(1).x()))] << QLineF(line.at(0), line.at(1));
    }
    ReadRuler ruler;
    QVector<QLineF> ticks;
    for (auto group = ticksByEnd.cbegin(); group != ticksByEnd.cend(); ++group) {
        if (group.value().size() > ticks.size()) {
            ticks = group.value();
            ruler.x = group.key();
        }
    }
    // A label hangs from its major tick, the longest, or ends at it.
    double major = 0.0;
    for (const QLineF &tick : qAsConst(ticks))
        major = qMax(major, qAbs(tick.dx()));
    const QRegularExpression depthLabel(QStringLiteral("^(\\d+(?:\\.\\d+)?)m?$"));
    for (const TextRecorder::Text &text : painted.texts) {
        const QRegularExpressionMatch match = depthLabel.match(text.text);
        if (!match.hasMatch() || text.right > ruler.x)
            continue;
        for (const QLineF &tick : qAsConst(ticks)) {
            if (qAbs(tick.dx()) == major && qMin(qAbs(text.top - tick.y1()), qAbs(text.bottom - tick.y1())) <= 2.0)
                ruler.labelled << QPointF(match.captured(1).toDouble(), tick.y1());
        }
    }
    std::sort(ruler.labelled.begin(), ruler.labelled.end(),
              [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
    return ruler;
}

// Where each point's row stands, one list per trace set, curve or image, each
// in the order of the points.
QVector<QVector<double>> rowHeights(const PaintedRuler &painted, Rows rows, const ReadRuler &ruler, int points)
{
    QVector<QVector<double>> sets;
    if (rows == Rows::Traces) {
        QVector<double> baselines;
        for (const QPolygonF &line : painted.lines) {
            if (line.size() > 2 * points && qAbs(line.first().x() - ruler.x) < 1.0)
                baselines << line.first().y();
        }
        std::sort(baselines.begin(), baselines.end());
        sets << baselines;
    } else if (rows == Rows::Curves) {
        for (const QPolygonF &line : painted.lines) {
            if (line.size() != points || line.first().x() < ruler.x)
                continue;
            QVector<double> vertices;
            for (const QPointF &vertex : line)
                vertices << vertex.y();
            sets << vertices;
        }
    } else {
        for (const TextRecorder::Image &image : painted.images) {
            if (image.source.height() != points)
                continue;
            QVector<double> centres;
            const double rowHeight = image.target.height() / image.source.height();
            for (int k = 0; k < points; ++k)
                centres << image.target.top() + (k + 0.5 - image.source.top()) * rowHeight;
            sets << centres;
        }
    }
    return sets;
}

// How far the gray image of the pile's points stands inside the plot its
// ruler spans, at each end.
double grayImageInset(const PaintedRuler &painted, const ReadRuler &ruler, const Pile &pile)
{
    const double plotHeight =
        ruler.yOf(pile.points.last()->depth / 1000.0) - ruler.yOf(pile.points.first()->depth / 1000.0);
    for (const TextRecorder::Image &image : painted.images) {
        if (image.source.height() == pile.points.size())
            return qMax(0.0, (plotHeight - image.target.height()) / 2);
    }
    return 0.0;
}

} // namespace

Q_DECLARE_METATYPE(Ruler)
Q_DECLARE_METATYPE(RowPlot)

class TestDepthRulers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void labelsNameTheDepthAtTheirTicks_data();
    void labelsNameTheDepthAtTheirTicks();
    void rowsStandAtTheirDepths_data();
    void rowsStandAtTheirDepths();
};

void TestDepthRulers::init()
{
    setWaveSampleCount(1024);
    setSplitSection(false);
}

void TestDepthRulers::labelsNameTheDepthAtTheirTicks_data()
{
    QTest::addColumn<Ruler>("ruler");
    QTest::addColumn<double>("topDepth");
    QTest::addColumn<int>("spacingCode");
    QTest::addColumn<int>("points");
    QTest::addColumn<QStringList>("labels");

    const QList<QPair<const char *, Ruler>> rulers{
        {"cross-hole wave list", Ruler::CrossHoleWaveList},
        {"cross-hole gray image", Ruler::CrossHoleGrayImage},
        {"single-hole wave list", Ruler::SingleHoleWaveList},
        {"single-hole gray image", Ruler::SingleHoleGrayImage},
        {"report wave list", Ruler::ReportWaveList},
        {"report gray image", Ruler::ReportGrayImage},
        {"report curves", Ruler::ReportCurves},
        {"report single-hole wave list", Ruler::ReportSingleHoleWaveList},
        {"report single-hole curve", Ruler::ReportDvpCurve},
    };
    for (const auto &ruler : rulers) {
        // Points every 100 mm (code 2), 250 mm (code 5) or 20 mm (code 0).
        QTest::addRow("%s, 0.0 to 5.0 m", ruler.first)
            << ruler.second << 0.0 << 2 << 51 << QStringList{"0", "1", "2", "3", "4", "5"};
        QTest::addRow("%s, 0.3 to 5.3 m", ruler.first)
            << ruler.second << 0.3 << 2 << 51 << QStringList{"1", "2", "3", "4", "5"};
        QTest::addRow("%s, 0.5 to 6.0 m", ruler.first)
            << ruler.second << 0.5 << 2 << 56 << QStringList{"1", "2", "3", "4", "5", "6"};
        QTest::addRow("%s, 1.25 to 6.25 m", ruler.first)
            << ruler.second << 1.25 << 5 << 21 << QStringList{"2", "3", "4", "5", "6"};
        // Too short for two whole metres: labels every half metre, or
        // every 0.2 m.
        QTest::addRow("%s, short hole 0.3 to 1.68 m", ruler.first)
            << ruler.second << 0.3 << 0 << 70 << QStringList{"0.5", "1.0", "1.5"};
        QTest::addRow("%s, 7 points from 0.3 m", ruler.first)
            << ruler.second << 0.3 << 2 << 7 << QStringList{"0.4", "0.6", "0.8"};
        // No multiple of the 2 m step that a last depth past 10 m takes.
        QTest::addRow("%s, 10.3 to 11.7 m", ruler.first)
            << ruler.second << 10.3 << 2 << 15 << QStringList{"10.5", "11.0", "11.5"};
        // A 2 m label step: ticks every 0.4 m.
        QTest::addRow("%s, 0.5 to 12.5 m", ruler.first)
            << ruler.second << 0.5 << 2 << 121 << QStringList{"2", "4", "6", "8", "10", "12"};
    }
}

void TestDepthRulers::labelsNameTheDepthAtTheirTicks()
{
    QFETCH(Ruler, ruler);
    QFETCH(double, topDepth);
    QFETCH(int, spacingCode);
    QFETCH(int, points);
    QFETCH(QStringList, labels);

    const Pile pile = generatedPile(ruler, topDepth, spacingCode, points);
    const double first = pile.points.first()->depth / 1000.0;
    const double last = pile.points.last()->depth / 1000.0;
    QCOMPARE(first, topDepth);
    const PaintedRuler painted = ::painted(ruler, pile);
    const QRectF &plot = painted.plot;
    QVERIFY(plot.height() > 300);

    // A depth label hangs from its tick left of the plot, or ends at it where
    // it would leave the area painted.
    const QRegularExpression depthLabel(QStringLiteral("^(-?\\d+(?:\\.\\d+)?)m?$"));
    const double metresPerPixel = (last - first) / plot.height();
    const auto depthAt = [&](double y) { return first + (y - plot.top()) * metresPerPixel; };
    QStringList drawn;
    for (const TextRecorder::Text &text : painted.texts) {
        const QRegularExpressionMatch match = depthLabel.match(text.text);
        if (!match.hasMatch() || text.right > plot.left() || text.bottom < plot.top())
            continue;
        drawn << match.captured(1);
        const double depth = match.captured(1).toDouble();
        const double offTick = qMin(qAbs(depthAt(text.top) - depth), qAbs(depthAt(text.bottom) - depth));
        QVERIFY2(offTick <= 2 * metresPerPixel,
                 qPrintable(QStringLiteral("label %1 at %2 m").arg(text.text).arg(depthAt(text.top))));
        QVERIFY2(text.top >= painted.area.top() && text.bottom <= painted.area.bottom(), qPrintable(text.text));
    }
    QCOMPARE(drawn, labels);
}

void TestDepthRulers::rowsStandAtTheirDepths_data()
{
    QTest::addColumn<RowPlot>("plot");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("topDepth");
    QTest::addColumn<int>("spacingCode");
    QTest::addColumn<int>("points");
    QTest::addColumn<Gap>("gap");

    const auto page = [](ReportPage::Kind kind, bool singleHole, Rows rows) {
        return RowPlot{Ruler::CrossHoleWaveList, true, kind, singleHole, rows};
    };
    const auto view = [](Ruler ruler, Rows rows) {
        return RowPlot{ruler, false, ReportPage::WaveList, isSingleHole(ruler), rows};
    };
    const QList<QPair<const char *, RowPlot>> plots{
        {"wave list page", page(ReportPage::WaveList, false, Rows::Traces)},
        {"single-hole wave list page", page(ReportPage::WaveList, true, Rows::Traces)},
        {"curve page", page(ReportPage::Curve, false, Rows::Curves)},
        {"single-hole curve page", page(ReportPage::Curve, true, Rows::Curves)},
        {"single-hole curve page, gray images", page(ReportPage::Curve, true, Rows::GrayImage)},
        {"gray image page", page(ReportPage::GrayImage, false, Rows::GrayImage)},
        {"wave list on screen", view(Ruler::CrossHoleWaveList, Rows::Traces)},
        {"single-hole wave list on screen", view(Ruler::SingleHoleWaveList, Rows::Traces)},
        {"gray image on screen", view(Ruler::CrossHoleGrayImage, Rows::GrayImage)},
        {"single-hole gray image on screen", view(Ruler::SingleHoleGrayImage, Rows::GrayImage)},
    };
    for (const auto &plot : plots) {
        for (const int dpi : {PageImage, 600}) {
            if (!plot.second.page && dpi != PageImage)
                continue;
            const QByteArray on = plot.second.page ? (dpi == PageImage ? " as page image" : " printed") : "";
            // Points every 100 mm (code 2) or 250 mm (code 5).
            const Gap none;
            QTest::addRow("%s%s, from 0.0 m", plot.first, on.constData())
                << plot.second << dpi << 0.0 << 2 << 51 << none;
            QTest::addRow("%s%s, from 0.3 m", plot.first, on.constData())
                << plot.second << dpi << 0.3 << 2 << 51 << none;
            QTest::addRow("%s%s, from 1.25 m", plot.first, on.constData())
                << plot.second << dpi << 1.25 << 5 << 21 << none;
            // A file without the points from 2.1 to 2.9 m: rows by depth
            // leave a gap there, while a gray image spreads its rows evenly.
            if (plot.second.rows != Rows::GrayImage) {
                QTest::addRow("%s%s, a gap from 2.0 to 3.0 m", plot.first, on.constData())
                    << plot.second << dpi << 0.0 << 2 << 51 << Gap(2.05, 2.95);
            }
        }
    }
}

// A reader takes the depth of a flaw off a row by the ruler beside it: the
// trace or curve vertex of a point stands at its depth on the ruler, within
// half a pixel. Gray images spread their rows evenly over the plot; each row
// stays within half a row of its depth.
void TestDepthRulers::rowsStandAtTheirDepths()
{
    QFETCH(RowPlot, plot);
    QFETCH(int, dpi);
    QFETCH(double, topDepth);
    QFETCH(int, spacingCode);
    QFETCH(int, points);
    QFETCH(Gap, gap);

    const Pile pile = rowPile(plot, topDepth, spacingCode, points, gap);
    points = pile.points.size();
    const PaintedRuler painted = plot.page ? paintedReportPage(plot, dpi, pile) : ::painted(plot.view, pile);
    const ReadRuler ruler = readRuler(painted);
    QVERIFY(ruler.isReadable());
    const auto depthOf = [&](int k) { return pile.points.at(k)->depth / 1000.0; };
    const double halfRow = (ruler.yOf(depthOf(1)) - ruler.yOf(depthOf(0))) / 2;
    // A gray image keeps clear of its frame's line by the line's width.
    const double frameInset = plot.rows == Rows::GrayImage ? grayImageInset(painted, ruler, pile) : 0.0;
    const double bound = plot.rows == Rows::GrayImage ? halfRow + frameInset : 0.5;

    const QVector<QVector<double>> sets = rowHeights(painted, plot.rows, ruler, points);
    QVERIFY(!sets.isEmpty());
    for (const QVector<double> &rows : sets) {
        QCOMPARE(rows.size(), points);
        for (int k = 0; k < points; ++k) {
            const double off = rows.at(k) - ruler.yOf(depthOf(k));
            QVERIFY2(qAbs(off) <= bound, qPrintable(QStringLiteral("the row at %1 m stands %2 px off its depth")
                                                         .arg(depthOf(k))
                                                         .arg(off)));
        }
    }
}

QTEST_MAIN(TestDepthRulers)
#include "tst_depthrulers.moc"
