/*
 * Produces the single-pile report in two forms: insertPileReport fills a table of the Word
 * document, and drawPileReportPage paints the page with a QPainter. Both take their texts from
 * pileReportFields, pileReportSectionRows and pileReportVerdict, so a change of content there
 * reaches both. The layouts are separate: Word rows count from 1, painted rows from 0. Grid, texts
 * and picture of the painted page each work out their positions anew from the same frame and row
 * constants, which must therefore change together. The two sketch builders near the end also serve
 * the page heads and the head picture of the Word pages.
 */
#include "hvrwordoperation.h"

#include "nametables.h"
#include "probesketch.h"
#include "reportpagelist.h"
#include "sectionsketch.h"
#include "strengthnames.h"
#include "valuetext.h"

#include <QPainter>
#include <QRegularExpression>

namespace {

// The painted page: 22 equal rows, 6 column units.
constexpr int PageRows = 22;
// The field rows use them as 2.5, 2.5 and 1; the section rows have lines at 1.25, 2.5, 3.75 and 5
// units.
constexpr int ColumnUnits = 6;
// Two fields to a row, so nine rows take the 18 texts of pileReportFields.
constexpr int FieldRows = 9;
// Counted from 0, right below the field rows 0 to 8. Rows 10 to 15 are left for the sections, six
// at most before the verdict begins.
constexpr int HeadingRow = 9;
// The verdict has the rest of the page, rows 16 to 21, as one undivided box.
constexpr int VerdictRow = 16;
constexpr int PictureRows = 3;
// Page-image pixels.
constexpr int PicturePenWidth = 4;
constexpr int PictureFontPixelSize = 28;
constexpr int NoCurrentSection = 6;
constexpr double CellPaddingMm = 1.0;
constexpr QChar IdeographicSpace(0x3000);

// Word rows of the section heading and the verdict.
constexpr int WordHeadingRow = 10;
// Word tables count rows from 1, so both numbers are one more than HeadingRow and VerdictRow of
// the painted page.
constexpr int WordVerdictRow = 17;

const char *const Verdicts[] = {
    QT_TRANSLATE_NOOP("HvrWordOperation",
                      "检测结果:  \n  \t经检测，桩体各剖面的声速和声幅均未见异常，未见声速低于异常判定临界值，"
                      "根据结果判定桩体完整性良好，根据规程可判定为 I 类桩。"),
    QT_TRANSLATE_NOOP("HvrWordOperation",
                      "检测结果:  \n  \t经检测，桩体各剖面的声速和声幅基本完整，根据结果判定桩体完整性合格，"
                      "根据规程可判定为 II 类桩。"),
    QT_TRANSLATE_NOOP("HvrWordOperation",
                      "检测结果:  \n  \t经检测，桩体各剖面的声速和声幅局部不完整，不合格，经工程处理后可用，"
                      "根据结果判定桩体局部严重缺陷，根据规程可判定为 III 类桩。"),
    QT_TRANSLATE_NOOP("HvrWordOperation",
                      "检测结果:  \n  \t经检测，桩体各剖面的声速和声幅严重不完整，不合格，报废或通过验证确定是否加固，"
                      "根据结果判定桩体断桩等严重缺陷，根据规程可判定为 IV 类桩。"),
};

constexpr int VerdictCount = int(sizeof(Verdicts) / sizeof(Verdicts[0]));

QString fixed(float value, int decimals)
{
    return QString::number(double(value), 'f', decimals);
}

// Cuts toward zero, 10.9 to 10. Frame, grid lines and picture cell all go through it, so that
// their edges are brought to whole pixels in the same way.
int truncated(double value)
{
    return int(value);
}

} // namespace

// The position in the list is the place on the page: text i stands in row i / 2, column i % 2.
// Adding one in the middle moves all after it, and one beyond the 18th would need another field
// row, since the painted page stops at 2 * FieldRows.
QStringList HvrWordOperation::pileReportFields() const
{
    const FileHeader &h = reportHeader();
    return {
        tr("工程名称：") + h.projectName(),
        tr("施工日期：") + h.pourDate(),
        tr("施工单位：") + h.workUnit(),
        tr("检测日期：") + h.detectDate(),
        tr("监理单位：") + h.supervisoryUnit(),
        tr("检测人员：") + h.detectName(),
        tr("检测单位：") + h.detectUnit(),
        tr("检测标准：") + checkStandardName(h.checkStandard()),
        tr("审核人员：") + h.auditName(),
        tr("桩号：") + h.pileNum(),
        tr("设备型号：") + h.machineName(),
        tr("桩形：") + sectionShapeName(h.sectionShape()),
        tr("砼强度：") + strengthGradeName(h.strengthGrade()),
        tr("桩径：") + QString::number(quint32(h.pileSize())) + tr("mm"),
        tr("设计桩顶标高：") + fixed(h.pileTopElevation(), 2) + tr("m"),
        tr("设计桩底标高：") + fixed(h.pileEndElevation(), 2) + tr("m"),
        tr("实测桩顶标高：") + fixed(h.pileTopMeasured(), 2) + tr("m"),
        tr("完整性类别：") + integrityClassName(h.integrity()),
    };
}

