/*
 * Keeps the views of the wave area showing the same records and the same focus. Data operations go
 * first through the base class, which serves the four views named in the template, and then to the
 * histogram page, which the template does not know. A focus moved inside one of the four views
 * arrives in onFocusWaveIndexChanged, is copied to the others and is then signalled to the owner.
 * Menu commands and table edits leave as signals too.
 */
#include "hvrwavewidget.h"

#include "contextmenubuilder.h"
#include "hvrdatatablewidget.h"
#include "hvrfocusedwavewidget.h"
#include "hvrgraydatawidget.h"
#include "hvrhistogramwidget.h"
#include "hvrwavelistwidget.h"

#include <QMenu>
#include <QMouseEvent>

#include <vector>

namespace {

// The edit and view commands of the right click, in menu order.
std::vector<ContextMenuItem> contextMenuItems()
{
    // QT_TRANSLATE_NOOP only marks a text and returns it untranslated, so its context must equal
    // the one buildContextMenu passes on. SLOT() yields plain text that is looked up when the
    // connection is made: a renamed slot still compiles here, but its command no longer reaches
    // it.
    const QKeySequence none;
    return {
        {QT_TRANSLATE_NOOP("HvrWaveWidget", "复制"), QKeySequence::Copy, SLOT(onMenuEditCopyTriggered()), false},
        {QT_TRANSLATE_NOOP("HvrWaveWidget", "粘贴"), QKeySequence::Paste, SLOT(onMenuEditPasteTriggered()), false},
        {QT_TRANSLATE_NOOP("HvrWaveWidget", "全剖面复制"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
         SLOT(onMenuEditSectionCopyTriggered()), false},
        {QT_TRANSLATE_NOOP("HvrWaveWidget", "全剖面粘贴"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V),
         SLOT(onMenuEditSectionPasteTriggered()), false},
        {QT_TRANSLATE_NOOP("HvrWaveWidget", "插入后前测点上移"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up),
         SLOT(onMenuEditInsertUpTriggered()), false},
        {QT_TRANSLATE_NOOP("HvrWaveWidget", "插入后后测点下移"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down),
         SLOT(onMenuEditInsertDnTriggered()), false},
        {QT_TRANSLATE_NOOP("HvrWaveWidget", "清空测点波形"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete),
         SLOT(onMenuEditClearTriggered()), false},
        {QT_TRANSLATE_NOOP("HvrWaveWidget", "删除后后测点上移"), none, SLOT(onMenuEditDeleteUpTriggered()), false},
        {QT_TRANSLATE_NOOP("HvrWaveWidget", "删除后前测点下移"), none, SLOT(onMenuEditDeleteDnTriggered()), true},
        {QT_TRANSLATE_NOOP("HvrWaveWidget", "波形幅度增加"), nativeKey("S"), SLOT(onMenuViewZoomInTriggered()), false},
        {QT_TRANSLATE_NOOP("HvrWaveWidget", "波形幅度缩小"), nativeKey("D"), SLOT(onMenuViewZoomOutTriggered()), false},
        {QT_TRANSLATE_NOOP("HvrWaveWidget", "波形间距增大"), nativeKey("W"), SLOT(onMenuViewSpacerAddTriggered()),
         false},
        {QT_TRANSLATE_NOOP("HvrWaveWidget", "波形间距缩小"), nativeKey("E"), SLOT(onMenuViewSpacerSubTriggered()),
         true},
        {QT_TRANSLATE_NOOP("HvrWaveWidget", "判读当前剖面"), none, SLOT(onMenuEditCurInterpretationTriggered()),
         false},
        {QT_TRANSLATE_NOOP("HvrWaveWidget", "判读所有剖面"), none, SLOT(onMenuEditAllInterpretationTriggered()),
         false},
    };
}

} // namespace

// The header declares this instantiation extern, so the template's code for these four views is
// generated here, where the includes above make the view classes complete.
template class WaveAreaViews<HvrFocusedWaveWidget, HvrWaveListWidget, HvrGrayDataWidget, HvrDataTableWidget>;

HvrWaveWidget::HvrWaveWidget(QWidget *parent)
    : HvrWaveViews(parent)
    , m_pHistogramWidget(new HvrHistogramWidget())
{
    // The order of the list is the order of the FaceType values: list 0, gray image 1, table 2,
    // the plain QWidget as empty page 3, histogram 4. A page moved here must move in the enum too.
    placePanes(focusedWaveWidget(), 150,
               {waveListWidget(), grayDataWidget(), dataTableWidget(), new QWidget(), m_pHistogramWidget});
    connectViews();
}

void HvrWaveWidget::connectViews()
{
    connectCommonViewSignals();
    // All four views share one slot, which tells them apart by sender(), so these must stay direct
    // connections from the views themselves.
    connect(focusedWaveWidget(), &HvrFocusedWaveWidget::focusWaveIndexChanged, this,
            &HvrWaveWidget::onFocusWaveIndexChanged);
    connect(waveListWidget(), &HvrWaveListWidget::focusWaveIndexChanged, this,
            &HvrWaveWidget::onFocusWaveIndexChanged);
    connect(grayDataWidget(), &HvrGrayDataWidget::focusWaveIndexChanged, this,
            &HvrWaveWidget::onFocusWaveIndexChanged);
    connect(dataTableWidget(), &HvrDataTableWidget::focusWaveIndexChanged, this,
            &HvrWaveWidget::onFocusWaveIndexChanged);
    // Relayed from signal to signal, with no step in this class between view and owner.
    connect(focusedWaveWidget(), &HvrFocusedWaveWidget::customFirstPoint, this, &HvrWaveWidget::customFirstPoint);
    connect(dataTableWidget(), &HvrDataTableWidget::measurePointDataChanged, this,
            &HvrWaveWidget::measurePointDataChanged);
}

void HvrWaveWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    // The qualified name reaches the base version, which serves the four views; a plain call would
    // come back to this override without end. The other overrides below follow the same pattern.
    HvrWaveViews::setFileHeader(fileHeader);
    m_pHistogramWidget->setFileHeader(fileHeader);
}

