#ifndef HVRTIMEWAVEASSISTANTWIDGET_H
#define HVRTIMEWAVEASSISTANTWIDGET_H

#include <QWidget>

// Inner widget of the sound time frame.
class HvrTimeWaveAssistantWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HvrTimeWaveAssistantWidget(QWidget *parent = nullptr);
};

#endif // HVRTIMEWAVEASSISTANTWIDGET_H
