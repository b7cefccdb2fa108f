#ifndef HVRASSISTANTFRAMEWIDGET_H
#define HVRASSISTANTFRAMEWIDGET_H

#include <QWidget>

class QScrollArea;
class QVBoxLayout;

// Frame of the assistant widgets named after the quantities: a scroll area,
// the only item of a vertical layout, showing the inner widget centred.
class HvrAssistantFrameWidget : public QWidget
{
    Q_OBJECT

public:
    // Takes the parentless inner widget, sized to this widget.
    HvrAssistantFrameWidget(QWidget *innerWidget, QWidget *parent);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QVBoxLayout *m_pVerticalLayout;
    QScrollArea *m_pScrollArea;
};

#endif // HVRASSISTANTFRAMEWIDGET_H
