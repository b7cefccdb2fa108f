#ifndef DATAPAGEWIDGET_H
#define DATAPAGEWIDGET_H

#include "fileheader.h"
#include "openfile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class DataTableWidget;
class FileListWidget;
class MiniSplitter;
class QVBoxLayout;

// What the data pages share: the open file they show (folder, path, header,
// record lists and change marks live there; the operations on them here are
// forwards), the display switches, the file list beside the data table (or
// beside panels of the page's own) and the operations the main window runs on
// whichever page is active. Each page fills the lists in its own order and
// shows the header and the points the open file holds whenever they are
// replaced; a page without a view, a focus or a selection keeps the empty
// default of that operation.
class DataPageWidget : public QWidget
{
    Q_OBJECT

public:
    // The page shows file from now on instead of the open file it made for
    // itself; taken once, before a file is opened.
    void setOpenFile(OpenFile *file);
    OpenFile *openFile() const { return m_openFile; }

    void setFileDir(const QString &strDir);
    QString fileDir() const;
    void setFileName(const QString &strFileName);
    QString fileName() const;
    // The file list shows the file and emits its selectedFile, which every
    // page passes on as its own selectedFile signal.
    void openFile(const QString &strFileName);
    // The file list shows the file without a signal: it is read elsewhere.
    void showFileInList(const QString &strFileName);
    void setFileHeader(const FileHeaderPtr &fileHeader);
    // Empties both record lists and the data table; header, folder and path stay.
    virtual void clearData();
    // Lets go of the file: its records and views are emptied, and its path
    // and the claim on its header forgotten (OpenFile::close).
    void closeFile();

    bool isEmpty() const;
    int waveCount() const;
    // A null pointer for an index outside the list.
    const WaveAnalyzeInfoPtr &waveDataAt(int index) const;
    // A null pointer for an index outside the list.
    const WaveGroupPtr &waveGroupAt(int index) const;
    const QList<WaveAnalyzeInfoPtr> *waveData() const;
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList);
    // Every change of this page's records in place goes through here first:
    // records of points first..last that an undo state holds are replaced by
    // copies of their own, in the open file and so in the views. Returns
    // whether a record was replaced.
    bool detachHeldRecords(int first, int last);
    const QList<WaveGroupPtr> *waveGroupList() const;
    void setWaveGroupList(const QList<WaveGroupPtr> &waveGroupList);

    // The focused point: section or channel in bits 16..31, point in bits 0..15.
    virtual qint64 focusWaveIndex() const { return 0; }
    virtual void setFocusWaveIndex(qint64 dwWaveIndex) { Q_UNUSED(dwWaveIndex) }
    // The first selected row range of the data table, as list indexes; top
    // and bottom stay as they are without one.
    virtual void selectedRange(int *top, int *bottom)
    {
        Q_UNUSED(top)
        Q_UNUSED(bottom)
    }
    // reset is true right after a file was opened: the focus goes back to the
    // first point.
    virtual void updateWaveWidget(bool reset) = 0;
    // Reloads the information fields from the header.
    virtual void updateInfoWidget() = 0;
    virtual void setViewType(short type) { Q_UNUSED(type) }
    // 0 waveform, 1 spectrum.
    virtual void setWaveDispType(int type) = 0;
    virtual void setWaveSpaceScale(float level) { Q_UNUSED(level) }
    // Horizontal stretch of the waves, on a page whose views offer it.
    virtual bool canStretchHorizontally() const { return false; }
    virtual void setHStretch(bool on) { Q_UNUSED(on) }

    // Bits of isModified().
    static constexpr int PointsModified = OpenFile::PointsModified;
    static constexpr int HeaderModified = OpenFile::HeaderModified;
    static constexpr int AllModified = OpenFile::AllModified;
    // HeaderModified when the change byte of the header that the file's kind
    // uses is set, ORed with PointsModified when a record is marked; all
    // three bits after a state was restored since the last save; 0 without
    // header or records.
    int isModified() const;
    // The file on disk holds the page's state.
    void markSaved();
    // Undo or redo put back records and statistics. Their change marks are
    // those of the time they were taken, so once the file was saved the
    // marks no longer say what differs from it.
    void markStateRestored();

    virtual void setWaveAmpScale(float level) { m_fWaveAmpScale = level; }
    float waveAmpScale() const { return m_fWaveAmpScale; }
    virtual void setAmpLineVisible(bool visible) { m_blAmpLineVisible = visible; }
    bool isAmpLineVisible() const { return m_blAmpLineVisible; }
    virtual void setThresholdLineVisible(bool visible) { m_blThresholdLineVisible = visible; }
    bool isThresholdLineVisible() const { return m_blThresholdLineVisible; }
    virtual void setManualAssistLineVisible(bool visible) { m_blManualAssistLineVisible = visible; }
    bool isManualAssistLineVisible() const { return m_blManualAssistLineVisible; }

protected:
    // kind: that of the files the page shows. tableLabels: the corner label
    // first, then one title per column.
    DataPageWidget(FileKind kind, const QString &fileFilterName, const QStringList &tableLabels, QWidget *parent);
    // A page that builds its own panels: sidePanel (holding fileList) and
    // dataPanel share the splitter; such a page has no data table here.
    DataPageWidget(FileKind kind, QWidget *sidePanel, FileListWidget *fileList, QWidget *dataPanel,
                   QWidget *parent);

    // Made public by the pages that offer them.
    const FileHeaderPtr *fileHeader() const;
    int browseFile();
    int waveGroupCount() const;
    FileListWidget *fileListWidget() const;
    // Null on a page that builds its own panels.
    DataTableWidget *dataTableWidget() const;

private:
    DataPageWidget(FileKind kind, QWidget *parent);
    void addPanels(QWidget *sidePanel, QWidget *dataPanel);
    void followOpenFile();

    // The views take the header or the point list the open file now holds.
    virtual void showFileHeader(const FileHeaderPtr &fileHeader) { Q_UNUSED(fileHeader) }
    virtual void showWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList) { Q_UNUSED(waveDataList) }

    OpenFile *m_openFile;
    QVBoxLayout *m_pLayout;
    MiniSplitter *m_pSplitter;
    FileListWidget *m_pFileListWidget = nullptr;
    DataTableWidget *m_pDataTableWidget = nullptr;
    float m_fWaveAmpScale = 5.0f;
    bool m_blAmpLineVisible = false;
    bool m_blThresholdLineVisible = false;
    bool m_blManualAssistLineVisible = false;
};

#endif // DATAPAGEWIDGET_H
