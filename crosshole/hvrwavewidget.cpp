#include "hvrwavewidget.h"

#include "contextmenubuilder.h"
#include "hvrdatatablewidget.h"
#include "hvrfocusedwavewidget.h"
#include "hvrgraydatawidget.h"
#include "hvrhistogramwidget.h"
#include "hvrwavelistwidget.h"
#include "minisplitter.h"

#include <QMenu>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <vector>

namespace {

// The edit and view commands of the right click, in menu order.
std::vector<ContextMenuItem> contextMenuItems()
{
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

HvrWaveWidget::HvrWaveWidget(QWidget *parent)
    : QWidget(parent)
{
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setSpacing(2);
    m_pLayout->setContentsMargins(0, 0, 0, 0);

    m_pSplitter = new MiniSplitter(Qt::Vertical);
    m_pSplitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_pStackedWidget = new QStackedWidget();
    m_pStackedWidget->setMinimumWidth(100);

    m_pFocusedWaveWidget = new HvrFocusedWaveWidget();
    m_pFocusedWaveWidget->setMinimumWidth(100);
    m_pFocusedWaveWidget->setMinimumHeight(150);

    m_pWaveListWidget = new HvrWaveListWidget();
    m_pGrayDataWidget = new HvrGrayDataWidget();
    m_pHistogramWidget = new HvrHistogramWidget();
    m_pDataTableWidget = new HvrDataTableWidget();

    m_pStackedWidget->addWidget(m_pWaveListWidget);
    m_pStackedWidget->addWidget(m_pGrayDataWidget);
    m_pStackedWidget->addWidget(m_pDataTableWidget);
    m_pStackedWidget->addWidget(new QWidget());
    m_pStackedWidget->addWidget(m_pHistogramWidget);

    m_pSplitter->addWidget(m_pFocusedWaveWidget);
    m_pSplitter->addWidget(m_pStackedWidget);
    m_pLayout->addWidget(m_pSplitter);
    m_pSplitter->setStretchFactor(0, 10);
    m_pSplitter->setStretchFactor(1, 18);

    connectViews();
}

void HvrWaveWidget::connectViews()
{
    connect(m_pWaveListWidget, SIGNAL(stretchScaleReset(bool,bool)), this, SLOT(onStretchScaleReset(bool,bool)));
    connect(m_pGrayDataWidget, SIGNAL(stretchScaleReset(bool,bool)), this, SLOT(onStretchScaleReset(bool,bool)));

    for (QObject *view : {static_cast<QObject *>(m_pFocusedWaveWidget), static_cast<QObject *>(m_pWaveListWidget),
                          static_cast<QObject *>(m_pGrayDataWidget), static_cast<QObject *>(m_pDataTableWidget)})
        connect(view, SIGNAL(focusWaveIndexChanged(qint64)), this, SLOT(onFocusWaveIndexChanged(qint64)));

    connect(m_pFocusedWaveWidget, SIGNAL(widgetSizeChanged(QSize)), this, SLOT(onWidgetSizeChanged(QSize)));
    connect(m_pFocusedWaveWidget, SIGNAL(customFirstPoint(int,int)), this, SLOT(onCustomFirstPoint(int,int)));
    connect(m_pFocusedWaveWidget, SIGNAL(firstLimenChanged()), this, SLOT(onFirstLimenChanged()));
    connect(m_pFocusedWaveWidget, SIGNAL(menuSingleWaveTriggered()), this, SLOT(onMenuSingleWaveTriggered()));
    connect(m_pFocusedWaveWidget, SIGNAL(menuSingleFreqTriggered()), this, SLOT(onMenuSingleFreqTriggered()));
    connect(m_pDataTableWidget, SIGNAL(measurePointDataChanged(int,int,float)), this,
            SLOT(onMeasurePointDataChanged(int,int,float)));
    connect(m_pWaveListWidget, SIGNAL(manualAssistChanged()), this, SLOT(onManualAssistChanged()));
    connect(m_pWaveListWidget, SIGNAL(pointsAboutToChange(int,int)), this, SIGNAL(pointsAboutToChange(int,int)));
}

void HvrWaveWidget::setFaceType(int type)
{
    qDebug("setFaceType: 设置界面 m_iShowType, type ... %d, %d", m_iShowType, type);
    // A negative type names no page either.
    if (type < WaveListFace || type > HistogramFace || type == m_iShowType)
        return;
    m_iShowType = type;
    m_pStackedWidget->setCurrentIndex(type);
}

void HvrWaveWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pWaveListWidget->setFileHeader(fileHeader);
    m_pGrayDataWidget->setFileHeader(fileHeader);
    m_pDataTableWidget->setFileHeader(fileHeader);
    m_pFocusedWaveWidget->setFileHeader(fileHeader);
    m_pHistogramWidget->setFileHeader(fileHeader);
}

void HvrWaveWidget::prependWaveData(const WaveAnalyzeInfoPtr &point)
{
    m_pWaveListWidget->prependWaveData(point);
    m_pGrayDataWidget->prependWaveData(point);
    m_pDataTableWidget->prependWaveData(point);
    m_pFocusedWaveWidget->prependWaveData(point);
    m_pHistogramWidget->prependWaveData(point);
}

void HvrWaveWidget::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    m_pWaveListWidget->setWaveData(waveDataList);
    m_pGrayDataWidget->setWaveData(waveDataList);
    m_pDataTableWidget->setWaveData(waveDataList);
    m_pFocusedWaveWidget->setWaveData(waveDataList);
    // The 3D page and its screenshot must not keep points an edit removed.
    m_pHistogramWidget->setWaveData(waveDataList);
}

