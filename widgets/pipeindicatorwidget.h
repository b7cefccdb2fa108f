#ifndef PIPEINDICATORWIDGET_H
#define PIPEINDICATORWIDGET_H

#include <QWidget>

// The colour legend of the access tubes beside the 3D pile view.
class PipeIndicatorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PipeIndicatorWidget(QWidget *parent = nullptr);

    // Takes effect at the next paint.
    void setSectionCount(int sectionCount);
    int sectionCount() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The tubes of the file's profiles (tubeCountOf).
    int pipeCount() const;

    int m_iSectionCount = 6;
};

#endif // PIPEINDICATORWIDGET_H
