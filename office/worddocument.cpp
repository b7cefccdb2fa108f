/*
 * Builds a Word file in memory, from a built-in skeleton or a template, and writes it out as a
 * package. load parses the content types, the main part, its relationships and the optional
 * settings into DOM trees and keeps the raw bytes of the parts in m_parts; save lays the written
 * trees over a copy of those. Editing happens at the end of the body: currentParagraph finds or
 * makes the paragraph there, and text, formats, breaks and tables go through it. Sections and
 * tables are numbered from 1 through lists of element handles that share their nodes with the
 * tree.
 */
#include "worddocument.h"

#include "ooxmlelements.h"
#include "xmlpartwriter.h"
#include "xmltext.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>

#include <algorithm>

// Kept outside any namespace because Q_INIT_RESOURCE declares a function that must resolve in the
// global one.
static void initSkeletonResource()
{
    Q_INIT_RESOURCE(skeleton);
}

namespace {

const QString SkeletonRoot = QStringLiteral(":/office/skeleton/");
const QString ContentTypesPart = QStringLiteral("[Content_Types].xml");
const QString PackageRelationshipsPart = QStringLiteral("_rels/.rels");
const QString OfficeDocumentType =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument");
const QString ImageType = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/image");
const QString DocumentContentType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
const QString TemplateContentType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml");
const QString SettingsPart = QStringLiteral("word/settings.xml");
constexpr qint64 MaxTemplateBytes = 64 * 1024 * 1024;
constexpr qint64 MaxPictureBytes = 64 * 1024 * 1024;
// A picture's pixel at 96 dpi, and a twip, in English Metric Units.
constexpr qint64 EmuPerPixel = 9525;
// An inch is 914400 EMU: divided by 96 pixels that gives 9525, divided by 1440 twips it gives 635.
constexpr qint64 EmuPerTwip = 635;

const QStringList &pictureNamespaces()
{
    // A flat list of pairs, attribute name then URI, which pictureRun walks in steps of two.
    static const QStringList namespaces = {
        "xmlns:r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
        "xmlns:wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing",
        "xmlns:a", "http://schemas.openxmlformats.org/drawingml/2006/main",
        "xmlns:pic", "http://schemas.openxmlformats.org/drawingml/2006/picture"};
    return namespaces;
}

// QDom drops text nodes that hold nothing but white space, such as the one
// space of a run <w:t xml:space="preserve"> </w:t> that word processors write.
// Such texts are parsed as stand-in characters and put back afterwards.
constexpr ushort BlankSpace = 0xE020;
constexpr ushort BlankTab = 0xE009;

QString shieldBlankTexts(const QString &xml)
{
    // The group after w:t demands white space or the closing bracket, so w:tab and w:tbl do not
    // match. A text with any other character between the tags is left alone, as QDom keeps it.
    static const QRegularExpression blankText(QStringLiteral("(<w:t(?:\\s[^>]*)?>)([ \\t]+)(</w:t>)"));
    QString shielded;
    int last = 0;
    QRegularExpressionMatchIterator it = blankText.globalMatch(xml);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QString blanks = match.captured(2);
        blanks.replace(QLatin1Char(' '), QChar(BlankSpace)).replace(QLatin1Char('\t'), QChar(BlankTab));
        // Copies the stretch since the last match, including the opening tag, then the replaced
        // blanks; the closing tag is picked up by the next stretch or by the final midRef. One
        // character replaces one, so line numbers in parse errors stay right.
        shielded += xml.midRef(last, match.capturedStart(2) - last) + blanks;
        last = match.capturedEnd(2);
    }
    return shielded + xml.midRef(last);
}

void restoreBlankTexts(const QDomDocument &document)
{
    const QDomNodeList texts = document.elementsByTagName("w:t");
    for (int i = 0; i < texts.size(); ++i) {
        QDomText node = texts.at(i).firstChild().toText();
        QString data = node.data();
        if (node.isNull() || data.count(QChar(BlankSpace)) + data.count(QChar(BlankTab)) != data.size())
            continue;
        node.setData(data.replace(QChar(BlankSpace), QLatin1Char(' ')).replace(QChar(BlankTab), QLatin1Char('\t')));
    }
}

