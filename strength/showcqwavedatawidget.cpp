/*
 * Joins the parameter panel and the plot with its tables into one page. Edits made in either come
 * in through the connections made at construction and go out again as signals of the page, which
 * stores none of the edited values. The focused region and point are kept here: a change is
 * checked against its range, stored, then pushed to the panels. On a refresh the plot goes first,
 * and its regions are then handed to the parameter panel for the results.
 */
#include "showcqwavedatawidget.h"

#include "cqsinglewavehelperwidget.h"
#include "filecheck.h"
#include "showcqinfowidget.h"
#include "showcqwavewidget.h"
#include "strengthsignalforward.h"
#include "strengthtables.h"

namespace {

// Readings of a region in the strength table of either standard.
constexpr int Readings2005 = 16;
constexpr int Readings2020 = 10;

} // namespace

// Creates both panels before delegating, because the base class constructor needs them, and the
// file list inside the first, as arguments.
ShowCqWaveDataWidget::ShowCqWaveDataWidget(QWidget *parent)
    : ShowCqWaveDataWidget(new ShowCqInfoWidget, new ShowCqWaveWidget, parent)
{
}

// The base class is initialised before the members, so its arguments come from the parameters and
// not from m_pInfoWidget or m_pWaveWidget, which are not set yet.
ShowCqWaveDataWidget::ShowCqWaveDataWidget(ShowCqInfoWidget *infoWidget, ShowCqWaveWidget *waveWidget,
                                           QWidget *parent)
    : DataPageWidget(FileKind::Strength, infoWidget, infoWidget->fileListWidget(), waveWidget, parent)
    , m_pInfoWidget(infoWidget)
    , m_pWaveWidget(waveWidget)
{
    connectPanels();
}

void ShowCqWaveDataWidget::connectPanels()
{
    connect(m_pInfoWidget, SIGNAL(selectedFile(QString,QString)), this, SLOT(onSelectedFile(QString,QString)));
    // The signature text must match the slot's spelling, onStrReboundthDataChanged, letter for
    // letter; a mismatch compiles and shows up at run time as a failed connection.
    connect(m_pWaveWidget, SIGNAL(strReboundDataChanged(int,int,float)), this,
            SLOT(onStrReboundthDataChanged(int,int,float)));
    connect(m_pWaveWidget, SIGNAL(strTestAngleChanged(int,int)), this, SLOT(onStrTestAngleChanged(int,int)));
    connect(m_pWaveWidget, SIGNAL(strTestMethodChanged(int,int)), this, SLOT(onStrTestMethodChanged(int,int)));
    connect(m_pWaveWidget, SIGNAL(strTestSideChanged(int,int)), this, SLOT(onStrTestSideChanged(int,int)));
    connect(m_pWaveWidget, &ShowCqWaveWidget::focusWaveIndexChanged, this,
            &ShowCqWaveDataWidget::onFocusWaveIndexChanged);
    forwardStrengthParams(m_pInfoWidget, this);
    forwardPlotSignals(m_pWaveWidget, this);
    forwardUltrasonicEdits(m_pWaveWidget, this);
}

bool ShowCqWaveDataWidget::isFileCorrect(const QString &strFileName)
{
    return FileCheck::isFileCorrect(strFileName);
}

void ShowCqWaveDataWidget::showFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pInfoWidget->setFileHeader(fileHeader);
    m_pWaveWidget->setFileHeader(fileHeader);
}

void ShowCqWaveDataWidget::clearData()
{
    // The focus indices are not reset here; updateWaveWidget(true) puts them back to 0.
    m_pWaveWidget->clearData();
    m_pInfoWidget->clearData();
    DataPageWidget::clearData();
}

void ShowCqWaveDataWidget::appendWaveGroup(const WaveGroupPtr &waveGroup)
{
    openFile()->appendGroup(waveGroup);
}

void ShowCqWaveDataWidget::appendWaveData(const WaveAnalyzeInfoPtr &region)
{
    openFile()->appendPoint(region);
}

void ShowCqWaveDataWidget::showWaveData(const QList<WaveAnalyzeInfoPtr> &regions)
{
    m_pWaveWidget->setWaveData(regions);
}

int ShowCqWaveDataWidget::currentRegionIndex() const
{
    return m_iCurrentRegionIndex;
}

int ShowCqWaveDataWidget::currentPointIndex() const
{
    return m_iCurrentPointIndex;
}

void ShowCqWaveDataWidget::setCurrentRegionIndex(int regionIndex)
{
    // With three regions 0 to 2 pass; with none every index is refused. The test for the current
    // index also ends the round trip when a panel reports back the region it was just given.
    if (regionIndex == m_iCurrentRegionIndex || regionIndex < 0 || regionIndex >= waveCount())
        return;
    moveFocusRegion(regionIndex);
}

void ShowCqWaveDataWidget::setCurrentPointIndex(int pointIndex)
{
    // The upper bound is the fixed number of points of a strength region, whatever the focused
    // record holds.
    if (pointIndex == m_iCurrentPointIndex || pointIndex < 0 || pointIndex >= WaveAnalyzeInfo::StrengthPoints)
        return;
    moveFocusPoint(pointIndex);
}

void ShowCqWaveDataWidget::moveFocusRegion(int regionIndex)
{
    // Stored before the panels are told, so a report of the same region from either of them finds
    // nothing left to change.
    m_iCurrentRegionIndex = regionIndex;
    m_pWaveWidget->setFocusRegion(regionIndex);
    m_pInfoWidget->setCurrentRegionIndex(regionIndex);
}

