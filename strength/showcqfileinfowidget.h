#ifndef SHOWCQFILEINFOWIDGET_H
#define SHOWCQFILEINFOWIDGET_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QVector>
#include <QWidget>

class CqPileInfoWidget;
class QGroupBox;
class QLabel;
class QLineEdit;

// The parameter form of a strength file above the member's strength mean,
// deviation and estimate; passes the form's signals on.
class ShowCqFileInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ShowCqFileInfoWidget(QWidget *parent = nullptr);

    void setFileHeader(const FileHeaderPtr &fileHeader);
    // The regions the results are taken over: without a strength in each of
    // them the results show empty, as they were not computed.
    void setRegions(const QList<WaveAnalyzeInfoPtr> &regions);
    void updateAllParams(bool reset);
    void setCurrentRegionIndex(int region);
    // The panel keeps its values until the next header arrives.
    void clearData();
    CqPileInfoWidget *pileInfoWidget() const { return m_pPileInfo; }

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

private:
    QGroupBox *createResultBox();
    QLineEdit *addResult(class QGridLayout *grid, int row, const char *objectName);
    void retranslate();
    void showWhyNoResults();

    QGroupBox *m_pGroupBoxPileInfo;
    QGroupBox *m_pGroupBoxResults;
    QVector<QLabel *> m_resultCaptions; // mean, deviation, estimate
    CqPileInfoWidget *m_pPileInfo;
    QLineEdit *m_pEditStrengthAvg;
    QLineEdit *m_pEditStrengthStd;
    QLineEdit *m_pEditStrengthGuess;
    QLabel *m_pLabelWhyNoResults;
    QList<WaveAnalyzeInfoPtr> m_regions;
};

#endif // SHOWCQFILEINFOWIDGET_H
