#include "dkdatatablewidget.h"

#include "datatablewidget.h"
#include "focusindex.h"
#include "pointtable.h"
#include "singleholetablerows.h"

#include <QVBoxLayout>

namespace {

constexpr int ColumnCount = 7;

} // namespace

DkDataTableWidget::DkDataTableWidget(QWidget *parent)
    : ShowDkWaveWidgetBase(parent)
    , m_pLayout(new QVBoxLayout(this))
{
    storeFocusWaveIndex(0);
    m_pLayout->setSpacing(2);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    const QStringList labels{tr("测点序号"), tr("深度(m)"), tr("L1(mm)"),  tr("T1(μs)"),
                             tr("L2(mm)"),  tr("T2(μs)"),  tr("T(μs)"), tr("Vp(km/s)")};
    m_pDataTableWidget = new DataTableWidget(0, ColumnCount, labels, this);
    m_pLayout->addWidget(m_pDataTableWidget);
    connect(m_pDataTableWidget, SIGNAL(selectedChanged(const int)), this, SLOT(onSelectedChanged(const int)));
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
