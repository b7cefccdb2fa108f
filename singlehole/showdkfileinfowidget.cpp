/*
 * Wraps the hole information form in a titled group with a scroll area and stands between the form
 * and its owner. Headers and parameter updates go straight down to the form, and its edit signals
 * are sent on as signals of this widget. Beyond that it looks after the group title itself,
 * setting it again when the language changes.
 */
#include "showdkfileinfowidget.h"

#include "dkpileinfowidget.h"
#include "formscrollarea.h"
#include "boreholesignalforward.h"
#include "wheelfocusguard.h"

#include <QEvent>
#include <QGroupBox>
#include <QVBoxLayout>

ShowDkFileInfoWidget::ShowDkFileInfoWidget(QWidget *parent)
    : QWidget(parent)
{
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(2, 2, 2, 2);
    m_pGroupBoxPileInfo = new QGroupBox(tr("钻孔信息"), this);
    m_pGroupBoxPileInfo->setObjectName(QStringLiteral("groupBoxPileInfo"));
    m_pLayout->addWidget(m_pGroupBoxPileInfo);

    m_pGroupLayout = new QVBoxLayout(m_pGroupBoxPileInfo);
    m_pGroupLayout->setSpacing(2);
    m_pGroupLayout->setContentsMargins(2, 2, 2, 2);
    m_pScrollArea = new FormScrollArea(m_pGroupBoxPileInfo);
    // The group box is only the first parent: setWidget below makes the form a child of the scroll
    // area, which then owns it.
    m_pPileInfoWidget = new DkPileInfoWidget(m_pGroupBoxPileInfo);
    m_pScrollArea->setWidget(m_pPileInfoWidget);
    m_pGroupLayout->addWidget(m_pScrollArea);

    forwardProjectEdits(m_pPileInfoWidget, this);
    // The work name is connected on its own, next to the signals handled by forwardProjectEdits.
    connect(m_pPileInfoWidget, &DkPileInfoWidget::workNameChanged, this, &ShowDkFileInfoWidget::workNameChanged);
    WheelFocusGuard::guard(this);
}

void ShowDkFileInfoWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pPileInfoWidget->setFileHeader(fileHeader);
}

void ShowDkFileInfoWidget::updateAllParams(bool enable)
{
    m_pPileInfoWidget->updateAllParams(enable);
}

void ShowDkFileInfoWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_pGroupBoxPileInfo->setTitle(tr("钻孔信息"));
        return;
    }
    QWidget::changeEvent(event);
}
