/*
 * Puts the parameter form in a scroll area above three read-only result fields and a note. A
 * header and a list of regions are handed in first; updateAllParams then refreshes the form and
 * fills the fields from both. The note and the tooltips depend on the same stored regions, so they
 * explain the values on show.
 */
#include "showcqfileinfowidget.h"

#include "cqpileinfowidget.h"
#include "formscrollarea.h"
#include "readonlyfield.h"
#include "strengthevaluation.h"
#include "strengthsignalforward.h"
#include "valuetext.h"
#include "wheelfocusguard.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

ShowCqFileInfoWidget::ShowCqFileInfoWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_pGroupBoxPileInfo = new QGroupBox(this);
    m_pGroupBoxPileInfo->setObjectName(QStringLiteral("groupBoxPileInfo"));
    auto *pileLayout = new QVBoxLayout(m_pGroupBoxPileInfo);
    pileLayout->setSpacing(2);
    pileLayout->setContentsMargins(2, 2, 2, 2);
    auto *scrollArea = new FormScrollArea(m_pGroupBoxPileInfo);
    m_pPileInfo = new CqPileInfoWidget;
    scrollArea->setWidget(m_pPileInfo);
    pileLayout->addWidget(scrollArea);
    layout->addWidget(m_pGroupBoxPileInfo);
    layout->addWidget(createResultBox());
    // Needs the result box to exist already: it writes to the captions, the note and the three
    // fields made there.
    retranslate();

    forwardStrengthParams(m_pPileInfo, this);
    WheelFocusGuard::guard(this);
}

void ShowCqFileInfoWidget::retranslate()
{
    m_pGroupBoxPileInfo->setTitle(tr("测量信息"));
    m_pGroupBoxResults->setTitle(tr("计算强度"));
    // In the order of the addResult calls, since captions are matched to labels by position.
    const QStringList captions{tr("强度平均值："), tr("强度标准差："), tr("强度推定値：")};
    for (int row = 0; row < m_resultCaptions.size(); ++row)
        m_resultCaptions.at(row)->setText(captions.at(row));
    showWhyNoResults();
}

// Empty results say why while a region of the open file lacks a strength:
// a note under them, as wide as the panel and on as many lines as it takes.
void ShowCqFileInfoWidget::showWhyNoResults()
{
    // An empty region list counts as nothing lacking, so the note stays hidden before any regions
    // arrive.
    const bool lacking = !m_regions.isEmpty() && !everyRegionHasStrength(m_regions);
    const QString why = lacking ? tr("需要每个测区都有强度") : QString();
    m_pLabelWhyNoResults->setText(why);
    m_pLabelWhyNoResults->setVisible(lacking);
    for (QLineEdit *edit : {m_pEditStrengthAvg, m_pEditStrengthStd, m_pEditStrengthGuess})
        edit->setToolTip(why);
}

QGroupBox *ShowCqFileInfoWidget::createResultBox()
{
    m_pGroupBoxResults = new QGroupBox(this);
    auto *grid = new QGridLayout(m_pGroupBoxResults);
    grid->setContentsMargins(2, 2, 2, 2);
    m_pEditStrengthAvg = addResult(grid, 0, "lEditStrengthAvg");
    m_pEditStrengthStd = addResult(grid, 1, "lEditStrengthStd");
    m_pEditStrengthGuess = addResult(grid, 2, "lEditStrengtGuessh");
    m_pLabelWhyNoResults = new QLabel(m_pGroupBoxResults);
    m_pLabelWhyNoResults->setObjectName(QStringLiteral("labelWhyNoResults"));
    m_pLabelWhyNoResults->setWordWrap(true);
    m_pLabelWhyNoResults->hide();
    // Row 3 lies below the results in rows 0 to 2; spanning two columns gives the note the width
    // of caption and field together.
    grid->addWidget(m_pLabelWhyNoResults, 3, 0, 1, 2);
    return m_pGroupBoxResults;
}

// Appends the caption without text, as retranslate fills it in later. Calls must therefore come in
// row order, or a caption would end up beside the wrong field.
QLineEdit *ShowCqFileInfoWidget::addResult(QGridLayout *grid, int row, const char *objectName)
{
    m_resultCaptions.append(new QLabel(grid->parentWidget()));
    grid->addWidget(m_resultCaptions.last(), row, 0);
    auto *edit = new QLineEdit(grid->parentWidget());
    edit->setObjectName(QLatin1String(objectName));
    edit->setAlignment(Qt::AlignCenter);
    setFieldReadOnly(edit, true);
    // Stays disabled until updateAllParams finds a header for the first time.
    edit->setEnabled(false);
    grid->addWidget(edit, row, 1);
    return edit;
}

void ShowCqFileInfoWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pPileInfo->setFileHeader(fileHeader);
}

void ShowCqFileInfoWidget::setRegions(const QList<WaveAnalyzeInfoPtr> &regions)
{
    // Stores the list without recomputing; the fields follow at the next updateAllParams.
    m_regions = regions;
}

void ShowCqFileInfoWidget::updateAllParams(bool reset)
{
    m_pPileInfo->updateAllParams(reset);
    // The header is taken from the form, which holds it. Without one the form has still been
    // refreshed, but the result fields keep their text and state.
    const FileHeaderPtr header = m_pPileInfo->fileHeader();
    if (!header)
        return;
    for (QLineEdit *edit : {m_pEditStrengthAvg, m_pEditStrengthStd, m_pEditStrengthGuess})
        edit->setEnabled(true);
    const ShownMemberResults results = shownMemberResults(*header, m_regions);
    m_pEditStrengthAvg->setText(valueText(results.mean, 1));
    m_pEditStrengthStd->setText(valueText(results.deviation, 2));
    m_pEditStrengthGuess->setText(valueText(results.estimate, 1));
    showWhyNoResults();
}

void ShowCqFileInfoWidget::setCurrentRegionIndex(int region)
{
    m_pPileInfo->setCurrentRegionIndex(region);
}

void ShowCqFileInfoWidget::clearData()
{
}

void ShowCqFileInfoWidget::changeEvent(QEvent *event)
{
    // These texts were set from code, so a new language reaches them through retranslate alone;
    // the computed values are left as they are.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
