#ifndef HVRAMPASSISTANTWIDGET_H
#define HVRAMPASSISTANTWIDGET_H

#include "hvrassistantframewidget.h"

// Frame of the amplitude assistant around its inner widget.
class HvrAmpAssistantWidget : public HvrAssistantFrameWidget
{
    Q_OBJECT

public:
    explicit HvrAmpAssistantWidget(QWidget *parent = nullptr);
};

#endif // HVRAMPASSISTANTWIDGET_H