void ShowCqWaveDataWidget::moveFocusPoint(int pointIndex)
{
    // The parameter panel is not told, as it follows the region and not the point.
    m_iCurrentPointIndex = pointIndex;
    m_pWaveWidget->setFocusPoint(pointIndex);
}

void ShowCqWaveDataWidget::onFocusWaveIndexChanged(int regionIndex, int pointIndex)
{
    qDebug("数据表操作导致测区测点改变 ... %d, %d", regionIndex, pointIndex);
    // Each index is checked on its own: going from region 0, point 0 to region 0, point 2, the
    // first call returns at once and the second moves the point.
    setCurrentRegionIndex(regionIndex);
    setCurrentPointIndex(pointIndex);
}

void ShowCqWaveDataWidget::updateWaveWidget(bool reset)
{
    qDebug("updateWaveWidget: 更新波形界面显示");
    if (reset) {
        // The panel shows region 0 too, so its refresh reports no other one.
        m_iCurrentRegionIndex = 0;
        m_iCurrentPointIndex = 0;
        // Set directly, because setCurrentRegionIndex would return early when the focus is already
        // on region 0 and leave the panel untouched.
        m_pInfoWidget->setCurrentRegionIndex(0);
    }
    m_pWaveWidget->updateWaveWidget(reset);
    // The regions must reach the panel before updateAllParams, which computes mean, deviation and
    // estimate from the list it holds at that moment.
    m_pInfoWidget->setRegions(m_pWaveWidget->waveData());
    m_pInfoWidget->updateAllParams(reset);
}

void ShowCqWaveDataWidget::updateAllDataTable()
{
    m_pWaveWidget->updateAllDataTable();
}

void ShowCqWaveDataWidget::updateInfoWidget()
{
    // The same order as in updateWaveWidget, but without redrawing the plot and with the focus
    // left where it is.
    m_pInfoWidget->setRegions(m_pWaveWidget->waveData());
    m_pInfoWidget->updateAllParams(false);
}

QStringList ShowCqWaveDataWidget::exportTableData() const
{
    const FileHeaderPtr header = m_pWaveWidget->fileHeader();
    // Without a header the count falls back to 16 readings.
    const int readings = header && usesCecs2020Rules(header->checkStandard()) ? Readings2020 : Readings2005;
    QStringList titles{tr("测区"),      tr("测距L1(mm)"),      tr("测距L2(mm)"),      tr("测距L3(mm)"),
                       tr("T1(us)"),    tr("T2(us)"),          tr("T3(us)"),          tr("声速代表值(km/s)"),
                       tr("修正后声速(km/s)"), tr("修正前强度(MPa)"), tr("修正后强度(MPa)")};
    // The reading columns stand between 11 leading and 7 closing titles: 10 readings give R1 to
    // R10 and 28 columns, 16 give 34. The exported rows have to keep the same order and count.
    for (int reading = 1; reading <= readings; ++reading)
        titles.append(QStringLiteral("R%1").arg(reading));
    titles << tr("测试角度") << tr("测试方式") << tr("测试面") << tr("回弹平均值") << tr("角度修正值")
           << tr("测面修正值") << tr("修正后回弹值");
    return titles;
}

void ShowCqWaveDataWidget::setWaveDispType(int type)
{
    m_pWaveWidget->setWaveDispType(type);
}

int ShowCqWaveDataWidget::waveDispType() const
{
    // Asked from the plot itself, so the page holds no copy that could differ from what is shown.
    return m_pWaveWidget->waveWidget()->waveDispType();
}

void ShowCqWaveDataWidget::setWaveAmpScale(float level)
{
    // The base class gets the value as well as the plot, since this override replaces its version;
    // the three visibility setters below do the same.
    DataPageWidget::setWaveAmpScale(level);
    m_pWaveWidget->setWaveAmpScale(level);
}

void ShowCqWaveDataWidget::setAmpLineVisible(bool visible)
{
    DataPageWidget::setAmpLineVisible(visible);
    m_pWaveWidget->setAmpLineVisible(visible);
}

void ShowCqWaveDataWidget::setThresholdLineVisible(bool visible)
{
    DataPageWidget::setThresholdLineVisible(visible);
    m_pWaveWidget->setThresholdLineVisible(visible);
}

void ShowCqWaveDataWidget::setManualAssistLineVisible(bool visible)
{
    DataPageWidget::setManualAssistLineVisible(visible);
    m_pWaveWidget->setManualAssistLineVisible(visible);
}

void ShowCqWaveDataWidget::onSelectedFile(const QString &strDir, const QString &strFileName)
{
    emit selectedFile(strDir, strFileName);
}

void ShowCqWaveDataWidget::onStrReboundthDataChanged(int regionIndex, int readingIndex, float value)
{
    // Passed on unchanged and not stored, like the angle, method and side edits below; the tables
    // show the outcome when the page is next asked to redraw.
    emit strReboundDataChanged(regionIndex, readingIndex, value);
}

void ShowCqWaveDataWidget::onStrTestAngleChanged(int regionIndex, int angleIndex)
{
    emit strTestAngleChanged(regionIndex, angleIndex);
}

void ShowCqWaveDataWidget::onStrTestMethodChanged(int regionIndex, int methodIndex)
{
    emit strTestMethodChanged(regionIndex, methodIndex);
}

void ShowCqWaveDataWidget::onStrTestSideChanged(int regionIndex, int sideIndex)
{
    emit strTestSideChanged(regionIndex, sideIndex);
}
