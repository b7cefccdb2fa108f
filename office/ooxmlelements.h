#ifndef OOXMLELEMENTS_H
#define OOXMLELEMENTS_H

#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

// Small helpers over WordprocessingML elements. Documents are handled with
// their qualified names ("w:p", "w:tbl"), the prefixes every word processor
// writes; property elements are kept in the order the schema prescribes,
// which Word insists on.
class OoxmlElements
{
public:
    static const QStringList &runPropertyOrder();
    static const QStringList &paragraphPropertyOrder();
    static const QStringList &tablePropertyOrder();
    static const QStringList &rowPropertyOrder();
    static const QStringList &cellPropertyOrder();
    static const QStringList &sectionPropertyOrder();
    static const QStringList &settingsOrder();

    static QList<QDomElement> children(const QDomElement &parent, const QString &name);
    // The child of that name, made and put in its place when missing.
    static QDomElement ensureChild(QDomElement parent, const QString &name, const QStringList &order);
    // The properties element (w:pPr, w:rPr, ...) that must come first in its parent.
    static QDomElement ensureFirstChild(QDomElement parent, const QString &name);
    static void removeChildren(QDomElement parent, const QString &name);

    // Appends runs with a copy of the given run properties; "\n" becomes a
    // line break and "\t" a tab.
    static void appendText(QDomElement paragraph, const QString &text, const QDomElement &runProperties);
    static bool hasText(const QDomElement &container);
};

#endif // OOXMLELEMENTS_H
