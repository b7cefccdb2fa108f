#ifndef CAPTIONTEXTS_H
#define CAPTIONTEXTS_H

#include <QPointer>
#include <QVector>

class QWidget;

// The fixed texts of a window, kept as their untranslated sources, so that a
// language change can set every one of them again: a label's or button's
// text, a group box's title, a window's title.
class CaptionTexts
{
public:
    // context: the translation context of the sources, the window's class.
    explicit CaptionTexts(const char *context);

    // Shows the translated source on the widget now and after every retranslate().
    void add(QWidget *widget, const char *source);
    void retranslate() const;

private:
    struct Caption
    {
        QPointer<QWidget> widget;
        const char *source;
    };

    void show(QWidget *widget, const char *source) const;

    const char *m_context;
    QVector<Caption> m_captions;
};

#endif // CAPTIONTEXTS_H
