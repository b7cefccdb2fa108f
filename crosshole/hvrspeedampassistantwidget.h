#ifndef HVRSPEEDAMPASSISTANTWIDGET_H
#define HVRSPEEDAMPASSISTANTWIDGET_H

#include "hvrassistantframewidget.h"

// Frame of the speed and amplitude assistant around its inner widget.
class HvrSpeedAmpAssistantWidget : public HvrAssistantFrameWidget
{
    Q_OBJECT

public:
    explicit HvrSpeedAmpAssistantWidget(QWidget *parent = nullptr);
};

#endif // HVRSPEEDAMPASSISTANTWIDGET_H
