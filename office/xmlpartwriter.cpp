/*
 * Walks a DOM document from its top-level nodes down and streams them into a byte array. An
 * element goes through writeNode, which calls itself for the children, and through
 * writeAttributes, which puts its attributes in a fixed order. No formatting is switched on, so
 * whitespace between elements comes only from the document's own text nodes.
 */
#include "xmlpartwriter.h"

#include <QDomDocument>
#include <QXmlStreamWriter>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Must run straight after writeStartElement: the stream writer takes attributes only while the
// start tag is open.
void writeAttributes(QXmlStreamWriter &xml, const QDomElement &element)
{
    const QDomNamedNodeMap attributes = element.attributes();
    std::vector<std::pair<QString, QString>> sorted;
    sorted.reserve(size_t(attributes.size()));
    for (int i = 0; i < attributes.size(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        sorted.emplace_back(attribute.name(), attribute.value());
    }
    std::sort(sorted.begin(), sorted.end());
    for (const auto &attribute : sorted)
        xml.writeAttribute(attribute.first, attribute.second);
}

void writeNode(QXmlStreamWriter &xml, const QDomNode &node)
{
    switch (node.nodeType()) {
    case QDomNode::ElementNode: {
        const QDomElement element = node.toElement();
        xml.writeStartElement(element.tagName());
        writeAttributes(xml, element);
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
            writeNode(xml, child);
        xml.writeEndElement();
        break;
    }
    case QDomNode::TextNode:
        xml.writeCharacters(node.toText().data());
        break;
    case QDomNode::CDATASectionNode:
        xml.writeCDATA(node.toCDATASection().data());
        break;
    case QDomNode::CommentNode:
        xml.writeComment(node.toComment().data());
        break;
    case QDomNode::ProcessingInstructionNode: {
        const QDomProcessingInstruction instruction = node.toProcessingInstruction();
        xml.writeProcessingInstruction(instruction.target(), instruction.data());
        break;
    }
    // Other node types, such as a document type, are left out.
    default:
        break;
    }
}

} // namespace

QByteArray XmlPartWriter::write(const QDomDocument &document)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    // Starts at the document's first child rather than its root element, so a declaration or
    // comment before the root is kept.
    for (QDomNode node = document.firstChild(); !node.isNull(); node = node.nextSibling())
        writeNode(xml, node);
    return bytes;
}