bool parsePart(const ZipPackage::Parts &parts, const QString &name, QDomDocument *document, QString *error)
{
    if (!parts.contains(name)) {
        *error = QStringLiteral("%1 is missing").arg(name);
        return false;
    }
    QString message;
    int line = 0;
    // Namespace processing is off (the false), so tag names stay qualified, as in "w:p", which is
    // what the lookups by name rely on.
    if (!document->setContent(shieldBlankTexts(QString::fromUtf8(parts.value(name))), false, &message, &line)) {
        *error = QStringLiteral("%1 line %2: %3").arg(name).arg(line).arg(message);
        return false;
    }
    restoreBlankTexts(*document);
    return true;
}

// The size of the picture in bytes, which become PNG bytes: a PNG is taken as
// it is and its size read from its header, anything else is converted.
// 0 x 0 with the reason when the bytes are no picture Qt reads.
QSize pngPictureSize(QByteArray *bytes, QString *error)
{
    // The reader works on the caller's bytes, so they are replaced only after the image has been
    // decoded.
    QBuffer buffer(bytes);
    QImageReader reader(&buffer);
    if (reader.format() == "png") {
        const QSize size = reader.size();
        // An unreadable size is invalid and counts as empty, just like the default QSize returned
        // below; callers test isEmpty.
        if (size.isEmpty())
            *error = reader.errorString();
        return size;
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        *error = reader.errorString();
        return QSize();
    }
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "PNG");
    *bytes = png;
    return image.size();
}

// "word/document.xml" gives "word/_rels/document.xml.rels". Without a slash lastIndexOf is -1, so
// the folder is empty and the whole name is kept.
QString relationshipsPathOf(const QString &part)
{
    const int slash = part.lastIndexOf(QLatin1Char('/'));
    return part.left(slash + 1) + "_rels/" + part.mid(slash + 1) + ".rels";
}

// The element is created detached; the caller appends it, and must do so within the same document.
QDomElement child(QDomDocument &document, const QString &name, const QList<QPair<QString, QString>> &attributes = {})
{
    QDomElement element = document.createElement(name);
    for (const auto &attribute : attributes)
        element.setAttribute(attribute.first, attribute.second);
    return element;
}

} // namespace

std::unique_ptr<WordDocument> WordDocument::createBlank()
{
    initSkeletonResource();
    ZipPackage::Parts parts;
    QDirIterator it(SkeletonRoot, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // The resource prefix is cut off the path, which leaves the part name as it stands in the
        // package, such as "word/settings.xml".
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            parts.insert(file.fileName().mid(SkeletonRoot.size()), file.readAll());
    }
    std::unique_ptr<WordDocument> document(new WordDocument);
    QString error;
    if (!document->load(parts, &error)) {
        qWarning("WordDocument: built-in skeleton unusable: %s", qPrintable(error));
        return nullptr;
    }
    return document;
}

std::unique_ptr<WordDocument> WordDocument::fromTemplate(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return nullptr;
    }
    // Checked before readAll, so that an oversized file is never loaded into memory. The limit
    // applies to the packed file.
    if (file.size() > MaxTemplateBytes) {
        *error = QStringLiteral("file too large");
        return nullptr;
    }
    ZipPackage::Parts parts;
    std::unique_ptr<WordDocument> document(new WordDocument);
    if (!ZipPackage::read(file.readAll(), &parts, error) || !document->load(parts, error))
        return nullptr;
    document->makeDocumentContentType();
    return document;
}

// Fills an empty object and is meant to run once on it. The order matters: the package
// relationships name the main part, and relationshipsPath() is derived from that name. m_parts is
// set only after every parse has succeeded.
bool WordDocument::load(const ZipPackage::Parts &parts, QString *error)
{
    QDomDocument packageRelationships;
    if (!parsePart(parts, ContentTypesPart, &m_contentTypes, error)
        || !parsePart(parts, PackageRelationshipsPart, &packageRelationships, error))
        return false;
    for (const QDomElement &r : OoxmlElements::children(packageRelationships.documentElement(), "Relationship")) {
        // Targets may be written from the package root, as "/word/document.xml", while part names
        // carry no leading slash. If several relationships have this type, the last one counts.
        if (r.attribute("Type") == OfficeDocumentType)
            m_mainPart = r.attribute("Target").remove(QRegularExpression("^/"));
    }
    if (m_mainPart.isEmpty()) {
        *error = QStringLiteral("no main document part");
        return false;
    }
    if (!parsePart(parts, m_mainPart, &m_document, error))
        return false;
    m_body = m_document.documentElement().firstChildElement("w:body");
    if (m_body.isNull()) {
        *error = QStringLiteral("%1 has no body").arg(m_mainPart);
        return false;
    }
    if (parts.contains(relationshipsPath())) {
        if (!parsePart(parts, relationshipsPath(), &m_relationships, error))
            return false;
    } else {
        // A main part without relationships is valid; an empty list is set up so that addImagePart
        // has a root element to append to.
        m_relationships.setContent(QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                                              "<Relationships xmlns=\"http://schemas.openxmlformats.org/"
                                              "package/2006/relationships\"/>"));
    }
    // Without a settings part m_settings stays null, which setView and save both check.
    if (parts.contains(SettingsPart) && !parsePart(parts, SettingsPart, &m_settings, error))
        return false;
    m_parts = parts;
    takeInventory();
    // Called for its side effect: a body that ends in a table, or holds nothing but section
    // properties, gets a paragraph to type in.
    currentParagraph();
    return true;
}

