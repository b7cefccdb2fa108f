/*
 * Keeps a list of refresh functions, each run once when added and again, in the order added, at
 * every language change. The text, items and title calls only wrap their target and source text in
 * such a function and hand it to add. Widgets are held by guarded pointers and may die earlier;
 * source texts are held as bare pointers and must outlive this object, as literals do.
 */
#include "retranslatedtexts.h"

#include "retranslation.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QWidget>

// The class name is read once: a first call from a base class's constructor would fix the base's
// name as the context.
RetranslatedTexts::RetranslatedTexts(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_context(window->metaObject()->className())
{
}

RetranslatedTexts *RetranslatedTexts::of(QWidget *window)
{
    // Direct children only, so that a nested window's texts are not mistaken for this window's.
    if (auto *texts = window->findChild<RetranslatedTexts *>(QString(), Qt::FindDirectChildrenOnly))
        return texts;
    return new RetranslatedTexts(window);
}

QString RetranslatedTexts::translated(const char *source) const
{
    return QCoreApplication::translate(m_context, source);
}

void RetranslatedTexts::add(const std::function<void()> &refresh)
{
    refresh();
    m_refreshes.push_back(refresh);
}

QComboBox *RetranslatedTexts::items(QComboBox *combo, const QVector<const char *> &sources)
{
    // retranslateItems only renames existing items, so a box with one item and three sources first
    // gains two blank ones.
    while (combo->count() < sources.size())
        combo->addItem(QString());
    const QPointer<QComboBox> target(combo);
    add([this, target, sources] {
        if (!target)
            return;
        QStringList texts;
        for (const char *source : sources)
            texts << translated(source);
        retranslateItems(target, texts);
    });
    return combo;
}

QGroupBox *RetranslatedTexts::text(QGroupBox *box, const char *source)
{
    const QPointer<QGroupBox> target(box);
    add([this, target, source] {
        if (target)
            target->setTitle(translated(source));
    });
    return box;
}

void RetranslatedTexts::title(const char *source)
{
    add([this, source] { m_window->setWindowTitle(translated(source)); });
}

// A widget hands a language change on to all of its children, this one too.
bool RetranslatedTexts::event(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange)
        return QObject::event(event);
    // A refresh must not call add, which could reallocate the list during this loop.
    for (const auto &refresh : m_refreshes)
        refresh();
    return true;
}
