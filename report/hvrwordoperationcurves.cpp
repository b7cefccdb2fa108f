/*
 * Draws the curve pages and the 3D picture page of the report with QPainter. A curve page is cut
 * into one column per section, or given whole to a single section, and drawCurves fills each
 * column from top to bottom: head, upper scale, plot, lower scale, legend and, outside the ASTM
 * layout, a table of statistics. The geometry of a column is worked out once in a CurveColumn and
 * handed to the drawing steps, while curve values and axis limits are shared through m_layout. The
 * scales store speed limits there that the curves read back, so scales must be drawn before
 * curves.
 */
#include "hvrwordoperation.h"

#include "curvescale.h"
#include "curvetools.h"
#include "fittedfont.h"
#include "flawlabel.h"
#include "nametables.h"
#include "scalelabel.h"
#include "screenshotpath.h"
#include "sectionsketch.h"
#include "valuetext.h"
#include "waveplotscale.h"

#include <QFontInfo>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {

// The value of checkStandard() that selects the ASTM layout: a time scale on the left half,
// amplitude on the right half, and no critical lines, PSD curve or statistics.
constexpr int AstmStandard = 17;
// Page-image pixels (300 dpi), scaled to the page's resolution.
constexpr int PictureBoxWidth = 150;
constexpr int PictureInset = 5;
constexpr int PicturePen = 2;
constexpr int MajorTickLength = 25;
constexpr int MinorTickLength = 15;
constexpr int FlawLabelRise = 60;
constexpr int FlawLabelPadding = 10;
constexpr int FlawLabelGap = 2;
constexpr int AstmTimePenWidth = 8;
constexpr int PictureMargin3D = 10;
constexpr double StatisticsPaddingMm = 1.0;
constexpr double HeadTextPaddingMm = 0.5;
constexpr double LegendNamePaddingMm = 0.5;

constexpr float SpeedStep = 0.2f; // km/s
constexpr float AmpStep = 6.0f;   // dB
// Every fifth tick is long and labelled, so speed labels stand 5 x 0.2 = 1 km/s apart and
// amplitude labels 5 x 6 = 30 dB apart.
constexpr int LabelEvery = 5;     // ticks
constexpr int AstmTimeTicks = 6;
constexpr double AstmTimeFullScale = 250.0; // us, drawn at the middle of the column
constexpr int CurveSpeedAxis = 0;
constexpr int CurveAmpAxis = 1;
// Marks a point without a flaw in the section; other values of flawType get a line across the
// column.
constexpr qint16 NoFlaw = -100;
constexpr int FlawBegins = 1;

// A value axis across a column: min at the left edge, max at the right.
struct CurveAxis
{
    double min = 0.0;
    double max = 0.0;

    // An empty, reversed or undefined range has no scale and no curve.
    bool isUsable() const { return max - min > 0.0 && std::isfinite(max - min); }
    // Gives 0 at min and 1 at max, and goes outside that range for values beyond the axis. It
    // divides by the span, so isUsable() has to be checked first. On an axis from 3 to 5, a value
    // of 3.5 gives 0.25.
    double fraction(double value) const { return (value - min) / (max - min); }
};

QFont fontOfPixelSize(QFont font, double pixels)
{
    // QFont accepts only pixel sizes above zero, so a size that truncates to 0 becomes 1.
    font.setPixelSize(qMax(1, truncatedToInt(pixels)));
    return font;
}

void drawCriticalLine(QPainter *painter, double x, double top, double bottom)
{
    // An undefined critical value carries through the axis fraction into x, and then no line is
    // drawn.
    if (std::isfinite(x))
        painter->drawLine(QPointF(x, top), QPointF(x, bottom));
}

} // namespace

// Where the parts of one section's column lie.
struct HvrWordOperation::CurveColumn
{
    int section = 0;
    bool astm = false;
    QRectF area;
    double textHeight = 0.0;
    // Head and statistics use five such rows in all: two above the plot and three at the bottom of
    // the column. Both plotTop and plotHeight are derived from it, so a change here moves every
    // part of the column.
    double unit = 0.0; // row height of head and statistics: 5 mm + text height
    double plotTop = 0.0;
    double plotHeight = 0.0;

    double x() const { return area.x(); }
    double w() const { return area.width(); }
    double plotBottom() const { return plotTop + plotHeight; }
};

