/*
 * Unpacks an Office file, a zip of XML parts, and answers questions about the Word document or the
 * workbook in it by walking the XML. The constructor fills a map from part name to bytes, and the
 * queries parse the parts they need from it through xml(). The Word body is kept after its first
 * parse, while sheet parts are parsed again on each query. A missing part or element becomes a
 * null node that the following lookups pass along, so such queries end in an empty result, not an
 * error.
 */
#include "officepackage.h"

#include <QFile>
#include <QRegularExpression>

OfficePackage::OfficePackage(const QString &path)
{
    QFile file(path);
    QString error;
    // A file that cannot be opened or unpacked shows up in m_valid alone; the error text is
    // dropped.
    m_valid = file.open(QIODevice::ReadOnly) && ZipPackage::read(file.readAll(), &m_parts, &error);
}

QDomDocument OfficePackage::xml(const QString &part) const
{
    QDomDocument document;
    // This form of setContent leaves namespaces unprocessed, so elements are looked up by their
    // prefixed names, such as "w:tbl".
    document.setContent(m_parts.value(part));
    return document;
}

QString OfficePackage::contentType(const QString &part) const
{
    const QDomElement types = xml("[Content_Types].xml").documentElement();
    // An Override names one part and wins over the Default of its extension. Its PartName starts
    // with a slash, which part names here lack: "word/document.xml" matches "/word/document.xml".
    for (QDomElement o = types.firstChildElement("Override"); !o.isNull(); o = o.nextSiblingElement("Override")) {
        if (o.attribute("PartName") == "/" + part)
            return o.attribute("ContentType");
    }
    const QString extension = part.section('.', -1);
    for (QDomElement d = types.firstChildElement("Default"); !d.isNull(); d = d.nextSiblingElement("Default")) {
        if (d.attribute("Extension") == extension)
            return d.attribute("ContentType");
    }
    return QString();
}

QDomDocument OfficePackage::wordDocument() const
{
    // A document that could not be parsed stays null and is tried again on the next call.
    if (m_wordDocument.isNull())
        m_wordDocument = xml("word/document.xml");
    return m_wordDocument;
}

int OfficePackage::wordTableCount() const
{
    const QDomElement body = wordDocument().documentElement().firstChildElement("w:body");
    int count = 0;
    // Only direct children of the body count, so a table nested in a cell does not.
    for (QDomElement t = body.firstChildElement("w:tbl"); !t.isNull(); t = t.nextSiblingElement("w:tbl"))
        ++count;
    return count;
}

// Table, row and column count from 1, and a position past the end gives a null element.
QDomElement OfficePackage::wordCell(int table, int row, int column) const
{
    QDomElement t = wordDocument().documentElement().firstChildElement("w:body").firstChildElement("w:tbl");
    for (int i = 1; i < table && !t.isNull(); ++i)
        t = t.nextSiblingElement("w:tbl");
    QDomElement r = t.firstChildElement("w:tr");
    for (int i = 1; i < row && !r.isNull(); ++i)
        r = r.nextSiblingElement("w:tr");
    QDomElement c = r.firstChildElement("w:tc");
    for (int i = 1; i < column && !c.isNull(); ++i)
        c = c.nextSiblingElement("w:tc");
    return c;
}

QString OfficePackage::wordCellText(int table, int row, int column) const
{
    QString text;
    // The search goes to any depth, so the text of the cell's runs and paragraphs is joined with
    // nothing between.
    const QDomNodeList texts = wordCell(table, row, column).elementsByTagName("w:t");
    for (int i = 0; i < texts.size(); ++i)
        text += texts.at(i).toElement().text();
    return text;
}

QString OfficePackage::wordRelationshipTarget(const QString &id) const
{
    const QDomElement root = xml("word/_rels/document.xml.rels").documentElement();
    for (QDomElement r = root.firstChildElement("Relationship"); !r.isNull(); r = r.nextSiblingElement("Relationship")) {
        if (r.attribute("Id") == id)
            return r.attribute("Target");
    }
    return QString();
}

QString OfficePackage::sheetName() const
{
    return xml("xl/workbook.xml").documentElement().firstChildElement("sheets").firstChildElement("sheet").attribute(
        "name");
}

