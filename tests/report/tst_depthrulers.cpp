#include "dkgraydatahelperwidget.h"
#include "dkwavelistassistantwidget.h"
#include "hvrgraydatahelperwidget.h"
#include "hvrwavelistassistantwidget.h"
#include "hvrwordoperation.h"
#include "textrecorder.h"
#include "tmugenerator.h"
#include "viewstate.h"

#include <QPainter>
#include <QRegularExpression>
#include <QtTest>

// Every ruler that shows depths, on screen and on report pages, read back
// from the texts it paints: each label stands at the depth it names.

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
// painted.
struct PaintedRuler
{
    QVector<TextRecorder::Text> texts;
    QRectF plot;
    QRectF area;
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
    return {recorder.texts(), view->drawRect(), view->rect()};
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
    return {recorder.texts(), plot, QRectF(0, 0, engine.pageWidth(), engine.pageHeight())};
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

} // namespace

Q_DECLARE_METATYPE(Ruler)

class TestDepthRulers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void labelsNameTheDepthAtTheirTicks_data();
    void labelsNameTheDepthAtTheirTicks();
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
        QTest::addRow("%s, short hole 0.3 to 1.68 m", ruler.first)
            << ruler.second << 0.3 << 0 << 70 << QStringList{"1"};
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

    // A depth label in whole metres hangs from its tick left of the plot, or
    // ends at it where it would leave the area painted.
    const QRegularExpression depthLabel(QStringLiteral("^(-?\\d+)m?$"));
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

QTEST_MAIN(TestDepthRulers)
#include "tst_depthrulers.moc"
