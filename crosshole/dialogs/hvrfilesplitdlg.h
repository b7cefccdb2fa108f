#ifndef HVRFILESPLITDLG_H
#define HVRFILESPLITDLG_H

#include "fileheader.h"
#include "modalprompts.h"
#include "filetoolresult.h"
#include "wavegroup.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QLabel;
class QPushButton;
class RetranslatedTexts;
class QLineEdit;
class QTextEdit;

// The file split and merge tool for stored single-hole files. It chooses,
// reads and writes its files itself and never changes the files it reads.
class HvrFileSplitDlg : public QDialog
{
    Q_OBJECT

public:
    explicit HvrFileSplitDlg(QWidget *parent = nullptr);

    // Empties the dialog before a use; the records of the last split file
    // stay until another one is chosen.
    void reset();
    // The file open in the program, which no output may replace.
    void setOpenFilePath(const QString &path);
    // Where file choices and messages go; the real dialogs by default. Not owned.
    void setPrompts(Prompts *prompts);

private slots:
    void on_btnSelFile_clicked();
    void on_btnYes_clicked();
    void on_btnNo_clicked();
    void on_edtBeginDepth2_editingFinished();
    void on_edtEndDepth2_editingFinished();
    void on_btnConfirm_clicked();
    void on_btnCancle_clicked();
    void onButtonClicked();

private:
    void initialize();
    void initFileList();
    void initUi();
    QWidget *createSplitTab();
    QWidget *createMergeTab();
    // Texts are source texts that follow the language.
    QLabel *label(QWidget *page, const char *text);
    QPushButton *button(QWidget *page, const char *objectName, const char *text);
    void initConnections();

    QString chooseFile();
    // The file open in the program, and the replace question of this dialog.
    FileToolGuard outputGuard();
    void showVersionRefusal();
    void showError(const QString &text);
    void showFailure(const FileToolResult &result);
    // The log's line for an existing output the user kept.
    static QString keptText(const QString &fileName);
    void showSplitFile();
    // The chosen file's name, or that none is chosen.
    void showSplitFileName();
    void showMergeFileName(int slot);
    void updateSplitLength();

    QString m_strFilePath;
    QStringList m_strFileList;
    QList<WaveGroupPtr> m_waveGroupList;
    FileHeader m_fileHeader;

    QString m_openFilePath;
    ModalPrompts m_dialogPrompts;
    Prompts *m_prompts;

    RetranslatedTexts *m_texts = nullptr;
    QLabel *m_pLabelSelectedFile = nullptr;
    QLineEdit *m_pEdtBeginDepth = nullptr;
    QLineEdit *m_pEdtEndDepth = nullptr;
    QLineEdit *m_pEdtTotalDepth = nullptr;
    QLineEdit *m_pEdtBeginDepth2 = nullptr;
    QLineEdit *m_pEdtEndDepth2 = nullptr;
    QLineEdit *m_pEdtTotalDepth2 = nullptr;
    QTextEdit *m_pSplitLog = nullptr;
    QTextEdit *m_pMergeLog = nullptr;
    QList<QLabel *> m_slotLabels;
};

#endif // HVRFILESPLITDLG_H
