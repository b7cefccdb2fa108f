#ifndef BUSYSTATE_H
#define BUSYSTATE_H

#include <QObject>
#include <QSet>
#include <QString>

class QStatusBar;
class QWidget;

// Shows, for as long as it lives, that the program works on something that
// keeps the window from answering: the wait cursor over every window and a
// line in the status bar, both on screen before the work begins. The status
// bar shows what it showed before once the object goes. No input is handled
// meanwhile. A box that asks something while the work goes on takes the
// usual cursor while it shows: the answer is waited for, not the program.
class BusyState : public QObject
{
    Q_OBJECT

public:
    BusyState(QStatusBar *statusBar, const QString &text);
    ~BusyState() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStatusBar *m_statusBar;
    QString m_before;
    // The modal windows shown while the work goes on.
    QSet<QWidget *> m_boxes;
};

#endif // BUSYSTATE_H
