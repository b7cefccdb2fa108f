#ifndef HVRSPEEDWAVEASSISTANTWIDGET_H
#define HVRSPEEDWAVEASSISTANTWIDGET_H

#include <QWidget>

// Inner widget of the speed frame.
class HvrSpeedWaveAssistantWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HvrSpeedWaveAssistantWidget(QWidget *parent = nullptr);
};

#endif // HVRSPEEDWAVEASSISTANTWIDGET_H
