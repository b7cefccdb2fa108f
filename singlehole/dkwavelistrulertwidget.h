#ifndef DKWAVELISTRULERTWIDGET_H
#define DKWAVELISTRULERTWIDGET_H

#include <QMargins>
#include <QWidget>

// Time scale in microseconds under a column of the single-hole wave list and
// gray image. Nothing is painted while the time range is empty (t0 == t1).
class DkWaveListRulertWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DkWaveListRulertWidget(QWidget *parent = nullptr);

    // Both store and repaint.
    void setMargins(int left, int top, int right, int bottom);
    void setTimeRange(float t0, float t1);

    QMargins margins() const { return m_margins; }
    void timeRange(float *t0, float *t1) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QMargins m_margins;
    float m_fStartTime = 0.0f;
    float m_fEndTime = 0.0f;
};

#endif // DKWAVELISTRULERTWIDGET_H
