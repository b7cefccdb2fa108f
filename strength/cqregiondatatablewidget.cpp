/*
 * Shows the regions held by the base class as rows of text cells and sends clicks and edits on
 * those cells out as signals; it writes nothing into the regions itself. updateTable rebuilds the
 * rows through fillRow and setCell, while the table asks entryRule what a cell takes. fillRow,
 * entryRule and the two slots share one layout, column = point * 2 plus 0 for L or 1 for T, so a
 * change of columns has to be made in all of them.
 */
#include "cqregiondatatablewidget.h"

#include "cellentryrule.h"
#include "datatablewidget.h"
#include "sampletimes.h"
#include "strengthevaluation.h"
#include "tablewidgetitem.h"
#include "valuerules.h"
#include "valuetext.h"

#include <QEvent>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {

constexpr int RowHeight = 22;
// Columns 0..5 hold L and T of the points 0..2, two columns per point.
constexpr int LastPointColumn = 5;
constexpr int ColumnsPerPoint = 2;
constexpr int TimeDecimals = 1;

QStringList regionLabels()
{
    // The first label has no column of its own: the 11 labels give the 10 columns 0 to 9, and
    // column 0 holds L1. The order has to match the columns written by fillRow.
    return {CqRegionDataTableWidget::tr("测区"),
            QStringLiteral("L1(mm)"),
            QStringLiteral("T1(μs)"),
            QStringLiteral("L2(mm)"),
            QStringLiteral("T2(μs)"),
            QStringLiteral("L3(mm)"),
            QStringLiteral("T3(μs)"),
            QStringLiteral("V(km/s)"),
            QStringLiteral("Va(km/s)"),
            CqRegionDataTableWidget::tr("修正前强度\n(MPa)"),
            CqRegionDataTableWidget::tr("修正后强度\n(MPa)")};
}

} // namespace

CqRegionDataTableWidget::CqRegionDataTableWidget(QWidget *parent)
    : ShowCqWaveWidgetBase(parent)
{
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setSpacing(2);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    const QStringList labels = regionLabels();
    m_pTable = new DataTableWidget(0, labels.size() - 1, labels, this);
    m_pTable->editCellsByTyping();
    m_pTable->setCellEntryRule([this](int row, int column) { return entryRule(row, column); });
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_pTable->verticalHeader()->setDefaultSectionSize(RowHeight);
    m_pTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pLayout->addWidget(m_pTable);
    // String-based connections are matched at run time, so a changed signature still compiles and
    // fails with only a warning.
    connect(m_pTable, SIGNAL(selectedCellChanged(int,int)), this, SLOT(onSelectedCellChanged(int,int)));
    connect(m_pTable, SIGNAL(cellChanged(int,int)), this, SLOT(onCellChanged(int,int)));
}

void CqRegionDataTableWidget::changeEvent(QEvent *event)
{
    // tr() gives the language current at the call, so the labels are built anew here.
    if (event->type() == QEvent::LanguageChange)
        m_pTable->retitle(regionLabels());
    ShowCqWaveWidgetBase::changeEvent(event);
}

void CqRegionDataTableWidget::setFocusRegion(qint16 region)
{
    ShowCqWaveWidgetBase::setFocusRegion(region);
    // A region without a row leaves the selection as it is, such as before the first fill.
    if (region >= 0 && region < m_pTable->rowCount())
        m_pTable->selectRow(region);
}

void CqRegionDataTableWidget::updateTable(bool reset)
{
    // The focus is handled before the test for data, so a reset reaches it even when there is
    // nothing to fill.
    focusFirstPointWhen(reset);
    if (isEmpty())
        return;
    m_pTable->refill(!reset, [this] {
        m_pTable->clearTable();
        // The counts have to be set before fillRow, because setItem places an item only inside the
        // current rows and columns.
        m_pTable->setRowCount(waveCount());
        m_pTable->setColumnCount(m_pTable->headerLabels().size() - 1);
        for (int row = 0; row < waveCount(); ++row)
            fillRow(row, *waveDataAt(row));
    });
}

