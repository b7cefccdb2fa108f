#ifndef HVRAMPWAVEASSISTANTWIDGET_H
#define HVRAMPWAVEASSISTANTWIDGET_H

#include <QWidget>

// Inner widget of the amplitude frame.
class HvrAmpWaveAssistantWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HvrAmpWaveAssistantWidget(QWidget *parent = nullptr);
};

#endif // HVRAMPWAVEASSISTANTWIDGET_H
