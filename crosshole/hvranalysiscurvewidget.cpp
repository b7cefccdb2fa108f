/*
 * Draws one section's curves against depth and turns clicks into signals. Each paint first takes
 * the plot rectangle, the axis limits and the three value lists from the widget size, the header
 * and the wave data; the drawing methods rely on that having run before them. Horizontal places
 * come from a CurveAxis, vertical ones from a point's row in the list, so the curves, focus, flaw
 * and inclination lines share one row scale. The mouse and menu handlers change no data: they emit
 * the row or the section, and the new state shows at a later paint.
 */
#include "hvranalysiscurvewidget.h"

#include "curveplotscale.h"
#include "curvetools.h"
#include "downwardlabel.h"
#include "rowlabels.h"
#include "sectioncurves.h"
#include "viewstate.h"
#include "waveplotscale.h"

#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Passed as indexes to the header's curveMin(), curveMax() and curveShow(), so renumbering them
// would mix up limits and visibility. The critical values go by the Quantity constants instead.
enum Curve { SpeedCurve = 0, AmplitudeCurve = 1, PsdCurve = 2 };

constexpr double SpeedStep = 0.2;    // km/s
constexpr double AmplitudeStep = 6.0; // dB
// Height of a row label's box, matched to the 12-pixel font set in paintEvent().
constexpr int LabelHeight = 12;

// Baseline of a value written downward beside the vertical line at x: left of
// it when there is room, else right of it.
double besideLine(double x)
{
    // The 14 is the text height of 12 plus a gap of 2. A line at x = 20 puts the baseline at 6; at
    // x = 14 the room is 12, which is not more than 12, so the baseline goes to 16.
    return x - 2 > LabelHeight ? x - 14 : x + 2;
}

} // namespace

HvrAnalysisCurveWidget::HvrAnalysisCurveWidget(QWidget *parent)
    : HvrAnalysisWidgetBse(parent)
{
}

void HvrAnalysisCurveWidget::clearData()
{
    // hasFocusedRow() measures the focus against the speed list, so the lists are emptied together
    // with the points they were computed from.
    m_speedData.clear();
    m_ampData.clear();
    m_psdData.clear();
    clearWaveData();
}

void HvrAnalysisCurveWidget::paintEvent(QPaintEvent *)
{
    // The drawing methods use header() without testing it and index the points' flaw arrays with
    // the section, so both are checked once here, before anything is drawn.
    if (isEmpty() || !header() || section() < 0 || section() >= MAX_SECTIONS)
        return;
    QPainter painter(this);
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    // Has to precede all drawing: the axes and curves read the members it fills.
    prepareData();
    drawAxes(&painter);
    drawCurves(&painter);
}

void HvrAnalysisCurveWidget::prepareData()
{
    // A widget of 200 by 460 pixels gives a plot at (0, 30), 194 wide and 400 high; the 30 pixels
    // above and below hold the ticks and their labels.
    m_plotRect = QRectF(m_iLeftMargin, m_iTopMargin, width() - m_iLeftMargin - m_iRightMargin,
                        height() - m_iTopMargin - m_iBottomMargin);
    const int s = section();
    m_fSpeedMin = header()->curveMin(s, SpeedCurve);
    m_fSpeedMax = header()->curveMax(s, SpeedCurve);
    m_fAmpMin = header()->curveMin(s, AmplitudeCurve);
    m_fAmpMax = header()->curveMax(s, AmplitudeCurve);
    // The lists are computed anew for the current section at each paint, so a change of section or
    // data needs no separate update here.
    SectionCurves curves = sectionCurves(waveDataList(), *header(), s);
    m_speedData = std::move(curves.speed);
    m_ampData = std::move(curves.amplitude);
    m_psdData = std::move(curves.psd);
}

CurveAxis HvrAnalysisCurveWidget::speedAxis() const
{
    return {m_fSpeedMin, m_fSpeedMax, false};
}

CurveAxis HvrAnalysisCurveWidget::amplitudeAxis() const
{
    return {m_fAmpMin, m_fAmpMax, true};
}

CurveAxis HvrAnalysisCurveWidget::psdAxis() const
{
    // Read from the header at each call, whereas the speed and amplitude limits are the copies
    // made by prepareData().
    return {header()->curveMin(section(), PsdCurve), header()->curveMax(section(), PsdCurve), false};
}

bool HvrAnalysisCurveWidget::isCurveShown(int curve) const
{
    return header()->curveShow(section(), curve) != 0;
}

