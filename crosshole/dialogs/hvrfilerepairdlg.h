#ifndef HVRFILEREPAIRDLG_H
#define HVRFILEREPAIRDLG_H

#include "fileheader.h"
#include "modalprompts.h"
#include "filetoolresult.h"
#include "sectionremap.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTextEdit;

// The file repair tool: writes a copy of a cross-hole file beside it in which
// the recorded sections are reassigned and their number may change between 3
// and 6. The source is only read.
class HvrFileRepairDlg : public QDialog
{
    Q_OBJECT

public:
    explicit HvrFileRepairDlg(QWidget *parent = nullptr);

    // The file open in the program, which no copy may replace.
    void setOpenFilePath(const QString &path);
    // Where file choices and messages go; the real dialogs by default. Not owned.
    void setPrompts(Prompts *prompts);

    static bool isOriginalFile(const FileHeader &header);
    static bool isSingleFile(const FileHeader &header);
    QString showFileInfo(const QString &path, const FileHeader &header) const;

    // Writes the copy of the file named in the source field.
    void repairFile(int newCount, const SectionRemap::SectionMap &map);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnSeekSrcFile_clicked();
    void on_cBoxCurrSectionSum_currentIndexChanged(int index);
    void on_btnRepairSection_clicked();
    void onRepairInfoPrompt(const QString &strInfo);

private:
    void setupUi();
    QGroupBox *createSectionGroup();
    void retranslateUi();
    // The names of the sections, in the order of SectionRemap.
    static QStringList sectionNames();
    void fillSectionCombos();
    // After the line of a written copy: the sections it holds as copies.
    static QString copiesText(const SectionRemap &remap);
    QString failureText(const FileToolResult &result) const;

    FileHeader m_fileHeader;
    int m_secCntIndex = -1;
    QString m_openFilePath;
    ModalPrompts m_dialogPrompts;
    Prompts *m_prompts;

    QLabel *m_pLabelSrcFile = nullptr;
    QLineEdit *m_pLEditSrcFile = nullptr;
    QPushButton *m_pBtnSeekSrcFile = nullptr;
    QGroupBox *m_pGroupBoxSection = nullptr;
    QLabel *m_pLabelCurrSectionSum = nullptr;
    QComboBox *m_pCBoxCurrSectionSum = nullptr;
    QList<QLabel *> m_repairLabels;
    QList<QComboBox *> m_repairCombos; // target sections 1-2, 1-3, 2-3, 1-4, 2-4, 3-4
    QPushButton *m_pBtnRepairSection = nullptr;
    QProgressBar *m_pProgressBar = nullptr;
    QTextEdit *m_pTextEditRemind = nullptr;
    QDialogButtonBox *m_pButtonBoxExit = nullptr;
    QPushButton *m_pBtnExit = nullptr;
};

#endif // HVRFILEREPAIRDLG_H
