/*
 * Stacks the file list above the information panel and relays between them and the page. Calls
 * from the page go down to the information panel, while signals of both children are passed up by
 * signal-to-signal connections. The list itself is handed out by fileListWidget for direct use.
 * Apart from its child pointers the class holds no state.
 */
#include "showhvrinfowidget.h"

#include "filelistwidget.h"
#include "showhvrfileinfowidget.h"
#include "boreholesignalforward.h"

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
    // Stretch factors 1 and 2 give the list about a third of the height and the information panel
    // the rest, as far as their size limits allow.
    m_pLayout->addWidget(m_pFileListWidget, 1);
    m_pLayout->addWidget(m_pFileInfoWidget, 2);

    connectPanels();
}

void ShowHvrInfoWidget::connectPanels()
{
    connect(m_pFileListWidget, &FileListWidget::selectedFile, this, &ShowHvrInfoWidget::selectedFile);
    const ShowHvrFileInfoWidget *fileInfo = m_pFileInfoWidget;
    // The four project signals have no connection of their own below. Look into this helper before
    // adding one: a signal connected twice would be emitted twice for one edit.
    forwardProjectEdits(fileInfo, this);
    connect(fileInfo, &ShowHvrFileInfoWidget::sectionChanged, this, &ShowHvrInfoWidget::sectionChanged);
    connect(fileInfo, &ShowHvrFileInfoWidget::pileLengthChanged, this, &ShowHvrInfoWidget::pileLengthChanged);
    connect(fileInfo, &ShowHvrFileInfoWidget::holeDistanceChanged, this, &ShowHvrInfoWidget::holeDistanceChanged);
    connect(fileInfo, &ShowHvrFileInfoWidget::pileDiameterChanged, this, &ShowHvrInfoWidget::pileDiameterChanged);
    connect(fileInfo, &ShowHvrFileInfoWidget::sectionShapeChanged, this, &ShowHvrInfoWidget::sectionShapeChanged);
    connect(fileInfo, &ShowHvrFileInfoWidget::integrityChanged, this, &ShowHvrInfoWidget::integrityChanged);
    connect(fileInfo, &ShowHvrFileInfoWidget::stdTypeChanged, this, &ShowHvrInfoWidget::stdTypeChanged);
    connect(fileInfo, &ShowHvrFileInfoWidget::pileNameChanged, this, &ShowHvrInfoWidget::pileNameChanged);
}

FileListWidget *ShowHvrInfoWidget::fileListWidget() const
{
    return m_pFileListWidget;
}

// Reaches the information panel only; the file list keeps its entries, so another file can still
// be chosen.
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
