/*
 * Joins the information panel and the wave views into one page and keeps both on the same header
 * and focus. The focus is one number held by the base class, with section and point packed into
 * it. A section chosen in the panel or by command arrives in onSectionChanged, which moves the
 * stored focus and then tells the wave views; followFocus carries the section back to the panel.
 */
#include "showhvrwavedatawidget.h"

#include "filecheck.h"
#include "focusindex.h"
#include "sectionrules.h"
#include "showhvrinfowidget.h"
#include "showhvrwavewidget.h"

bool isFileCorrect(const QString &strFileName)
{
    return FileCheck::isFileCorrect(strFileName);
}

// Both child widgets are created here and passed on as arguments, because the base class needs
// them, and the file list inside one of them, before the members of this class are initialised.
ShowHvrWaveDataWidget::ShowHvrWaveDataWidget(QWidget *parent)
    : ShowHvrWaveDataWidget(new ShowHvrInfoWidget, new ShowHvrWaveWidget, parent)
{
}

ShowHvrWaveDataWidget::ShowHvrWaveDataWidget(ShowHvrInfoWidget *infoWidget, ShowHvrWaveWidget *waveWidget,
                                             QWidget *parent)
    : WavePageWidget(FileKind::CrossHole, infoWidget, infoWidget->fileListWidget(), waveWidget, parent)
    , m_pInfoWidget(infoWidget)
    , m_pWaveWidget(waveWidget)
{
    connectPanels();
}

void ShowHvrWaveDataWidget::connectPanels()
{
    const ShowHvrInfoWidget *info = m_pInfoWidget;
    // Ends in a slot, unlike the signals merely passed on below, because a new section has to move
    // the focus.
    connect(info, &ShowHvrInfoWidget::sectionChanged, this, &ShowHvrWaveDataWidget::onSectionChanged);
    forwardInfoSignals(m_pInfoWidget);
    connect(info, &ShowHvrInfoWidget::pileLengthChanged, this, &ShowHvrWaveDataWidget::pileLengthChanged);
    connect(info, &ShowHvrInfoWidget::holeDistanceChanged, this, &ShowHvrWaveDataWidget::holeDistanceChanged);
    connect(info, &ShowHvrInfoWidget::pileDiameterChanged, this, &ShowHvrWaveDataWidget::pileDiameterChanged);
    connect(info, &ShowHvrInfoWidget::sectionShapeChanged, this, &ShowHvrWaveDataWidget::sectionShapeChanged);
    connect(info, &ShowHvrInfoWidget::integrityChanged, this, &ShowHvrWaveDataWidget::integrityChanged);
    connect(info, &ShowHvrInfoWidget::stdTypeChanged, this, &ShowHvrWaveDataWidget::stdTypeChanged);
    connect(info, &ShowHvrInfoWidget::pileNameChanged, this, &ShowHvrWaveDataWidget::pileNameChanged);
    const ShowHvrWaveWidget *waves = m_pWaveWidget;
    connect(waves, &ShowHvrWaveWidget::customFirstPoint, this, &ShowHvrWaveDataWidget::customFirstPoint);
    connect(waves, &ShowHvrWaveWidget::menuPasteTriggered, this, &ShowHvrWaveDataWidget::menuPasteTriggered);
    connect(waves, &ShowHvrWaveWidget::measurePointDataChanged, this,
            &ShowHvrWaveDataWidget::measurePointDataChanged);
}

void ShowHvrWaveDataWidget::showFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pInfoWidget->setFileHeader(fileHeader);
    m_pWaveWidget->setFileHeader(fileHeader);
}

void ShowHvrWaveDataWidget::clearData()
{
    m_pWaveWidget->clearData();
    m_pInfoWidget->clearData();
    DataPageWidget::clearData();
    // The commands index the point list with the stored focus, which must not
    // name a point of the previous file.
    storeFocus(0);
}

void ShowHvrWaveDataWidget::showWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    // The views take the new list first, since correcting the focus may send them an index that is
    // valid only in that list.
    m_pWaveWidget->setWaveData(waveDataList);
    keepFocusInList();
}

void ShowHvrWaveDataWidget::updateWaveWidget(bool reset)
{
    if (reset)
        storeFocus(0);
    m_pWaveWidget->updateWaveWidget(reset);
    m_pInfoWidget->updateInfo(reset);
}

void ShowHvrWaveDataWidget::updateInfoWidget()
{
    m_pInfoWidget->updateInfo(false);
}

void ShowHvrWaveDataWidget::switchSection(int section)
{
    onSectionChanged(section);
}

void ShowHvrWaveDataWidget::switchToNextSection(int sectionCount)
{
    const int last = lastSectionOf(sectionCount);
    if (last < 1)
        return;
    const int current = focusSection(focusWaveIndex());
    // With last = 2 the sections run 0, 1, 2, 0. A focused section beyond last also leads back to
    // 0.
    switchSection(current < last ? current + 1 : 0);
}

void ShowHvrWaveDataWidget::onSectionChanged(int sectionIndex)
{
    const qint64 focus = focusWaveIndex();
    // Also ends the round trip: if the panel reports back a section it was just given, nothing
    // moves a second time.
    if (sectionIndex == focusSection(focus))
        return;
    // The leading :: selects the free function that extracts the point; the plain name is the
    // member returning the whole focus. Going from section 0, point 5 to section 2 gives 2 * 65536
    // + 5 = 131077.
    moveFocus(focusIndexOf(sectionIndex, ::focusWaveIndex(focus)));
    m_pWaveWidget->setFocusWaveIndex(focusWaveIndex());
}

// The panel names the section that the views show and the commands work on.
void ShowHvrWaveDataWidget::followFocus(qint64 dwWaveIndex)
{
    m_pInfoWidget->setSection(focusSection(dwWaveIndex));
}

void ShowHvrWaveDataWidget::keepFocusInList()
{
    // Deleting points may leave the focus behind the end of the new list.
    const int count = waveCount();
    const qint64 focus = focusWaveIndex();
    // An empty list has no point to move to, so the focus is left alone. With 10 points left, a
    // focus on point 12 moves to point 9, while one on point 9 stays.
    if (count == 0 || ::focusWaveIndex(focus) < count)
        return;
    storeFocus(withFocusPoint(focus, count - 1));
    m_pWaveWidget->setFocusWaveIndex(focusWaveIndex());
}
