#ifndef FORMSCROLLAREA_H
#define FORMSCROLLAREA_H

#include <QScrollArea>

// A scroll area for a form in a side panel: the form may scroll down, but
// the area asks for the form's whole width beside its vertical scroll bar,
// so that no caption or field is cut, in whatever language.
class FormScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit FormScrollArea(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    // The form's layout changes with its texts.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int formWidth() const;
};

#endif // FORMSCROLLAREA_H
