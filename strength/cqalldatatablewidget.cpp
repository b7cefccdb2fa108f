/*
 * Shows the rebound readings of all test regions in one table and turns edits into signals.
 * updateTable refills the table from the records: the first half of a region's readings goes into
 * its upper row and the second half into the lower one, while the region number, the combos and
 * the means span both. readingAt and cellOfReading convert between a cell and a reading number
 * counted across the regions, so a change to one needs the matching change in the other. Edits
 * leave through onCellChanged and onTestMethodChanged, which write nothing to the records.
 */
#include "cqalldatatablewidget.h"

#include "datatablewidget.h"
#include "strengthevaluation.h"
#include "strengthnames.h"
#include "strengthtables.h"
#include "tablewidgetitem.h"
#include "valuetext.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int RowHeight = 20;
constexpr int RowsPerRegion = 2;
constexpr int MethodCount = 3;

// Columns after the readings: three combos, then four values.
enum TailColumn { AngleColumn = 1, MethodColumn, SideColumn, AverageColumn, AngleAmendColumn, SideAmendColumn,
                  AmendedColumn };

// The order must match TailColumn, whose offsets put the cells under these titles.
QStringList tailLabels()
{
    return {CqAllDataTableWidget::tr("测试角度"), CqAllDataTableWidget::tr("测试方式"),
            CqAllDataTableWidget::tr("测试面"), CqAllDataTableWidget::tr("回弹平均\n值"),
            CqAllDataTableWidget::tr("角度修正\n值"), CqAllDataTableWidget::tr("测面修正\n值"),
            CqAllDataTableWidget::tr("修正后回\n弹值")};
}

QStringList tableLabels(int readings)
{
    QStringList labels{CqAllDataTableWidget::tr("测区")};
    const int half = readings / 2;
    // Each title names the two readings stacked in its column: with 16 readings the first column
    // is R1 over R9, with 10 it is R1 over R6.
    for (int j = 1; j <= half; ++j)
        labels.append(QStringLiteral("R%1\nR%2").arg(j).arg(j + half));
    return labels + tailLabels();
}

// Collects the names for 0 to count - 1, so that the item index in a combo equals the code handed
// to the name function.
QStringList names(QString (*name)(int), int count)
{
    QStringList list;
    for (int index = 0; index < count; ++index)
        list.append(name(index));
    return list;
}

// The slot accessor is passed as a member pointer, so the same loop serves the low and the high
// dropped readings.
QSet<int> droppedReadings(int count, qint32 (WaveAnalyzeInfo::*slot)(int) const, const WaveAnalyzeInfo &region)
{
    QSet<int> readings;
    // The stored count is clamped to 0..DroppedSlots: a negative one gives an empty set, and a
    // larger one asks for no slot past the last.
    const int used = std::min(std::max(count, 0), int(WaveAnalyzeInfo::DroppedSlots));
    for (int s = 0; s < used; ++s)
        readings.insert((region.*slot)(s));
    return readings;
}

} // namespace

CqAllDataTableWidget::CqAllDataTableWidget(QWidget *parent)
    : ShowCqWaveWidgetBase(parent)
{
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setSpacing(2);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pTable = new DataTableWidget(this);
    m_pTable->editCellsByTyping(DataTableWidget::ReturnGoes::ToNextCell);
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_pTable->verticalHeader()->setDefaultSectionSize(RowHeight);
    m_pTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pLayout->addWidget(m_pTable);
    // These connections are matched by text at run time, so renaming a slot or changing its
    // parameters breaks them without a compile error.
    connect(m_pTable, SIGNAL(selectedChanged(const int)), this, SLOT(onSelectedChanged(const int)));
    connect(m_pTable, SIGNAL(cellChanged(int,int)), this, SLOT(onCellChanged(int,int)));
}

int CqAllDataTableWidget::readingCount() const
{
    // Without a header the table takes the layout of the older standard.
    const bool cecs2020 = fileHeader() && usesCecs2020Rules(fileHeader()->checkStandard());
    return getReboundCount(cecs2020 ? 1 : 0);
}

int CqAllDataTableWidget::readingAt(int row, int column) const
{
    const int readings = readingCount();
    const int half = readings / 2;
    if (row < 0 || row >= m_pTable->rowCount() || column < 1 || column > half)
        return -1;
    // With 16 readings, row 3 and column 2 give 1 * 16 + 1 * 8 + 2 - 1 = 25, which is index 9 of
    // region 1.
    return (row / RowsPerRegion) * readings + (row % RowsPerRegion) * half + column - 1;
}

