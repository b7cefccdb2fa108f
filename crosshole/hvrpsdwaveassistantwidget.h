#ifndef HVRPSDWAVEASSISTANTWIDGET_H
#define HVRPSDWAVEASSISTANTWIDGET_H

#include <QWidget>

// Inner widget of the PSD frame.
class HvrPsdWaveAssistantWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HvrPsdWaveAssistantWidget(QWidget *parent = nullptr);
};

#endif // HVRPSDWAVEASSISTANTWIDGET_H