void HvrWaveWidget::clearData()
{
    m_pWaveListWidget->clearData();
    m_pGrayDataWidget->clearData();
    m_pDataTableWidget->clearData();
    m_pFocusedWaveWidget->clearData();
    m_pHistogramWidget->clearData();
}

void HvrWaveWidget::updateWaveWidget(bool reset)
{
    m_pWaveListWidget->updateWaveWidget(reset);
    m_pGrayDataWidget->updateWaveWidget(reset);
    m_pDataTableWidget->updateWaveWidget(reset);
    m_pFocusedWaveWidget->updateWaveWidget(reset);
    m_pHistogramWidget->updateWaveWidget(reset);
}

void HvrWaveWidget::setFocusWaveIndex(qint64 dwWaveIndex)
{
    m_pWaveListWidget->setFocusWaveIndex(dwWaveIndex);
    m_pGrayDataWidget->setFocusWaveIndex(dwWaveIndex);
    m_pDataTableWidget->setFocusWaveIndex(dwWaveIndex);
    m_pFocusedWaveWidget->setFocusWaveIndex(dwWaveIndex);
    m_pHistogramWidget->setFocusWaveIndex(dwWaveIndex);
}

void HvrWaveWidget::setWaveAmpScale(float level)
{
    m_pWaveListWidget->setWaveAmpScale(level);
    m_pGrayDataWidget->setWaveAmpScale(level);
    m_pFocusedWaveWidget->setWaveAmpScale(level);
}

void HvrWaveWidget::setWaveSpaceScale(float level)
{
    m_pWaveListWidget->setWaveSpaceScale(level);
    m_pGrayDataWidget->setWaveSpaceScale(level);
}

void HvrWaveWidget::setManualAssistLineVisible(bool visible)
{
    m_pWaveListWidget->setManualAssistLineVisible(visible);
}

void HvrWaveWidget::setWaveDispType(short type)
{
    m_pFocusedWaveWidget->setWaveDispType(type);
}

void HvrWaveWidget::setAmpLineVisible(bool visible)
{
    m_pFocusedWaveWidget->setAmpLineVisible(visible);
}

void HvrWaveWidget::setThresholdLineVisible(bool visible)
{
    m_pFocusedWaveWidget->setThresholdLineVisible(visible);
}

void HvrWaveWidget::setMenuRunner(MenuRunner *menus)
{
    m_menus = menus;
}

void HvrWaveWidget::selectedRange(int *top, int *bottom)
{
    m_pDataTableWidget->selectedRange(top, bottom);
}

FileHeaderPtr *HvrWaveWidget::fileHeader() const
{
    return m_pWaveListWidget->fileHeader();
}

bool HvrWaveWidget::isEmpty() const
{
    return m_pWaveListWidget->isEmpty();
}

int HvrWaveWidget::waveCount() const
{
    return m_pWaveListWidget->waveCount();
}

const WaveAnalyzeInfoPtr &HvrWaveWidget::waveDataAt(int index) const
{
    return m_pWaveListWidget->waveDataAt(index);
}

QList<WaveAnalyzeInfoPtr> *HvrWaveWidget::waveData() const
{
    return m_pWaveListWidget->waveData();
}

float HvrWaveWidget::waveAmpScale() const
{
    return m_pWaveListWidget->waveAmpScale();
}