// The first row holds the column headings, then one row follows for each usable section, with the
// values in the same five columns.
QList<QStringList> HvrWordOperation::pileReportSectionRows() const
{
    const FileHeader &h = reportHeader();
    QList<QStringList> rows;
    rows.append({tr("剖面"), tr("声速平均值\n(km/s)"), tr("幅度平均值\n(dB)"), tr("声速临界值\n(km/s)"),
                 tr("幅度临界值\n(dB)")});
    for (int s = 0; s < h.usableSectionCount(); ++s) {
        const QuantityStats speed = h.shownQuantityStats(s, QuantitySpeed);
        const QuantityStats amplitude = h.shownQuantityStats(s, QuantityAmplitude);
        rows.append({sectionName(h.pipeNameStyle(), s), valueText(speed.mean, 3), valueText(amplitude.mean, 1),
                     valueText(speed.critical, 3), valueText(amplitude.critical, 1)});
    }
    return rows;
}

// Empty for an integrity value outside 0 to 3, which leaves the verdict's place blank and keeps
// the table from being read out of bounds.
QString HvrWordOperation::pileReportVerdict() const
{
    const int integrity = reportHeader().integrity();
    if (integrity < 0 || integrity >= VerdictCount)
        return QString();
    return tr(Verdicts[integrity]);
}

// m_wordPageCount is the number of the table being filled, and goes up only at the end.
// writeWordReport takes a count still at 1 to mean that no page was inserted, so the increment
// must not be dropped.
void HvrWordOperation::insertPileReport()
{
    beginWordPage(ReportPageList::word(ReportPage::PileReport, false), false);
    insertReportTable(1);
    const int table = m_wordPageCount;
    const QStringList fields = pileReportFields();
    // Text 5 goes to row 3, column 2.
    for (int i = 0; i < fields.size(); ++i)
        setCellText(table, i / 2 + 1, i % 2 + 1, fields.at(i));
    const QList<QStringList> rows = pileReportSectionRows();
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c)
            setCellText(table, WordHeadingRow + r, c + 1, rows.at(r).at(c));
    }
    setCellText(table, WordVerdictRow, 1, pileReportVerdict());
    // The path is empty when the section picture was missing or could not be saved; the report is
    // then written without it.
    if (!m_pageImages.headPicture().isEmpty())
        insertCellPicture(table, 1, 3, m_pageImages.headPicture());
    ++m_wordPageCount;
}

// Paints within the page margins: a title band, below it the frame, and then the frame's grid,
// texts and picture. The painter's state is saved first and given back at the end.
void HvrWordOperation::drawPileReportPage(QPainter *painter)
{
    const QRect window = painter->window();
    painter->fillRect(window, Qt::white);
    painter->save();
    const double contentWidth = window.width() - m_pageMargins.left() - m_pageMargins.right();
    const double contentHeight = window.height() - m_pageMargins.top() - m_pageMargins.bottom();

    // Lines one layout point wide, texts in black.
    QPen pen = painter->pen();
    pen.setColor(Qt::black);
    pen.setWidthF(m_pxPerPt);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);

    painter->setFont(m_titleFont);
    // Measured through the painter, hence for the device it paints on, and only after the title
    // font is set. The 5 mm are the air around the title.
    const double titleBand = painter->fontMetrics().height() + 5 * m_pxPerMm;
    painter->drawText(QRectF(m_pageMargins.left(), m_pageMargins.top(), contentWidth, titleBand), Qt::AlignCenter,
                      ReportPageList::word(ReportPage::PileReport, false));

    const QRectF frame(m_pageMargins.left(), m_pageMargins.top() + titleBand, contentWidth,
                       contentHeight - titleBand);
    painter->drawRect(QRect(truncated(frame.x()), truncated(frame.y()), truncated(frame.width()),
                            truncated(frame.height())));
    drawPileReportGrid(painter, frame);
    drawPileReportTexts(painter, frame);
    drawPileReportPicture(painter, frame);
    painter->restore();
}

// Draws the inner lines only; the frame itself is already there. No vertical line goes below
// sectionBottom, so the verdict's box stays whole.
void HvrWordOperation::drawPileReportGrid(QPainter *painter, const QRectF &frame) const
{
    const double x0 = frame.x();
    const double y0 = frame.y();
    const double u = frame.width() / ColumnUnits;
    const double r = frame.height() / PageRows;
    const double sectionBottom = y0 + VerdictRow * r;
    auto line = [painter](double x1, double y1, double x2, double y2) {
        painter->drawLine(truncated(x1), truncated(y1), truncated(x2), truncated(y2));
    };
    line(x0 + 2.5 * u, y0, x0 + 2.5 * u, sectionBottom);
    line(x0 + 5 * u, y0, x0 + 5 * u, sectionBottom);
    // Draws 17 lines, the last one being the upper edge of the verdict. The line at i = 3 is the
    // first after the top rows to run the full width, and so closes the picture cell from below.
    for (int i = 0; i <= VerdictRow; ++i) {
        const double y = y0 + i * r;
        // The picture column of the first rows is one cell.
        line(x0, y, i < PictureRows ? x0 + frame.width() - u : x0 + frame.width(), y);
    }
    // These two start at the heading row: they halve the wide field columns for the section
    // values.
    line(x0 + 1.25 * u, y0 + HeadingRow * r, x0 + 1.25 * u, sectionBottom);
    line(x0 + 3.75 * u, y0 + HeadingRow * r, x0 + 3.75 * u, sectionBottom);
}