void HvrAnalysisCurveWidget::drawAxes(QPainter *painter)
{
    painter->fillRect(rect(), Qt::white);
    painter->setPen(QPen(Qt::black, 1));
    const double x = m_plotRect.x();
    const double top = m_plotRect.top();
    const double w = m_plotRect.width();
    const double bottom = m_plotRect.bottom();
    painter->drawLine(QLineF(x, top, x, bottom));
    painter->drawLine(QLineF(x + w, top, x + w, bottom));
    painter->drawLine(QLineF(x, top, x + w, top));
    const QVector<AxisTick> speedTicks = axisTicks(speedAxis(), SpeedStep, w);
    for (const AxisTick &tick : speedTicks) {
        const double tickX = x + tick.offset;
        // Speed ticks point up into the top margin. With the plot starting at 30, a major tick
        // ends at 20, which is also the height of the label boxes, so the numbers stand above the
        // ticks.
        painter->drawLine(QLineF(tickX, top, tickX, top - (tick.major ? 10 : 5)));
    }
    for (const RowLabel &label : axisLabels(speedTicks, tr("km/s"), x, w, painter->fontMetrics()))
        painter->drawText(QRect(label.left, 0, label.width, truncatedToInt(top - 10)), Qt::AlignLeft | Qt::AlignTop,
                          label.text);
    painter->drawLine(QLineF(x, bottom, x + w, bottom));
    const QVector<AxisTick> amplitudeTicks = axisTicks(amplitudeAxis(), AmplitudeStep, w);
    for (const AxisTick &tick : amplitudeTicks) {
        const double tickX = x + tick.offset;
        // Amplitude ticks point down. The labels begin 10 pixels lower, where a major tick ends,
        // and their height of 20 uses up the rest of the bottom margin of 30.
        painter->drawLine(QLineF(tickX, bottom, tickX, bottom + (tick.major ? 10 : 5)));
    }
    // No value reaches past the right end, where the next column's begin.
    for (const RowLabel &label : axisLabels(amplitudeTicks, QString(), x, w, painter->fontMetrics()))
        painter->drawText(QRect(label.left, truncatedToInt(bottom + 10), label.width, 20), Qt::AlignBottom,
                          label.text);
}

void HvrAnalysisCurveWidget::drawCurves(QPainter *painter)
{
    if (isCurveShown(SpeedCurve)) {
        painter->setPen(QPen(Qt::red, 1));
        // The critical line takes the pen of its curve, so the two are recognised as a pair by
        // colour.
        drawCriticalLine(painter, speedAxis(), QuantitySpeed);
        drawCurve(painter, m_speedData, speedAxis(), true);
    }
    if (isCurveShown(AmplitudeCurve)) {
        painter->setPen(QPen(Qt::blue, 1));
        drawCriticalLine(painter, amplitudeAxis(), QuantityAmplitude);
        drawCurve(painter, m_ampData, amplitudeAxis(), true);
    }
    if (isCurveShown(PsdCurve)) {
        painter->setPen(QPen(Qt::darkYellow, 1));
        // PSD has no critical line, and its values go through cappedValues() with the axis maximum
        // before they are drawn. It also passes false for skipZeros, unlike the other two curves.
        drawCurve(painter, cappedValues(m_psdData, psdAxis().maximum), psdAxis(), false);
    }
    drawFocus(painter);
    drawFlaws(painter);
    drawPileLeanRange(painter);
    drawFocusValues(painter);
}

double HvrAnalysisCurveWidget::criticalX(const CurveAxis &axis, int quantity) const
{
    // Used for the critical line as well as for the focus value written beside it, which keeps the
    // two together.
    return m_plotRect.x() + axisOffset(axis, header()->quantityStats(section(), quantity).critical, m_plotRect.width());
}

void HvrAnalysisCurveWidget::drawCriticalLine(QPainter *painter, const CurveAxis &axis, int quantity)
{
    if (!isDrawableAxis(axis))
        return;
    const double lineX = criticalX(axis, quantity);
    painter->drawLine(QLineF(lineX, m_plotRect.top(), lineX, m_plotRect.bottom()));
}

void HvrAnalysisCurveWidget::drawCurve(QPainter *painter, const QVector<float> &values, const CurveAxis &axis,
                                       bool skipZeros)
{
    // The row pitch comes from the number of values here and from the number of points in rowY().
    // The curve meets the focus and flaw lines only while the list holds one value for each point.
    QVector<QPointF> polyline = curvePolyline(values, axis, m_plotRect.topLeft(), m_plotRect.width(),
                                              rowPitch(m_plotRect.height(), values.size()), skipZeros);
    // Smoothing works on the pixel positions, so the values that drawFocusValues() prints stay as
    // computed.
    if (isCurveSmooth())
        polyline = smoothCurve(polyline);
    painter->drawPolyline(polyline.constData(), polyline.size());
}

