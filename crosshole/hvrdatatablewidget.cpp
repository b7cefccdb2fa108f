/*
 * Shows the points of the focused section as table rows and turns row selections and cell edits
 * into signals. The combined focus index picks both the section to build the table from and the
 * row to select, so a focus move inside the section only selects, while a move to another section
 * rebuilds. Edits are checked twice: an entry rule tells the table what a cell takes, and the
 * change slot filters skipped points again before passing a value on. The records are not written
 * here; whoever receives the signal does that and refreshes the table.
 */
#include "hvrdatatablewidget.h"

#include "cellentryrule.h"
#include "datatablewidget.h"
#include "focusindex.h"
#include "pointtable.h"
#include "sampletimes.h"

#include <QEvent>
#include <QVBoxLayout>

namespace {

// The texts are looked up on each call, so calling it again after a language change gives the new
// titles. Their order has to match the columns of the table rows.
QStringList tableTitles()
{
    return {HvrDataTableWidget::tr("测点序号"),   HvrDataTableWidget::tr("深度(m)"),
            HvrDataTableWidget::tr("管距(mm)"),   HvrDataTableWidget::tr("声时(μs)"),
            HvrDataTableWidget::tr("声速(km/s)"), HvrDataTableWidget::tr("波幅(dB)"),
            HvrDataTableWidget::tr("主频(kHz)"),  QStringLiteral("PSD(μs²/m)")};
}

} // namespace

HvrDataTableWidget::HvrDataTableWidget(QWidget *parent)
    : ShowHvrWaveWidgetBase(parent)
{
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setSpacing(2);
    m_pLayout->setContentsMargins(0, 0, 0, 0);

    m_pDataTableWidget = new DataTableWidget(0, CrossHoleColumnCount, tableTitles(), this);
    m_pDataTableWidget->editCellsByTyping();
    // The rule is worked out at the time of the call, so it follows the focused section without
    // being set again.
    m_pDataTableWidget->setCellEntryRule([this](int row, int column) { return entryRule(row, column); });
    m_pLayout->addWidget(m_pDataTableWidget);

    // These connections are matched by their text at run time; a changed signature compiles but no
    // longer connects.
    connect(m_pDataTableWidget, SIGNAL(selectedChanged(int)), this, SLOT(onSelectedChanged(int)));
    connect(m_pDataTableWidget, SIGNAL(measurePointDataChanged(int, int, float)), this,
            SLOT(onMeasurePointDataChanged(int, int, float)));
}

void HvrDataTableWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_pDataTableWidget->retitle(tableTitles());
    ShowHvrWaveWidgetBase::changeEvent(event);
}

void HvrDataTableWidget::updateWaveWidget(bool reset)
{
    if (reset || focusWaveIndex() == NoFocus)
        storeFocusWaveIndex(0);
    const int section = focusSection(focusWaveIndex());
    // Without points, a header or a valid section the old rows stay in place, although the focus
    // is already stored; clearData is what empties the table.
    if (isEmpty() || !fileHeader()->data() || section >= MAX_SECTIONS)
        return;
    // The double star first opens the pointer to the shared header, then the shared pointer
    // itself.
    buildCrossHoleTable(waveDataList(), **fileHeader(), section, &m_table);
    m_pDataTableWidget->refill(!reset, [this] { m_pDataTableWidget->setTableData(m_table.rows, m_table.marked); });
    selectExistingRow(m_pDataTableWidget, ::focusWaveIndex(focusWaveIndex()));
}

void HvrDataTableWidget::setFocusWaveIndex(qint64 dwWaveIndex)
{
    // The old focus has to be read before the new one is stored, as the two sections are compared
    // below.
    const qint64 previous = focusWaveIndex();
    if (dwWaveIndex == previous)
        return;
    storeFocusWaveIndex(dwWaveIndex);
    if (focusSection(dwWaveIndex) == focusSection(previous))
        selectExistingRow(m_pDataTableWidget, ::focusWaveIndex(dwWaveIndex));
    else
        updateWaveWidget(false);
}

void HvrDataTableWidget::clearData()
{
    m_table = CrossHoleTable();
    clearWaveData();
    m_pDataTableWidget->clearTable();
}

void HvrDataTableWidget::selectedRange(int *top, int *bottom)
{
    m_pDataTableWidget->getSelectedRange(top, bottom);
}

// A negative row means no selection and keeps the focus. Otherwise the section stays and only the
// point changes.
void HvrDataTableWidget::onSelectedChanged(int row)
{
    if (row < 0)
        return;
    const qint64 focus = withFocusPoint(focusWaveIndex(), row);
    // The focus is stored before the signal goes out, so a listener that hands the same index back
    // meets the early return in setFocusWaveIndex.
    setFocusWaveIndex(focus);
    emit focusWaveIndexChanged(focus);
}

void HvrDataTableWidget::onMeasurePointDataChanged(int row, int col, float value)
{
    if (!isSkippedInSection(row)) {
        emit measurePointDataChanged(row, col, value);
        return;
    }
    // The typed value of a skipped point is not passed on; the cell gets its text from the record
    // again. Only the two editable columns need this.
    if (col == TimeColumn || col == AmplitudeColumn)
        restoreCell(row, col);
}

bool HvrDataTableWidget::isSkippedInSection(int row) const
{
    const WaveAnalyzeInfoPtr &point = waveDataAt(row);
    const int section = focusSection(focusWaveIndex());
    // A row without a point, or a section out of range, counts as not skipped.
    return point && section < MAX_SECTIONS && point->sectionSkip[section];
}

// A time is stored as the sample it falls on, so the wave of the point in
// the section decides the times it takes.
CellEntryRule HvrDataTableWidget::entryRule(int row, int column) const
{
    if (isSkippedInSection(row))
        return CellEntryRule::none(tr("该测点在此剖面已跳过，不取数值"));
    const WaveAnalyzeInfoPtr &point = waveDataAt(row);
    const int section = focusSection(focusWaveIndex());
    // Only times are limited to certain values; for other columns, and when point, section or
    // header is missing, the default rule applies.
    if (column != TimeColumn || !point || section >= MAX_SECTIONS || !header())
        return {};
    // The first sample's time includes the zero calibration of this section, so the same sample
    // can have different times in two sections.
    const float first = firstSampleTime(*point, section, header()->calibZero(section));
    return CellEntryRule::soundTimes(sampleTimes(first, point->sampleInterval, point->usableSampleCount()),
                                     TimeCellDecimals);
}

// The point is used without a null check: the caller gets here only after isSkippedInSection
// returned true, which needs an existing point.
void HvrDataTableWidget::restoreCell(int row, int col)
{
    QTableWidgetItem *cell = m_pDataTableWidget->item(row, col);
    if (cell)
        cell->setData(Qt::DisplayRole, crossHoleEditableCellText(*waveDataAt(row), focusSection(focusWaveIndex()), col));
}
