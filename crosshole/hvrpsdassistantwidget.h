#ifndef HVRPSDASSISTANTWIDGET_H
#define HVRPSDASSISTANTWIDGET_H

#include "hvrassistantframewidget.h"

// Frame of the PSD assistant around its inner widget.
class HvrPsdAssistantWidget : public HvrAssistantFrameWidget
{
    Q_OBJECT

public:
    explicit HvrPsdAssistantWidget(QWidget *parent = nullptr);
};

#endif // HVRPSDASSISTANTWIDGET_H