// The polyline of one curve through the plotted values of a section, smoothed
// when asked; values that give no position are left out.
template <typename XOf>
void HvrWordOperation::drawCurve(QPainter *painter, const QVector<QVector<float>> &values, const CurveColumn &c,
                                 XOf xOf) const
{
    // The row index in values is also the index into m_pointList, which gives the height on the
    // page. Taking the shorter of the two keeps both in range when their lengths differ.
    const int count = qMin(values.size(), m_pointList.size());
    QVector<QPointF> vertices;
    vertices.reserve(count);
    for (int i = 0; i < count; ++i) {
        // value() returns 0 for a row that has no entry for this section, so such a row is plotted
        // as the value 0 and not skipped. Only a position that is not finite drops the point, and
        // the line then joins its neighbours directly.
        const double x = xOf(double(values.at(i).value(c.section)));
        if (std::isfinite(x))
            vertices << QPointF(x, pointHeight(i, c.plotTop, c.plotHeight));
    }
    // Smoothing follows the filtering, so that no undefined x can spread to neighbouring vertices.
    if (m_flags.curveSmooth)
        vertices = smoothCurve(vertices);
    // A polyline needs two points to show anything, so a single remaining value is drawn as a dot.
    if (vertices.size() == 1)
        painter->drawPoint(vertices.first());
    else
        painter->drawPolyline(vertices);
}

// Common start of both kinds of curve page. Its callers take m_contentRect and m_plotMargins only
// after it has returned, because the column geometry has to follow computeCurveRects().
void HvrWordOperation::beginCurvePage(QPainter *painter)
{
    beginPage(painter, ReportPage::Curve, HeadKind::CrossHole);
    computeCurveRects();
    drawCurveAxisTitles(painter, m_contentRect, m_plotMargins);
}

void HvrWordOperation::drawCurvePage(QPainter *painter)
{
    beginCurvePage(painter);
    const int count = m_header ? m_header->usableSectionCount() : 0;
    // Leaves a page with head and axis titles but no columns, and keeps the pitch below from
    // dividing by zero.
    if (count == 0)
        return;
    const float x0 = float(m_contentRect.x() + m_plotMargins.left());
    const float y0 = float(m_contentRect.y() + m_plotMargins.top());
    const float pitch = float(m_contentRect.width() - m_plotMargins.left() - m_plotMargins.right()) / count;
    const float height = float(m_contentRect.height() - m_plotMargins.top() - m_plotMargins.bottom());
    // Columns start one pitch apart but are 2 mm narrower than the pitch, which leaves a gap
    // before the next column.
    for (int i = 0; i < count; ++i)
        drawCurves(painter, i, QRectF(x0 + i * pitch, y0, pitch - 2 * m_pxPerMm, height));
}

// Gives the whole plot width to one section, with the same 2 mm left free at the right as on the
// shared page. The section number is not checked here; drawCurves returns without drawing when it
// is out of range.
void HvrWordOperation::drawSectionCurvePage(QPainter *painter, int section)
{
    beginCurvePage(painter);
    const float x0 = float(m_contentRect.x() + m_plotMargins.left());
    const float y0 = float(m_contentRect.y() + m_plotMargins.top());
    const float width = float(m_contentRect.width() - m_plotMargins.left() - m_plotMargins.right());
    const float height = float(m_contentRect.height() - m_plotMargins.top() - m_plotMargins.bottom());
    drawCurves(painter, section, QRectF(x0, y0, width - 2 * m_pxPerMm, height));
}

void HvrWordOperation::draw3DPage(QPainter *painter)
{
    beginPage(painter, ReportPage::ThreeD, HeadKind::CrossHole);
    drawThinFrameRect(painter, m_contentRect, QMarginsF());
    const QImage picture(croppedScreenshotPath(m_flags.dataFilePath));
    // Without a readable screenshot the page keeps its head and its empty frame.
    if (picture.isNull())
        return;
    // Inside the frame, clear of its lines.
    const QRect box = m_contentRect.toRect().adjusted(PictureMargin3D, PictureMargin3D, -PictureMargin3D,
                                                      -PictureMargin3D);
    if (box.isEmpty())
        return;
    // The picture is fitted whole into the box and centred, never stretched. A picture of 1600 x
    // 900 in a box of 800 x 800 becomes 800 x 450, with 175 pixels free above and below.
    const QSize size = picture.size().scaled(box.size(), Qt::KeepAspectRatio);
    painter->drawImage(QRect(box.left() + (box.width() - size.width()) / 2,
                             box.top() + (box.height() - size.height()) / 2, size.width(), size.height()),
                       picture);
}

