/*
 * Turns the report code's calls into edits of one WordDocument held in memory, converting lengths
 * to twips and dropping some out-of-range values on the way. A document comes from createNewWord
 * or createNewWordWithTemplate, is edited by the calls that follow, is written by save under the
 * file name, and is dropped by close together with that name. Table calls look their table up
 * again by number each time and work on a short-lived WordTable handle; a null handle, for no
 * document or no such table, ends the call. Failed merges, splits, row copies and pictures show up
 * only as debug lines, not in a return value.
 */
#include "wordenginenew.h"

#include "worddocument.h"

#include <QtMath>

const QString WordEngineNew::GridTableStyle = QStringLiteral("TableGrid");

namespace {

constexpr double MillimetresPerInch = 25.4;
constexpr double PointsPerInch = 72.0;

// An inch is 25.4 mm or 72 points, and a point is 20 twips. For the 210 mm width of A4 this gives
// 11905.5, rounded to 11906.
int millimetresToTwips(double millimetres)
{
    return qRound(millimetres * PointsPerInch / MillimetresPerInch * 20.0);
}

// Rounds to the nearest twip instead of cutting off: 10.53 points are 210.6 twips and become 211.
int pointsToTwips(double points)
{
    return qRound(points * 20.0);
}

} // namespace

WordEngineNew::WordEngineNew(QObject *parent)
    : QObject(parent)
{
}

// Passes false, so edits that were not saved are lost here; whoever wants the file must call
// save() before the object goes.
WordEngineNew::~WordEngineNew()
{
    close(false);
}

// Only stores the path; nothing on disk is touched before save(). createNewWord needs it set
// beforehand, while createNewWordWithTemplate does without it until the document is saved.
void WordEngineNew::setFileName(const QString &path)
{
    m_fileName = path;
}

// The file name is checked first, so a call refused for a missing name leaves an open document as
// it was. Past that check the open document is replaced without being saved.
bool WordEngineNew::createNewWord(bool visible)
{
    Q_UNUSED(visible)
    if (m_fileName.isEmpty())
        return false;
    qDebug("createNewWord: 打开word程序成功!");
    m_document = WordDocument::createBlank();
    m_createdNew = m_document != nullptr;
    qDebug(m_createdNew ? "createNewWord: 创建word文档成功!" : "createNewWord: 创建word文档失败!");
    return m_createdNew;
}

bool WordEngineNew::createNewWordWithTemplate(const QString &templatePath)
{
    if (templatePath.isEmpty())
        return false;
    qDebug("createNewWordWithTemplate: 打开word程序成功!");
    QString error;
    // Replaces the open document whether or not the template loads. After a failure the pointer is
    // null, so later edits do nothing, and the reason goes to the debug output, not to
    // errorString().
    m_document = WordDocument::fromTemplate(templatePath, &error);
    m_createdNew = m_document != nullptr;
    if (!m_createdNew) {
        qDebug("createNewWordWithTemplate: 创建word文档失败!");
        qDebug("createNewWordWithTemplate: %s: %s", qPrintable(templatePath), qPrintable(error));
        return false;
    }
    qDebug("createNewWordWithTemplate: 创建word文档成功!");
    return true;
}

bool WordEngineNew::save()
{
    if (!m_createdNew || !m_document || m_fileName.isEmpty())
        return false;
    qDebug("保存新文件!");
    // Cleared before writing, so the text of an earlier failure does not outlive a save that
    // succeeds.
    m_error.clear();
    if (!m_document->save(m_fileName, &m_error, m_saveProgress)) {
        qDebug("保存word文档失败 fileName, error ... %s, %s", qPrintable(m_fileName), qPrintable(m_error));
        return false;
    }
    return true;
}

// save() needs both the document and the file name, so it must run before they are dropped. They
// are dropped even when it fails: to be able to try again, call save() directly and close
// afterwards. m_error is kept, so errorString() still gives the reason after closing.
bool WordEngineNew::close(bool saveFirst)
{
    const bool saved = saveFirst ? save() : true;
    m_document.reset();
    m_createdNew = false;
    m_fileName.clear();
    return saved;
}

