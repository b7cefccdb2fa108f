#ifndef FILELISTWIDGET_H
#define FILELISTWIDGET_H

#include "modalprompts.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QColor;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

// Shows the folder of the open data file and lists the .tmu files beside it.
// Every road that opens a file goes through here and ends in selectedFile.
class FileListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FileListWidget(QWidget *parent = nullptr);

    // Used only for the filter of the open dialog, e.g. ("声波仪数据文件", ".tmu").
    void setFileFilter(const QString &filterName, const QString &suffix);
    // Shows the file's folder, lists and marks the file and emits selectedFile.
    // The receiver checks that the file exists.
    void setCurrentFile(const QString &path);
    // The same without the signal, for a file read by whoever calls.
    void showFile(const QString &path);
    // Lets the user pick a file; true when an existing file was chosen.
    bool browseFile(const QString &folder);
    // Where browseFile asks; the open dialog by default. Not owned.
    void setPrompts(Prompts *prompts);
    void updateCurrentDir();
    void refreshFileList();

    QStringList fileNames() const;
    // Colours the first item whose text occurs in name.
    void setItemColor(const QString &name, const QColor &color);

signals:
    // strFileName is the full path of the chosen file.
    void selectedFile(const QString &strDir, const QString &strFileName);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_listWidgetFileName_itemDoubleClicked(QListWidgetItem *item);

private:
    void retranslateUi();
    static QStringList listDataFiles(const QString &folder);

    QGridLayout *m_pGridLayout;
    QLabel *m_pLabelCurrentDirName;
    QLineEdit *m_pEditCurrentDir;
    QListWidget *m_pListWidgetFileName;
    QString m_strCurrentDir;
    QString m_strCurrentFile;
    QString m_strFileSuffix;
    QString m_strFilterName;
    QStringList m_strFileNameList;
    ModalPrompts m_dialogPrompts;
    Prompts *m_prompts;
};

#endif // FILELISTWIDGET_H
