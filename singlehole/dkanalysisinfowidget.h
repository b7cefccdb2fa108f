#ifndef DKANALYSISINFOWIDGET_H
#define DKANALYSISINFOWIDGET_H

#include "dkanalysiswidgetbse.h"

#include <QVector>

class QGridLayout;
class QLabel;

// The numbers of the focused point of a single-hole file: the channel
// assignment in the title, then depth, spacing, sound time and speed of each
// channel and their differences, with the speed Vp between the receivers.
// The texts are written at every paint.
class DkAnalysisInfoWidget : public DkAnalysisWidgetBse
{
    Q_OBJECT

public:
    explicit DkAnalysisInfoWidget(QWidget *parent = nullptr);

    // Writes every text from the header and the focused point.
    void updateLabels();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QLabel *addLabel(const QString &objectName, const QString &text, int row, int column, const char *style);
    void setColumnNames();

    QGridLayout *m_pGridLayout;
    QLabel *m_pLabelSectionName;
    QVector<QLabel *> m_columnNames; // depth, spacing, sound time, speed
    QLabel *m_pLabelRealDepth[2];
    QLabel *m_pLabelRealDistance[2];
    QLabel *m_pLabelRealTime[2];
    QLabel *m_pLabelRealSpeed[2];
    QLabel *m_pLabelRealDepthDiff;
    QLabel *m_pLabelRealDistanceDiff;
    QLabel *m_pLabelRealTimeDiff;
    QLabel *m_pLabelRealSpeedDiff;
};

#endif // DKANALYSISINFOWIDGET_H