void WordEngineNew::setPageOrientation(int orientation)
{
    if (m_document && (orientation == 0 || orientation == 1))
        m_document->setPageOrientation(orientation == 1);
}

void WordEngineNew::setWordViewType(int type)
{
    if (m_document && type == 3)
        m_document->setView("print");
}

// The document's own result is not passed on, so a caller does not learn that a section was
// refused.
void WordEngineNew::setPageMargins(int section, double left, double top, double right, double bottom)
{
    if (m_document) {
        m_document->setPageMargins(section, millimetresToTwips(left), millimetresToTwips(top),
                                   millimetresToTwips(right), millimetresToTwips(bottom));
    }
}

// Dividing by 20.0 keeps fractions of a point. The result carries the rounding to whole twips: a
// width of 11906 twips is 595.3 points and comes back as about 210.01 mm, so compare it with a
// tolerance.
QSizeF WordEngineNew::pageSize(int section) const
{
    if (!m_document)
        return QSizeF(0, 0);
    const QSize twips = m_document->pageSize(section);
    return QSizeF(pointsToMillimeters(float(twips.width() / 20.0)), pointsToMillimeters(float(twips.height() / 20.0)));
}

float WordEngineNew::millimetersToPoints(float millimetres)
{
    return float(millimetres * PointsPerInch / MillimetresPerInch);
}

float WordEngineNew::pointsToMillimeters(float points)
{
    return float(points * MillimetresPerInch / PointsPerInch);
}

void WordEngineNew::setParagraphAlignment(int align)
{
    // Indexed by align itself, so the order is part of the interface and the range check below
    // must match the number of entries.
    static const char *const justifications[] = {"center", "both", "right"};
    if (m_document && align >= 0 && align <= 2)
        m_document->setAlignment(QString::fromLatin1(justifications[align]));
}

void WordEngineNew::setFontName(const QString &name)
{
    if (m_document)
        m_document->setFontName(name);
}

void WordEngineNew::setFontSize(int points)
{
    if (m_document)
        m_document->setFontSize(points);
}

void WordEngineNew::setParagraphExactLineHeight(double points)
{
    // Checked in points before the conversion, so the document receives 20 to 31680 twips.
    if (m_document && points >= 1.0 && points <= 1584.0)
        m_document->setExactLineHeight(pointsToTwips(points));
}

void WordEngineNew::setParagraphSingleLineHeight()
{
    if (m_document)
        m_document->setSingleLineHeight();
}

void WordEngineNew::setFontBold(bool bold)
{
    if (m_document)
        m_document->setFontBold(bold);
}

void WordEngineNew::typeText(const QString &text)
{
    if (m_document)
        m_document->typeText(text);
}

void WordEngineNew::typeParagraph()
{
    if (m_document)
        m_document->typeParagraph();
}

void WordEngineNew::insertPageBreak()
{
    if (m_document)
        m_document->insertPageBreak();
}

int WordEngineNew::addTable(int rows, int columns)
{
    return m_document ? m_document->addTable(rows, columns) : 0;
}

// Gives a null WordTable when no document is open, so the table operations need one isNull() test
// for both cases. The handle refers to the document's own element: changes made through a local
// copy land in the document.
WordTable WordEngineNew::table(int number) const
{
    return m_document ? m_document->table(number) : WordTable();
}

void WordEngineNew::setTableStyle(int table, const QString &styleId)
{
    WordTable target = this->table(table);
    if (!target.isNull())
        target.setStyle(styleId);
}

void WordEngineNew::setTableBorders(int table, int insideLineStyle, int outsideLineStyle)
{
    WordTable target = this->table(table);
    if (!target.isNull())
        target.setBorders(insideLineStyle, outsideLineStyle);
}