void HvrWaveWidget::prependWaveData(const WaveAnalyzeInfoPtr &point)
{
    HvrWaveViews::prependWaveData(point);
    m_pHistogramWidget->prependWaveData(point);
}

void HvrWaveWidget::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    HvrWaveViews::setWaveData(waveDataList);
    m_pHistogramWidget->setWaveData(waveDataList);
}

void HvrWaveWidget::clearData()
{
    HvrWaveViews::clearData();
    m_pHistogramWidget->clearData();
}

void HvrWaveWidget::updateWaveWidget(bool reset)
{
    HvrWaveViews::updateWaveWidget(reset);
    m_pHistogramWidget->updateWaveWidget(reset);
}

// Sets the focus from outside and emits nothing itself, unlike onFocusWaveIndexChanged, which
// answers a move made inside a view.
void HvrWaveWidget::setFocusWaveIndex(qint64 dwWaveIndex)
{
    HvrWaveViews::setFocusWaveIndex(dwWaveIndex);
    m_pHistogramWidget->setFocusWaveIndex(dwWaveIndex);
}

void HvrWaveWidget::onFocusWaveIndexChanged(qlonglong dwWaveIndex)
{
    const QObject *source = sender();
    // True for the focused wave's pane as well, despite the name. A row chosen in the table, for
    // example, goes to the list, the gray image and the focused wave, but not back to the table. A
    // direct call has no sender and reaches only the focused wave's pane before the signal.
    const bool fromStackView = source == focusedWaveWidget() || source == waveListWidget()
        || source == grayDataWidget() || source == dataTableWidget();
    if (fromStackView) {
        if (source != waveListWidget())
            waveListWidget()->setFocusWaveIndex(dwWaveIndex);
        if (source != grayDataWidget())
            grayDataWidget()->setFocusWaveIndex(dwWaveIndex);
        if (source != dataTableWidget())
            dataTableWidget()->setFocusWaveIndex(dwWaveIndex);
    }
    // The focused wave's pane only asks for a focus, so it is always told.
    focusedWaveWidget()->setFocusWaveIndex(dwWaveIndex);
    emit focusWaveIndexChanged(dwWaveIndex);
}

void HvrWaveWidget::onCustomFirstPoint(int timePoint, int ampPoint)
{
    emit customFirstPoint(timePoint, ampPoint);
}

// Named as text in the paste entry of contextMenuItems, so both names must change together. The
// paste itself is left to the receiver of the signal.
void HvrWaveWidget::onMenuEditPasteTriggered()
{
    emit menuPasteTriggered();
}

void HvrWaveWidget::onMeasurePointDataChanged(int index, int dataType, float fValue)
{
    emit measurePointDataChanged(index, dataType, fValue);
}

void HvrWaveWidget::buildContextMenu(QMenu *menu)
{
    fillContextMenu(menu, this, "HvrWaveWidget", contextMenuItems());
}

void HvrWaveWidget::mousePressEvent(QMouseEvent *event)
{
    // Other buttons, and a right click with a modifier key held, go to QWidget, which ignores the
    // press so that the parent widget gets it.
    if (event->button() != Qt::RightButton || event->modifiers() != Qt::NoModifier) {
        QWidget::mousePressEvent(event);
        return;
    }
    qDebug("HvrWaveWidget: 鼠标右键点击事件");
    // Without points there is nothing to edit; the press ends here and is not passed to the
    // parent.
    if (isEmpty())
        return;

    execContextMenu(event->globalPos());
}

