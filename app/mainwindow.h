#ifndef MAINWINDOW_H
#define MAINWINDOW_H

// The main window is a host: it builds the menus and pages, owns the dialogs
// and forwards each command to the object that owns its concern. Its
// definitions are split by concern:
//   mainwindow.cpp          construction and wiring, mode switch, language
//   mainwindowfiles.cpp     open, save, close, Save As (work in FileRoad)
//   mainwindowview.cpp      view commands
//   mainwindowediting.cpp   evaluation and interpretation (work in
//                           PointEvaluation), picks (ManualPicks), list
//                           edits (PointListEditing), undo notification,
//                           change marks
//   mainwindowstrength.cpp  strength slots (work in StrengthEditing)
//   mainwindowtools.cpp     report, tool and information commands; the
//                           information dialogs are answered in
//                           InformationDialogs, the corrections they ask
//                           for done in PointCorrections
// A new command goes into the file of its concern as a slot of one or two
// lines; work that needs no window goes into that concern's controller in
// editing/, which tests drive without the window. Questions to the user go
// through UserPrompts, and its dialogs run through DialogRunner.

#include "clipboardinfo.h"
#include "fileheader.h"
#include "fileroad.h"
#include "undocommandtype.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class DataPageWidget;
class DialogRunner;
class UndocmdHelper;
class QCloseEvent;
class QShowEvent;
class QDialog;
class HvrCurveAdjustDlg;
class HvrDelayAmendDlg;
class HvrDepthAmendDlg;
class HvrDigitalFilterDlg;
class HvrFileRepairDlg;
class HvrFileSplitDlg;
class HvrPileLeanAmendDlg;
class HvrSpeedAmendDlg;
class HvrTimeAmendDlg;
class InformationDialogs;
class MainToolBar;
class MainWindowActions;
class ManualPicks;
class OpenFile;
class PagePointView;
class PendingEdit;
class PointCorrections;
class PointEvaluation;
class PointListEditing;
class PrinterOperation;
class QStackedWidget;
class QStatusBar;
class QUndoStack;
class QVBoxLayout;
class ShowAboutDialog;
class ShowCqWaveDataWidget;
class ShowDkWaveDataWidget;
class ShowHvrWaveDataWidget;
class StrengthEditing;
class StrengthRegionView;
class UserPrompts;
struct SignalSlotPair;

