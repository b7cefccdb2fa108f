#include "showhvrinfowidget.h"

#include "filelistwidget.h"
#include "showhvrfileinfowidget.h"
#include "signalrelay.h"

#include <QVBoxLayout>

ShowHvrInfoWidget::ShowHvrInfoWidget(QWidget *parent)
    : QWidget(parent)
{
    m_pFileListWidget = new FileListWidget(this);
    m_pFileListWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pFileListWidget->setFileFilter(tr("声波仪数据文件"), QStringLiteral(".tmu"));
    m_pFileInfoWidget = new ShowHvrFileInfoWidget(this);
    m_pFileInfoWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setSpacing(6);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->addWidget(m_pFileListWidget, 1);
    m_pLayout->addWidget(m_pFileInfoWidget, 2);

    relaySignals(m_pFileListWidget, this, {"selectedFile(QString,QString)"});
    relaySignals(m_pFileInfoWidget, this,
                 {"projectNameChanged()", "detectUnitChanged()", "detectNameChanged()", "detectDataChanged()",
                  "sectionChanged(int)", "pileNumChanged()", "pileLengthChanged()", "detectDepthChanged(int)",
                  "holeDistanceChanged()", "pileDiameterChanged()", "sectionShapeChanged()", "integrityChanged()",
                  "stdTypeChanged()", "pileNameChanged()"});
}

FileListWidget *ShowHvrInfoWidget::fileListWidget() const
{
    return m_pFileListWidget;
}

void ShowHvrInfoWidget::clearData()
{
    m_pFileInfoWidget->clearData();
}

void ShowHvrInfoWidget::updateInfo(bool reset)
{
    m_pFileInfoWidget->updateInfo(reset);
}

void ShowHvrInfoWidget::setSection(int section)
{
    m_pFileInfoWidget->setSection(section);
}

void ShowHvrInfoWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pFileInfoWidget->setFileHeader(fileHeader);
}
