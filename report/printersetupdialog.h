#ifndef PRINTERSETUPDIALOG_H
#define PRINTERSETUPDIALOG_H

#include "fileheader.h"

#include <QDialog>
#include <QPair>
#include <QVector>

class HvrSectionImage;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPrinter;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

// The print settings of the open cross-hole or single-hole file. The report's
// output items, the curves of the curve pages and the data-table options are
// written into the file's header as the boxes change, so they are saved with
// the file; one page per section is a program-wide flag. Title, fonts,
// margins, page head, foot and numbers, display mode and section are shown
// only. The buttons ask the print controller for the outputs and the
// information dialogs; the dialog stays open while they run.
//
// The form is built in code: some of its widgets share an object name.
class PrinterSetupDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PrinterSetupDialog(QWidget *parent = nullptr);
    ~PrinterSetupDialog() override;

    void setPrinter(QPrinter *printer);
    QPrinter *printer() const { return m_pPrinter; }
    // The header the boxes read and write in place; the form is refreshed.
    void setFileHeader(const FileHeaderPtr &fileHeader);
    FileHeaderPtr fileHeader() const { return m_pFileHeader; }
    // Kept only: strength files have no print settings here.
    void setStrFileHeader(const FileHeaderPtr &fileHeader);
    FileHeaderPtr strFileHeader() const { return m_pStrFileHeader; }
    // Fills the form from the stored header.
    void updatePrintParams();

    // One check box of the form that writes into the header, and how.
    struct HeaderBox;

signals:
    void projectInfoCilcked();
    void pileInfoCilcked();
    void outputWordCilcked();
    void outputImageCilcked();
    void printPreviewCilcked();
    void printCilcked();
    // A setting of the header (or the one-page-per-section flag) changed.
    void printCtrlParamsChanged();

private slots:
    void onOutItemChanged(int state);
    void on_btnProjectInfo_clicked();
    void on_btnPileInfo_clicked();
    void on_btnExportToWord_clicked();
    void on_btnExportToImage_clicked();
    void on_btnPrintPreview_clicked();
    void on_btnPrint_clicked();
    void on_btnExit_clicked();
    void on_checkBoxSpeed_stateChanged(int state);

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildPageSetupColumn(QLayout *main);
    void buildOutputColumn(QLayout *main);
    void buildButtonColumn(QLayout *main);
    QVBoxLayout *addColumn(QLayout *main, const char *name, const char *layoutName);
    QGridLayout *addGroup(QVBoxLayout *column, const char *name, const char *title, const char *gridName);
    template <typename W>
    W *addWidget(QGridLayout *grid, int row, int column, const char *name, const char *text = nullptr);
    void addHeaderBoxes(QGridLayout *grid, const HeaderBox *boxes, int count);
    void addTextLine(QGridLayout *grid, const char *editName, QLineEdit **edit, const char *sizeLabel,
                     const char *sizeBox, QComboBox **sizes, int firstSize, int lastSize);
    void connectOutItems();
    QString projectButtonText() const;
    // Writes checked into the box's byte; true when the byte changed.
    bool storeHeaderBox(const HeaderBox &box, bool checked);
    void showHeaderBoxes();
    void showSectionInfo();

    QPrinter *m_pPrinter = nullptr;
    FileHeaderPtr m_pFileHeader;
    FileHeaderPtr m_pStrFileHeader;

    // Every box that shows a byte of the header, in the order of the form.
    QVector<QPair<QCheckBox *, const HeaderBox *>> m_headerBoxes;

    QGroupBox *m_pGroupPageHeader = nullptr;
    QLineEdit *m_pEditPageHeader = nullptr;
    QComboBox *m_pCBoxPageHeaderFontSize = nullptr;
    QCheckBox *m_pCheckBoxPageHeader = nullptr;
    QLineEdit *m_pEditTitle = nullptr;
    QComboBox *m_pCBoxTitleFontSize = nullptr;
    QGroupBox *m_pGroupTableHeader = nullptr;
    QVector<QCheckBox *> m_tableHeaderBoxes;
    QGroupBox *m_pGroupPageFooter = nullptr;
    QLineEdit *m_pEditPageFooter = nullptr;
    QComboBox *m_pCBoxPageFooterFontSize = nullptr;
    QCheckBox *m_pCheckBoxPageFooter = nullptr;
    QGroupBox *m_pGroupPageNum = nullptr;
    QComboBox *m_pCBoxPageNumStyle = nullptr;
    QSpinBox *m_pSpinLeft = nullptr;
    QSpinBox *m_pSpinRight = nullptr;
    QSpinBox *m_pSpinTop = nullptr;
    QSpinBox *m_pSpinBottom = nullptr;

    QCheckBox *m_pCheckBoxSplit = nullptr;
    QGroupBox *m_pGroupCurves = nullptr;
    QGroupBox *m_pGroupDataTable = nullptr;
    QGroupBox *m_pGroupDispMode = nullptr;
    QComboBox *m_pCBoxDispMode = nullptr;
    QComboBox *m_pCBoxSectionMode = nullptr;
    QGroupBox *m_pGroupSectionInfo = nullptr;
    QComboBox *m_pCBoxSectionType = nullptr;
    QComboBox *m_pCBoxPileCount = nullptr;
    QLineEdit *m_pEditAngle = nullptr;
    QComboBox *m_pCBoxPileType = nullptr;
    HvrSectionImage *m_pSectionImage = nullptr;

    QPushButton *m_pBtnProjectInfo = nullptr;
    QPushButton *m_pBtnPileInfo = nullptr;
};

#endif // PRINTERSETUPDIALOG_H