void CqRegionDataTableWidget::fillRow(int row, const WaveAnalyzeInfo &region)
{
    for (int point = 0; point < WaveAnalyzeInfo::StrengthPoints; ++point) {
        setCell(row, point * ColumnsPerPoint, valueText(region.measureDistance(point), 1));
        setCell(row, point * ColumnsPerPoint + 1, valueText(region.sectionResult[point][QuantityTime], TimeDecimals));
    }
    const ShownRegionResults shown = shownRegionResults(region);
    setCell(row, 6, valueText(shown.speed, 3));
    setCell(row, 7, valueText(shown.speedAmended, 3));
    setCell(row, 8, valueText(shown.strength, 1));
    setCell(row, 9, valueText(shown.strengthAmended, 1));
}

// A time is stored as the sample it falls on, so the wave of the point
// decides the times it takes; a point not measured has none. A measuring
// distance is one a file may hold.
CellEntryRule CqRegionDataTableWidget::entryRule(int row, int column) const
{
    const WaveAnalyzeInfoPtr region = waveDataAt(row);
    if (!region || column > LastPointColumn)
        return {};
    // Even columns are distances: column 4 is L of point 2. The message quotes the same limits the
    // rule checks.
    if (column % ColumnsPerPoint == 0) {
        const NumberFormat distances = valueFormat(ValueField::MeasureDistance, TableWidgetItem::format());
        return CellEntryRule::within(distances.minimum(), distances.maximum(),
                                     tr("可输入 %1 至 %2 mm 的测距")
                                         .arg(distances.text(distances.minimum()), distances.text(distances.maximum())));
    }
    const int point = column / ColumnsPerPoint;
    if (region->pointPresent(point) != 1)
        return CellEntryRule::none(tr("该测点未测，不能输入声时"));
    const float first = strengthFirstSampleTime(*region, point);
    return CellEntryRule::soundTimes(sampleTimes(first, region->sampleInterval, region->usableSampleCount()),
                                     TimeDecimals);
}

void CqRegionDataTableWidget::setCell(int row, int column, const QString &text)
{
    auto *cell = new TableWidgetItem(text);
    cell->setTextAlignment(Qt::AlignCenter);
    // The flag is set or cleared explicitly, so what can be edited does not hang on the item's
    // default flags. The result columns 6 to 9 are calculated and stay read-only.
    if (column > LastPointColumn)
        cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
    else
        cell->setFlags(cell->flags() | Qt::ItemIsEditable);
    m_pTable->setItem(row, column, cell);
}

void CqRegionDataTableWidget::clearData()
{
    ShowCqWaveWidgetBase::clearData();
    m_pTable->clearTable();
    m_pTable->verticalHeader()->setDefaultSectionSize(RowHeight);
    m_pTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

QStringList CqRegionDataTableWidget::headerLabels() const
{
    return m_pTable->headerLabels();
}

void CqRegionDataTableWidget::selectRow(int row)
{
    m_pTable->selectRow(row);
}

void CqRegionDataTableWidget::selectedRange(int *top, int *bottom)
{
    m_pTable->getSelectedRange(top, bottom);
}

void CqRegionDataTableWidget::onSelectedCellChanged(int row, int column)
{
    qDebug("CqRegionDataTableWidget: 焦点数据改变 ... %d, %d", row, column);
    // Result columns belong to no point, so a click there leaves the focus alone.
    if (column < 0 || column > LastPointColumn)
        return;
    emit focusWaveIndexChanged(row, column / ColumnsPerPoint);
}

// The receivers refresh this table, which deletes the edited item while it is
// still setting its data: the signal is the last thing done here.
void CqRegionDataTableWidget::onCellChanged(int row, int column)
{
    // A change without a current cell is not taken as an edit, and nothing is emitted.
    if (!m_pTable->currentItem() || column < 0 || column > LastPointColumn)
        return;
    qDebug("双击修改了表格中的数据 row, column ... %d, %d", row, column);
    const int point = column / ColumnsPerPoint;
    const QTableWidgetItem *cell = m_pTable->item(row, column);
    // A missing cell and text that is no number both give 0, as toFloat returns 0 when it fails.
    const float value = cell ? cell->text().toFloat() : 0.0f;
    // Column 3 gives point 1 and remainder 1, so the time of point 1 is reported.
    if (column % ColumnsPerPoint == 1) {
        qDebug("声时修改!");
        emit sonicTimeChanged(row, point, value);
    } else {
        qDebug("测距修改!");
        emit holeDistanceChanged(row, point, value);
    }
}
