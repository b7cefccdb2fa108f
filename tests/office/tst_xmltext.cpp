/*
 * Puts one awkward character at a time into a Word and an Excel file, closes each, and opens it
 * again as an OfficePackage. The XML parts of both packages must parse without error. For a
 * character XML forbids, the texts read back must also have lost that character and nothing else.
 */
#include "excelenginenew.h"
#include "officepackage.h"
#include "wordenginenew.h"

#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The first XML part of the package that is not well-formed, with the reason.
QString malformedPart(const OfficePackage &package)
{
    for (auto part = package.parts().cbegin(); part != package.parts().cend(); ++part) {
        if (!part.key().endsWith(QLatin1String(".xml")) && !part.key().endsWith(QLatin1String(".rels")))
            continue;
        QXmlStreamReader reader(part.value());
        // atEnd() also turns true on an error, so the loop stops at the first fault and hasError()
        // then tells the two endings apart.
        while (!reader.atEnd())
            reader.readNext();
        if (reader.hasError())
            return part.key() + QLatin1String(": ") + reader.errorString();
    }
    // An empty result means that all parts checked were well-formed; otherwise QCOMPARE prints the
    // part and the reason.
    return QString();
}

} // namespace

// Header texts read from a file reach the office documents as they are; the
// documents must stay well-formed whatever characters they hold.
class TestXmlText : public QObject
{
    Q_OBJECT

private slots:
    void forbiddenCharactersAreDropped_data();
    void forbiddenCharactersAreDropped();

private:
    // Shared by all rows, whose files are told apart by their row tags, so tags must be unique and
    // usable as file names.
    QTemporaryDir m_dir;
};

void TestXmlText::forbiddenCharactersAreDropped_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<bool>("allowed");
    for (ushort c = 0x01; c < 0x20; ++c) {
        // Tab, line feed and carriage return are the only characters below U+0020 that XML 1.0
        // allows.
        const bool allowed = c == 0x09 || c == 0x0A || c == 0x0D;
        QTest::addRow("U+%04X", c) << QString(QChar(c)) << allowed;
    }
    QTest::newRow("lone high surrogate") << QString(QChar(0xD800)) << false;
    QTest::newRow("lone low surrogate") << QString(QChar(0xDC00)) << false;
    QTest::newRow("U+FFFE") << QString(QChar(0xFFFE)) << false;
    QTest::newRow("U+FFFF") << QString(QChar(0xFFFF)) << false;
    // Two QChars that are legal only together, so a filter that judged each half alone would fail
    // here.
    QTest::newRow("surrogate pair") << QString::fromUcs4(U"\U0001F600") << true;
}

void TestXmlText::forbiddenCharactersAreDropped()
{
    QFETCH(QString, character);
    QFETCH(bool, allowed);
    // The character stands between two others, so trimming the ends cannot pass for dropping it.
    const QString text = QStringLiteral("桩") + character + QStringLiteral("A");
    const QString row = QString::fromLatin1(QTest::currentDataTag());

    const QString wordPath = m_dir.filePath(row + QStringLiteral(".docx"));
    WordEngineNew word;
    word.setFileName(wordPath);
    QVERIFY(word.createNewWord(false));
    word.setFontName(text);
    word.typeText(text);
    word.typeParagraph();
    // The returned 1 is the table number that setCellText and wordCellText take below.
    QCOMPARE(word.addTable(1, 1), 1);
    word.setCellText(1, 1, 1, text);
    QVERIFY(word.close(true));
    const OfficePackage document(wordPath);
    QVERIFY(document.isValid());
    QCOMPARE(malformedPart(document), QString());
    // For an allowed character only well-formedness is checked, not the text that comes back.
    if (!allowed)
        QCOMPARE(document.wordCellText(1, 1, 1), QStringLiteral("桩A"));

    const QString excelPath = m_dir.filePath(row + QStringLiteral(".xlsx"));
    ExcelEngineNew excel;
    excel.setFileName(excelPath);
    QVERIFY(excel.openExcel());
    excel.selectSheet(1);
    excel.setSheetName(text);
    excel.writeHeaderRow({text});
    excel.writeCurrentSheet({{text}});
    QVERIFY(excel.close(true));
    const OfficePackage workbook(excelPath);
    QVERIFY(workbook.isValid());
    QCOMPARE(malformedPart(workbook), QString());
    if (!allowed) {
        QCOMPARE(workbook.sheetName(), QStringLiteral("桩A"));
        // The header is read back as row 1 and the data written after it as row 2.
        QCOMPARE(workbook.sheetRow(1), QStringList{QStringLiteral("桩A")});
        QCOMPARE(workbook.sheetRow(2), QStringList{QStringLiteral("桩A")});
    }
}

QTEST_GUILESS_MAIN(TestXmlText)
#include "tst_xmltext.moc"
