#ifndef HVRANALYSISINFOWIDGET_H
#define HVRANALYSISINFOWIDGET_H

#include "hvranalysiswidgetbse.h"

class QGridLayout;
class QLabel;

// The numbers above a section's curves: the focused point's depth, time,
// speed and amplitude, the whole-pile means and the section's statistics.
// The texts are set at every repaint, so they follow data and language.
class HvrAnalysisInfoWidget : public HvrAnalysisWidgetBse
{
    Q_OBJECT

public:
    explicit HvrAnalysisInfoWidget(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupUi();
    QLabel *addLabel(const char *objectName, int row, int column, int columnSpan = 1);
    void refreshTexts();
    void refreshPointTexts();
    void refreshStatisticsTexts();
    void fitTextSize();

    QGridLayout *m_pGridLayout;
    QLabel *m_pLabelSectionName;
    QLabel *m_pLabelRealDepth;
    QLabel *m_pLabelRealTime;
    QLabel *m_pLabelRealSpeed;
    QLabel *m_pLabelRealAmp;
    QLabel *m_pLabelPileSpeed;
    QLabel *m_pLabelPileAmp;
    QLabel *m_pLabelNull;
    QLabel *m_pLabelAveName;
    QLabel *m_pLabelDeviationName;
    QLabel *m_pLabelCriteriaName;
    QLabel *m_pLabelSpeedName;
    QLabel *m_pLabelAveSpeed;
    QLabel *m_pLabelDeviSpeed;
    QLabel *m_pLabelCriSpeed;
    QLabel *m_pLabelAmpName;
    QLabel *m_pLabelAveAmp;
    QLabel *m_pLabelDeviAmp;
    QLabel *m_pLabelCriAmp;
    int m_textPixelSize = 12;
};

#endif // HVRANALYSISINFOWIDGET_H