void HvrWordOperation::drawCurves(QPainter *painter, int section, const QRectF &column)
{
    // The first row of speed values decides whether the section has data, even when the speed
    // curve itself is switched off. With no rows at all, value(0) is an empty vector and nothing
    // is drawn.
    if (!m_header || section < 0 || section >= m_header->usableSectionCount()
        || section >= m_layout.curveSpeedValues.value(0).size())
        return;
    // The steps below change pen and font freely; the matching restore() keeps that from reaching
    // the next column. The body font has to be set before its height is measured, since the row
    // height depends on it.
    painter->save();
    painter->setFont(m_bodyFont);
    CurveColumn c;
    c.section = section;
    c.astm = m_header->checkStandard() == AstmStandard;
    c.area = column;
    c.textHeight = painter->fontMetrics().height();
    c.unit = 5 * m_pxPerMm + c.textHeight;
    c.plotTop = column.y() + 2 * c.unit + 10 * m_pxPerMm;
    // What is left after five rows and 30 mm: 10 mm above the plot for the upper scale and 20 mm
    // below it. Of those 20 mm, the lower scale has 10, the legend 8, and 2 stay free before the
    // statistics.
    c.plotHeight = column.height() - 5 * c.unit - 30 * m_pxPerMm;

    drawCurveHead(painter, c);
    painter->drawRect(QRectF(c.x(), c.plotTop, c.w(), c.plotHeight));
    painter->setPen(QPen(Qt::black, 1));
    if (c.astm)
        drawAstmScales(painter, c);
    else
        drawSpeedAndAmpScales(painter, c);
    // Columns sharing a page have one depth ruler, at the left of the first. With splitSection
    // set, each column gets its own.
    if (m_flags.splitSection || section == 0)
        drawCurveDepthAxis(painter, c.x(), c.plotTop, c.plotHeight);
    drawCurveLines(painter, c);
    drawFlawMarks(painter, c);
    drawCurveLegend(painter, c);
    if (!c.astm)
        drawCurveStatistics(painter, c);
    painter->restore();
}

void HvrWordOperation::drawCurveHead(QPainter *painter, const CurveColumn &c) const
{
    const double boxWidth = imagePixels(PictureBoxWidth);
    const double textWidth = c.w() - boxWidth;
    const QRectF nameBox(c.x(), c.area.y(), textWidth, c.unit);
    painter->drawRect(nameBox);
    painter->drawText(nameBox, Qt::AlignCenter, sectionName(m_header->pipeNameStyle(), c.section));

    const QRectF distanceBox(c.x(), c.area.y() + c.unit, textWidth, c.unit);
    // With more than three sections the columns are narrow, so the distance goes on a line below
    // its caption.
    const QString lineBreak = m_header->sectionCount() > 3 ? QStringLiteral("\n") : QString();
    const QString distance =
        tr("管距：") + lineBreak + QString::number(m_header->holeDistance(c.section)) + tr("mm");
    painter->drawRect(distanceBox);
    painter->save();
    const double padding = HeadTextPaddingMm * m_pxPerMm;
    drawCellText(painter, distanceBox.adjusted(padding, 0, -padding, 0), Qt::AlignCenter, distance, painter->font());
    painter->restore();

    // The sketch box takes the right end of the head and spans both text rows, hence the height of
    // two units.
    const QRect pictureBox(truncatedToInt(c.x() + c.w() - boxWidth), truncatedToInt(c.area.y()),
                           truncatedToInt(boxWidth), truncatedToInt(2 * c.unit));
    painter->drawRect(pictureBox);
    const double inset = imagePixels(PictureInset);
    drawInImagePixels(painter, QRectF(pictureBox).adjusted(inset, inset, -inset, -inset),
                      [this, &c](QPainter *scaled, const QRect &box) {
                          headerSectionSketch(c.section, PicturePen, imageMinTextPixelSize()).draw(*scaled, box);
                      });
}