double HvrAnalysisCurveWidget::rowY(int row) const
{
    // Row 0 lies on the top edge of the plot. The stored depth plays no part, so rows are evenly
    // spaced even where the depth steps differ.
    return m_plotRect.top() + row * rowPitch(m_plotRect.height(), waveCount());
}

bool HvrAnalysisCurveWidget::hasFocusedRow() const
{
    // Guards the at() calls in drawFocusValues(). Only the speed list is measured, so the
    // amplitude and PSD lists must be as long as it.
    return focusedWaveData() && focusWaveIndex() < m_speedData.size();
}

void HvrAnalysisCurveWidget::drawFocus(QPainter *painter)
{
    if (!hasFocusedRow())
        return;
    const double yFocus = rowY(focusWaveIndex());
    painter->setPen(QPen(Qt::red, 1));
    painter->drawLine(QLineF(0, yFocus, m_plotRect.width(), yFocus));

    painter->setPen(Qt::red);
    // The label may stand above the line only if the gap and its 12 pixels fit between the line
    // and the top of the plot. The tops of the flaw labels are passed on so that the place can be
    // chosen with regard to them.
    const bool roomAbove = yFocus - m_plotRect.top() - LineLabelGap > LabelHeight;
    const double top = labelTopBesideLine(yFocus, roomAbove, LabelHeight, flawLabelTops());
    // The stored depth is divided by 1000 to give metres: 12500 is shown as 12.50m.
    drawRowLabel(painter, QString::asprintf("%.2fm", focusedWaveData()->depth / 1000.0), top);
}

// Last, over the curves and every line, which would cross them in a narrow
// column.
void HvrAnalysisCurveWidget::drawFocusValues(QPainter *painter)
{
    if (!hasFocusedRow())
        return;
    const int focus = focusWaveIndex();
    const double yFocus = rowY(focus);
    if (isCurveShown(AmplitudeCurve)) {
        painter->setPen(Qt::blue);
        drawFocusValue(painter, QString::asprintf("%.1fdB", double(m_ampData.at(focus))),
                       besideLine(criticalX(amplitudeAxis(), QuantityAmplitude)), yFocus);
    }
    if (isCurveShown(SpeedCurve)) {
        painter->setPen(Qt::red);
        drawFocusValue(painter, QString::asprintf("%.3fkm/s", double(m_speedData.at(focus))),
                       besideLine(criticalX(speedAxis(), QuantitySpeed)), yFocus);
    }
    if (isCurveShown(PsdCurve)) {
        painter->setPen(Qt::darkYellow);
        // Without a critical line to stand beside, the PSD value has a fixed place 4 pixels from
        // the left. It is read from m_psdData, not from the capped list used for the curve.
        drawFocusValue(painter, QString::asprintf("%.2f", double(m_psdData.at(focus))), 4, yFocus);
    }
}

// Written downward, starting 2 pixels below the focus line.
void HvrAnalysisCurveWidget::drawFocusValue(QPainter *painter, const QString &text, double baselineX, double y)
{
    drawDownwardLabel(painter, QPointF(baselineX, y + 2), text);
}

void HvrAnalysisCurveWidget::drawRowLabel(QPainter *painter, const QString &text, double top)
{
    // The 10 extra pixels leave 5 on either side of the centred text. A text 40 wide in a plot
    // ending at 194 gets a box from 144 to 194.
    const int boxWidth = painter->fontMetrics().horizontalAdvance(text) + 10;
    const int right = truncatedToInt(m_plotRect.x() + m_plotRect.width());
    painter->drawText(QRect(right - boxWidth, truncatedToInt(top), boxWidth, LabelHeight), Qt::AlignCenter, text);
}

void HvrAnalysisCurveWidget::drawRowLine(QPainter *painter, int row)
{
    const double y = rowY(row);
    painter->drawLine(QLineF(m_plotRect.x(), y, m_plotRect.x() + m_plotRect.width(), y));
}

void HvrAnalysisCurveWidget::drawFlaws(QPainter *painter)
{
    const int s = section();
    for (int i = 0; i < waveCount(); ++i) {
        const WaveAnalyzeInfo &point = *waveDataAt(i);
        const int type = point.flawType[s];
        // NO_VALUE as the flaw type means that the point carries no mark in this section.
        if (type == NO_VALUE)
            continue;
        painter->setPen(QPen(Qt::red, 1, Qt::DashLine));
        drawRowLine(painter, i);
        const int mark = point.flawMark[s];
        painter->setPen(Qt::black);
        drawRowLabel(painter, flawText(point.depth, type, mark), flawLabelTop(i, mark));
    }
}