void WordDocument::takeInventory()
{
    // Found at any depth and in document order, because every section but the last keeps its
    // properties inside the closing paragraph's w:pPr.
    const QDomNodeList sections = m_body.elementsByTagName("w:sectPr");
    for (int i = 0; i < sections.size(); ++i)
        m_sections.append(sections.at(i).toElement());
    // Direct children of the body only: a table nested in a cell gets no number of its own.
    for (QDomElement e = m_body.firstChildElement("w:tbl"); !e.isNull(); e = e.nextSiblingElement("w:tbl"))
        m_tables.append(e);
    const QDomNodeList drawings = m_document.elementsByTagName("wp:docPr");
    // Finds the highest drawing id in use, so that pictureRun can count on from it without a
    // clash.
    for (int i = 0; i < drawings.size(); ++i)
        m_lastDrawingId = std::max(m_lastDrawingId, drawings.at(i).toElement().attribute("id").toInt());
    static const QRegularExpression idPattern("^rId(\\d+)$");
    // With "rId3" and "rId12" present the result is 12 and the next picture gets "rId13". Ids of
    // another form capture nothing, convert to 0 and have no effect.
    for (const QDomElement &r : OoxmlElements::children(m_relationships.documentElement(), "Relationship"))
        m_lastRelationshipId = std::max(m_lastRelationshipId, idPattern.match(r.attribute("Id")).captured(1).toInt());
}

// A document made from a template still declares the template type for its main part; it is
// switched so that the saved file is an ordinary document. Any other declared type is left as it
// is.
void WordDocument::makeDocumentContentType()
{
    for (QDomElement o : OoxmlElements::children(m_contentTypes.documentElement(), "Override")) {
        if (o.attribute("PartName") == "/" + m_mainPart && o.attribute("ContentType") == TemplateContentType)
            o.setAttribute("ContentType", DocumentContentType);
    }
}

QString WordDocument::relationshipsPath() const
{
    return relationshipsPathOf(m_mainPart);
}

// Returns the paragraph that receives new content. A body ending in a table and then w:sectPr gets
// a new paragraph between the two, since the body's own section properties must stay last. Calling
// this can therefore change the tree.
QDomElement WordDocument::currentParagraph()
{
    QDomElement last = m_body.lastChildElement();
    const QDomElement finalSection = last.tagName() == "w:sectPr" ? last : QDomElement();
    QDomElement candidate = finalSection.isNull() ? last : finalSection.previousSiblingElement();
    // A paragraph that closes a section belongs to that section.
    if (candidate.tagName() == "w:p" && candidate.firstChildElement("w:pPr").firstChildElement("w:sectPr").isNull())
        return candidate;
    QDomElement paragraph = m_document.createElement("w:p");
    if (finalSection.isNull())
        m_body.appendChild(paragraph);
    else
        m_body.insertBefore(paragraph, finalSection);
    return paragraph;
}