void HvrWordOperation::drawSpeedAndAmpScales(QPainter *painter, const CurveColumn &c)
{
    const float speedMin = m_header->curveMin(c.section, CurveSpeedAxis);
    const float speedMax = m_header->curveMax(c.section, CurveSpeedAxis);
    // The limits are kept in m_layout so that drawCurveLines places the curve on the same axis as
    // these ticks.
    m_layout.speedAxisMin = speedMin;
    m_layout.speedAxisMax = speedMax;
    const int labelTop = truncatedToInt(c.plotTop - c.textHeight - 2 * m_pxPerMm);
    const double speedSpan = double(speedMax) - speedMin;
    // The spacing is the share of the width that one step covers. For 3 to 5 km/s on 500 pixels it
    // is 500 x 0.2 / 2 = 50 pixels, and the labels at ticks 0, 5 and 10 read 3, 4 and 5. Direction
    // -1 draws the ticks upwards from the top of the plot.
    drawScaleTicks(painter, c, curveScaleIntervals(speedMin, speedMax, SpeedStep), c.w() * SpeedStep / speedSpan,
                   c.plotTop, -1, [&](int i, double tickX) {
                       const ScaleLabel label(*painter, QString::asprintf("%.0f", double(speedMin + SpeedStep * i)));
                       label.draw(painter, truncatedToInt(label.leftAtTick(tickX, c.x() + c.w())), labelTop);
                   });

    const float ampMin = m_header->curveMin(c.section, CurveAmpAxis);
    const float ampMax = m_header->curveMax(c.section, CurveAmpAxis);
    m_layout.ampAxisMin = ampMin;
    m_layout.ampAxisMax = ampMax;
    const int ampLabelTop = truncatedToInt(c.plotBottom() + MajorTickLength + 2 * m_pxPerMm);
    // With the label top above, the label box ends 10 mm below the plot, exactly where the legend
    // frame begins. At a low resolution the 8 mm can be less than a tick length, so the height is
    // held at 0 or more.
    const int ampLabelHeight = qMax(0, truncatedToInt(8 * m_pxPerMm - MajorTickLength));
    const double ampSpan = double(ampMax) - ampMin;
    // High amplitudes on the left.
    drawScaleTicks(painter, c, curveScaleIntervals(ampMin, ampMax, AmpStep), c.w() * AmpStep / ampSpan,
                   c.plotBottom(), 1, [&](int i, double tickX) {
                       // Counts down from the maximum, to match the reversed amplitude axis of the
                       // curve. From 60 to 120 dB, tick 0 reads 120, tick 5 reads 90 and tick 10
                       // reads 60.
                       const double value = double(ampMin + ampMax - AmpStep * i);
                       const ScaleLabel label(*painter, QString::asprintf("%.0f", value));
                       label.draw(painter, truncatedToInt(label.leftAtTick(tickX, c.x() + c.w())), ampLabelTop,
                                  ampLabelHeight);
                   });
}

template <typename Label>
void HvrWordOperation::drawScaleTicks(QPainter *painter, const CurveColumn &c, int count, double spacing,
                                      double baseY, int direction, Label label) const
{
    // Ticks closer than a pixel cannot be told apart: such a range has no scale.
    if (count <= 0 || !(spacing >= 1.0))
        return;
    // Includes both ends: count intervals have count + 1 ticks.
    for (int i = 0; i <= count; ++i) {
        const double tickX = c.x() + i * spacing;
        const bool labelled = i % LabelEvery == 0;
        const int length = labelled ? MajorTickLength : MinorTickLength;
        painter->drawLine(QPointF(tickX, baseY), QPointF(tickX, baseY + direction * length));
        if (labelled)
            label(i, tickX);
    }
}

