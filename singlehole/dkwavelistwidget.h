#ifndef DKWAVELISTWIDGET_H
#define DKWAVELISTWIDGET_H

#include "dkcolumnswidget.h"

class DkWaveListAssistantWidget;

// Page 0 of the single-hole view stack: the wave lists of both channels side
// by side. The Up and Down keys in a column move the focus of both columns;
// the views' notifications go on under the same names.
class DkWaveListWidget : public DkColumnsWidget
{
    Q_OBJECT

public:
    explicit DkWaveListWidget(QWidget *parent = nullptr);

    void setManualAssistLineVisible(bool visible);
    DkWaveListAssistantWidget *listView(int i) const { return m_pWaveListWidgets[i]; }

signals:
    // The assist line is about to change the records of points first..last.
    void pointsAboutToChange(int first, int last);
    void manualAssistChanged();

public slots:
    void onFocusWaveIndexChanged(int channel, int dwWaveIndex);
    void onManualAssistChanged();
    void onSliderMoved(int value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    int scrollStep(int i) const override;

private:
    void moveFocus(int column, int step);

    DkWaveListAssistantWidget *m_pWaveListWidgets[2];
};

#endif // DKWAVELISTWIDGET_H
