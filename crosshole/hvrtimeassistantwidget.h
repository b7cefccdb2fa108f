#ifndef HVRTIMEASSISTANTWIDGET_H
#define HVRTIMEASSISTANTWIDGET_H

#include "hvrassistantframewidget.h"

// Frame of the sound time assistant around its inner widget.
class HvrTimeAssistantWidget : public HvrAssistantFrameWidget
{
    Q_OBJECT

public:
    explicit HvrTimeAssistantWidget(QWidget *parent = nullptr);
};

#endif // HVRTIMEASSISTANTWIDGET_H
