#ifndef DKGRAYDATAWIDGET_H
#define DKGRAYDATAWIDGET_H

#include "dkcolumnswidget.h"

class DkGrayDataHelperWidget;

// Page 1 of the single-hole view stack: the gray images of both channels
// side by side. It has no keys of its own; the views' focus notifications go
// on under the same name.
class DkGrayDataWidget : public DkColumnsWidget
{
    Q_OBJECT

public:
    explicit DkGrayDataWidget(QWidget *parent = nullptr);

    DkGrayDataHelperWidget *grayView(int i) const { return m_pGrayWidgets[i]; }

public slots:
    void onFocusWaveIndexChanged(int channel, int dwWaveIndex);
    void onSliderMoved(int value);

private:
    DkGrayDataHelperWidget *m_pGrayWidgets[2];
};

#endif // DKGRAYDATAWIDGET_H
