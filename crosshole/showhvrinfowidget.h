#ifndef SHOWHVRINFOWIDGET_H
#define SHOWHVRINFOWIDGET_H

#include "fileheader.h"

#include <QWidget>

class FileListWidget;
class QVBoxLayout;
class ShowHvrFileInfoWidget;

// The left-hand side of the cross-hole page: the data files of the current
// folder above the information of the opened file. It passes the page's
// operations down and the signals of its children up.
class ShowHvrInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ShowHvrInfoWidget(QWidget *parent = nullptr);

    // The page opens and browses files through it.
    FileListWidget *fileListWidget() const;

    void clearData();
    void updateInfo(bool reset);
    void setSection(int section);
    void setFileHeader(const FileHeaderPtr &fileHeader);

signals:
    void selectedFile(const QString &strDir, const QString &strFileName);
    void projectNameChanged();
    void detectUnitChanged();
    void detectNameChanged();
    void detectDataChanged();
    void sectionChanged(int sectionIndex);
    void pileNumChanged();
    void pileLengthChanged();
    void detectDepthChanged(int stepCount);
    void holeDistanceChanged();
    void pileDiameterChanged();
    void sectionShapeChanged();
    void integrityChanged();
    void stdTypeChanged();
    void pileNameChanged();

private:
    void connectPanels();

    FileListWidget *m_pFileListWidget;
    ShowHvrFileInfoWidget *m_pFileInfoWidget;
    QVBoxLayout *m_pLayout;
};

#endif // SHOWHVRINFOWIDGET_H