QStringList OfficePackage::sharedStrings() const
{
    // A string's position here is the index that cells refer to, so empty entries must be kept.
    QStringList strings;
    const QDomElement root = xml("xl/sharedStrings.xml").documentElement();
    for (QDomElement si = root.firstChildElement("si"); !si.isNull(); si = si.nextSiblingElement("si"))
        strings.append(si.text());
    return strings;
}

QDomElement OfficePackage::sheetCell(const QString &reference) const
{
    const QDomDocument document = xml("xl/worksheets/sheet1.xml");
    const QDomNodeList cells = document.elementsByTagName("c");
    for (int i = 0; i < cells.size(); ++i) {
        if (cells.at(i).toElement().attribute("r") == reference)
            return cells.at(i).toElement();
    }
    return QDomElement();
}

QString OfficePackage::sheetCellText(const QString &reference) const
{
    const QDomElement cell = sheetCell(reference);
    const QString value = cell.firstChildElement("v").text();
    // For type "s" the value is an index into the shared strings; an index past their end gives an
    // empty text.
    if (cell.attribute("t") == "s")
        return sharedStrings().value(value.toInt());
    if (cell.attribute("t") == "inlineStr")
        return cell.firstChildElement("is").text();
    return value;
}

bool OfficePackage::sheetCellIsNumber(const QString &reference) const
{
    const QDomElement cell = sheetCell(reference);
    // A cell without a type attribute is numeric by default, but a merely styled cell lacks it
    // too, hence the test for a value.
    return !cell.isNull() && !cell.hasAttribute("t") && !cell.firstChildElement("v").isNull();
}

QDomElement OfficePackage::sheetCellStyle(const QString &reference) const
{
    const int style = sheetCell(reference).attribute("s", "0").toInt();
    const QDomElement styles = xml("xl/styles.xml").documentElement();
    QDomElement xf = styles.firstChildElement("cellXfs").firstChildElement("xf");
    // The style index counts from 0: style 2 takes two steps, to the third xf. A cell without one
    // uses style 0.
    for (int i = 0; i < style && !xf.isNull(); ++i)
        xf = xf.nextSiblingElement("xf");
    return xf;
}

QString OfficePackage::sheetCellAlignment(const QString &reference) const
{
    const QDomElement alignment = sheetCellStyle(reference).firstChildElement("alignment");
    const QString indent = alignment.attribute("indent");
    // A right-aligned cell with indent 1 gives "right+1"; without an indent it gives "right".
    return alignment.attribute("horizontal") + (indent.isEmpty() ? QString() : "+" + indent);
}

QString OfficePackage::sheetCellFormat(const QString &reference) const
{
    const QString id = sheetCellStyle(reference).attribute("numFmtId", "0");
    const QDomElement styles = xml("xl/styles.xml").documentElement();
    const QDomElement formats = styles.firstChildElement("numFmts");
    for (QDomElement f = formats.firstChildElement("numFmt"); !f.isNull(); f = f.nextSiblingElement("numFmt")) {
        if (f.attribute("numFmtId") == id)
            return f.attribute("formatCode");
    }
    // Built-in formats have no numFmt entry, so their id is returned as text, for example "14".
    return id == "0" ? QStringLiteral("General") : id;
}

QStringList OfficePackage::sheetRow(int row) const
{
    static const QRegularExpression letters("^([A-Z]+)");
    QStringList cells;
    const QDomDocument document = xml("xl/worksheets/sheet1.xml");
    const QDomNodeList rows = document.elementsByTagName("row");
    for (int i = 0; i < rows.size(); ++i) {
        const QDomElement r = rows.at(i).toElement();
        if (r.attribute("r").toInt() != row)
            continue;
        for (QDomElement c = r.firstChildElement("c"); !c.isNull(); c = c.nextSiblingElement("c")) {
            const QString column = letters.match(c.attribute("r")).captured(1);
            int index = 0;
            // Column letters are read as base 26 with A as 1: "AB" gives 1 * 26 + 2 = 28.
            for (const QChar ch : column)
                index = index * 26 + (ch.unicode() - 'A' + 1);
            // A sheet may leave out empty cells, so gaps are filled to keep list positions equal
            // to columns: for "AB" the list grows to 27 entries before the cell is added. Nothing
            // is added after the last stored cell.
            while (cells.size() < index - 1)
                cells.append(QString());
            cells.append(sheetCellText(c.attribute("r")));
        }
    }
    return cells;
}
