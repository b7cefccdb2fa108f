/*
 * Checks XmlPartWriter::write on documents parsed by QDom. One test sets attributes out of order
 * and compares the written bytes exactly. The other writes a parsed document, reads the result
 * back and compares the two trees through canonical(), which hides attribute order.
 */
#include "xmlpartwriter.h"

#include <QDomDocument>
#include <QtTest>

namespace {

const QByteArray Declaration = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";

QDomDocument parsed(const QByteArray &xml)
{
    // With namespace processing off, w:t stays one plain name and xmlns:w an ordinary attribute,
    // so the tests can set and find both by their full names.
    QDomDocument document;
    document.setContent(xml, false);
    return document;
}

// The node and everything below it as text, each element's attributes in
// name order: QDom lists them in the order of a hash.
QString canonical(const QDomNode &node)
{
    // Type, name and brackets keep different trees apart: an empty w:p element gives 1w:p[], and a
    // child's text stands inside its parent's brackets.
    QString text = QString::number(node.nodeType()) + node.nodeName() + QLatin1Char('[') + node.nodeValue();
    const QDomNamedNodeMap attributes = node.attributes();
    QStringList pairs;
    for (int i = 0; i < attributes.count(); ++i)
        pairs << attributes.item(i).nodeName() + QLatin1Char('=') + attributes.item(i).nodeValue();
    pairs.sort();
    text += pairs.join(QLatin1Char(' '));
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        text += canonical(child);
    return text + QLatin1Char(']');
}

} // namespace

class TestXmlPartWriter : public QObject
{
    Q_OBJECT

private slots:
    void attributesComeInNameOrder();
    void contentSurvivesAWriteAndARead();
};

void TestXmlPartWriter::attributesComeInNameOrder()
{
    QDomDocument document = parsed(Declaration + "<w:r/>");
    QDomElement element = document.documentElement();
    // Each value is the last character of its name, so a value that moved to another attribute
    // would show.
    for (const char *name : {"w:h", "w:g", "xmlns:w", "w:e", "w:d", "w:c", "w:b", "w:a"})
        element.setAttribute(name, QString::fromLatin1(name).right(1));
    const QByteArray written = XmlPartWriter::write(document);
    QVERIFY(written.startsWith("<?xml version="));
    // The exact match also rules out a line break after the declaration or the root. xmlns:w comes
    // last because x sorts after w.
    QCOMPARE(written.mid(written.indexOf("?>") + 2),
             QByteArray(R"(<w:r w:a="a" w:b="b" w:c="c" w:d="d" w:e="e" w:g="g" w:h="h" xmlns:w="w"/>)"));
}

void TestXmlPartWriter::contentSurvivesAWriteAndARead()
{
    const QByteArray original = Declaration
                                + R"(<w:document xmlns:w="urn:w" xmlns:r="urn:r"><w:body><w:p><w:r>)"
                                  R"(<w:t xml:space="preserve"> a &amp; b &lt;c&gt; "q" 中文 </w:t></w:r></w:p>)"
                                  R"(<w:p/><!-- note --><w:sectPr r:id="rId1" w:x="1"/></w:body></w:document>)";
    const QDomDocument document = parsed(original);
    const QByteArray written = XmlPartWriter::write(document);
    const QDomDocument again = parsed(written);
    QVERIFY(!again.isNull());
    QCOMPARE(canonical(again), canonical(document));
    QCOMPARE(again.elementsByTagName("w:t").at(0).toElement().text(), QString(R"( a & b <c> "q" 中文 )"));
    // Writing what was read back must give the same bytes, so repeated saves do not change a part.
    QCOMPARE(XmlPartWriter::write(again), written);
    QVERIFY(written.startsWith("<?xml version="));
    QVERIFY(written.contains("standalone"));
}

QTEST_APPLESS_MAIN(TestXmlPartWriter)
#include "tst_xmlpartwriter.moc"
