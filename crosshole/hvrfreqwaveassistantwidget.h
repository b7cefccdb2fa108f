#ifndef HVRFREQWAVEASSISTANTWIDGET_H
#define HVRFREQWAVEASSISTANTWIDGET_H

#include <QWidget>

// Inner widget of the main frequency frame.
class HvrFreqWaveAssistantWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HvrFreqWaveAssistantWidget(QWidget *parent = nullptr);
};

#endif // HVRFREQWAVEASSISTANTWIDGET_H
