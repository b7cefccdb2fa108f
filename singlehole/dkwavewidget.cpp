/*
 * Joins four views of the same points and keeps them on one focus. Each view's focus signal ends
 * in onFocusWaveIndexChanged, which writes the value to all four views before emitting it to the
 * owner, so a listener finds them already in step. Right clicks take another path: mousePressEvent
 * opens a menu whose entries come from the table in contextMenuItems. The paste slots turn a menu
 * choice into a channel number and leave the pasting to whoever receives the signal.
 */
#include "dkwavewidget.h"

#include "contextmenubuilder.h"
#include "dkdatatablewidget.h"
#include "dkfocusedwavewidget.h"
#include "dkgraydatawidget.h"
#include "dkwavelistwidget.h"

#include <QMenu>
#include <QMouseEvent>

#include <vector>

namespace {

// The edit and view commands of the right click, in menu order; the paste
// items name the channel that receives the copied rows.
std::vector<ContextMenuItem> contextMenuItems()
{
    // An empty key sequence marks the entries that have no shortcut. The titles are only marked
    // for translation here and stay untranslated text in the table. SLOT() turns each slot name
    // into a string, so the compiler does not notice when a slot is renamed and its entry is not.
    const QKeySequence none;
    return {
        {QT_TRANSLATE_NOOP("DkWaveWidget", "复制"), QKeySequence::Copy, SLOT(onMenuEditCopyTriggered()), false},
        {QT_TRANSLATE_NOOP("DkWaveWidget", "粘贴剖面1数据"), QKeySequence(Qt::CTRL | Qt::Key_1),
         SLOT(onMenuEditPasteCh1Triggered()), false},
        {QT_TRANSLATE_NOOP("DkWaveWidget", "粘贴剖面2数据"), QKeySequence(Qt::CTRL | Qt::Key_2),
         SLOT(onMenuEditPasteCh2Triggered()), false},
        {QT_TRANSLATE_NOOP("DkWaveWidget", "粘贴剖面12数据"), QKeySequence(Qt::CTRL | Qt::Key_3),
         SLOT(onMenuEditPasteCh12Triggered()), false},
        {QT_TRANSLATE_NOOP("DkWaveWidget", "插入后前测点上移"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up),
         SLOT(onMenuEditInsertUpTriggered()), false},
        {QT_TRANSLATE_NOOP("DkWaveWidget", "插入后后测点下移"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down),
         SLOT(onMenuEditInsertDnTriggered()), false},
        {QT_TRANSLATE_NOOP("DkWaveWidget", "清空测点波形"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete),
         SLOT(onMenuEditClearTriggered()), false},
        {QT_TRANSLATE_NOOP("DkWaveWidget", "删除后后测点上移"), none, SLOT(onMenuEditDeleteUpTriggered()), false},
        {QT_TRANSLATE_NOOP("DkWaveWidget", "删除后前测点下移"), none, SLOT(onMenuEditDeleteDnTriggered()), true},
        {QT_TRANSLATE_NOOP("DkWaveWidget", "波形幅度增加"), nativeKey("S"), SLOT(onMenuViewZoomInTriggered()), false},
        {QT_TRANSLATE_NOOP("DkWaveWidget", "波形幅度缩小"), nativeKey("D"), SLOT(onMenuViewZoomOutTriggered()), false},
        {QT_TRANSLATE_NOOP("DkWaveWidget", "波形间距增大"), nativeKey("W"), SLOT(onMenuViewSpacerAddTriggered()),
         false},
        {QT_TRANSLATE_NOOP("DkWaveWidget", "波形间距缩小"), nativeKey("E"), SLOT(onMenuViewSpacerSubTriggered()),
         true},
        {QT_TRANSLATE_NOOP("DkWaveWidget", "判读所有剖面"), none, SLOT(onMenuEditAllInterpretationTriggered()),
         false},
    };
}

} // namespace

