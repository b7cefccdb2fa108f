#ifndef TURNWHEEL_H
#define TURNWHEEL_H

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest>

// One notch of the mouse wheel over the middle of box (a negative angle
// turns it towards the user), as the window system delivers it: to the
// widget under the pointer, such as the editor of a spin box, and on through
// the application's routing (sendEvent would make it the program's own
// event, which goes to that widget alone).
inline void turnWheel(QWidget *box, int angle = -120)
{
    const QPoint at(box->width() / 2, box->height() / 2);
    QWidget *under = box->childAt(at) ? box->childAt(at) : box;
    QWheelEvent wheel(under->mapFrom(box, at), box->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(under, &wheel);
}

#endif // TURNWHEEL_H
