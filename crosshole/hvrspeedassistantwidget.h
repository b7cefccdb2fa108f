#ifndef HVRSPEEDASSISTANTWIDGET_H
#define HVRSPEEDASSISTANTWIDGET_H

#include "hvrassistantframewidget.h"

// Frame of the speed assistant around its inner widget.
class HvrSpeedAssistantWidget : public HvrAssistantFrameWidget
{
    Q_OBJECT

public:
    explicit HvrSpeedAssistantWidget(QWidget *parent = nullptr);
};

#endif // HVRSPEEDASSISTANTWIDGET_H
