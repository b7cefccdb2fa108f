/*
 * Wraps one inner widget in a scroll area that fills the frame.
 */
#include "hvrassistantframewidget.h"

#include <QScrollArea>
#include <QVBoxLayout>

HvrAssistantFrameWidget::HvrAssistantFrameWidget(QWidget *innerWidget, QWidget *parent)
    : QWidget(parent)
    , m_pVerticalLayout(new QVBoxLayout(this))
    , m_pScrollArea(new QScrollArea(this))
{
    m_pVerticalLayout->setSpacing(0);
    m_pVerticalLayout->setContentsMargins(0, 0, 0, 0);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The inner widget keeps its own size when the frame is resized; scroll bars appear once it is
    // larger than the viewport.
    m_pScrollArea->setWidgetResizable(false);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    innerWidget->setGeometry(0, 0, width(), height());
    // The scroll area becomes the owner of the inner widget here.
    m_pScrollArea->setWidget(innerWidget);
    m_pVerticalLayout->addWidget(m_pScrollArea);
}

void HvrAssistantFrameWidget::resizeEvent(QResizeEvent *)
{
}
