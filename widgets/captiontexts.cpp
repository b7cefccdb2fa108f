/*
 * Sets a caption when it is added and again at each retranslate(), both through show(), which
 * picks the setter by the widget's type.
 */
#include "captiontexts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>

CaptionTexts::CaptionTexts(const char *context)
    : m_context(context)
{
}

void CaptionTexts::add(QWidget *widget, const char *source)
{
    // Only the pointer to source is stored, so the text must outlive this object, as a string
    // literal does.
    m_captions.append(Caption{widget, source});
    show(widget, source);
}

void CaptionTexts::retranslate() const
{
    for (const Caption &caption : m_captions) {
        // The QPointer turns null once its widget is deleted; such a caption is skipped.
        if (caption.widget)
            show(caption.widget, caption.source);
    }
}

void CaptionTexts::show(QWidget *widget, const char *source) const
{
    const QString text = QCoreApplication::translate(m_context, source);
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(text);
    else if (auto *box = qobject_cast<QGroupBox *>(widget))
        box->setTitle(text);
    else
        widget->setWindowTitle(text);
}