void HvrWordOperation::drawPileReportTexts(QPainter *painter, const QRectF &frame) const
{
    const double x0 = frame.x();
    const double y0 = frame.y();
    const double u = frame.width() / ColumnUnits;
    const double r = frame.height() / PageRows;
    const double padding = CellPaddingMm * m_pxPerMm;

    const QStringList fields = pileReportFields();
    const int fieldFlags = Qt::AlignLeft | Qt::AlignVCenter;
    // value(i) gives an empty text past the end of the list, so a shorter list leaves blank cells.
    for (int i = 0; i < 2 * FieldRows; ++i) {
        const QRectF cell(x0 + (i % 2) * 2.5 * u, y0 + (i / 2) * r, 2.5 * u, r);
        drawCellText(painter, cell.adjusted(padding, 0, -padding, 0), fieldFlags, fields.value(i), m_headFont);
    }

    const QList<QStringList> rows = pileReportSectionRows();
    // Row 0 is the heading, so six sections fill rows 9 to 15 and end just above the verdict.
    for (int row = 0; row < rows.size(); ++row) {
        const double y = y0 + (HeadingRow + row) * r;
        for (int column = 0; column < rows.at(row).size(); ++column)
            drawCellText(painter, QRectF(x0 + 1.25 * u * column, y, 1.25 * u, r).adjusted(padding, 0, -padding, 0),
                         Qt::AlignCenter, rows.at(row).at(column), m_headFont);
    }
    // drawCellText has left its last fitted font on the painter. The verdict is drawn without
    // fitting, at the plain head font's size.
    painter->setFont(m_headFont);

    // The verdict wraps at the width of its box, in any language. Its first
    // line is indented by two characters: a painted tab stops where the
    // device's resolution puts it, on a printer half a page out.
    QString verdict = pileReportVerdict();
    // The spaces before the tab go with it, so the second line starts with exactly two full-width
    // spaces. Only this copy is changed; the Word table gets the text with its tab.
    verdict.replace(QRegularExpression(QStringLiteral(" *\\t")), QString(2, IdeographicSpace));
    const QRectF verdictBox(x0, y0 + VerdictRow * r, frame.width(), (PageRows - VerdictRow) * r);
    painter->drawText(verdictBox.adjusted(padding, 0, -padding, 0),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, verdict);
}

// Copies what the sketch needs out of the header and draws nothing. Pen width and font size are in
// the units of the painter the caller will draw with, which is why each caller brings its own.
SectionSketch HvrWordOperation::headerSectionSketch(int currentSection, int penWidth, int fontPixelSize) const
{
    const FileHeader &h = reportHeader();
    SectionSketch sketch;
    sketch.shape = h.sectionShape();
    sketch.sectionCount = h.sectionCount();
    sketch.pipeNameStyle = h.pipeNameStyle();
    sketch.currentSection = currentSection;
    sketch.northAngle = double(h.imageAngle());
    sketch.penWidth = penWidth;
    sketch.fontPixelSize = fontPixelSize;
    return sketch;
}

ProbeSketch HvrWordOperation::headerProbeSketch(int penWidth, int fontPixelSize, int minFontPixelSize) const
{
    const FileHeader &h = reportHeader();
    ProbeSketch sketch;
    // The sense is reversed: any role other than 0 gives type 0, and role 0 gives type 1.
    sketch.type = h.lowerProbeRole() != 0 ? 0 : 1;
    sketch.distance1 = h.holeDistance(0);
    sketch.distance2 = h.holeDistance(1);
    sketch.penWidth = penWidth;
    sketch.fontPixelSize = fontPixelSize;
    sketch.minFontPixelSize = minFontPixelSize;
    return sketch;
}

// The picture fills its cell inside the cell's lines, the page's frame among them.
void HvrWordOperation::drawPileReportPicture(QPainter *painter, const QRectF &frame) const
{
    const double u = frame.width() / ColumnUnits;
    const double r = frame.height() / PageRows;
    const double padding = CellPaddingMm * m_pxPerMm;
    // The cell from the fifth unit to the right edge, three rows high. A frame of 1200 by 2200
    // pixels gives a cell of 200 by 300, starting 1000 from the left, before the padding is taken
    // off each side.
    const QRectF area = QRectF(truncated(frame.x() + 5 * u), truncated(frame.y()), truncated(u),
                               truncated(PictureRows * r))
                            .adjusted(padding, padding, -padding, -padding);
    drawInImagePixels(painter, area, [this](QPainter *scaled, const QRect &box) {
        headerSectionSketch(NoCurrentSection, PicturePenWidth, PictureFontPixelSize).draw(*scaled, box);
    });
}