// The one instantiation that matches the extern template declaration in the header; other sources
// that include the header link to it. It needs the full view types, so the four view headers must
// be included above.
template class WaveAreaViews<DkFocusedWaveWidget, DkWaveListWidget, DkGrayDataWidget, DkDataTableWidget>;

DkWaveWidget::DkWaveWidget(QWidget *parent)
    : DkWaveViews(parent)
{
    // The focused wave pane stands apart from the list of three, whose order must match the
    // FaceType values: wave list 0, gray image 1, data table 2.
    placePanes(focusedWaveWidget(), 200, {waveListWidget(), grayDataWidget(), dataTableWidget()});
    connectViews();
}

void DkWaveWidget::connectViews()
{
    connectCommonViewSignals();
    connect(focusedWaveWidget(), &DkFocusedWaveWidget::focusWaveIndexChanged, this,
            &DkWaveWidget::onFocusWaveIndexChanged);
    connect(waveListWidget(), &DkWaveListWidget::focusWaveIndexChanged, this, &DkWaveWidget::onFocusWaveIndexChanged);
    connect(grayDataWidget(), &DkGrayDataWidget::focusWaveIndexChanged, this, &DkWaveWidget::onFocusWaveIndexChanged);
    connect(dataTableWidget(), &DkDataTableWidget::focusWaveIndexChanged, this,
            &DkWaveWidget::onFocusWaveIndexChanged);
    // Relayed signal to signal, since no view here has to react to a first point picked by the
    // user.
    connect(focusedWaveWidget(), &DkFocusedWaveWidget::customFirstPoint, this, &DkWaveWidget::customFirstPoint);
}

void DkWaveWidget::setHStretch(bool stretch)
{
    focusedWaveWidget()->setHStretch(stretch);
}

QStringList DkWaveWidget::tableHeaderLabels() const
{
    return dataTableWidget()->headerLabels();
}

void DkWaveWidget::onFocusWaveIndexChanged(int channel, int dwWaveIndex)
{
    // Widening to 64 bits keeps the sign, so -1 reaches the views as -1 and not as a large
    // positive number.
    const qint64 focus = dwWaveIndex;
    focusedWaveWidget()->setFocusWaveIndex(focus);
    waveListWidget()->setFocusWaveIndex(focus);
    grayDataWidget()->setFocusWaveIndex(focus);
    dataTableWidget()->setFocusWaveIndex(focus);
    emit focusWaveIndexChanged(channel, dwWaveIndex);
}

void DkWaveWidget::onCustomFirstPoint(int channel, int timePoint, int ampPoint)
{
    emit customFirstPoint(channel, timePoint, ampPoint);
}

void DkWaveWidget::onMenuEditPasteCh1Triggered()
{
    emit menuPasteTriggered(0);
}

void DkWaveWidget::onMenuEditPasteCh2Triggered()
{
    emit menuPasteTriggered(1);
}

void DkWaveWidget::onMenuEditPasteCh12Triggered()
{
    // -1 stands for both channels, because 0 and 1 already name a single one.
    emit menuPasteTriggered(-1);
}

void DkWaveWidget::buildContextMenu(QMenu *menu)
{
    // The context string must equal the one in the QT_TRANSLATE_NOOP entries, or the translations
    // of the titles are not found.
    fillContextMenu(menu, this, "DkWaveWidget", contextMenuItems());
}

void DkWaveWidget::mousePressEvent(QMouseEvent *event)
{
    // A right click with a modifier held, such as Ctrl, opens nothing, and neither do the other
    // buttons.
    if (event->button() != Qt::RightButton || event->modifiers() != Qt::NoModifier)
        return;
    qDebug("HvrWaveWidget: 鼠标右键点击事件");
    if (isEmpty())
        return;

    // The menu is placed in screen coordinates, hence globalPos and not the position within the
    // widget.
    execContextMenu(event->globalPos());
}
