#ifndef HVRPILEINFODLG_H
#define HVRPILEINFODLG_H

#include "detectdepthsteps.h"
#include "fileheader.h"
#include "numberformat.h"

#include <QDialog>
#include <QVector>

class HvrSectionImage;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;

// The pile fields of a cross-hole header with a drawing of the section that
// follows the shape, tube naming and angle being edited. Shape, size and
// grade have lock boxes. The header changes only in isContentChanged.
class HvrPileInfoDlg : public QDialog
{
    Q_OBJECT

public:
    // paramBits: the detected depth was edited (it may have kept its value
    // when the edit was less than one point spacing).
    static constexpr int DetectDepthBit = 0x40;

    explicit HvrPileInfoDlg(QWidget *parent = nullptr);

    // Keeps the header and fills the form from it; any detected depth from 0
    // up is taken until setDetectDepthRange narrows it.
    void setFileHeader(const FileHeaderPtr &header);
    // The depths the points of the open file can follow: OK keeps the dialog
    // open while another is typed.
    void setDetectDepthRange(const DetectDepthRange &range);
    void fillFromHeader();
    // Writes every value that differs from the form into the header and
    // reports the fields in paramBits and the lock flags in ctrlBits
    // (0x1 shape, 0x2 size, 0x4 grade).
    bool isContentChanged(int *paramBits, int *ctrlBits);

public slots:
    void accept() override;

private slots:
    void onCBoxStateChanged(int state);
    void on_cBoxPileShape_currentIndexChanged(int index);
    void on_cBoxPileType_currentIndexChanged(int index);
    void on_lEditAngle_editingFinished();

private:
    void setupUi();
    QLineEdit *addEdit(const char *name, int row, int column);
    // Texts are source texts that follow the language.
    QComboBox *addCombo(const char *name, const QVector<const char *> &items, int row, int column);
    QCheckBox *addLockBox(const char *name, int row, int column);
    void addLabel(const char *name, const char *text, int row, int column);
    bool storeDetectDepth();

    QGridLayout *m_pGrid = nullptr;
    QLineEdit *m_pLEditPileNum;
    QLineEdit *m_pLEditPileLength;
    QComboBox *m_pCBoxPileShape;
    QCheckBox *m_pCheckBoxShape;
    QLineEdit *m_pLEditPileSize;
    QCheckBox *m_pCheckBoxPileSize;
    QLineEdit *m_pLEditAngle;
    QComboBox *m_pCBoxPileType;
    QLineEdit *m_pLEditDetechDepth;
    QLineEdit *m_pLEditPileTopH;
    QLineEdit *m_pLEditPileEndH;
    QComboBox *m_pCBoxPowerLevel;
    QCheckBox *m_pCheckBoxPowerLevel;
    QComboBox *m_pCBoxIntegrityDesc;
    QLineEdit *m_pLEditDate;
    HvrSectionImage *m_pSectionImage;
    FileHeaderPtr m_pFileHeader;
    NumberFormat m_depthFormat;
};

#endif // HVRPILEINFODLG_H
