#ifndef HVRFREQASSISTANTWIDGET_H
#define HVRFREQASSISTANTWIDGET_H

#include "hvrassistantframewidget.h"

// Frame of the main frequency assistant around its inner widget.
class HvrFreqAssistantWidget : public HvrAssistantFrameWidget
{
    Q_OBJECT

public:
    explicit HvrFreqAssistantWidget(QWidget *parent = nullptr);
};

#endif // HVRFREQASSISTANTWIDGET_H
