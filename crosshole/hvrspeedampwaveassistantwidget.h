#ifndef HVRSPEEDAMPWAVEASSISTANTWIDGET_H
#define HVRSPEEDAMPWAVEASSISTANTWIDGET_H

#include <QWidget>

// Inner widget of the speed and amplitude frame.
class HvrSpeedAmpWaveAssistantWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HvrSpeedAmpWaveAssistantWidget(QWidget *parent = nullptr);
};

#endif // HVRSPEEDAMPWAVEASSISTANTWIDGET_H
