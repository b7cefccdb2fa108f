/*
 * Couples the view stack with the analysis column. A focus change in the stack is written to the
 * column first and then emitted in packed form for the page. Lean marks go the other way: the
 * column reports a chosen point, storeLeanMark writes it to the shared file header, and only a
 * real change redraws the column and emits pileLeanPosChanged.
 */
#include "showdkwavewidget.h"

#include "dkcurvewidget.h"
#include "dkwavewidget.h"
#include "tmuformat.h"

ShowDkWaveWidget::ShowDkWaveWidget(QWidget *parent)
    : ShowDkWaveWidget(new DkWaveWidget, new DkCurveWidget, parent)
{
}

ShowDkWaveWidget::ShowDkWaveWidget(DkWaveWidget *waveWidget, DkCurveWidget *curveWidget, QWidget *parent)
    : WavePanesWidget(waveWidget, curveWidget, 300, parent)
    , m_pWaveWidget(waveWidget)
    , m_pCurveWidget(curveWidget)
{
    connectPanes();
}

void ShowDkWaveWidget::connectPanes()
{
    connect(m_pWaveWidget, &DkWaveWidget::widgetSizeChanged, this, &ShowDkWaveWidget::onWidgetSizeChanged);
    connect(m_pWaveWidget, &DkWaveWidget::focusWaveIndexChanged, this, &ShowDkWaveWidget::onFocusWaveIndexChanged);
    connect(m_pWaveWidget, &DkWaveWidget::customFirstPoint, this, &ShowDkWaveWidget::customFirstPoint);
    connect(m_pWaveWidget, &DkWaveWidget::menuPasteTriggered, this, &ShowDkWaveWidget::menuPasteTriggered);
    connect(m_pCurveWidget, &DkCurveWidget::flawTypeTriggered, this, &ShowDkWaveWidget::onFlawTypeTriggered);
    connect(m_pCurveWidget, &DkCurveWidget::pileLeanBeginTriggered, this,
            &ShowDkWaveWidget::onPileLeanBeginTriggered);
    connect(m_pCurveWidget, &DkCurveWidget::pileLeanEndTriggered, this, &ShowDkWaveWidget::onPileLeanEndTriggered);
}

void ShowDkWaveWidget::setViewType(short type)
{
    if (type < 0 || type > 3)
        return;
    // Type 3 does not name a view of the stack; it leaves the column alone on show, and the column
    // is then told to show all its curves. Types 0 to 2 switch that off again.
    const bool curvesAlone = type == 3;
    showView(type, curvesAlone);
    m_pCurveWidget->setShowAllCurves(curvesAlone);
}

void ShowDkWaveWidget::setHStretch(bool stretch)
{
    m_pWaveWidget->setHStretch(stretch);
}

QStringList ShowDkWaveWidget::tableHeaderLabels() const
{
    return m_pWaveWidget->tableHeaderLabels();
}

void ShowDkWaveWidget::onWidgetSizeChanged(QSize size)
{
    m_pCurveWidget->setInfoHeight(size);
}

void ShowDkWaveWidget::onFocusWaveIndexChanged(int channel, int dwWaveIndex)
{
    m_pCurveWidget->setFocusWaveIndex(qint64(dwWaveIndex));
    // The channel argument replaces the upper bits of the index and only its low 16 bits are kept:
    // channel 1 with point 5 gives 65541. The mask matters for -1, whose set upper bits would
    // otherwise overwrite the channel; with channel 0 it becomes 65535.
    const qint32 focus = qint32((quint32(channel) << 16) | (quint32(dwWaveIndex) & 0xFFFF));
    emit focusWaveIndexChanged(qlonglong(focus));
}

void ShowDkWaveWidget::onFlawTypeTriggered(int section, int waveIndex)
{
    Q_UNUSED(section)
    Q_UNUSED(waveIndex)
}

// The getter and setter are passed in so that the begin and end marks share the same checks.
bool ShowDkWaveWidget::storeLeanMark(int section, int waveIndex, qint16 (FileHeader::*get)(int) const,
                                     void (FileHeader::*set)(int, qint16))
{
    // The order of the tests matters: the header must exist and the section be in range before the
    // getter is called with it. An unchanged mark returns false, which spares the callers a redraw
    // and a signal.
    const FileHeaderPtr &header = *fileHeader();
    if (!header || section < 0 || section >= MAX_SECTIONS || ((*header).*get)(section) == waveIndex)
        return false;
    ((*header).*set)(section, qint16(waveIndex));
    return true;
}

void ShowDkWaveWidget::onPileLeanBeginTriggered(int section, int waveIndex)
{
    if (!storeLeanMark(section, waveIndex, &FileHeader::pileLeanBegin, &FileHeader::setPileLeanBegin))
        return;
    // The header already holds the new mark here, so the redraw picks it up, and listeners are
    // told last.
    m_pCurveWidget->updateWaveWidget(false);
    emit pileLeanPosChanged();
}

void ShowDkWaveWidget::onPileLeanEndTriggered(int section, int waveIndex)
{
    // Same course as for the begin mark, with the end accessors.
    if (!storeLeanMark(section, waveIndex, &FileHeader::pileLeanEnd, &FileHeader::setPileLeanEnd))
        return;
    m_pCurveWidget->updateWaveWidget(false);
    emit pileLeanPosChanged();
}
