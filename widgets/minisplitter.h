#ifndef MINISPLITTER_H
#define MINISPLITTER_H

#include <QSplitter>

// A splitter whose handle shows as a one-pixel black line while offering a
// wider area to grab.
class MiniSplitter : public QSplitter
{
    Q_OBJECT

public:
    explicit MiniSplitter(QWidget *parent = nullptr);
    explicit MiniSplitter(Qt::Orientation orientation);

protected:
    QSplitterHandle *createHandle() override;

private:
    void setUpHandles();
};

#endif // MINISPLITTER_H
