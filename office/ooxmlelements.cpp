/*
 * Finds, creates and removes child elements in a WordprocessingML tree and fills paragraphs with
 * text. The fixed name lists give the order of property elements for each kind of parent; a caller
 * hands the fitting list to ensureChild, which compares positions in it to place a new child.
 * QDomElement is a handle to a shared node, so parents taken by value are still edited in place,
 * and a returned element can be changed directly. Nothing is kept between calls except the
 * constant lists.
 */
#include "ooxmlelements.h"

#include "xmltext.h"

#include <QDomDocument>

const QStringList &OoxmlElements::runPropertyOrder()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid. Just
    // the relative positions matter to ensureChild.
    static const QStringList order = {
        "w:rStyle", "w:rFonts", "w:b", "w:bCs", "w:i", "w:iCs", "w:caps", "w:smallCaps", "w:strike", "w:dstrike",
        "w:outline", "w:shadow", "w:emboss", "w:imprint", "w:noProof", "w:snapToGrid", "w:vanish", "w:webHidden",
        "w:color", "w:spacing", "w:w", "w:kern", "w:position", "w:sz", "w:szCs", "w:highlight", "w:u", "w:effect",
        "w:bdr", "w:shd", "w:fitText", "w:vertAlign", "w:rtl", "w:cs", "w:em", "w:lang", "w:eastAsianLayout",
        "w:specVanish", "w:oMath"};
    return order;
}

const QStringList &OoxmlElements::paragraphPropertyOrder()
{
    // The paragraph mark's w:rPr, w:sectPr and w:pPrChange close the list, so a setting added
    // later still lands in front of them.
    static const QStringList order = {
        "w:pStyle", "w:keepNext", "w:keepLines", "w:pageBreakBefore", "w:framePr", "w:widowControl", "w:numPr",
        "w:suppressLineNumbers", "w:pBdr", "w:shd", "w:tabs", "w:suppressAutoHyphens", "w:kinsoku", "w:wordWrap",
        "w:overflowPunct", "w:topLinePunct", "w:autoSpaceDE", "w:autoSpaceDN", "w:bidi", "w:adjustRightInd",
        "w:snapToGrid", "w:spacing", "w:ind", "w:contextualSpacing", "w:mirrorIndents", "w:suppressOverlap", "w:jc",
        "w:textDirection", "w:textAlignment", "w:textboxTightWrap", "w:outlineLvl", "w:divId", "w:cnfStyle",
        "w:rPr", "w:sectPr", "w:pPrChange"};
    return order;
}

const QStringList &OoxmlElements::tablePropertyOrder()
{
    static const QStringList order = {
        "w:tblStyle", "w:tblpPr", "w:tblOverlap", "w:bidiVisual", "w:tblStyleRowBandSize", "w:tblStyleColBandSize",
        "w:tblW", "w:jc", "w:tblCellSpacing", "w:tblInd", "w:tblBorders", "w:shd", "w:tblLayout", "w:tblCellMar",
        "w:tblLook", "w:tblCaption", "w:tblDescription"};
    return order;
}

const QStringList &OoxmlElements::rowPropertyOrder()
{
    static const QStringList order = {
        "w:cnfStyle", "w:divId", "w:gridBefore", "w:gridAfter", "w:wBefore", "w:wAfter", "w:cantSplit",
        "w:trHeight", "w:tblHeader", "w:tblCellSpacing", "w:jc", "w:hidden"};
    return order;
}

const QStringList &OoxmlElements::cellPropertyOrder()
{
    static const QStringList order = {
        "w:cnfStyle", "w:tcW", "w:gridSpan", "w:hMerge", "w:vMerge", "w:tcBorders", "w:shd", "w:noWrap",
        "w:tcMar", "w:textDirection", "w:tcFitText", "w:vAlign", "w:hideMark"};
    return order;
}

const QStringList &OoxmlElements::sectionPropertyOrder()
{
    static const QStringList order = {
        "w:headerReference", "w:footerReference", "w:footnotePr", "w:endnotePr", "w:type", "w:pgSz", "w:pgMar",
        "w:paperSrc", "w:pgBorders", "w:lnNumType", "w:pgNumType", "w:cols", "w:formProt", "w:vAlign",
        "w:noEndnote", "w:titlePg", "w:textDirection", "w:bidi", "w:rtlGutter", "w:docGrid", "w:printerSettings"};
    return order;
}

