#include "dkwavewidget.h"

#include "contextmenubuilder.h"
#include "dkdatatablewidget.h"
#include "dkfocusedwavewidget.h"
#include "dkgraydatawidget.h"
#include "dkwavelistwidget.h"
#include "minisplitter.h"

#include <QMenu>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <vector>

namespace {

// The edit and view commands of the right click, in menu order; the paste
// items name the channel that receives the copied rows.
std::vector<ContextMenuItem> contextMenuItems()
{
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

DkWaveWidget::DkWaveWidget(QWidget *parent)
    : QWidget(parent)
{
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setSpacing(2);
    m_pLayout->setContentsMargins(0, 0, 0, 0);

    m_pSplitter = new MiniSplitter(Qt::Vertical);
    m_pSplitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_pStackedWidget = new QStackedWidget();
    m_pStackedWidget->setMinimumWidth(100);

    m_pFocusedWidget = new DkFocusedWaveWidget();
    m_pFocusedWidget->setMinimumWidth(100);
    m_pFocusedWidget->setMinimumHeight(200);

    m_pListWidget = new DkWaveListWidget();
    m_pGrayWidget = new DkGrayDataWidget();
    m_pTableWidget = new DkDataTableWidget();
    m_pStackedWidget->addWidget(m_pListWidget);
    m_pStackedWidget->addWidget(m_pGrayWidget);
    m_pStackedWidget->addWidget(m_pTableWidget);

    m_pSplitter->addWidget(m_pFocusedWidget);
    m_pSplitter->addWidget(m_pStackedWidget);
    m_pSplitter->setStretchFactor(0, 10);
    m_pSplitter->setStretchFactor(1, 18);
    m_pLayout->addWidget(m_pSplitter);

    connectViews();
}

void DkWaveWidget::connectViews()
{
    connect(m_pListWidget, SIGNAL(stretchScaleReset(bool,bool)), this, SLOT(onStretchScaleReset(bool,bool)));
    connect(m_pGrayWidget, SIGNAL(stretchScaleReset(bool,bool)), this, SLOT(onStretchScaleReset(bool,bool)));
    for (QObject *view : {static_cast<QObject *>(m_pFocusedWidget), static_cast<QObject *>(m_pListWidget),
                          static_cast<QObject *>(m_pGrayWidget), static_cast<QObject *>(m_pTableWidget)})
        connect(view, SIGNAL(focusWaveIndexChanged(int,int)), this, SLOT(onFocusWaveIndexChanged(int,int)));
    connect(m_pFocusedWidget, SIGNAL(widgetSizeChanged(QSize)), this, SLOT(onWidgetSizeChanged(QSize)));
    connect(m_pFocusedWidget, SIGNAL(customFirstPoint(int,int,int)), this, SLOT(onCustomFirstPoint(int,int,int)));
    connect(m_pFocusedWidget, SIGNAL(firstLimenChanged()), this, SLOT(onFirstLimenChanged()));
    connect(m_pFocusedWidget, SIGNAL(menuSingleWaveTriggered()), this, SLOT(onMenuSingleWaveTriggered()));
    connect(m_pFocusedWidget, SIGNAL(menuSingleFreqTriggered()), this, SLOT(onMenuSingleFreqTriggered()));
    connect(m_pListWidget, SIGNAL(manualAssistChanged()), this, SLOT(onManualAssistChanged()));
    connect(m_pListWidget, SIGNAL(pointsAboutToChange(int,int)), this, SIGNAL(pointsAboutToChange(int,int)));
}

void DkWaveWidget::setFaceType(int type)
{
    qDebug("setFaceType: 设置界面 m_iShowType, type ... %d, %d", m_iShowType, type);
    if (type < WaveListFace || type > DataTableFace || type == m_iShowType)
        return;
    m_iShowType = type;
    m_pStackedWidget->setCurrentIndex(type);
}

void DkWaveWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pListWidget->setFileHeader(fileHeader);
    m_pGrayWidget->setFileHeader(fileHeader);
    m_pTableWidget->setFileHeader(fileHeader);
    m_pFocusedWidget->setFileHeader(fileHeader);
}

void DkWaveWidget::prependWaveData(const WaveAnalyzeInfoPtr &point)
{
    m_pListWidget->prependWaveData(point);
    m_pGrayWidget->prependWaveData(point);
    m_pTableWidget->prependWaveData(point);
    m_pFocusedWidget->prependWaveData(point);
}

void DkWaveWidget::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    m_pListWidget->setWaveData(waveDataList);
    m_pGrayWidget->setWaveData(waveDataList);
    m_pTableWidget->setWaveData(waveDataList);
    m_pFocusedWidget->setWaveData(waveDataList);
}

void DkWaveWidget::clearData()
{
    m_pListWidget->clearData();
    m_pGrayWidget->clearData();
    m_pTableWidget->clearData();
    m_pFocusedWidget->clearData();
}

void DkWaveWidget::updateWaveWidget(bool reset)
{
    m_pListWidget->updateWaveWidget(reset);
    m_pGrayWidget->updateWaveWidget(reset);
    m_pTableWidget->updateWaveWidget(reset);
    m_pFocusedWidget->updateWaveWidget(reset);
}

void DkWaveWidget::setFocusWaveIndex(qint64 dwWaveIndex)
{
    m_pListWidget->setFocusWaveIndex(dwWaveIndex);
    m_pGrayWidget->setFocusWaveIndex(dwWaveIndex);
    m_pTableWidget->setFocusWaveIndex(dwWaveIndex);
    m_pFocusedWidget->setFocusWaveIndex(dwWaveIndex);
}