void CqAllDataTableWidget::cellOfReading(int reading, int *row, int *column) const
{
    const int readings = readingCount();
    const int half = readings / 2;
    // Reverses readingAt: with 16 readings, 25 leaves index 9, so the row is 2 * 1 + 9 / 8 = 3 and
    // the column 9 % 8 + 1 = 2.
    const int index = reading % readings;
    *row = RowsPerRegion * (reading / readings) + index / half;
    *column = index % half + 1;
}

void CqAllDataTableWidget::setFocusRegion(qint16 region)
{
    ShowCqWaveWidgetBase::setFocusRegion(region);
    // A negative region leaves the selected row as it is.
    if (region >= 0)
        m_pTable->selectRow(RowsPerRegion * region);
}

void CqAllDataTableWidget::updateTable()
{
    updateTable(false);
}

void CqAllDataTableWidget::updateTable(bool reset)
{
    focusFirstPointWhen(reset);
    // Without records the table keeps what it shows; clearData is what empties it.
    if (isEmpty())
        return;
    m_pTable->refill(!reset, [this] {
        m_pTable->clearTable();
        // Old spans must not outlive a change of standard: going from 10 to 16 readings turns
        // column 6 from a combo into readings, and a leftover span would hide the lower one.
        m_pTable->clearSpans();
        const QStringList labels = tableLabels(readingCount());
        m_pTable->setLabels(labels);
        // The size comes before the titles and cells, because QTableWidget ignores items set
        // outside its current rows and columns.
        m_pTable->setColumnCount(labels.size());
        m_pTable->setRowCount(RowsPerRegion * waveCount());
        m_pTable->setHorizontalHeaderLabels(labels);
        m_pTable->verticalHeader()->hide();
        for (int i = 0; i < waveCount(); ++i)
            fillRegion(i, *waveDataAt(i));
    });
    fitColumns();
}

// The readings share the width; the region number and the columns after the
// readings are as wide as their titles and choices.
void CqAllDataTableWidget::fitColumns()
{
    const int half = readingCount() / 2;
    QHeaderView *header = m_pTable->horizontalHeader();
    for (int column = 0; column < m_pTable->columnCount(); ++column) {
        const bool reading = column >= 1 && column <= half;
        header->setSectionResizeMode(column, reading ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
        // The combo boxes are new with every fill.
        if (!reading)
            m_pTable->resizeColumnToContents(column);
    }
}

void CqAllDataTableWidget::changeEvent(QEvent *event)
{
    // Titles and combo items are translated when the table is filled, so a new language needs a
    // refill.
    if (event->type() == QEvent::LanguageChange)
        updateTable();
    ShowCqWaveWidgetBase::changeEvent(event);
}

void CqAllDataTableWidget::fillRegion(int regionIndex, const WaveAnalyzeInfo &region)
{
    const int row = RowsPerRegion * regionIndex;
    const int half = readingCount() / 2;
    // Regions are numbered from 1 on screen but from 0 in the signals.
    addValue(row, 0, QString::number(regionIndex + 1));
    fillReadings(regionIndex, region);
    // The first column after the readings is 9 with 16 readings and 6 with 10.
    addCombo(row, half + AngleColumn, names(testAngleName, TestAngleCount), region.testAngle());
    addCombo(row, half + MethodColumn, names(testMethodName, MethodCount), region.testMethod());
    addCombo(row, half + SideColumn, names(testSideName, TestFaceCount), region.testSide());
    const ShownRegionResults shown = shownRegionResults(region);
    addValue(row, half + AverageColumn, valueText(shown.reboundAvg, 1));
    addValue(row, half + AngleAmendColumn, valueText(shown.reboundAngleAmend, 1));
    addValue(row, half + SideAmendColumn, valueText(shown.reboundSideAmend, 1));
    addValue(row, half + AmendedColumn, valueText(shown.reboundAmended, 1));
}

void CqAllDataTableWidget::fillReadings(int regionIndex, const WaveAnalyzeInfo &region)
{
    const int readings = readingCount();
    const QSet<int> low = droppedReadings(region.lowDroppedCount(), &WaveAnalyzeInfo::lowDropped, region);
    const QSet<int> high = droppedReadings(region.highDroppedCount(), &WaveAnalyzeInfo::highDropped, region);
    for (int index = 0; index < readings; ++index) {
        // A reading not marked valid gets an empty cell, which keeps its default flags so that a
        // value can still be typed in.
        const QString text = region.reboundValid(index) == 1 ? valueText(region.rebound(index), 1) : QString();
        auto *cell = new TableWidgetItem(text);
        cell->setTextAlignment(Qt::AlignCenter);
        // High is tested first, so a reading found in both sets turns red.
        if (high.contains(index))
            cell->setBackground(QBrush(Qt::red));
        else if (low.contains(index))
            cell->setBackground(QBrush(Qt::yellow));
        int row = 0;
        int column = 0;
        cellOfReading(regionIndex * readings + index, &row, &column);
        m_pTable->setItem(row, column, cell);
    }
}

QComboBox *CqAllDataTableWidget::addCombo(int row, int column, const QStringList &items, int current)
{
    auto *combo = new QComboBox;
    combo->addItems(items);
    // A stored code outside the list leaves the combo without a choice instead of showing a wrong
    // one.
    combo->setCurrentIndex(current >= 0 && current < items.size() ? current : -1);
    // The table takes ownership of the combo, which is why it is created without a parent.
    m_pTable->setCellWidget(row, column, combo);
    m_pTable->setSpan(row, column, RowsPerRegion, 1);
    // Connected only after the items and the stored choice are in place, so filling the table
    // reports no changes.
    connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(onTestMethodChanged(int)));
    return combo;
}