double HvrAnalysisCurveWidget::flawLabelTop(int row, int mark) const
{
    const double y = rowY(row);
    // The label of a beginning ends one gap above its line and the others start one gap below, so
    // the labels stay outside the stretch between a flaw's two lines.
    return mark == FlawMarkBegin ? y - LineLabelGap - LabelHeight : y + LineLabelGap;
}

QVector<double> HvrAnalysisCurveWidget::flawLabelTops() const
{
    const int s = section();
    QVector<double> tops;
    for (int i = 0; i < waveCount(); ++i) {
        const WaveAnalyzeInfo &point = *waveDataAt(i);
        // Uses the same test and the same placement as drawFlaws(). The focus label is drawn
        // before the flaw labels, so their places have to be worked out in advance.
        if (point.flawType[s] != NO_VALUE)
            tops << flawLabelTop(i, point.flawMark[s]);
    }
    return tops;
}

void HvrAnalysisCurveWidget::drawPileLeanRange(QPainter *painter)
{
    const int begin = header()->pileLeanBegin(section());
    const int end = header()->pileLeanEnd(section());
    // Equal ends mean that there is no range to show.
    if (begin == end)
        return;
    painter->setPen(QPen(Qt::blue, 1, Qt::DashLine));
    for (int row : {begin, end}) {
        // Each end is checked by itself, so one line is still drawn when the other end lies
        // outside the list.
        if (row >= 0 && row < waveCount())
            drawRowLine(painter, row);
    }
}

void HvrAnalysisCurveWidget::mousePressEvent(QMouseEvent *event)
{
    if (isEmpty() || event->modifiers() != Qt::NoModifier)
        return;
    if (event->button() == Qt::LeftButton) {
        const double top = m_iTopMargin;
        // Worked out from the widget's size and not from m_plotRect, which is empty until the
        // first paint. Both must use the same margins, or a click would pick another row than the
        // one drawn there.
        const double plotHeight = height() - m_iTopMargin - m_iBottomMargin;
        const int index = rowAtHeight(qRound(event->localPos().y()), top, plotHeight, waveCount());
        // The focused row of another section's column names that section.
        if (index >= 0)
            emit focusWaveIndexChanged(qint16(index));
    } else if (event->button() == Qt::RightButton) {
        runContextMenu(QCursor::pos());
    }
}

void HvrAnalysisCurveWidget::setMenuRunner(MenuRunner *menus)
{
    // Called later without a null check, so the runner must exist and outlive this widget.
    m_menus = menus;
}

void HvrAnalysisCurveWidget::runContextMenu(const QPoint &globalPos)
{
    // The menu lives on the stack and is destroyed on return, so the runner has to be done with it
    // by then. The slots are bound by name at run time: renaming one still compiles but leaves its
    // entry without effect.
    QMenu menu(this);
    menu.addAction(tr("标记缺陷"), this, SLOT(onFlawTypeTriggered()));
    menu.addAction(tr("撤销当前剖面缺陷"), this, SLOT(onUndoAllFlawTriggered()));
    menu.addAction(tr("设置管斜起点"), this, SLOT(onPileLeanBeginTriggered()));
    menu.addAction(tr("设置管斜终点"), this, SLOT(onPileLeanEndTriggered()));
    menu.addAction(tr("启动管斜修正"), this, SLOT(onPileLeanStartTriggered()));
    m_menus->runMenu(&menu, globalPos);
}

void HvrAnalysisCurveWidget::onFlawTypeTriggered()
{
    // A right click does not move the focus first, so the row sent is the focused one and not the
    // one under the cursor.
    emit flawTypeTriggered(section(), focusWaveIndex());
}

void HvrAnalysisCurveWidget::onUndoAllFlawTriggered()
{
    emit undoAllFlawTriggered(section());
}

void HvrAnalysisCurveWidget::onPileLeanBeginTriggered()
{
    emit pileLeanBeginTriggered(section(), focusWaveIndex());
}

void HvrAnalysisCurveWidget::onPileLeanEndTriggered()
{
    emit pileLeanEndTriggered(section(), focusWaveIndex());
}

void HvrAnalysisCurveWidget::onPileLeanStartTriggered()
{
    // Carries neither section nor row, unlike the signals that set the two ends of the range.
    emit pileLeanAmendStart();
}
