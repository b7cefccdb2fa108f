/*
 * Shows the folder of a data file with the files listed there, and emits the path to open.
 * setCurrentFile, browseFile and a double click each set m_strCurrentFile and emit selectedFile,
 * while showFile only updates the display. updateCurrentDir derives the folder from the file, so
 * it has to run before refreshFileList, which lists that folder.
 */
#include "filelistwidget.h"

#include "settings.h"

#include <QColor>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

// The list always shows data files, whatever filter the open dialog uses.
constexpr char listedSuffix[] = ".tmu";

} // namespace

FileListWidget::FileListWidget(QWidget *parent)
    : QWidget(parent)
    , m_pGridLayout(new QGridLayout(this))
    , m_pLabelCurrentDirName(new QLabel(this))
    , m_pEditCurrentDir(new QLineEdit(this))
    , m_pListWidgetFileName(new QListWidget(this))
    , m_dialogPrompts(this)
    , m_prompts(&m_dialogPrompts)
{
    m_pGridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_pGridLayout->setSpacing(6);
    m_pGridLayout->setContentsMargins(2, 2, 2, 2);

    m_pLabelCurrentDirName->setObjectName(QStringLiteral("labelCurrentDirName"));
    m_pEditCurrentDir->setObjectName(QStringLiteral("editCurrentDir"));
    // Display only: the folder follows the file and is not typed in.
    m_pEditCurrentDir->setEnabled(false);
    m_pListWidgetFileName->setObjectName(QStringLiteral("listWidgetFileName"));

    m_pGridLayout->addWidget(m_pLabelCurrentDirName, 0, 0);
    m_pGridLayout->addWidget(m_pEditCurrentDir, 0, 1);
    m_pGridLayout->addWidget(m_pListWidgetFileName, 1, 0, 1, 2);

    retranslateUi();
    // Connects the list's double click to on_listWidgetFileName_itemDoubleClicked by object name,
    // so the name set above must match the slot's and be set before this call.
    QMetaObject::connectSlotsByName(this);
}

void FileListWidget::setFileFilter(const QString &filterName, const QString &suffix)
{
    m_strFilterName = filterName;
    m_strFileSuffix = suffix;
}

void FileListWidget::setCurrentFile(const QString &path)
{
    showFile(path);
    emit selectedFile(m_strCurrentDir, m_strCurrentFile);
}

void FileListWidget::showFile(const QString &path)
{
    m_strCurrentFile = path;
    updateCurrentDir();
    refreshFileList();
}

bool FileListWidget::browseFile(const QString &folder)
{
    m_strCurrentDir = folder;
    m_strCurrentFile.clear();

    // The name "Data" and the suffix ".tmu" give "Data (*.tmu)", the form of a Qt file filter.
    const QString filter = QStringLiteral("%1 (*%2)").arg(m_strFilterName, m_strFileSuffix);
    const QString path = m_prompts->fileToOpen(tr("打开文件"), lastOpenFolderOrDesktop(), filter);
    const QFileInfo chosen(path);
    // Ends here before the remembered folder changes and before anything is emitted.
    if (path.isEmpty() || !chosen.isFile())
        return false;

    setLastOpenFilePath(chosen.absolutePath());
    m_strCurrentFile = path;
    updateCurrentDir();
    refreshFileList();
    emit selectedFile(m_strCurrentDir, m_strCurrentFile);
    return true;
}

void FileListWidget::setPrompts(Prompts *prompts)
{
    m_prompts = prompts;
}

void FileListWidget::updateCurrentDir()
{
    m_strCurrentDir = QFileInfo(m_strCurrentFile).absolutePath();
    m_pEditCurrentDir->setText(m_strCurrentDir);
}

void FileListWidget::refreshFileList()
{
    m_strFileNameList.clear();
    // Without a current file the list stays empty.
    if (!m_strCurrentFile.isEmpty())
        m_strFileNameList = listDataFiles(m_strCurrentDir);

    // Deletes the old items, and the colours given by setItemColor go with them.
    m_pListWidgetFileName->clear();
    const QString currentName = QFileInfo(m_strCurrentFile).fileName();
    for (const QString &name : qAsConst(m_strFileNameList)) {
        // Passing the list as parent appends the item and makes the list its owner.
        auto *item = new QListWidgetItem(name, m_pListWidgetFileName);
        // A current file with another suffix has no row, so none is marked.
        if (name == currentName)
            m_pListWidgetFileName->setCurrentItem(item);
    }
}

QStringList FileListWidget::fileNames() const
{
    return m_strFileNameList;
}

void FileListWidget::setItemColor(const QString &name, const QColor &color)
{
    for (int row = 0; row < m_pListWidgetFileName->count(); ++row) {
        QListWidgetItem *item = m_pListWidgetFileName->item(row);
        // The item's text is looked for in name, not the reverse, so a full path works as well as
        // a bare file name.
        if (name.contains(item->text(), Qt::CaseSensitive)) {
            item->setForeground(color);
            return;
        }
    }
}

void FileListWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        update();
        return;
    }
    QWidget::changeEvent(event);
}

void FileListWidget::on_listWidgetFileName_itemDoubleClicked(QListWidgetItem *)
{
    // The clicked item is always the current one; reading the current item
    // keeps a double click on an emptied list harmless.
    const QListWidgetItem *item = m_pListWidgetFileName->currentItem();
    if (!item)
        return;
    m_strCurrentFile = m_strCurrentDir + tr("/") + item->text();
    // The list is not refreshed: the double-clicked row is already the current one.
    emit selectedFile(m_strCurrentDir, m_strCurrentFile);
}

void FileListWidget::retranslateUi()
{
    m_pLabelCurrentDirName->setText(tr("当前目录"));
}

QStringList FileListWidget::listDataFiles(const QString &folder)
{
    QDir dir(folder);
    // QDir matches name filters without regard to case by default, so "A.TMU" is listed too.
    dir.setNameFilters({QStringLiteral("*") + QLatin1String(listedSuffix)});
    dir.setFilter(QDir::Files | QDir::NoSymLinks);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    // Bare names without the folder, which the double click puts back in front.
    return dir.entryList();
}
