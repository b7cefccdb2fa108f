#ifndef CQPILEINFOWIDGET_H
#define CQPILEINFOWIDGET_H

#include "fileheader.h"
#include "numberformat.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

// The parameters of an open strength file: component name, test region,
// standard, aggregate, the coefficients a, b, c of the strength formula, the
// speed factors beta and lambda and the strength correction. It shows the
// header and reports every edit as a signal; it never writes the header.
// a, b, c and beta are shown only: they follow the standard, the aggregate and
// the test face.
class CqPileInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CqPileInfoWidget(QWidget *parent = nullptr);

    // Enables the fields and lists the regions of the header; the values are
    // shown by updateAllParams.
    void setFileHeader(const FileHeaderPtr &fileHeader);
    FileHeaderPtr fileHeader() const;
    void updateAllParams(bool reset);
    void setCurrentRegionIndex(int region);
    int currentRegionIndex() const;

signals:
    void strComponentNameChanged(const QString &name);
    void strRegionIndexChanged(int region);
    void strTestStandardChanged(int standard);
    void strAggregateTypeChanged(int aggregate);
    void strStrengthCoeffChanged(float a, float b, float c);
    void strSideSpeedCoeffChanged(float coeff);
    void strPlanarSpeedCoeffChanged(float coeff);
    void strStrengthAmendCoeffChanged(float coeff);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_lEditComponent_editingFinished();
    void on_cBoxTestRegionIdx_currentIndexChanged(int index);
    void on_cBoxCheckStandard_currentIndexChanged(int index);
    void on_cBoxAggregateType_currentIndexChanged(int index);
    void on_lEditSonicSpeedCoeff_editingFinished();
    void on_lEditStrengthCoeff_editingFinished();

private:
    void buildForm();
    void retranslate();
    QLabel *addCaption(int row, const char *objectName);
    QLineEdit *addLineEdit(int row, const char *objectName, bool readOnly);
    QComboBox *addComboBox(int row, const char *objectName, const QStringList &items);
    bool isCecs2020() const;
    void showCoefficients();
    void showStrengthCorrection();
    QString strengthCorrectionCaption() const;
    NumberFormat strengthCorrectionFormat() const;
    // The typed value of a field that the user edited; nothing for a field
    // left as it was.
    static std::optional<double> takeEditedValue(QLineEdit *edit, const NumberFormat &format, float stored);

    FileHeaderPtr m_pFileHeader;
    int m_iCurrentRegionIndex = -1;
    QGridLayout *m_pGridLayoutMain;
    QLabel *m_pLabelComponent;
    QLineEdit *m_pEditComponent;
    QLabel *m_pLabelTestRegionIdx;
    QComboBox *m_pBoxTestRegionIdx;
    QLabel *m_pLabelCheckStandard;
    QComboBox *m_pBoxCheckStandard;
    QLabel *m_pLabelAggregateType;
    QComboBox *m_pBoxAggregateType;
    QLabel *m_pLabelCoeffA;
    QLineEdit *m_pEditCoeffA;
    QLabel *m_pLabelCoeffB;
    QLineEdit *m_pEditCoeffB;
    QLabel *m_pLabelCoeffC;
    QLineEdit *m_pEditCoeffC;
    QLabel *m_pLabelSiteCoeff;
    QLineEdit *m_pEditSiteCoeff;
    QLabel *m_pLabelSonicSpeedCoeff;
    QLineEdit *m_pEditSonicSpeedCoeff;
    QLabel *m_pLabelStrengthCoeff;
    QLineEdit *m_pEditStrengthCoeff;
};

#endif // CQPILEINFOWIDGET_H
