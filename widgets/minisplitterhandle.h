#ifndef MINISPLITTERHANDLE_H
#define MINISPLITTERHANDLE_H

#include <QSplitterHandle>

// Paints only the masked middle of the handle; the whole handle takes the mouse.
class MiniSplitterHandle : public QSplitterHandle
{
    Q_OBJECT

public:
    MiniSplitterHandle(Qt::Orientation orientation, QSplitter *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

#endif // MINISPLITTERHANDLE_H