float HvrWaveWidget::waveSpaceScale() const
{
    return m_pWaveListWidget->waveSpaceScale();
}

void HvrWaveWidget::onStretchScaleReset(bool blHStretch, bool blVStretch)
{
    emit stretchScaleReset(blHStretch, blVStretch);
}

void HvrWaveWidget::onFocusWaveIndexChanged(qlonglong dwWaveIndex)
{
    const QObject *source = sender();
    const bool fromStackView = source == m_pFocusedWaveWidget || source == m_pWaveListWidget
        || source == m_pGrayDataWidget || source == m_pDataTableWidget;
    if (fromStackView) {
        if (source != m_pWaveListWidget)
            m_pWaveListWidget->setFocusWaveIndex(dwWaveIndex);
        if (source != m_pGrayDataWidget)
            m_pGrayDataWidget->setFocusWaveIndex(dwWaveIndex);
        if (source != m_pDataTableWidget)
            m_pDataTableWidget->setFocusWaveIndex(dwWaveIndex);
    }
    // The focused wave's pane only asks for a focus, so it is always told.
    m_pFocusedWaveWidget->setFocusWaveIndex(dwWaveIndex);
    emit focusWaveIndexChanged(dwWaveIndex);
}

void HvrWaveWidget::onWidgetSizeChanged(QSize size)
{
    emit widgetSizeChanged(size);
}

void HvrWaveWidget::onCustomFirstPoint(int timePoint, int ampPoint)
{
    emit customFirstPoint(timePoint, ampPoint);
}

void HvrWaveWidget::onFirstLimenChanged()
{
    emit firstLimenChanged();
}

void HvrWaveWidget::onMenuEditCopyTriggered()
{
    emit menuCopyTriggered();
}

void HvrWaveWidget::onMenuEditPasteTriggered()
{
    emit menuPasteTriggered();
}

void HvrWaveWidget::onMenuEditSectionCopyTriggered()
{
    emit menuSectionCopyTriggered();
}

void HvrWaveWidget::onMenuEditSectionPasteTriggered()
{
    emit menuSectionPasteTriggered();
}

void HvrWaveWidget::onMenuEditInsertUpTriggered()
{
    emit menuInsertUpTriggered();
}

void HvrWaveWidget::onMenuEditInsertDnTriggered()
{
    emit menuInsertDnTriggered();
}

void HvrWaveWidget::onMenuEditClearTriggered()
{
    emit menuClearTriggered();
}

void HvrWaveWidget::onMenuEditDeleteUpTriggered()
{
    emit menuDeleteUpTriggered();
}

void HvrWaveWidget::onMenuEditDeleteDnTriggered()
{
    emit menuDeleteDnTriggered();
}

void HvrWaveWidget::onMenuViewZoomInTriggered()
{
    emit menuZoomInTriggered();
}

void HvrWaveWidget::onMenuViewZoomOutTriggered()
{
    emit menuZoomOutTriggered();
}

void HvrWaveWidget::onMenuViewSpacerAddTriggered()
{
    emit menuSpacerAddTriggered();
}

void HvrWaveWidget::onMenuViewSpacerSubTriggered()
{
    emit menuSpacerSubTriggered();
}

void HvrWaveWidget::onMenuEditCurInterpretationTriggered()
{
    emit menuCurInterpretationTriggered();
}

void HvrWaveWidget::onMenuEditAllInterpretationTriggered()
{
    emit menuAllInterpretationTriggered();
}

void HvrWaveWidget::onMenuSingleWaveTriggered()
{
    emit menuSingleWaveTriggered();
}

void HvrWaveWidget::onMenuSingleFreqTriggered()
{
    emit menuSingleFreqTriggered();
}

void HvrWaveWidget::onMeasurePointDataChanged(int index, int dataType, float fValue)
{
    emit measurePointDataChanged(index, dataType, fValue);
}

void HvrWaveWidget::onManualAssistChanged()
{
    emit manualAssistChanged();
}

void HvrWaveWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::RightButton || event->modifiers() != Qt::NoModifier) {
        QWidget::mousePressEvent(event);
        return;
    }
    qDebug("HvrWaveWidget: 鼠标右键点击事件");
    if (m_pWaveListWidget->isEmpty())
        return;

    auto *menu = new QMenu(this);
    fillContextMenu(menu, this, "HvrWaveWidget", contextMenuItems());
    m_menus->runMenu(menu, event->globalPos());
    qDeleteAll(menu->actions());
    delete menu;
}