QDomElement WordDocument::runProperties() const
{
    // createElement is not const; this copy is a handle to the same document, so the new element
    // belongs to m_document.
    QDomDocument document = m_document;
    // Detached and possibly empty: a setting never made is left out, so that the style or document
    // default applies.
    QDomElement properties = document.createElement("w:rPr");
    const QStringList &order = OoxmlElements::runPropertyOrder();
    if (!m_fontName.isEmpty()) {
        QDomElement fonts = OoxmlElements::ensureChild(properties, "w:rFonts", order);
        for (const char *slot : {"w:ascii", "w:eastAsia", "w:hAnsi", "w:cs"})
            fonts.setAttribute(slot, m_fontName);
    }
    if (m_bold == 1) {
        OoxmlElements::ensureChild(properties, "w:b", order);
        OoxmlElements::ensureChild(properties, "w:bCs", order);
    } else if (m_bold == 0) {
        // Bold switched off is written out as 0, because leaving the element out would let a bold
        // style show through. Any m_bold other than 0 or 1 means no choice was made.
        OoxmlElements::ensureChild(properties, "w:b", order).setAttribute("w:val", 0);
        OoxmlElements::ensureChild(properties, "w:bCs", order).setAttribute("w:val", 0);
    }
    if (m_fontHalfPoints > 0) {
        OoxmlElements::ensureChild(properties, "w:sz", order).setAttribute("w:val", m_fontHalfPoints);
        OoxmlElements::ensureChild(properties, "w:szCs", order).setAttribute("w:val", m_fontHalfPoints);
    }
    return properties;
}

