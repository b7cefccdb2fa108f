/*
 * Stacks the file list above the parameter panel and acts as the single partner for both. Calls
 * from the page are handed down to the panel or the list, while a file selection and the parameter
 * edits travel up as signals of this widget.
 */
#include "showcqinfowidget.h"

#include "filelistwidget.h"
#include "showcqfileinfowidget.h"
#include "strengthsignalforward.h"

#include <QVBoxLayout>

ShowCqInfoWidget::ShowCqInfoWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pFileList = new FileListWidget(this);
    m_pFileList->setFileFilter(tr("测强数据文件"), QStringLiteral(".tmu"));
    m_pFileInfo = new ShowCqFileInfoWidget(this);
    // Stretch factors 4 and 5: where they alone decide, 900 pixels of height split into 400 and
    // 500.
    layout->addWidget(m_pFileList, 4);
    layout->addWidget(m_pFileInfo, 5);

    // Matched by signature text at run time, so a renamed signal or slot still compiles but no
    // longer connects.
    connect(m_pFileList, SIGNAL(selectedFile(QString,QString)), this, SLOT(onSelectedFile(QString,QString)));
    forwardStrengthParams(m_pFileInfo, this);
}

void ShowCqInfoWidget::openFile(const QString &strFileName)
{
    m_pFileList->setCurrentFile(strFileName);
}

void ShowCqInfoWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pFileInfo->setFileHeader(fileHeader);
}

void ShowCqInfoWidget::setRegions(const QList<WaveAnalyzeInfoPtr> &regions)
{
    m_pFileInfo->setRegions(regions);
}

void ShowCqInfoWidget::updateAllParams(bool reset)
{
    m_pFileInfo->updateAllParams(reset);
}

void ShowCqInfoWidget::setCurrentRegionIndex(int region)
{
    m_pFileInfo->setCurrentRegionIndex(region);
}

void ShowCqInfoWidget::clearData()
{
    m_pFileInfo->clearData();
}

void ShowCqInfoWidget::onSelectedFile(const QString &strDir, const QString &strFileName)
{
    emit selectedFile(strDir, strFileName);
}