// Zero is a meaningful padding, so there is no check for positive values as there is for widths
// and heights.
void WordEngineNew::setTablePaddings(int table, double left, double top, double right, double bottom)
{
    WordTable target = this->table(table);
    if (!target.isNull())
        target.setPaddings(pointsToTwips(left), pointsToTwips(top), pointsToTwips(right), pointsToTwips(bottom));
}

void WordEngineNew::setTableWidth(int table, double points)
{
    WordTable target = this->table(table);
    if (!target.isNull() && points > 0)
        target.setWidth(pointsToTwips(points));
}

// Needs no check of its own: WordTable::setColumnWidth ignores widths of zero or less and columns
// outside the grid.
void WordEngineNew::setColumnWidth(int table, int column, double points)
{
    WordTable target = this->table(table);
    if (!target.isNull())
        target.setColumnWidth(column, pointsToTwips(points));
}

void WordEngineNew::setCellsVerticalAlignment(int table, int alignment)
{
    WordTable target = this->table(table);
    if (!target.isNull())
        target.setVerticalAlignment(alignment);
}

void WordEngineNew::setRowHeightAtLeast(int table, int row, double points)
{
    WordTable target = this->table(table);
    if (!target.isNull() && points > 0)
        target.setRowHeightAtLeast(row, pointsToTwips(points));
}

void WordEngineNew::setRowHeightExact(int table, int row, double points)
{
    WordTable target = this->table(table);
    if (!target.isNull() && points > 0)
        target.setRowHeightExact(row, pointsToTwips(points));
}

void WordEngineNew::mergeCells(int table, int row1, int column1, int row2, int column2)
{
    WordTable target = this->table(table);
    if (!target.isNull() && !target.mergeCells(row1, column1, row2, column2))
        qDebug("mergeCells: 无法合并单元格 table ... %d, (%d,%d)-(%d,%d)", table, row1, column1, row2, column2);
}

void WordEngineNew::splitCell(int table, int row, int column, int rows, int columns)
{
    WordTable target = this->table(table);
    // With rows other than 1 the test stops before target.splitCell is called: the table stays as
    // it is and only the message is written.
    if (!target.isNull() && (rows != 1 || !target.splitCell(row, column, columns)))
        qDebug("splitCell: 无法拆分单元格 table ... %d, (%d,%d)", table, row, column);
}

int WordEngineNew::tableRowCount(int table) const
{
    const WordTable target = this->table(table);
    return target.isNull() ? 0 : target.rowCount();
}

void WordEngineNew::appendRowCopies(int table, int firstRow, int lastRow)
{
    WordTable target = this->table(table);
    if (!target.isNull() && !target.appendRowCopies(firstRow, lastRow))
        qDebug("appendRowCopies: 无法复制表格行 table ... %d, %d-%d", table, firstRow, lastRow);
}

void WordEngineNew::setCellText(int table, int row, int column, const QString &text)
{
    WordTable target = this->table(table);
    if (!target.isNull())
        target.setCellText(row, column, text);
}

void WordEngineNew::setCellFontSize(int table, int row, int column, int points)
{
    WordTable target = this->table(table);
    // The table counts font sizes in half-points, so 12 points are passed as 24 and the limit of
    // 1638 as 3276.
    if (!target.isNull() && points > 0 && points <= 1638)
        target.setCellFontSize(row, column, points * 2);
}

// Goes through the document and not a WordTable, because a picture also needs an image part and a
// relationship in the package. A height of zero or less is passed as 0, which means no limit.
void WordEngineNew::insertCellPicture(int table, int row, int column, const QString &path, double maxHeight)
{
    QString error;
    const int maxTwips = maxHeight > 0.0 ? pointsToTwips(maxHeight) : 0;
    if (m_document && !m_document->insertCellPicture(table, row, column, path, &error, maxTwips))
        qDebug("insertCellPicture: 插入图片失败 path, error ... %s, %s", qPrintable(path), qPrintable(error));
}