void HvrWordOperation::drawAstmScales(QPainter *painter, const CurveColumn &c)
{
    m_layout.speedAxisMin = m_header->curveMin(c.section, CurveSpeedAxis);
    m_layout.speedAxisMax = m_header->curveMax(c.section, CurveSpeedAxis);
    const int labelTop = truncatedToInt(c.plotTop - c.textHeight - 2 * m_pxPerMm);
    for (int i = 0; i < AstmTimeTicks; ++i) {
        // Six ticks, a tenth of the width apart, cover the left half only. Each stands for 0.05
        // ms, so tick 2 is 0.1 ms at 0.2 of the width. That is where drawCurveLines puts 100 us:
        // half the width x 100 / 250. Tick step and AstmTimeFullScale must therefore change
        // together.
        const double tickX = c.x() + i * 0.1 * c.w();
        painter->drawLine(QPointF(tickX, c.plotTop), QPointF(tickX, c.plotTop - MajorTickLength));
        if (i % 2 != 0)
            continue;
        // Milliseconds without the leading zero: 0, .1, .2, centred on their
        // ticks so that they neither stand beside them nor meet the labels of
        // the column before.
        const ScaleLabel label(*painter, i == 0 ? QStringLiteral("0") : QString::number(i * 0.05, 'f', 1).mid(1));
        label.draw(painter, truncatedToInt(tickX - label.width() / 2), labelTop);
    }
    // A unit that would run past a narrow column ends at 0.8 of it instead,
    // clear of the next column's "0".
    const ScaleLabel unit(*painter, QStringLiteral("(ms)"));
    unit.draw(painter, truncatedToInt(unit.leftAtTick(c.x() + 0.8 * c.w(), c.x() + c.w())), labelTop);

    const int top = truncatedToInt(c.plotBottom() + m_pxPerMm);
    const int height = qMax(0, truncatedToInt(8 * m_pxPerMm - MajorTickLength));
    const double lefts[] = {c.x() + c.w() / 5, c.x() + c.w() - 12 * m_pxPerMm, c.x() + c.w() - 5 * m_pxPerMm};
    const QString texts[] = {QStringLiteral("high"), QStringLiteral("low"), QStringLiteral("(log)")};
    for (int k = 0; k < 3; ++k)
        ScaleLabel(*painter, texts[k]).draw(painter, truncatedToInt(lefts[k]), top, height);
}

void HvrWordOperation::drawCurveLines(QPainter *painter, const CurveColumn &c)
{
    const double x = c.x();
    const double w = c.w();
    if (c.astm) {
        painter->setPen(QPen(Qt::black, AstmTimePenWidth, Qt::SolidLine));
        // Time is scaled to the left half of the column: 0 at the left edge and AstmTimeFullScale
        // at the middle. Larger times run on into the right half.
        drawCurve(painter, m_layout.curveTimeValues, c,
                  [&](double t) { return x + (w / 2) * t / AstmTimeFullScale; });
    }
    const SectionAnalysisInfo stats = m_header->sectionAnalysis(c.section);

    const CurveAxis speed{m_layout.speedAxisMin, m_layout.speedAxisMax};
    if (m_header->curveSpeed() && speed.isUsable()) {
        painter->setPen(QPen(Qt::black, m_pxPerPt, Qt::DashLine));
        // Critical lines use the dash pattern of their own curve, so they must be drawn while its
        // pen is set.
        if (!c.astm)
            drawCriticalLine(painter, x + w * speed.fraction(stats.quantity[QuantitySpeed].critical), c.plotTop,
                             c.plotBottom());
        drawCurve(painter, m_layout.curveSpeedValues, c, [&](double v) { return x + w * speed.fraction(v); });
    }

    // The amplitude axis runs from its maximum on the left.
    const CurveAxis amp{m_layout.ampAxisMin, m_layout.ampAxisMax};
    if (m_header->curveAmp() && amp.isUsable()) {
        painter->setPen(QPen(Qt::black, m_pxPerPt, Qt::SolidLine));
        if (c.astm) {
            // In the ASTM layout the amplitude has the right half to itself: the maximum lies at
            // the middle of the column and the minimum at its right edge.
            drawCurve(painter, m_layout.curveAmpValues, c,
                      [&](double v) { return x + w / 2 + (w / 2) * (1.0 - amp.fraction(v)); });
        } else {
            const double critical = stats.quantity[QuantityAmplitude].critical;
            drawCriticalLine(painter, x + w * (1.0 - amp.fraction(critical)), c.plotTop, c.plotBottom());
            drawCurve(painter, m_layout.curveAmpValues, c,
                      [&](double v) { return x + w * (1.0 - amp.fraction(v)); });
        }
    }

    const CurveAxis psd{m_layout.psdAxisMin[c.section], m_layout.psdAxisMax[c.section]};
    if (m_header->curvePSD() && !c.astm && psd.isUsable()) {
        // Values beyond the stored maximum stand on the right edge.
        for (QVector<float> &point : m_layout.curvePsdValues)
            point[c.section] = qMin(point[c.section], m_layout.psdAxisMax[c.section]);
        painter->setPen(QPen(Qt::black, m_pxPerPt, Qt::DashDotDotLine));
        drawCurve(painter, m_layout.curvePsdValues, c, [&](double v) { return x + w * psd.fraction(v); });
    }
}

