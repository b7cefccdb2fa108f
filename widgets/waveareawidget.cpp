/*
 * Builds the frame of a wave area and turns its menu commands into signals. The constructor makes
 * an empty splitter and stack; placePanes then fills them, and setFaceType picks the page to show.
 * The slots change nothing themselves: each emits the area's signal, and the work is left to
 * whoever listens.
 */
#include "waveareawidget.h"

#include "minisplitter.h"

#include <QMenu>
#include <QStackedWidget>
#include <QVBoxLayout>

WaveAreaWidget::WaveAreaWidget(QWidget *parent)
    : QWidget(parent)
{
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setSpacing(2);
    m_pLayout->setContentsMargins(0, 0, 0, 0);

    // The splitter and the stack have no parent yet; placePanes gives them one by putting the
    // stack in the splitter and the splitter in the layout.
    m_pSplitter = new MiniSplitter(Qt::Vertical);
    m_pSplitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_pStackedWidget = new QStackedWidget();
    m_pStackedWidget->setMinimumWidth(100);
}

void WaveAreaWidget::placePanes(QWidget *focusedPane, int focusedMinHeight,
                                std::initializer_list<QWidget *> stackPages)
{
    focusedPane->setMinimumWidth(100);
    focusedPane->setMinimumHeight(focusedMinHeight);
    // The order of the pages sets their numbers for setFaceType: the first is type 0.
    for (QWidget *page : stackPages)
        m_pStackedWidget->addWidget(page);

    m_pSplitter->addWidget(focusedPane);
    m_pSplitter->addWidget(m_pStackedWidget);
    // Index 0 is the focused pane and 1 the stack, after the order of the addWidget calls, so
    // change both together.
    m_pSplitter->setStretchFactor(0, 10);
    m_pSplitter->setStretchFactor(1, 18);
    m_pLayout->addWidget(m_pSplitter);
}

void WaveAreaWidget::setFaceType(int type)
{
    qDebug("setFaceType: 设置界面 m_iShowType, type ... %d, %d", m_iShowType, type);
    // The start value NoFaceShown is 5, so with three pages the first call for page 0 is not taken
    // for a repeat.
    if (type < 0 || type >= m_pStackedWidget->count() || type == m_iShowType)
        return;
    m_iShowType = type;
    m_pStackedWidget->setCurrentIndex(type);
}

void WaveAreaWidget::execContextMenu(const QPoint &globalPos)
{
    auto *menu = new QMenu(this);
    buildContextMenu(menu);
    m_menus->runMenu(menu, globalPos);
    // The actions belong to the area, so deleting the menu alone would leave them behind and add a
    // set with every right click. They must therefore be made anew by each buildContextMenu.
    qDeleteAll(menu->actions());
    delete menu;
}

void WaveAreaWidget::onStretchScaleReset(bool blHStretch, bool blVStretch)
{
    emit stretchScaleReset(blHStretch, blVStretch);
}

void WaveAreaWidget::onWidgetSizeChanged(QSize size)
{
    emit widgetSizeChanged(size);
}

void WaveAreaWidget::onFirstLimenChanged()
{
    emit firstLimenChanged();
}

void WaveAreaWidget::onMenuEditCopyTriggered()
{
    emit menuCopyTriggered();
}

void WaveAreaWidget::onMenuEditSectionCopyTriggered()
{
    emit menuSectionCopyTriggered();
}

void WaveAreaWidget::onMenuEditSectionPasteTriggered()
{
    emit menuSectionPasteTriggered();
}

void WaveAreaWidget::onMenuEditInsertUpTriggered()
{
    emit menuInsertUpTriggered();
}

void WaveAreaWidget::onMenuEditInsertDnTriggered()
{
    emit menuInsertDnTriggered();
}

void WaveAreaWidget::onMenuEditClearTriggered()
{
    emit menuClearTriggered();
}

void WaveAreaWidget::onMenuEditDeleteUpTriggered()
{
    emit menuDeleteUpTriggered();
}

void WaveAreaWidget::onMenuEditDeleteDnTriggered()
{
    emit menuDeleteDnTriggered();
}

void WaveAreaWidget::onMenuViewZoomInTriggered()
{
    emit menuZoomInTriggered();
}

void WaveAreaWidget::onMenuViewZoomOutTriggered()
{
    emit menuZoomOutTriggered();
}

void WaveAreaWidget::onMenuViewSpacerAddTriggered()
{
    emit menuSpacerAddTriggered();
}

void WaveAreaWidget::onMenuViewSpacerSubTriggered()
{
    emit menuSpacerSubTriggered();
}

void WaveAreaWidget::onMenuEditCurInterpretationTriggered()
{
    emit menuCurInterpretationTriggered();
}

void WaveAreaWidget::onMenuEditAllInterpretationTriggered()
{
    emit menuAllInterpretationTriggered();
}

// This asks for the display; setWaveDispType is what switches it.
void WaveAreaWidget::onMenuSingleWaveTriggered()
{
    emit menuSingleWaveTriggered();
}

void WaveAreaWidget::onMenuSingleFreqTriggered()
{
    emit menuSingleFreqTriggered();
}

void WaveAreaWidget::onManualAssistChanged()
{
    emit manualAssistChanged();
}
