/*
 * Stacks the file list above the hole information and relays between them and the owner: calls go
 * down to the form, while file selections and edits come up as signals.
 */
#include "showdkinfowidget.h"

#include "filelistwidget.h"
#include "showdkfileinfowidget.h"
#include "boreholesignalforward.h"

#include <QVBoxLayout>

ShowDkInfoWidget::ShowDkInfoWidget(QWidget *parent)
    : QWidget(parent)
{
    m_pFileListWidget = new FileListWidget(this);
    m_pFileListWidget->setFileFilter(tr("声波仪数据文件"), QStringLiteral(".tmu"));
    m_pFileInfoWidget = new ShowDkFileInfoWidget(this);

    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setSpacing(6);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    // Stretch factors 4 and 5 share the height: of 906 pixels, 6 are spacing and the rest splits
    // into about 400 and 500, as far as the size limits of both allow.
    m_pLayout->addWidget(m_pFileListWidget, 4);
    m_pLayout->addWidget(m_pFileInfoWidget, 5);

    connect(m_pFileListWidget, &FileListWidget::selectedFile, this, &ShowDkInfoWidget::selectedFile);
    forwardProjectEdits(m_pFileInfoWidget, this);
    connect(m_pFileInfoWidget, &ShowDkFileInfoWidget::workNameChanged, this, &ShowDkInfoWidget::workNameChanged);
}

void ShowDkInfoWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pFileInfoWidget->setFileHeader(fileHeader);
}

void ShowDkInfoWidget::updateAllParams(bool enable)
{
    m_pFileInfoWidget->updateAllParams(enable);
}

void ShowDkInfoWidget::clearData()
{
    // This ends in an empty method, so the old header's values stay visible.
    m_pFileInfoWidget->clearData();
}