void HvrWordOperation::drawFlawMarks(QPainter *painter, const CurveColumn &c) const
{
    painter->setPen(QPen(Qt::black, m_pxPerPt, Qt::DotLine));
    const int count = m_pointList.size();
    for (int i = 0; i < count; ++i) {
        // Dereferenced without a check, so m_pointList must hold no null pointers.
        const WaveAnalyzeInfo &point = *m_pointList.at(i);
        const int type = point.flawType[c.section];
        if (type == NoFlaw)
            continue;
        const double y = pointHeight(i, c.plotTop, c.plotHeight);
        painter->drawLine(QPointF(c.x(), y), QPointF(c.x() + c.w(), y));
        const int mark = point.flawMark[c.section];
        const QString word = flawLabel(type, mark);
        // The line is drawn for each flawed point, but a label only where flawLabel gives a word.
        // The label stands above the line where a flaw begins and below it otherwise. Depth is
        // divided by 1000 for the metre label, so 12500 reads 12.50.
        if (!word.isEmpty())
            drawFlawLabel(painter, c, y, mark == FlawBegins, QString::number(point.depth / 1000.0, 'f', 2), word);
    }
}

// The label ends at the column's right edge and stays inside the column, clear
// of the depth ruler and of the next column: a label too wide for one line
// puts the flaw on a line of its own, and one too wide for that gets a smaller
// font. A label above its line grows upwards.
void HvrWordOperation::drawFlawLabel(QPainter *painter, const CurveColumn &c, double y, bool above,
                                     const QString &depth, const QString &word) const
{
    // Without save and restore, a font made smaller for one label would become the starting size
    // for the next.
    painter->save();
    const double padding = imagePixels(FlawLabelPadding);
    const double room = c.w() - padding;
    QString label = depth + QStringLiteral("m  ") + word;
    if (painter->fontMetrics().horizontalAdvance(label) > room)
        label = depth + QStringLiteral("m\n") + word;
    const QStringList lines = label.split(QLatin1Char('\n'));
    // The height is unlimited because only the column width restricts a label; the fitting starts
    // from the font size in use.
    painter->setFont(fittedFont(painter->font(), QFontInfo(painter->font()).pixelSize(),
                                {{label, QSizeF(room, std::numeric_limits<double>::infinity())}},
                                minTextPixelSize()));
    const QFontMetrics metrics = painter->fontMetrics();
    int textWidth = 0;
    for (const QString &line : lines)
        textWidth = qMax(textWidth, metrics.horizontalAdvance(line));
    const int lineHeight = metrics.height();
    const double top = above ? y - imagePixels(FlawLabelRise) - (lines.size() - 1) * lineHeight
                             : y + imagePixels(FlawLabelGap);
    // The box ends at the right edge of the column and is one padding wider than the text, which
    // centring divides evenly between both sides.
    painter->drawText(QRect(truncatedToInt(c.x() + c.w() - textWidth - padding), truncatedToInt(top),
                            truncatedToInt(textWidth + padding), lines.size() * lineHeight),
                      Qt::AlignCenter, label);
    painter->restore();
}

