/*
 * Couples the wave area to the curve columns and turns the curves' menu requests into changes of
 * the file's data. A new focus or size reported by the wave area is handed on to the curves. A
 * flaw request goes through the dialog into the point's record, a lean request into the file
 * header. After either change the columns are refreshed first and the signal to the outside
 * follows.
 */
#include "showhvrwavewidget.h"

#include "hvrcurvewidget.h"
#include "hvrflawsetupdlg.h"
#include "hvrwavewidget.h"

namespace {

constexpr short AllSectionCurves = 3;
constexpr int DefectFlawType = 5;
// Begin/end value that the dialog opens with, whatever the point already holds.
constexpr int NoFlawMark = 0;

} // namespace

// The children are made here, before the base is built, because the base takes them as arguments
// and the members keep them under their own types.
ShowHvrWaveWidget::ShowHvrWaveWidget(QWidget *parent)
    : ShowHvrWaveWidget(new HvrWaveWidget, new HvrCurveWidget, parent)
{
}

// The flaw dialog gets no parent, so no Qt parent deletes it and the destructor has to.
ShowHvrWaveWidget::ShowHvrWaveWidget(HvrWaveWidget *waveWidget, HvrCurveWidget *curveWidget, QWidget *parent)
    : WavePanesWidget(waveWidget, curveWidget, 280, parent)
    , m_pWaveWidget(waveWidget)
    , m_pCurveWidget(curveWidget)
    , m_pFlawSetupDlg(new HvrFlawSetupDlg)
{
    connectChildren();
}

ShowHvrWaveWidget::~ShowHvrWaveWidget()
{
    delete m_pFlawSetupDlg;
}

// Slots of this class take the signals that need work here; the others are tied signal to signal
// and pass through without code.
void ShowHvrWaveWidget::connectChildren()
{
    connect(m_pWaveWidget, &HvrWaveWidget::widgetSizeChanged, this, &ShowHvrWaveWidget::onWidgetSizeChanged);
    connect(m_pWaveWidget, &HvrWaveWidget::focusWaveIndexChanged, this, &ShowHvrWaveWidget::onFocusWaveIndexChanged);
    connect(m_pWaveWidget, &HvrWaveWidget::customFirstPoint, this, &ShowHvrWaveWidget::customFirstPoint);
    connect(m_pWaveWidget, &HvrWaveWidget::menuPasteTriggered, this, &ShowHvrWaveWidget::menuPasteTriggered);
    connect(m_pWaveWidget, &HvrWaveWidget::measurePointDataChanged, this,
            &ShowHvrWaveWidget::measurePointDataChanged);
    connect(m_pCurveWidget, &HvrCurveWidget::flawTypeTriggered, this, &ShowHvrWaveWidget::onFlawTypeTriggered);
    connect(m_pCurveWidget, &HvrCurveWidget::pileLeanBeginTriggered, this,
            &ShowHvrWaveWidget::onPileLeanBeginTriggered);
    connect(m_pCurveWidget, &HvrCurveWidget::pileLeanEndTriggered, this, &ShowHvrWaveWidget::onPileLeanEndTriggered);
}

// The cast lets one comparison refuse both ends: -1 becomes 65535, which is above 4.
void ShowHvrWaveWidget::setViewType(short type)
{
    if (quint16(type) > 4)
        return;
    const bool allSections = type == AllSectionCurves;
    showView(type, allSections);
    // Sent for every accepted type, so leaving type 3 also switches the all-sections mode off
    // again.
    m_pCurveWidget->setShowAllSections(allSections);
}

void ShowHvrWaveWidget::setDialogRunner(DialogRunner *dialogs)
{
    m_dialogs = dialogs;
}

void ShowHvrWaveWidget::onWidgetSizeChanged(QSize size)
{
    m_pCurveWidget->setInfoPanelSize(size);
}

void ShowHvrWaveWidget::onFocusWaveIndexChanged(qlonglong dwWaveIndex)
{
    m_pCurveWidget->setFocusWaveIndex(dwWaveIndex);
    emit focusWaveIndexChanged(dwWaveIndex);
}

// Tested before a mark is written, because the section becomes an array index and the point is
// dereferenced.
bool ShowHvrWaveWidget::isMarkablePoint(int section, int waveIndex) const
{
    return section >= 0 && section < MAX_SECTIONS && waveDataAt(waveIndex);
}

void ShowHvrWaveWidget::onFlawTypeTriggered(int section, int waveIndex)
{
    if (!isMarkablePoint(section, waveIndex))
        return;
    // The one dialog is reused, so both fields are preset on each request; otherwise the last
    // answer would show up for the next point.
    m_pFlawSetupDlg->setFlawType(DefectFlawType);
    m_pFlawSetupDlg->setFlawBeginEnd(NoFlawMark);
    if (m_dialogs->run(m_pFlawSetupDlg) != QDialog::Accepted)
        return;
    // Goes out before the first write, while the point still holds its old values. A cancelled
    // dialog has returned by now and announces nothing.
    emit pointsAboutToChange(waveIndex, waveIndex);
    WaveAnalyzeInfo &point = *waveDataAt(waveIndex);
    point.flawType[section] = qint16(m_pFlawSetupDlg->flawType());
    point.flawMark[section] = qint8(m_pFlawSetupDlg->flawBeginEnd());
    point.modified = 1;
    m_pCurveWidget->refreshColumns(false);
    emit waveAnaDataChanged();
}

void ShowHvrWaveWidget::storePileLeanIndex(int section, int waveIndex, bool begin)
{
    const FileHeaderPtr &header = *fileHeader();
    if (!header || !isMarkablePoint(section, waveIndex))
        return;
    // Choosing the stored index again ends here, without a refresh or a signal.
    const int stored = begin ? header->pileLeanBegin(section) : header->pileLeanEnd(section);
    if (stored == waveIndex)
        return;
    if (begin)
        header->setPileLeanBegin(section, qint16(waveIndex));
    else
        header->setPileLeanEnd(section, qint16(waveIndex));
    m_pCurveWidget->refreshColumns(false);
    emit pileLeanPosChanged();
}

void ShowHvrWaveWidget::onPileLeanBeginTriggered(int section, int waveIndex)
{
    storePileLeanIndex(section, waveIndex, true);
}

void ShowHvrWaveWidget::onPileLeanEndTriggered(int section, int waveIndex)
{
    storePileLeanIndex(section, waveIndex, false);
}
