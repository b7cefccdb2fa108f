#ifndef HVRWAVELISTRULERTWIDGET_H
#define HVRWAVELISTRULERTWIDGET_H

#include <QMargins>
#include <QWidget>

// Time scale in microseconds under the traces of the wave list and of the
// gray image: ticks hang from the top edge, labels stand at the bottom edge.
// Nothing is painted while the time range is empty (t0 == t1).
class HvrWaveListRulertWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HvrWaveListRulertWidget(QWidget *parent = nullptr);

    // Both store and repaint.
    void setMargins(int left, int top, int right, int bottom);
    void setTimeRange(float t0, float t1);

    QMargins margins() const;
    void timeRange(float *t0, float *t1) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_iLeftMargin = 0;
    int m_iTopMargin = 0;
    int m_iRightMargin = 0;
    int m_iBottomMargin = 0;
    float m_fStartTime = 0.0f;
    float m_fEndTime = 0.0f;
};

#endif // HVRWAVELISTRULERTWIDGET_H