// The paragraph mark carries the font too, so that an empty paragraph, and a
// table put in its place, take the size the text would have.
void WordDocument::applyRunFormat()
{
    // The mark's old format is removed and rebuilt rather than merged, so a format that came with
    // the template disappears here. Runs already typed hold their own copy and do not change.
    QDomElement paragraphProperties = OoxmlElements::ensureFirstChild(currentParagraph(), "w:pPr");
    OoxmlElements::removeChildren(paragraphProperties, "w:rPr");
    const QDomElement properties = runProperties();
    if (properties.hasChildNodes()) {
        QDomElement mark =
            OoxmlElements::ensureChild(paragraphProperties, "w:rPr", OoxmlElements::paragraphPropertyOrder());
        // runProperties has already put the children in schema order, so plain appending keeps it.
        for (QDomElement e = properties.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            mark.appendChild(e.cloneNode(true));
    }
}

void WordDocument::setFontName(const QString &name)
{
    m_fontName = XmlText::allowed(name);
    applyRunFormat();
}

void WordDocument::setFontSize(int points)
{
    // 1638 points is the largest size Word accepts. A value out of range is ignored and the
    // earlier size stays in force.
    if (points <= 0 || points > 1638)
        return;
    // w:sz counts half points, so 12 points are stored as 24.
    m_fontHalfPoints = points * 2;
    applyRunFormat();
}

void WordDocument::setFontBold(bool bold)
{
    m_bold = bold ? 1 : 0;
    applyRunFormat();
}

// Touches the current paragraph alone; later ones inherit the value when typeParagraph copies the
// properties. The string goes into w:jc unchecked, so it must be a value the schema knows.
void WordDocument::setAlignment(const QString &justification)
{
    QDomElement properties = OoxmlElements::ensureFirstChild(currentParagraph(), "w:pPr");
    OoxmlElements::ensureChild(properties, "w:jc", OoxmlElements::paragraphPropertyOrder())
        .setAttribute("w:val", justification);
}

// A twip is a twentieth of a point, so 560 gives lines exactly 28 points high.
void WordDocument::setExactLineHeight(int twips)
{
    setLineSpacing(QString::number(twips), QStringLiteral("exact"));
}

void WordDocument::setSingleLineHeight()
{
    // 240ths of a line.
    setLineSpacing(QStringLiteral("240"), QStringLiteral("auto"));
}

void WordDocument::setLineSpacing(const QString &line, const QString &rule)
{
    QDomElement properties = OoxmlElements::ensureFirstChild(currentParagraph(), "w:pPr");
    const QStringList &order = OoxmlElements::paragraphPropertyOrder();
    // Turned off so that a document grid in the section cannot stretch the lines beyond the height
    // asked for.
    OoxmlElements::ensureChild(properties, "w:snapToGrid", order).setAttribute("w:val", "0");
    QDomElement spacing = OoxmlElements::ensureChild(properties, "w:spacing", order);
    spacing.setAttribute("w:before", "0");
    spacing.setAttribute("w:after", "0");
    spacing.setAttribute("w:line", line);
    spacing.setAttribute("w:lineRule", rule);
}

void WordDocument::typeText(const QString &text)
{
    // An empty text must add no run, since addTable takes a paragraph without w:r for empty and
    // replaces it.
    if (!text.isEmpty())
        OoxmlElements::appendText(currentParagraph(), text, runProperties());
}

// Carries over the paragraph properties, including the mark's font, but no text. The result is
// detached.
QDomElement WordDocument::paragraphLike(const QDomElement &paragraph)
{
    QDomElement copy = m_document.createElement("w:p");
    const QDomElement properties = paragraph.firstChildElement("w:pPr");
    if (!properties.isNull()) {
        QDomElement propertiesCopy = properties.cloneNode(true).toElement();
        // A w:sectPr inside a paragraph ends a section there, so copying it would add another
        // section break.
        OoxmlElements::removeChildren(propertiesCopy, "w:sectPr");
        copy.appendChild(propertiesCopy);
    }
    return copy;
}

void WordDocument::typeParagraph()
{
    const QDomElement current = currentParagraph();
    // Placed directly after the current paragraph, the copy becomes the last one before the final
    // section properties, and so the one currentParagraph returns next.
    current.parentNode().insertAfter(paragraphLike(current), current);
}

// The break is a run within the current paragraph, so text typed next continues that paragraph on
// the new page.
void WordDocument::insertPageBreak()
{
    QDomElement run = m_document.createElement("w:r");
    run.appendChild(child(m_document, "w:br", {{"w:type", "page"}}));
    currentParagraph().appendChild(run);
}

int WordDocument::sectionCount() const
{
    return m_sections.size();
}

QDomElement WordDocument::section(int number) const
{
    // value() yields a null element for any number outside 1 to sectionCount(), which callers test
    // with isNull.
    return m_sections.value(number - 1);
}

QDomElement WordDocument::lastSection() const
{
    return m_sections.isEmpty() ? QDomElement() : m_sections.last();
}

void WordDocument::setPageOrientation(bool landscape)
{
    QDomElement last = lastSection();
    if (last.isNull())
        return;
    QDomElement size = OoxmlElements::ensureChild(last, "w:pgSz", OoxmlElements::sectionPropertyOrder());
    const int w = size.attribute("w:w").toInt();
    const int h = size.attribute("w:h").toInt();
    // Width and height are swapped only when they disagree with the wish, so repeating a call
    // changes nothing: 11906 x 16838 becomes 16838 x 11906 for landscape and stays so. Margins are
    // not turned along.
    if ((w > h) != landscape) {
        size.setAttribute("w:w", h);
        size.setAttribute("w:h", w);
    }
    if (landscape)
        size.setAttribute("w:orient", "landscape");
    else
        size.removeAttribute("w:orient");
}

bool WordDocument::setPageMargins(int number, int left, int top, int right, int bottom)
{
    QDomElement properties = section(number);
    if (properties.isNull())
        return false;
    QDomElement margins = OoxmlElements::ensureChild(properties, "w:pgMar", OoxmlElements::sectionPropertyOrder());
    margins.setAttribute("w:left", left);
    margins.setAttribute("w:top", top);
    margins.setAttribute("w:right", right);
    margins.setAttribute("w:bottom", bottom);
    // The schema requires these three on w:pgMar as well; they are filled in with 0 only where
    // absent, so a template's own distances survive.
    for (const char *other : {"w:header", "w:footer", "w:gutter"}) {
        if (!margins.hasAttribute(other))
            margins.setAttribute(other, 0);
    }
    return true;
}

// In twips, or 0 x 0 when the section does not exist or states no size.
QSize WordDocument::pageSize(int number) const
{
    const QDomElement size = section(number).firstChildElement("w:pgSz");
    return size.isNull() ? QSize(0, 0) : QSize(size.attribute("w:w").toInt(), size.attribute("w:h").toInt());
}

void WordDocument::setView(const QString &view)
{
    if (m_settings.isNull())
        return;
    OoxmlElements::ensureChild(m_settings.documentElement(), "w:view", OoxmlElements::settingsOrder())
        .setAttribute("w:val", view);
}

// Returns the number of the new table, counted from 1, or 0 when the dimensions are refused. 63 is
// the most columns Word allows.
int WordDocument::addTable(int rows, int columns)
{
    if (rows < 1 || columns < 1 || rows > 1000 || columns > 63)
        return 0;
    QDomElement paragraph = currentParagraph();
    const QDomElement margins = lastSection().firstChildElement("w:pgMar");
    // Page width less the side margins, in twips: 11906 with 1800 on each side leaves 8306. The
    // floor of 100 per column keeps the width positive when the page size is unknown or the
    // margins take up the page.
    const int textWidth = std::max(columns * 100, pageSize(sectionCount()).width()
                                                      - margins.attribute("w:left").toInt()
                                                      - margins.attribute("w:right").toInt());
    QDomElement table =
        WordTable::create(m_document, rows, columns, textWidth, paragraph.firstChildElement("w:pPr"));
    // An empty insertion paragraph becomes the table; the text goes on in a
    // new paragraph after it, formatted the same way.
    m_body.insertAfter(table, paragraph);
    // Both insertions use the old paragraph or the table as their anchor, so the old paragraph may
    // be removed only after them.
    m_body.insertAfter(paragraphLike(paragraph), table);
    if (paragraph.firstChildElement("w:r").isNull())
        m_body.removeChild(paragraph);
    // The table was inserted at the end of the body, so appending it keeps the numbers in document
    // order.
    m_tables.append(table);
    return m_tables.size();
}

WordTable WordDocument::table(int number) const
{
    return WordTable(m_tables.value(number - 1));
}

bool WordDocument::insertCellPicture(int tableNumber, int row, int column, const QString &path, QString *error,
                                     int maxHeight)
{
    WordTable target = table(tableNumber);
    // Checked before anything is added, so a wrong cell leaves no unused image part or
    // relationship behind. The same holds for an unreadable picture.
    if (target.writableCell(row, column).isNull()) {
        *error = QStringLiteral("no cell (%1, %2, %3)").arg(tableNumber).arg(row).arg(column);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxPictureBytes) {
        *error = file.isOpen() ? QStringLiteral("picture too large") : file.errorString();
        return false;
    }
    QByteArray bytes = file.readAll();
    const QSize size = pngPictureSize(&bytes, error);
    if (size.isEmpty())
        return false;
    qint64 width = size.width() * EmuPerPixel;
    qint64 height = size.height() * EmuPerPixel;
    // A content width of 0 or less sets no limit. Pictures are only ever shrunk, not enlarged.
    const qint64 available = target.contentWidth(row, column) * EmuPerTwip;
    if (available > 0 && width > available) {
        // An 800 x 600 picture is 7620000 x 5715000 EMU; in a cell 5000 twips (3175000 EMU) wide
        // its height becomes 2381250. The height must be computed before width is overwritten.
        height = height * available / width;
        width = available;
    }
    // maxHeight is in twips, and 0 or less means no limit. It is applied to the size already
    // fitted to the cell, so the width can only shrink further.
    const qint64 highest = qint64(maxHeight) * EmuPerTwip;
    if (highest > 0 && height > highest) {
        width = width * highest / height;
        height = highest;
    }
    QString fileName;
    const QString relationshipId = addImagePart(bytes, &fileName);
    target.setCellRun(row, column, pictureRun(relationshipId, width, height, fileName));
    return true;
}

QString WordDocument::addImagePart(const QByteArray &png, QString *fileName)
{
    const QString folder = m_mainPart.left(m_mainPart.lastIndexOf('/') + 1);
    // A template may bring its own images: if image1.png and image2.png exist, the new one becomes
    // image3.png.
    while (m_parts.contains(folder + QStringLiteral("media/image%1.png").arg(m_nextImageNumber)))
        ++m_nextImageNumber;
    // The relationship target is relative to the main part's folder, while the key in m_parts
    // needs that folder in front.
    const QString target = QStringLiteral("media/image%1.png").arg(m_nextImageNumber++);
    m_parts.insert(folder + target, png);
    *fileName = target.section('/', -1);
    // Each part in a package needs a content type, and one default entry for the extension covers
    // all the PNG parts added here.
    ensureDefaultContentType("png", "image/png");

    const QString relationshipId = QStringLiteral("rId%1").arg(++m_lastRelationshipId);
    m_relationships.documentElement().appendChild(
        child(m_relationships, "Relationship", {{"Id", relationshipId}, {"Type", ImageType}, {"Target", target}}));
    return relationshipId;
}

QDomElement WordDocument::pictureRun(const QString &relationshipId, qint64 width, qint64 height, const QString &name)
{
    QDomElement root = m_document.documentElement();
    const QStringList &namespaces = pictureNamespaces();
    for (int i = 0; i < namespaces.size(); i += 2) {
        // Elements are created by qualified name only, so QDom declares no prefixes itself; an
        // undeclared one would make the part invalid. Declarations already on the root are kept.
        if (!root.hasAttribute(namespaces.at(i)))
            root.setAttribute(namespaces.at(i), namespaces.at(i + 1));
    }
    const int drawingId = ++m_lastDrawingId;
    const QString cx = QString::number(width);
    const QString cy = QString::number(height);

    QDomDocument &d = m_document;
    QDomElement run = child(d, "w:r");
    QDomElement inline_ = child(d, "wp:inline", {{"distT", "0"}, {"distB", "0"}, {"distL", "0"}, {"distR", "0"}});
    // appendChild returns the node it appended, so chained calls nest: run, then w:drawing, then
    // wp:inline. The children below are added in the order the schema fixes.
    run.appendChild(child(d, "w:drawing")).appendChild(inline_);
    inline_.appendChild(child(d, "wp:extent", {{"cx", cx}, {"cy", cy}}));
    inline_.appendChild(child(d, "wp:effectExtent", {{"l", "0"}, {"t", "0"}, {"r", "0"}, {"b", "0"}}));
    inline_.appendChild(
        child(d, "wp:docPr", {{"id", QString::number(drawingId)}, {"name", QStringLiteral("Picture %1").arg(drawingId)}}));
    inline_.appendChild(child(d, "wp:cNvGraphicFramePr"))
        .appendChild(child(d, "a:graphicFrameLocks", {{"noChangeAspect", "1"}}));
    QDomElement data = child(d, "a:graphicData", {{"uri", "http://schemas.openxmlformats.org/drawingml/2006/picture"}});
    inline_.appendChild(child(d, "a:graphic")).appendChild(data);
    QDomElement picture = child(d, "pic:pic");
    data.appendChild(picture);
    QDomElement properties = child(d, "pic:nvPicPr");
    properties.appendChild(child(d, "pic:cNvPr", {{"id", "0"}, {"name", name}}));
    properties.appendChild(child(d, "pic:cNvPicPr"));
    picture.appendChild(properties);
    QDomElement fill = child(d, "pic:blipFill");
    // The link to the image part is the relationship id alone, which must be the one addImagePart
    // returned.
    fill.appendChild(child(d, "a:blip", {{"r:embed", relationshipId}}));
    fill.appendChild(child(d, "a:stretch")).appendChild(child(d, "a:fillRect"));
    picture.appendChild(fill);
    QDomElement shape = child(d, "pic:spPr");
    QDomElement transform = child(d, "a:xfrm");
    transform.appendChild(child(d, "a:off", {{"x", "0"}, {"y", "0"}}));
    // The shape repeats the size given in wp:extent; both must change together.
    transform.appendChild(child(d, "a:ext", {{"cx", cx}, {"cy", cy}}));
    shape.appendChild(transform);
    shape.appendChild(child(d, "a:prstGeom", {{"prst", "rect"}})).appendChild(child(d, "a:avLst"));
    picture.appendChild(shape);
    return run;
}

void WordDocument::ensureDefaultContentType(const QString &extension, const QString &type)
{
    QDomElement types = m_contentTypes.documentElement();
    for (const QDomElement &d : OoxmlElements::children(types, "Default")) {
        // Extensions are matched without regard to case, so an entry for "PNG" is enough and no
        // second one is added.
        if (d.attribute("Extension").compare(extension, Qt::CaseInsensitive) == 0)
            return;
    }
    types.insertBefore(child(m_contentTypes, "Default", {{"Extension", extension}, {"ContentType", type}}),
                       types.firstChild());
}

bool WordDocument::save(const QString &path, QString *error, const ZipPackage::Progress &progress)
{
    // Works on a copy, so the object can be edited further and saved again. Parts that were never
    // parsed into a kept tree are passed on with the bytes they came with.
    ZipPackage::Parts parts = m_parts;
    parts.insert(ContentTypesPart, XmlPartWriter::write(m_contentTypes));
    parts.insert(m_mainPart, XmlPartWriter::write(m_document));
    parts.insert(relationshipsPath(), XmlPartWriter::write(m_relationships));
    if (!m_settings.isNull())
        parts.insert(SettingsPart, XmlPartWriter::write(m_settings));
    return ZipPackage::save(parts, path, error, progress);
}
