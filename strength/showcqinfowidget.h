/*
 * Declares the column that joins a file list and a parameter panel behind one interface. Its
 * setters go down to the panel, and its signals carry the children's signals up, so an owner need
 * not connect to either child.
 */
#ifndef SHOWCQINFOWIDGET_H
#define SHOWCQINFOWIDGET_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"

#include <QWidget>

// Forward declarations suffice, as the class handles these types through pointers.
class FileListWidget;
class ShowCqFileInfoWidget;

// Left column of the strength page: the strength files of the folder above
// the parameters and results of the open one.
class ShowCqInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ShowCqInfoWidget(QWidget *parent = nullptr);

    void openFile(const QString &strFileName);
    void setFileHeader(const FileHeaderPtr &fileHeader);
    // Call before updateAllParams, which computes the results from the list stored here.
    void setRegions(const QList<WaveAnalyzeInfoPtr> &regions);
    void updateAllParams(bool reset);
    void setCurrentRegionIndex(int region);
    void clearData();
    FileListWidget *fileListWidget() const { return m_pFileList; }
    ShowCqFileInfoWidget *fileInfoWidget() const { return m_pFileInfo; }

signals:
    void selectedFile(const QString &strDir, const QString &strFileName);
    void strComponentNameChanged(const QString &name);
    void strRegionIndexChanged(int region);
    void strTestStandardChanged(int standard);
    void strAggregateTypeChanged(int aggregate);
    void strStrengthCoeffChanged(float a, float b, float c);
    void strSideSpeedCoeffChanged(float coeff);
    void strPlanarSpeedCoeffChanged(float coeff);
    void strStrengthAmendCoeffChanged(float coeff);

public slots:
    void onSelectedFile(const QString &strDir, const QString &strFileName);

private:
    // Both are created with this widget as parent, so Qt deletes them with it.
    FileListWidget *m_pFileList;
    ShowCqFileInfoWidget *m_pFileInfo;
};

#endif // SHOWCQINFOWIDGET_H
