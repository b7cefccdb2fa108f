#ifndef SHOWDKINFOWIDGET_H
#define SHOWDKINFOWIDGET_H

#include "fileheader.h"

#include <QWidget>

class FileListWidget;
class QVBoxLayout;
class ShowDkFileInfoWidget;

// The left-hand side of the single-hole page: the data files of the current
// folder above the hole information of the opened file. It passes the page's
// operations down and the signals of its children up.
class ShowDkInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ShowDkInfoWidget(QWidget *parent = nullptr);

    FileListWidget *fileListWidget() const { return m_pFileListWidget; }
    ShowDkFileInfoWidget *fileInfoWidget() const { return m_pFileInfoWidget; }

    void setFileHeader(const FileHeaderPtr &fileHeader);
    void updateAllParams(bool enable);
    void clearData();

signals:
    void selectedFile(const QString &strDir, const QString &strFileName);
    void projectNameChanged();
    void workNameChanged();
    void detectUnitChanged();
    void detectNameChanged();
    void detectDataChanged();
    void detectDepthChanged(int stepCount);
    void pileNumChanged();

private:
    FileListWidget *m_pFileListWidget;
    ShowDkFileInfoWidget *m_pFileInfoWidget;
    QVBoxLayout *m_pLayout;
};

#endif // SHOWDKINFOWIDGET_H