void HvrWordOperation::drawCurveLegend(QPainter *painter, const CurveColumn &c) const
{
    const QRectF frame(c.x(), c.plotBottom() + 10 * m_pxPerMm, c.w(), 8 * m_pxPerMm);
    const QPen framePen(Qt::black, 1, Qt::SolidLine);
    painter->setPen(framePen);
    painter->drawRect(frame);
    painter->setFont(fontOfPixelSize(m_bodyFont, minTextPixelSize()));

    struct Entry
    {
        QPen pen;
        QString name;
    };
    // The pens repeat those of drawCurveLines and have to be changed together with them, or the
    // legend no longer matches the curves.
    QVector<Entry> entries;
    if (c.astm) {
        entries << Entry{QPen(Qt::black, AstmTimePenWidth, Qt::SolidLine), tr("声时")}
                << Entry{QPen(Qt::black, m_pxPerPt, Qt::SolidLine), tr("波幅")};
        if (m_header->curveSpeed())
            entries << Entry{QPen(Qt::black, m_pxPerPt, Qt::DashLine), tr("声速")};
    } else {
        entries << Entry{QPen(Qt::black, m_pxPerPt, Qt::DashLine), tr("声速")}
                << Entry{QPen(Qt::black, m_pxPerPt, Qt::SolidLine), tr("波幅")}
                << Entry{QPen(Qt::black, m_pxPerPt, Qt::DashDotDotLine), tr("PSD")};
    }
    // A line and its name share two sixths of the column; in a narrow column
    // the names take what they need of them.
    const double slot = c.w() / 6;
    const double padding = LegendNamePaddingMm * m_pxPerMm;
    const QFontMetricsF metrics(painter->font());
    double nameWidth = slot;
    for (const Entry &entry : qAsConst(entries))
        nameWidth = qMax(nameWidth, metrics.horizontalAdvance(entry.name) + 2 * padding);
    // The cap leaves at least half a slot for the line sample. In a column of 600 pixels a slot is
    // 100 and an entry 200, so the name gets 100 to 150 and the line the remaining 100 to 50.
    nameWidth = qMin(nameWidth, 1.5 * slot);
    const double middle = frame.center().y();
    for (int k = 0; k < entries.size(); ++k) {
        const double left = c.x() + 2 * k * slot;
        const double lineEnd = left + 2 * slot - nameWidth;
        painter->setPen(entries.at(k).pen);
        painter->drawLine(QPointF(left, middle), QPointF(lineEnd, middle));
        painter->setPen(framePen);
        drawCellText(painter, QRectF(lineEnd + padding, frame.y(), nameWidth - 2 * padding, frame.height()),
                     Qt::AlignCenter, entries.at(k).name, fontOfPixelSize(m_bodyFont, minTextPixelSize()));
    }
}

// The numbers keep a gap to their cell lines, in a smaller font where the
// columns are narrow, so that neighbouring numbers never read as one. The
// coefficient of variation has a column of its own title only, which the
// narrow columns of six sections leave out, to keep the numbers legible.
void HvrWordOperation::drawCurveStatistics(QPainter *painter, const CurveColumn &c) const
{
    painter->setPen(QPen(Qt::black, imagePixels(1), Qt::SolidLine));
    const bool narrow = m_header->sectionCount() > 3;
    const QuantityStats speed = m_header->shownQuantityStats(c.section, QuantitySpeed);
    const QuantityStats amp = m_header->shownQuantityStats(c.section, QuantityAmplitude);
    QStringList rows[] = {
        narrow ? QStringList{tr("平\n均值"), tr("标\n准差"), tr("临\n界值")}
               : QStringList{tr("平均值"), tr("标准差"), tr("临界值"), tr("变异系数")},
        {valueText(speed.mean, 3), valueText(speed.sd, 3), valueText(speed.critical, 3)},
        {valueText(amp.mean, 1), valueText(amp.sd, 1), valueText(amp.critical, 1)},
    };
    // The cell width comes from the number of titles, so the number rows are filled up with an
    // empty cell under the fourth title to complete the grid.
    if (!narrow) {
        rows[1] << QString();
        rows[2] << QString();
    }
    // Three rows measured up from the bottom of the column, which leaves 2 mm below the legend.
    const double top = c.area.y() + c.area.height() - 3 * c.unit;
    const double columnWidth = c.w() / rows[0].size();
    const double padding = StatisticsPaddingMm * m_pxPerMm;
    const QSizeF room(columnWidth - 2 * padding, c.unit - 2 * padding);
    QVector<FittedText> texts;
    for (const QStringList &row : rows) {
        for (const QString &text : row)
            texts.append({text, room});
    }
    // One font is fitted to all cells together, so that titles and numbers share a size. It starts
    // at 7 pt, or at the smallest legible size if that is larger, so the start never lies below
    // the lower limit.
    const QFont font =
        fittedFont(m_bodyFont, qMax(truncatedToInt(7 * m_pxPerPt), minTextPixelSize()), texts, minTextPixelSize());
    for (int row = 0; row < 3; ++row) {
        for (int k = 0; k < rows[row].size(); ++k) {
            const QRectF cell(c.x() + k * columnWidth, top + row * c.unit, columnWidth, c.unit);
            painter->drawRects(&cell, 1);
            drawCellText(painter, cell.adjusted(padding, padding, -padding, -padding), Qt::AlignCenter,
                         rows[row].at(k), font);
        }
    }
}