// The one top-level window: menus, tool bar, the stacked pages of the three
// data kinds, and everything that lives for the whole run (print controller,
// dialogs, header buffers, filter, undo stack, prompts and the controllers).
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(const QString &filePath, QWidget *parent = nullptr);
    // Asks the user through prompts instead of dialogs.
    MainWindow(const QString &filePath, std::unique_ptr<UserPrompts> prompts, QWidget *parent = nullptr);
    // Also runs its dialogs through dialogs instead of showing them modally.
    MainWindow(const QString &filePath, std::unique_ptr<UserPrompts> prompts, std::unique_ptr<DialogRunner> dialogs,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    // Shows the page of the mode (0 cross-hole, 1 single-hole, 2 strength)
    // with the commands that belong to it.
    void switchDataMode(int type);
    // Enables the commands that need a file (false) or disables them (true).
    void disableFileActions(bool disable);

    // View of the page: 0 wave list, 1 gray image, 2 data table, 3 profile
    // curves, 4 3D view.
    void setViewType(int type);
    // Display of the focused wave: 0 waveform, 1 spectrum.
    void setWaveDispType(int type);

    // Saves the language code ("zh_CN" or "en_US") and switches every window to it.
    void switchLanguage(const QString &language);

    // Says a notice in a warning box once the road under way has ended and
    // the window is shown; text gives it in the language shown then. May be
    // called on any thread.
    void sayWhenShown(const std::function<QString()> &text);

    // Signal-to-slot connections that could not be made; empty when the
    // pages and dialogs declare every signal the window listens to.
    QStringList failedConnections() const { return m_failedConnections; }

    // The print controller and the tool dialogs the window keeps for the
    // whole run; each is a window of its own, without parent.
    PrinterOperation *printController() const { return m_pPrinterOperation.get(); }
    QList<QDialog *> toolDialogs() const;

    // Opening files, section evaluation and change marks.
    // Evaluation of the open cross-hole or single-hole file on the active page
    // (section -1: every section). With keepFlags false the visited points
    // count as changed; PSD and critical values also mark the header and
    // enable Save.
    void calcSectionFirstArrival(int section, bool keepFlags);
    void calcSectionMainFreq(int section, bool keepFlags);
    void calcSectionPsd(int section, bool keepFlags);
    void calcSectionCriticalValues(int section, int standard, bool keepFlags);
    void calcAllProfileParams(bool keepFlags);
    void modifiedFileVersion2Newest();
    void markEmptySections();
    // Start depth, end depth and pile length of the header follow the points.
    void checkDepthConsistency();
    // Clears the change marks of the points of the page of the current kind.
    void clearModifiedFlags();
    void clearHeaderChanged();

    // Rows noted by the last copy command.
    ClipboardInfo clipboardInfo() const;

    // Strength evaluation of the open strength file, on the strength page's
    // regions (region -1: every region, point -1: every measuring point).
    void updateRegionRebound(int region, bool keepFlags);
    void updateRegionSpeed(int region, bool keepFlags);
    void updateStrengthResults();
    void calcStrFirstArrival(int point, bool keepFlags);
    void calcStrMainFreq(int point, bool keepFlags);
    void calcStrAllProfileParams(bool keepFlags);

    // Saving and closing.
    // Asks whether to save the changes of the active page: true when the
    // program may go on (saved, or not to be saved), false when the user
    // cancelled or the save failed.
    bool maybeSave();

protected:
    void changeEvent(QEvent *event) override;
    // Notices that came before the window was shown come next.
    void showEvent(QShowEvent *event) override;
    // Saving and closing: accepted exactly when maybeSave allows it and no
    // report is still being written (see mayClose).
    void closeEvent(QCloseEvent *event) override;

public slots:
    // File
    void on_actionFileOpen_triggered();
    void on_actionFileSave_triggered();
    void on_actionFileSaveAs_triggered();
    void on_actionFilePrintSetup_triggered();
    void on_actionFilePrintPreview_triggered();
    void on_actionFilePrint_triggered();
    void on_actionFileExportToWord_triggered();
    void on_actionFileExportToImage_triggered();
    void on_actionFileExportToExcel_triggered();
    void on_actionFileExit_triggered();

    // Information
    void on_actionInfoProject_triggered();
    void on_actionInfoPile_triggered();
    void on_actionInfoSample_triggered();

    // Edit
    void on_actionEditCopy_triggered();
    void on_actionEditPaste_triggered();
    void on_actionEditPasteCh1_triggered();
    void on_actionEditPasteCh2_triggered();
    void on_actionEditPasteCh12_triggered();
    void on_actionEditSectionCopy_triggered();
    void on_actionEditSectionPaste_triggered();
    void on_actionEditInsertUp_triggered();
    void on_actionEditInsertDn_triggered();
    void on_actionEditClear_triggered();
    void on_actionEditDeleteUp_triggered();
    void on_actionEditDeleteDn_triggered();
    void on_actionEditCurInterpretation_triggered();
    void on_actionEditAllInterpretation_triggered();
    void on_actionEditCurveSmooth_triggered();
    void on_actionEditUndo_triggered();
    void on_actionEditRedo_triggered();

    // View
    void on_activeViewSingleWave_triggered();
    void on_activeViewSingleFreq_triggered();
    void on_activeViewAmpInterpretation_triggered();
    void on_activeViewThresInterpretation_triggered();
    void on_activeViewManualAssistLine_triggered();
    void on_activeViewWaveListGraph_triggered();
    void on_activeViewGrayGraph_triggered();
    void on_activeViewHistogramGraph_triggered();
    void on_activeViewDataListGraph_triggered();
    void on_activeViewDispCurveGraph_triggered();
    void on_actionViewHStretch_triggered();
    void on_actionViewZoomIn_triggered();
    void on_actionViewZoomOut_triggered();
    void on_actionViewSpacerAdd_triggered();
    void on_actionViewSpacerSub_triggered();
    void on_actionViewSectionSwitch_triggered();

    // Tools
    void on_actionToolTimeAmend_triggered();
    void on_actionToolSpeedAmend_triggered();
    void on_actionToolPileAmend_triggered();
    void on_actionToolDepthAmend_triggered();
    void on_actionToolFilter_triggered();
    void on_activeToolRepair_triggered();
    void on_activeToolFileSplit_triggered();
    void on_activeToolCurveAdjust_triggered();
    void on_activeToolManualEnable_triggered();
    void on_activeToolManualAssist_triggered();

    // Help
    void on_actionAbout_triggered();

    // Cross-hole and single-hole pages
    void onSelectedFile(QString strDir, QString strFileName);
    void onStretchScaleReset(bool ampReset, bool spacingReset);
    void onProjectNameChanged();
    void onWorkNameChanged();
    void onDetectUnitChanged();
    void onDetectNameChanged();
    void onDetectDataChanged();
    void onPileNumChanged();
    void onPileLengthChanged();
    void onDetectDepthChanged(int dataNum);
    void onHoleDistanceChanged();
    void onPileDiameterChanged();
    void onSectionShapeChanged();
    void onIntegrityChanged();
    void onStdTypeChanged();
    void onPileNameChanged();
    void onCustomFirstPoint(int timePos, int ampPos);
    void onCustomFirstPoint(int channel, int timePos, int ampPos);
    void onFirstLimenChanged();
    void onMenuPasteTriggered(int channel);
    void onWaveAnaDataChanged();
    void onMeasurePointDataChanged(int row, int column, float value);
    void onPileLeanPosChanged();
    void onManualAssistChanged();
    void onFileDataChanged();

    // Strength page
    void onSelectedStrFile(QString strDir, QString strFileName);
    void onStrReboundthDataChanged(int region, int reading, float value);
    void onStrTestAngleChanged(int region, int index);
    void onStrTestMethodChanged(int region, int index);
    void onStrTestSideChanged(int region, int index);
    void onStrComponentNameChanged(QString name);
    void onStrRegionIndexChanged(int region);
    void onStrTestStandardChanged(int standard);
    void onStrAggregateTypeChanged(int type);
    void onStrStrengthCoeffChanged(float a, float b, float c);
    void onStrSideSpeedCoeffChanged(float coeff);
    void onStrPlanarSpeedCoeffChanged(float coeff);
    void onStrStrengthAmendCoeffChanged(float coeff);
    void onStrCustomFirstPoint(int timePos, int ampPos);
    void onStrFirstLimenChanged();
    void onStrHoleDistanceChanged(int region, int point, float value);
    void onStrSonicTimeChanged(int region, int point, float value);

    // Print controller, dialogs and undo stack
    void onPrintCtrlParamsChanged();
    void onCurveAdjustChanged();
    void onUndoStackIndexChanged(int index);
    // Recomputes and repaints after an undo command's undo or redo.
    void onUpdateWidget(UndoCommandType cmdType, bool bIsUp);

private:
    void sayWaitingNotices();
    enum class ViewLevel { Amplitude, Spacing };
    // The view type every opened file starts with.
    static constexpr int WaveListView = 0;
    struct ViewLevelStep;

    // Construction and wiring
    void initialize();
    void initMembers();
    void initControllers();
    void initPointEditing();
    void initUi();
    void initConnections();
    void connectWiring(QObject *sender, const QVector<SignalSlotPair> &wiring);
    void connectChecked(QObject *sender, const char *signal, const char *slot);
    void followEditSources();
    void initWindowTitle();
    void placeWindow();
    void createToolActions();
    void createToolBar();
    void createStatusBar();
    void createCentralWidget();
    void resetFileHeaders();
    void openStartupFile();
    QAction *action(const char *objectName) const;
    // Greys the commands the file of the page shown has nothing for.
    void showKindCommands();
    // The page of the open file's kind, by the program-wide mode flags.
    DataPageWidget *activePage() const;

    // Files
    // listedOn: the page in whose file list the file was chosen, if any.
    void openNamedFile(const QString &fileName, const DataPageWidget *listedOn = nullptr);
    bool examineFile(const QString &fileName, FileRoad::Examined *file);
    void settleAndShow(FileRoad::Examined *file, const DataPageWidget *listedOn);
    void showOpenedFile(const FileRoad::Examined &file, const DataPageWidget *listedOn);
    void closeOtherFiles(DataPageWidget *shown);
    void enterFileKind(int mode);
    void keepOpenFileMarked(DataPageWidget *page, const QString &chosen);
    void loadPointFile(const FileRoad::Examined &file);
    void beginPointFile(DataPageWidget *page, const QString &strFileName, bool raw);
    void applyPointFileDefaults(bool raw);
    void handOverPoints(const FileRoad::Opened &opened);
    void tellLeftOutPoints(const QVector<qint32> &depths);
    void loadStrengthFile(const FileRoad::Examined &file);
    void beginStrengthFile(bool raw);
    void handOverRegions(const FileRoad::Opened &opened);
    void resetViewLevels(int largestSampleCount);
    void resetDisplayAndLines();
    void markAnalysed();
    void markStrAnalysed();
    bool saveActiveFile();
    // The save question, then a wait for the reports being written.
    bool mayClose();
    void markSaved();
    // The time corrections start again from 0 for the file as it was read or saved.
    void resetTimeCorrections();

    // View commands
    void showViewType(int type);
    void stepViewLevel(const ViewLevelStep &step);
    void applyViewLevel(ViewLevel level);
    void showHStretchState(bool stretched);
    void repaintViewPage();

    // Editing
    void markHeaderChanged();
    // Whatever a page or a dialog marked in place reaches the open file's
    // listeners, Save among them.
    void tellChangeMarks();
    void followChangeMarks(const OpenFile *file, int modified);
    // Save is enabled while the open file of the active page has something
    // to save, or a value typed into an editor of the window waits there.
    void showSaveState(const OpenFile *file, int modified);

    // Tools
    // QDialog::Accepted or QDialog::Rejected.
    int runDialog(QDialog *dialog);

    std::unique_ptr<UserPrompts> m_prompts;
    std::unique_ptr<DialogRunner> m_dialogs;
    std::unique_ptr<MainWindowActions> m_pActions;
    std::unique_ptr<MainToolBar> m_pToolBar;
    QStatusBar *m_pStatusBar = nullptr;
    // Notices waiting for the window to be shown or for the box before them.
    std::vector<std::function<QString()>> m_waitingNotices;
    bool m_sayingNotices = false;
    QWidget *m_pCentralWidget = nullptr;
    QVBoxLayout *m_pCentralLayout = nullptr;
    QStackedWidget *m_pPageStack = nullptr;

    ShowHvrWaveDataWidget *m_pHvrWaveDataWidget = nullptr;
    ShowDkWaveDataWidget *m_pDkWaveDataWidget = nullptr;
    ShowCqWaveDataWidget *m_pCqWaveDataWidget = nullptr;
    QWidget *m_pBlankWidget = nullptr;
    // The open file of each page kind; the page of that kind shows it.
    OpenFile *m_crossHoleFile = nullptr;
    OpenFile *m_singleHoleFile = nullptr;
    OpenFile *m_strengthFile = nullptr;

    qint32 m_dataMode = 4;
    qint16 m_viewType = 0;
    qint16 m_waveDispType = 0;
    bool m_ampLineVisible = true;
    bool m_thresholdLineVisible = true;
    bool m_assistLineVisible = true;

    std::unique_ptr<PrinterOperation> m_pPrinterOperation;
    std::unique_ptr<HvrTimeAmendDlg> m_pHvrTimeAmendDlg;
    std::unique_ptr<HvrSpeedAmendDlg> m_pHvrSpeedAmendDlg;
    std::unique_ptr<HvrDelayAmendDlg> m_pHvrDelayAmendDlg;
    std::unique_ptr<HvrPileLeanAmendDlg> m_pHvrPileLeanAmendDlg;
    std::unique_ptr<HvrDepthAmendDlg> m_pHvrDepthAmendDlg;
    std::unique_ptr<HvrDigitalFilterDlg> m_pHvrDigitalFilterDlg;
    std::unique_ptr<HvrFileRepairDlg> m_pHvrFileRepairDlg;
    std::unique_ptr<HvrFileSplitDlg> m_pHvrFileSplitDlg;
    std::unique_ptr<HvrCurveAdjustDlg> m_pHvrCurveAdjustDlg;
    std::unique_ptr<ShowAboutDialog> m_pShowAboutDialog;

    FileHeaderPtr m_fileHeader;
    FileHeaderPtr m_strFileHeader;
    QString m_fileName;
    bool isHvrStorage = false;
    QUndoStack *m_undoStack = nullptr;
    // Reports every undo step of every command to onUpdateWidget.
    UndocmdHelper *m_pUndoHelper = nullptr;

    std::unique_ptr<FileRoad> m_fileRoad;
    // The pages as the edits see them.
    std::unique_ptr<PagePointView> m_activeView;
    std::unique_ptr<PagePointView> m_crossHoleView;
    std::unique_ptr<PagePointView> m_singleHoleView;
    std::unique_ptr<StrengthRegionView> m_strengthView;
    PointListEditing *m_pointListEditing = nullptr;
    PointEvaluation *m_pointEvaluation = nullptr;
    ManualPicks *m_manualPicks = nullptr;
    PointCorrections *m_pointCorrections = nullptr;
    StrengthEditing *m_strengthEditing = nullptr;
    std::unique_ptr<InformationDialogs> m_information;
    PendingEdit *m_pendingEdit = nullptr;

    QStringList m_failedConnections;
};

#endif // MAINWINDOW_H