void DkWaveWidget::setWaveAmpScale(float level)
{
    m_pListWidget->setWaveAmpScale(level);
    m_pGrayWidget->setWaveAmpScale(level);
    m_pFocusedWidget->setWaveAmpScale(level);
}

void DkWaveWidget::setWaveSpaceScale(float level)
{
    m_pListWidget->setWaveSpaceScale(level);
    m_pGrayWidget->setWaveSpaceScale(level);
}

void DkWaveWidget::setManualAssistLineVisible(bool visible)
{
    m_pListWidget->setManualAssistLineVisible(visible);
}

void DkWaveWidget::setWaveDispType(short type)
{
    m_pFocusedWidget->setWaveDispType(type);
}

void DkWaveWidget::setAmpLineVisible(bool visible)
{
    m_pFocusedWidget->setAmpLineVisible(visible);
}

void DkWaveWidget::setThresholdLineVisible(bool visible)
{
    m_pFocusedWidget->setThresholdLineVisible(visible);
}

void DkWaveWidget::setHStretch(bool stretch)
{
    m_pFocusedWidget->setHStretch(stretch);
}

void DkWaveWidget::selectedRange(int *top, int *bottom)
{
    m_pTableWidget->selectedRange(top, bottom);
}

QStringList DkWaveWidget::tableHeaderLabels() const
{
    return m_pTableWidget->headerLabels();
}

FileHeaderPtr *DkWaveWidget::fileHeader() const
{
    return m_pListWidget->fileHeader();
}

bool DkWaveWidget::isEmpty() const
{
    return m_pListWidget->isEmpty();
}

int DkWaveWidget::waveCount() const
{
    return m_pListWidget->waveCount();
}

const WaveAnalyzeInfoPtr &DkWaveWidget::waveDataAt(int index) const
{
    return m_pListWidget->waveDataAt(index);
}

QList<WaveAnalyzeInfoPtr> *DkWaveWidget::waveData() const
{
    return m_pListWidget->waveData();
}

float DkWaveWidget::waveAmpScale() const
{
    return m_pListWidget->waveAmpScale();
}

float DkWaveWidget::waveSpaceScale() const
{
    return m_pListWidget->waveSpaceScale();
}

void DkWaveWidget::onFocusWaveIndexChanged(int channel, int dwWaveIndex)
{
    const qint64 focus = dwWaveIndex;
    m_pFocusedWidget->setFocusWaveIndex(focus);
    m_pListWidget->setFocusWaveIndex(focus);
    m_pGrayWidget->setFocusWaveIndex(focus);
    m_pTableWidget->setFocusWaveIndex(focus);
    emit focusWaveIndexChanged(channel, dwWaveIndex);
}

void DkWaveWidget::onStretchScaleReset(bool blHStretch, bool blVStretch)
{
    emit stretchScaleReset(blHStretch, blVStretch);
}

void DkWaveWidget::onWidgetSizeChanged(QSize size)
{
    emit widgetSizeChanged(size);
}

void DkWaveWidget::onCustomFirstPoint(int channel, int timePoint, int ampPoint)
{
    emit customFirstPoint(channel, timePoint, ampPoint);
}

void DkWaveWidget::onFirstLimenChanged()
{
    emit firstLimenChanged();
}

void DkWaveWidget::onMenuEditCopyTriggered()
{
    emit menuCopyTriggered();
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
    emit menuPasteTriggered(-1);
}

void DkWaveWidget::onMenuEditSectionCopyTriggered()
{
    emit menuSectionCopyTriggered();
}

void DkWaveWidget::onMenuEditSectionPasteTriggered()
{
    emit menuSectionPasteTriggered();
}

void DkWaveWidget::onMenuEditInsertUpTriggered()
{
    emit menuInsertUpTriggered();
}

void DkWaveWidget::onMenuEditInsertDnTriggered()
{
    emit menuInsertDnTriggered();
}

void DkWaveWidget::onMenuEditClearTriggered()
{
    emit menuClearTriggered();
}

void DkWaveWidget::onMenuEditDeleteUpTriggered()
{
    emit menuDeleteUpTriggered();
}

void DkWaveWidget::onMenuEditDeleteDnTriggered()
{
    emit menuDeleteDnTriggered();
}

void DkWaveWidget::onMenuViewZoomInTriggered()
{
    emit menuZoomInTriggered();
}

void DkWaveWidget::onMenuViewZoomOutTriggered()
{
    emit menuZoomOutTriggered();
}

void DkWaveWidget::onMenuViewSpacerAddTriggered()
{
    emit menuSpacerAddTriggered();
}

void DkWaveWidget::onMenuViewSpacerSubTriggered()
{
    emit menuSpacerSubTriggered();
}

void DkWaveWidget::onMenuEditCurInterpretationTriggered()
{
    emit menuCurInterpretationTriggered();
}

void DkWaveWidget::onMenuEditAllInterpretationTriggered()
{
    emit menuAllInterpretationTriggered();
}

void DkWaveWidget::onMenuSingleWaveTriggered()
{
    emit menuSingleWaveTriggered();
}

void DkWaveWidget::onMenuSingleFreqTriggered()
{
    emit menuSingleFreqTriggered();
}

void DkWaveWidget::onManualAssistChanged()
{
    emit manualAssistChanged();
}

void DkWaveWidget::buildContextMenu(QMenu *menu)
{
    fillContextMenu(menu, this, "DkWaveWidget", contextMenuItems());
}

void DkWaveWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::RightButton || event->modifiers() != Qt::NoModifier)
        return;
    qDebug("HvrWaveWidget: 鼠标右键点击事件");
    if (m_pListWidget->isEmpty())
        return;

    auto *menu = new QMenu(this);
    buildContextMenu(menu);
    menu->exec(event->globalPos());
    qDeleteAll(menu->actions());
    delete menu;
}
