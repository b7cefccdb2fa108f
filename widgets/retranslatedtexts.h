#ifndef RETRANSLATEDTEXTS_H
#define RETRANSLATEDTEXTS_H

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>
#include <vector>

class QComboBox;
class QGroupBox;
class QWidget;

// The texts of a window that follow the language. Each text is set at once
// and again whenever the language changes, from its source text translated in
// the context of the window's class, so that a window built at start-up shows
// the language chosen last, however it was chosen. A text that depends on
// the window's state is a refresh function that sets it from that state.
// Lives as a child of its window, which hands it every language change.
class RetranslatedTexts : public QObject
{
    Q_OBJECT

public:
    // The window's texts, made on first use.
    static RetranslatedTexts *of(QWidget *window);

    QString translated(const char *source) const;

    // Runs refresh now and after every language change.
    void add(const std::function<void()> &refresh);
    // Sets the translated source text on the widget (anything with setText)
    // now and after every language change; returns the widget.
    template <class Widget>
    Widget *text(Widget *widget, const char *source)
    {
        const QPointer<Widget> target(widget);
        add([this, target, source] {
            if (target)
                target->setText(translated(source));
        });
        return widget;
    }
    // The same for the items of a combo box, which gets the missing ones; the
    // chosen item stays and no change is signalled.
    QComboBox *items(QComboBox *combo, const QVector<const char *> &sources);
    // The same for a group box's title and for the window's title.
    QGroupBox *text(QGroupBox *box, const char *source);
    void title(const char *source);

protected:
    bool event(QEvent *event) override;

private:
    explicit RetranslatedTexts(QWidget *window);

    QWidget *m_window;
    const char *m_context;
    std::vector<std::function<void()>> m_refreshes;
};

#endif // RETRANSLATEDTEXTS_H
