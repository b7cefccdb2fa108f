/*
 * Shows the pile in a 3D viewer next to a narrow panel of controls. The text of the threshold edit
 * is the single copy of the threshold: refresh3D parses it, collects the low-speed points of the
 * wave list and hands them with the header's sizes to the viewer and the legend. The speed buttons
 * rewrite that text and leave the scene as it is until the next refresh. Button clicks reach their
 * slots through object names, so the widgets must exist before the constructor connects them.
 */
#include "hvrhistogramwidget.h"

#include "hvr3dviewerwidget.h"
#include "pilescene.h"
#include "pipeindicatorwidget.h"
#include "screenshotpath.h"
#include "viewstate.h"
#include "writefailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QStatusTipEvent>

namespace {

constexpr int SIDE_PANEL_MAX_WIDTH = 260;
constexpr int BUTTON_HEIGHT = 40;
constexpr int LEGEND_HEIGHT = 150;
// Must agree with the button captions in retranslate, which spell out 100 m/s as text.
constexpr int SPEED_STEP = 100;

} // namespace

HvrHistogramWidget::HvrHistogramWidget(QWidget *parent)
    : ShowHvrWaveWidgetBase(parent)
{
    // The order matters: retranslate writes to the widgets made here, and connectSlotsByName finds
    // just those children that already exist and carry a name.
    setupUi();
    retranslate();
    QMetaObject::connectSlotsByName(this);
}

// Holds the captions that setupUi leaves out, so start-up and a language switch share one path.
// The typed threshold is not touched.
void HvrHistogramWidget::retranslate()
{
    m_pThresholdLabel->setText(tr("缺陷波速阈值"));
    m_pBtnAddSpeed->setText(tr("速度+100m/s"));
    m_pBtnMinusSpeed->setText(tr("速度-100m/s"));
    m_pBtnRefresh->setText(tr("刷新"));
    m_pBtnScreenShot->setText(tr("截图"));
}

void HvrHistogramWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ShowHvrWaveWidgetBase::changeEvent(event);
}

void HvrHistogramWidget::setupUi()
{
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pViewer = new Hvr3DViewerWidget(this);
    m_pLayout->addWidget(m_pViewer);
    m_pLayout->addWidget(createSidePanel());
}

QWidget *HvrHistogramWidget::createSidePanel()
{
    auto *panel = new QWidget(this);
    panel->setMaximumWidth(SIDE_PANEL_MAX_WIDTH);
    auto *grid = new QGridLayout(panel);

    m_pSpeedThresholdEdit = new QLineEdit(QStringLiteral("3500"), panel);
    m_pThresholdLabel = new QLabel(panel);
    grid->addWidget(m_pThresholdLabel, 0, 0);
    grid->addWidget(m_pSpeedThresholdEdit, 0, 1);

    // Each name is half of a connection: "btnAddSpeed" is matched to on_btnAddSpeed_clicked.
    // Renaming one side alone leaves the button without effect.
    m_pBtnAddSpeed = createButton(QStringLiteral("btnAddSpeed"));
    m_pBtnMinusSpeed = createButton(QStringLiteral("btnMinusSpeed"));
    m_pBtnRefresh = createButton(QStringLiteral("btnRefresh"));
    m_pBtnScreenShot = createButton(QStringLiteral("btnScreenShot"));
    grid->addWidget(m_pBtnAddSpeed, 1, 0);
    grid->addWidget(m_pBtnMinusSpeed, 1, 1);
    grid->addWidget(m_pBtnRefresh, 2, 0);
    grid->addWidget(m_pBtnScreenShot, 2, 1);

    m_pPipeIndicator = new PipeIndicatorWidget(panel);
    // Six is what the legend shows until refresh3D sets the count from the header.
    m_pPipeIndicator->setSectionCount(6);
    // Without this Qt would not paint the white window brush set below.
    m_pPipeIndicator->setAutoFillBackground(true);
    QPalette palette = m_pPipeIndicator->palette();
    palette.setBrush(QPalette::All, QPalette::Window, Qt::white);
    m_pPipeIndicator->setPalette(palette);
    m_pPipeIndicator->setFixedHeight(LEGEND_HEIGHT);
    grid->addWidget(m_pPipeIndicator, 3, 0, 4, 2);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 0, 9, 0);
    return panel;
}

