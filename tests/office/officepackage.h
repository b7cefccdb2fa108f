#ifndef OFFICEPACKAGE_H
#define OFFICEPACKAGE_H

#include "zippackage.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// Reads a written .docx or .xlsx back for the tests: parts, XML, cells.
class OfficePackage
{
public:
    explicit OfficePackage(const QString &path);

    bool isValid() const { return m_valid; }
    const ZipPackage::Parts &parts() const { return m_parts; }
    QDomDocument xml(const QString &part) const;
    // The ContentType of the part's Override, or of its extension's Default.
    QString contentType(const QString &part) const;

    // Word: the body's n-th table, its r-th row, that row's c-th cell.
    QDomElement wordCell(int table, int row, int column) const;
    QString wordCellText(int table, int row, int column) const;
    int wordTableCount() const;
    // Target of a relationship of the main document.
    QString wordRelationshipTarget(const QString &id) const;

    // Excel: the first sheet's name and its cell at a reference such as "B2".
    QString sheetName() const;
    QString sheetCellText(const QString &reference) const;
    bool sheetCellIsNumber(const QString &reference) const;
    // Number format code of the cell ("General" when none).
    QString sheetCellFormat(const QString &reference) const;
    // The cell's horizontal alignment, with its indent after a "+" when it
    // has one ("right", "left+1"); "" when none is set.
    QString sheetCellAlignment(const QString &reference) const;
    // Cells of one row, "" for a blank, up to the last cell written.
    QStringList sheetRow(int row) const;

private:
    // The main document part, parsed once: reports are read cell by cell.
    QDomDocument wordDocument() const;
    QDomElement sheetCell(const QString &reference) const;
    QDomElement sheetCellStyle(const QString &reference) const;
    QStringList sharedStrings() const;

    ZipPackage::Parts m_parts;
    bool m_valid = false;
    mutable QDomDocument m_wordDocument;
};

#endif // OFFICEPACKAGE_H
