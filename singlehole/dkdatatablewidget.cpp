/*
 * Shows the points as table rows and ties the selected row to the page's focus in both directions.
 * updateWaveWidget() builds the rows from the stored records and selects the focused one, while
 * setFocusWaveIndex() only moves the selection as long as the channel bits stay the same. A row
 * selected in the table goes out as a signal and is not stored by that slot, so the receiver has
 * to call setFocusWaveIndex() to make it the focus.
 */
#include "dkdatatablewidget.h"

#include "datatablewidget.h"
#include "focusindex.h"
#include "pointtable.h"
#include "singleholetablerows.h"

#include <QEvent>
#include <QVBoxLayout>

namespace {

constexpr int ColumnCount = 7;

// Built anew on each call, so the texts follow the translator installed at that moment.
QStringList tableTitles()
{
    return {DkDataTableWidget::tr("测点序号"), DkDataTableWidget::tr("深度(m)"), DkDataTableWidget::tr("L1(mm)"),
            DkDataTableWidget::tr("T1(μs)"),  DkDataTableWidget::tr("L2(mm)"),  DkDataTableWidget::tr("T2(μs)"),
            DkDataTableWidget::tr("T(μs)"),   DkDataTableWidget::tr("Vp(km/s)")};
}

} // namespace

DkDataTableWidget::DkDataTableWidget(QWidget *parent)
    : ShowDkWaveWidgetBase(parent)
    , m_pLayout(new QVBoxLayout(this))
{
    storeFocusWaveIndex(0);
    m_pLayout->setSpacing(2);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pDataTableWidget = new DataTableWidget(0, ColumnCount, tableTitles(), this);
    m_pLayout->addWidget(m_pDataTableWidget);
    // The string form is matched at run time: after a rename of the signal or slot it still
    // compiles, but the connection fails.
    connect(m_pDataTableWidget, SIGNAL(selectedChanged(const int)), this, SLOT(onSelectedChanged(const int)));
}

void DkDataTableWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_pDataTableWidget->retitle(tableTitles());
    ShowDkWaveWidgetBase::changeEvent(event);
}

void DkDataTableWidget::updateWaveWidget(bool reset)
{
    if (reset || focusWaveIndex() == NoFocus)
        storeFocusWaveIndex(0);
    if (isEmpty())
        return;
    // With a current item every placed cell would come back as an edit.
    m_pDataTableWidget->setCurrentItem(nullptr);
    m_rows = singleHoleRows(waveDataList());
    m_markedCells.clear();
    m_pDataTableWidget->setTableData(m_rows, m_markedCells);
    selectExistingRow(m_pDataTableWidget, quint16(focusWaveIndex() & 0xFFFF));
}

void DkDataTableWidget::setFocusWaveIndex(qint64 dwWaveIndex)
{
    const qint64 previous = focusWaveIndex();
    if (dwWaveIndex == previous)
        return;
    // Stored before the row is selected: if that selection is reported and the same focus comes
    // back, the check above ends the loop.
    storeFocusWaveIndex(dwWaveIndex);
    if (focusSection(dwWaveIndex) == focusSection(previous))
        selectExistingRow(m_pDataTableWidget, quint16(dwWaveIndex & 0xFFFF));
    else
        updateWaveWidget(false);
}

void DkDataTableWidget::clearData()
{
    m_rows.clear();
    m_markedCells.clear();
    clearWaveData();
    // Needed here because updateWaveWidget() leaves the old rows standing when the list is empty.
    m_pDataTableWidget->clearTable();
}

QStringList DkDataTableWidget::headerLabels() const
{
    return m_pDataTableWidget->headerLabels();
}

void DkDataTableWidget::selectedRange(int *top, int *bottom)
{
    m_pDataTableWidget->getSelectedRange(top, bottom);
}

void DkDataTableWidget::onSelectedChanged(int selectedIndex)
{
    emit focusWaveIndexChanged(0, int(focusWithPoint(short(selectedIndex))));
}
