#ifndef FIELDNOTE_H
#define FIELDNOTE_H

#include <QLabel>
#include <QPointer>

class QLineEdit;
class QTimer;

// A short note under a field of a dialog or panel, such as what the field
// takes when a keystroke or a typed value was refused. It stays for a few
// seconds whatever is typed meanwhile (a tool tip would vanish with the next
// key); each window has one, which the next note replaces. It lies over the
// field below without taking its clicks, and goes when the user clicks
// elsewhere in the window.
class FieldNote : public QLabel
{
    Q_OBJECT

public:
    static void showBeside(QLineEdit *field, const QString &text);
    // The note goes when it is about field, whose value was taken since.
    static void dismissFor(const QLineEdit *field);
    // The note of the field's window, shown or not; nullptr before the first.
    static FieldNote *of(const QWidget *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    explicit FieldNote(QWidget *window);

    QTimer *m_pTimer;
    QPointer<QLineEdit> m_pField;
    // The note came with a press, as when a click left the field: that press
    // reaches the note after it is shown, and only a later one makes it go.
    bool m_pressUnderWay = false;
};

#endif // FIELDNOTE_H
