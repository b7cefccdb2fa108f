/*
 * Builds the grid and the scroll areas in which a derived pane puts its plots, and offers slots
 * that pass requests on. Each slot only emits the matching signal, so a receiver connects to the
 * pane and need not know the plot behind it.
 */
#include "focusedwavepane.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>

namespace {

constexpr int ScrollBarSize = 20;

} // namespace

FocusedWavePane::FocusedWavePane(QWidget *parent)
    : QWidget(parent)
    , m_pGridLayout(new QGridLayout(this))
{
    m_pGridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_pGridLayout->setSpacing(2);
    m_pGridLayout->setContentsMargins(0, 0, 0, 0);
}

QScrollArea *FocusedWavePane::addPlotArea(int row, int column, bool horizontalBar)
{
    auto *area = new QScrollArea(this);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (horizontalBar) {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->horizontalScrollBar()->setFixedHeight(ScrollBarSize);
        area->verticalScrollBar()->setFixedWidth(ScrollBarSize);
    } else {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // The area resizes its plot along with itself, but not below the plot's minimum size; a
    // minimum width beyond the area is what brings up the horizontal bar.
    area->setWidgetResizable(true);
    area->setAlignment(Qt::AlignCenter);
    area->setFrameShape(QFrame::NoFrame);
    area->setFrameShadow(QFrame::Plain);
    m_pGridLayout->addWidget(area, row, column);
    return area;
}

void FocusedWavePane::onFirstLimenChanged()
{
    emit firstLimenChanged();
}

void FocusedWavePane::onMenuSingleWaveTriggered()
{
    emit menuSingleWaveTriggered();
}

void FocusedWavePane::onMenuSingleFreqTriggered()
{
    emit menuSingleFreqTriggered();
}
