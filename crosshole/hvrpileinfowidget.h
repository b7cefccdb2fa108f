#ifndef HVRPILEINFOWIDGET_H
#define HVRPILEINFOWIDGET_H

#include "fileheader.h"
#include "tmuformat.h"

#include <QVector>
#include <QWidget>

class HvrSectionImage;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The pile panel of the cross-hole page: a picture of the pile section above
// the editable pile fields of the shared header. Every change is written
// straight into the header and announced by the field's signal; marking the
// header changed is left to the receivers. Loading the header emits nothing.
class HvrPileInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HvrPileInfoWidget(QWidget *parent = nullptr);

    // Nothing is shown until updateInfo.
    void setFileHeader(const FileHeaderPtr &fileHeader);
    FileHeaderPtr fileHeader() const;
    // Loads every field from the header; reset goes back to section 0 and
    // enables the editors.
    void updateInfo(bool reset);
    // Selects a section without signalling its change; a spacing typed for
    // the section shown before is taken for that one first.
    void setSection(int section);
    int currentSection() const;

signals:
    void sectionChanged(int section);
    void stdTypeChanged();
    void pileNameChanged();
    void pileNumChanged();
    void pileLengthChanged();
    // stepCount point spacings were added (> 0) or removed (< 0).
    void detectDepthChanged(int stepCount);
    void holeDistanceChanged();
    void pileDiameterChanged();
    void sectionShapeChanged();
    void integrityChanged();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_cBoxSection_currentIndexChanged(int index);
    void on_btnSection_clicked();
    void on_lEditPileNum_editingFinished();
    void on_lEditPileLength_editingFinished();
    void on_lEditDetectDepth_editingFinished();
    void on_lEditHoleDistance_editingFinished();
    void on_lEditPileDiameter_editingFinished();
    void on_cBoxSectionShape_currentIndexChanged(int index);
    void on_cBoxIntegrity_currentIndexChanged(int index);
    void on_cBoxCheckStandard_currentIndexChanged(int index);
    void on_cBoxPileName_currentIndexChanged(int index);

private:
    void createWidgets();
    QLabel *addLabel(const char *objectName, const QString &text, int row);
    QLineEdit *addLineEdit(const char *objectName, int row);
    QComboBox *addComboBox(const char *objectName, const QStringList &items, int row);
    void createIntegrityTable();
    void retranslateLabels();

    void fillSectionSelector();
    void showHeaderValues();
    void setEditorsEnabled(bool enabled);
    void selectSection(int index);
    void showSection(int section);
    void takeTypedDistance();
    int clampedSection(int index) const;

    FileHeaderPtr m_pFileHeader;
    int m_iCurrentSection = NO_VALUE;
    int m_iPipeNameStyle = NO_VALUE;
    int m_iCheckStandard = NO_VALUE;

    QGridLayout *m_pGridLayout;
    HvrSectionImage *m_pSectionImage;
    QComboBox *m_pCBoxSection;
    QPushButton *m_pBtnSection;
    QLineEdit *m_pLEditPileNum;
    QLineEdit *m_pLEditPileLength;
    QLineEdit *m_pLEditDetectDepth;
    QLineEdit *m_pLEditHoleDistance;
    QLineEdit *m_pLEditPileDiameter;
    QComboBox *m_pCBoxSectionShape;
    QComboBox *m_pCBoxIntegrity;
    QComboBox *m_pCBoxCheckStandard;
    QComboBox *m_pCBoxPileName;
    // In grid order, from the section row down.
    QVector<QLabel *> m_labels;
};

#endif // HVRPILEINFOWIDGET_H