QPushButton *HvrHistogramWidget::createButton(const QString &objectName)
{
    auto *button = new QPushButton(this);
    button->setObjectName(objectName);
    button->setFixedHeight(BUTTON_HEIGHT);
    return button;
}

void HvrHistogramWidget::clearData()
{
    clearWaveData();
    m_pViewer->clearData();
}

void HvrHistogramWidget::refresh3D(bool /*reset*/)
{
    // fileHeader() gives a pointer to the shared pointer, and the header itself may be null; the
    // section count is then 0 and the viewer keeps its earlier pile size. The size goes from
    // millimetres to metres, so 1200 becomes 1.2.
    const FileHeaderPtr &header = *fileHeader();
    const int sectionCount = header ? header->sectionCount() : 0;
    const LowSpeedPoints lowSpeed = collectLowSpeedPoints(
            waveDataList(), sectionCount, speedThresholdFromText(m_pSpeedThresholdEdit->text()));
    m_pViewer->setData(lowSpeed.map);
    m_pViewer->setSpeedRange(lowSpeed.minimumSpeed, lowSpeed.maximumSpeed);
    if (header)
        m_pViewer->setPileSize(header->detectDepth(), header->pileSize() / 1000.0f);
    m_pViewer->setSectionCount(sectionCount);
    // Comes after data, speed range, size and section count, so that it works on the new values.
    m_pViewer->reset();
    m_pPipeIndicator->setSectionCount(sectionCount);
    m_pPipeIndicator->update();
}

void HvrHistogramWidget::updateWaveWidget(bool reset)
{
    refresh3D(reset);
}

void HvrHistogramWidget::setFocusWaveIndex(qint64 /*dwWaveIndex*/)
{
}

void HvrHistogramWidget::onFocusWaveIndexChanged(qlonglong /*dwWaveIndex*/)
{
}

void HvrHistogramWidget::on_btnAddSpeed_clicked()
{
    changeSpeedThreshold(SPEED_STEP);
}

void HvrHistogramWidget::on_btnMinusSpeed_clicked()
{
    changeSpeedThreshold(-SPEED_STEP);
}

void HvrHistogramWidget::on_btnRefresh_clicked()
{
    refresh3D();
}

// The picture goes beside the open data file, where the reports take it;
// the status line of the window says where it went.
void HvrHistogramWidget::on_btnScreenShot_clicked()
{
    const QString path = croppedScreenshotPath(getCurrentDataDir());
    QString message;
    QString error;
    // The order of the tests matters: the picture is saved inside the second condition, which is
    // reached with a non-empty path, and error is worth reading just after that call failed.
    if (path.isEmpty())
        message = tr("三维图没有保存：没有打开的数据文件");
    else if (m_pViewer->saveCroppedScreenshot(path, &error))
        message = tr("三维图已保存到 %1").arg(QDir::toNativeSeparators(path));
    else if (error.isEmpty())
        message = tr("三维图无法保存到 %1").arg(QDir::toNativeSeparators(path));
    else
        message = tr("三维图无法保存到 %1：%2").arg(QDir::toNativeSeparators(path), WriteFailure::reason(error));
    // sendEvent returns after delivery, so the event can live on the stack.
    QStatusTipEvent tip(message);
    QCoreApplication::sendEvent(this, &tip);
}

// Starts from the text as it stands, including a value typed by hand: 3500 becomes 3600 or 3400.
void HvrHistogramWidget::changeSpeedThreshold(int delta)
{
    const int threshold = speedThresholdFromText(m_pSpeedThresholdEdit->text());
    m_pSpeedThresholdEdit->setText(QString::number(threshold + delta));
}