const QStringList &OoxmlElements::settingsOrder()
{
    static const QStringList order = {"w:writeProtection", "w:view", "w:zoom"};
    return order;
}

// Direct children only, in document order. The list is a snapshot, so the tree may be changed
// while a caller walks it.
QList<QDomElement> OoxmlElements::children(const QDomElement &parent, const QString &name)
{
    QList<QDomElement> list;
    for (QDomElement e = parent.firstChildElement(name); !e.isNull(); e = e.nextSiblingElement(name))
        list.append(e);
    return list;
}

QDomElement OoxmlElements::ensureChild(QDomElement parent, const QString &name, const QStringList &order)
{
    // A child that is already there is returned where it stands, without being moved; among
    // duplicates the first one wins.
    QDomElement existing = parent.firstChildElement(name);
    if (!existing.isNull())
        return existing;
    QDomElement element = parent.ownerDocument().createElement(name);
    // A name outside the list gets -1, which makes the test below fail for every sibling, so the
    // element goes to the end.
    const int rank = order.indexOf(name);
    // Before the first sibling that the schema puts after it; unknown
    // siblings are passed over.
    for (QDomElement sibling = parent.firstChildElement(); !sibling.isNull(); sibling = sibling.nextSiblingElement()) {
        // Adding w:jc (26 in the paragraph list) to a w:pPr holding w:spacing (21) and w:rPr (33)
        // passes the first and inserts before the second. An unknown sibling has -1 and is never
        // greater.
        const int siblingRank = order.indexOf(sibling.tagName());
        if (rank >= 0 && siblingRank > rank) {
            parent.insertBefore(element, sibling);
            return element;
        }
    }
    parent.appendChild(element);
    return element;
}

QDomElement OoxmlElements::ensureFirstChild(QDomElement parent, const QString &name)
{
    QDomElement existing = parent.firstChildElement(name);
    if (!existing.isNull())
        return existing;
    QDomElement element = parent.ownerDocument().createElement(name);
    // In an empty parent firstChild() is null, and insertBefore then makes the element the first
    // child as well.
    parent.insertBefore(element, parent.firstChild());
    return element;
}

void OoxmlElements::removeChildren(QDomElement parent, const QString &name)
{
    // Loops over the collected list because a removed element no longer leads to its next sibling.
    for (QDomElement e : children(parent, name))
        parent.removeChild(e);
}

void OoxmlElements::appendText(QDomElement paragraph, const QString &text, const QDomElement &runProperties)
{
    QDomDocument document = paragraph.ownerDocument();
    QDomElement run = document.createElement("w:r");
    // Cloned because a node has one parent: appending the caller's element itself would move it.
    // Empty properties are left out.
    if (!runProperties.isNull() && runProperties.hasChildNodes())
        run.appendChild(runProperties.cloneNode(true));
    QString pending;
    // Turns the characters collected so far into one w:t. It runs before each break or tab and
    // once at the end, which keeps the order; with nothing pending it adds no empty w:t.
    auto flush = [&]() {
        if (pending.isEmpty())
            return;
        QDomElement t = document.createElement("w:t");
        // Without this attribute, leading and trailing spaces may be dropped when the file is
        // read.
        t.setAttribute("xml:space", "preserve");
        t.appendChild(document.createTextNode(pending));
        run.appendChild(t);
        pending.clear();
    };
    // A carriage return is dropped, so "a\r\nb" gives w:t, w:br, w:t with a single break.
    for (const QChar c : XmlText::allowed(text)) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\t')) {
            flush();
            run.appendChild(document.createElement(c == QLatin1Char('\n') ? "w:br" : "w:tab"));
        } else if (c != QLatin1Char('\r')) {
            pending.append(c);
        }
    }
    flush();
    paragraph.appendChild(run);
}

bool OoxmlElements::hasText(const QDomElement &container)
{
    // Searches at any depth, so text in nested tables counts too. A drawing counts as content even
    // with no text.
    const QDomNodeList nodes = container.elementsByTagName("w:t");
    for (int i = 0; i < nodes.size(); ++i) {
        if (!nodes.at(i).toElement().text().isEmpty())
            return true;
    }
    return !container.elementsByTagName("w:drawing").isEmpty();
}