void CqAllDataTableWidget::addValue(int row, int column, const QString &text)
{
    auto *cell = new TableWidgetItem(text);
    cell->setTextAlignment(Qt::AlignCenter);
    // Numbers and computed values can't be typed over; only the cells from fillReadings stay
    // editable.
    cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
    m_pTable->setItem(row, column, cell);
    m_pTable->setSpan(row, column, RowsPerRegion, 1);
}

void CqAllDataTableWidget::clearData()
{
    ShowCqWaveWidgetBase::clearData();
    m_pTable->clearTable();
}

// The receivers rebuild this table, deleting the edited item while it is still
// setting its data: the signal is the last thing done here.
void CqAllDataTableWidget::onCellChanged(int row, int column)
{
    const int reading = readingAt(row, column);
    // Stops changes outside the reading cells, as well as those that arrive while no cell is
    // current.
    if (!m_pTable->currentItem() || reading < 0)
        return;
    const int region = reading / readingCount();
    const int index = reading % readingCount();
    const QTableWidgetItem *cell = m_pTable->item(row, column);
    // Text that is no number is reported as 0, and so is a missing item.
    const float value = cell ? cell->data(Qt::EditRole).toFloat() : 0.0f;
    qDebug("强度计算表数据改变: row, column, region_idx, data_idx ... %d, %d, %d, %d", row, column, region, index);
    emit strReboundDataChanged(region, index, value);
}

bool CqAllDataTableWidget::findCombo(const QObject *combo, int *row, int *column) const
{
    const int half = readingCount() / 2;
    // Only the upper row of each region is searched, because addCombo places its widgets there and
    // spans them over the lower one.
    for (int r = 0; r < m_pTable->rowCount(); r += RowsPerRegion) {
        for (int c = half + AngleColumn; c <= half + SideColumn; ++c) {
            if (m_pTable->cellWidget(r, c) == combo) {
                *row = r;
                *column = c;
                return true;
            }
        }
    }
    return false;
}

// The combo that changed is deleted by the rebuild that the receivers start:
// the signal is the last thing done here.
void CqAllDataTableWidget::onTestMethodChanged(int index)
{
    int row = 0;
    int column = 0;
    // The signal carries just the new index, so the region and the kind of choice come from the
    // cell of the sending combo.
    if (!findCombo(sender(), &row, &column))
        return;
    const int region = row / RowsPerRegion;
    // Takes off the offset that fillRegion added: with 16 readings, column 10 gives 2, which is
    // MethodColumn. findCombo returns no columns but the three of the combos, so the default case
    // is the test side.
    switch (column - readingCount() / 2) {
    case AngleColumn:
        qDebug("onTestMethodChanged: 测试角度改变");
        emit strTestAngleChanged(region, index);
        break;
    case MethodColumn:
        qDebug("onTestMethodChanged: 测试方式改变");
        emit strTestMethodChanged(region, index);
        break;
    default:
        qDebug("onTestMethodChanged: 测试面改变");
        emit strTestSideChanged(region, index);
        break;
    }
}

void CqAllDataTableWidget::onSelectedChanged(int)
{
}
