#ifndef WORDDOCUMENT_H
#define WORDDOCUMENT_H

#include "wordtable.h"
#include "zippackage.h"

#include <QDomDocument>
#include <QSize>
#include <QString>

#include <memory>

// A WordprocessingML package in memory: the main document part as a DOM, its
// relationships, the content types and every other part as bytes. Text goes
// to the insertion point, which is always the end of the body: the last
// paragraph before the final section properties. Lengths are in twips.
//
// A report adds thousands of tables and pictures, and a search of the whole
// body for each of them would make its time grow with the square of its
// pages: the document keeps its body, its sections, its tables and the last
// numbers it gave out, taken when it is loaded and kept up as it grows.
class WordDocument
{
public:
    // A blank A4 portrait document with the "TableGrid" style and Chinese
    // as the east-Asian language.
    static std::unique_ptr<WordDocument> createBlank();
    // A new document with the parts, styles and tables of a template package
    // (.dotx content, whatever the file is named); null with a reason when the
    // file is not one.
    static std::unique_ptr<WordDocument> fromTemplate(const QString &path, QString *error);

    void setFontName(const QString &name);
    void setFontSize(int points);
    void setFontBold(bool bold);
    // A w:jc value for the current paragraph ("center", "both", "right").
    void setAlignment(const QString &justification);
    // Lines of the current paragraph exactly twips high, no space before or
    // after it, off the document's line grid.
    void setExactLineHeight(int twips);
    // Lines of the current paragraph as high as their text, no space before
    // or after it, off the document's line grid.
    void setSingleLineHeight();
    void typeText(const QString &text);
    void typeParagraph();
    void insertPageBreak();

    int sectionCount() const;
    // The section the insertion point is in: the last one.
    void setPageOrientation(bool landscape);
    bool setPageMargins(int section, int left, int top, int right, int bottom);
    // 0 x 0 for a section that does not exist.
    QSize pageSize(int section) const;
    // A w:view value of the settings part ("print", "normal", ...).
    void setView(const QString &view);

    // Adds a table at the insertion point; returns its number among the
    // body's tables (1-based), 0 when the size is not sensible.
    int addTable(int rows, int columns);
    // Null when the body has no such table.
    WordTable table(int number) const;
    // Puts the PNG (or any image Qt reads, stored as PNG) into the cell at its
    // own size, scaled down to the cell width when wider and to maxHeight
    // twips when higher (0: no limit).
    bool insertCellPicture(int table, int row, int column, const QString &path, QString *error, int maxHeight = 0);

    bool save(const QString &path, QString *error, const ZipPackage::Progress &progress = {});

private:
    WordDocument() = default;
    bool load(const ZipPackage::Parts &parts, QString *error);
    void takeInventory();
    QDomElement currentParagraph();
    void setLineSpacing(const QString &line, const QString &rule);
    QDomElement runProperties() const;
    void applyRunFormat();
    QDomElement section(int number) const;
    QDomElement lastSection() const;
    QString relationshipsPath() const;
    QString addImagePart(const QByteArray &png, QString *fileName);
    // An empty paragraph formatted like the given one.
    QDomElement paragraphLike(const QDomElement &paragraph);
    QDomElement pictureRun(const QString &relationshipId, qint64 width, qint64 height, const QString &name);
    void ensureDefaultContentType(const QString &extension, const QString &type);
    void makeDocumentContentType();

    ZipPackage::Parts m_parts;
    QString m_mainPart;
    QDomDocument m_document;
    QDomDocument m_relationships;
    QDomDocument m_contentTypes;
    QDomDocument m_settings;

    QDomElement m_body;
    // The section properties in body order, the last one the final section's;
    // the document adds no section and removes none.
    QList<QDomElement> m_sections;
    // The tables of the body in order; a new one is always the last.
    QList<QDomElement> m_tables;
    int m_lastDrawingId = 0;
    int m_lastRelationshipId = 0;
    int m_nextImageNumber = 1;

    // The selection's font, applied to every run typed from now on.
    QString m_fontName;
    int m_fontHalfPoints = 0;
    int m_bold = -1; // -1 as the style says
};

#endif // WORDDOCUMENT_H
