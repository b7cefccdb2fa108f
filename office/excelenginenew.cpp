#include "excelenginenew.h"

#include "atomicfilewrite.h"
#include "xmltext.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <numeric>

namespace {

const QString DefaultSheetName = QStringLiteral("Sheet1");
constexpr int MaxSheetNameLength = 31;
constexpr double MaxColumnWidth = 255.0;
// Room beside the text, in characters.
constexpr double ColumnPadding = 2.0;
// Printing: A4 (9 in the workbook's numbering), the page widths inside
// libxlsxwriter's default side margins (0.7 in each), and how wide a column
// is in pixels at 96 dpi: 7 per character of the default font (Calibri
// 11 pt) and 5 more.
constexpr uint8_t A4Paper = 9;
constexpr double PortraitPrintWidthPx = (8.27 - 2 * 0.7) * 96;
constexpr double LandscapePrintWidthPx = (11.69 - 2 * 0.7) * 96;
constexpr double PixelsPerCharacter = 7.0;
constexpr double ColumnFramePx = 5.0;
constexpr double DefaultColumnWidth = 8.43;
// Texts begin one indent (about a character) in from the left of their cells.
constexpr uint8_t TextIndent = 1;
// No text is printed under 6 pt of the 11 pt font. A reader without Calibri
// draws the columns in a font of its own, as wide as DejaVu Sans, whose
// digits take 9.33 pixels, and shrinks them as much more to fit a page: the
// smallest scale holds for columns that wide.
constexpr double SmallestPrintScale = 6.0 / 11.0;
constexpr double WidestPixelsPerCharacter = 9.33;

bool isWide(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xAC00 && u <= 0xD7A3)
        || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60)
        || (u >= 0xFFE0 && u <= 0xFFE6) || c.isSurrogate();
}

double displayWidth(const QString &text)
{
    double width = 0;
    for (const QChar c : text)
        width += isWide(c) ? 2 : 1;
    return width;
}

// How many landscape pages wide columns of widthsPx take at the smallest
// scale: a page takes them from left to right, each further page beginning
// with the first column again; a column wider than a page takes one of its
// own.
int pagesWide(const QVector<double> &widthsPx)
{
    const double room = LandscapePrintWidthPx / SmallestPrintScale;
    int pages = 1;
    double used = 0;
    for (const double width : widthsPx) {
        if (used > 0 && used + width > room) {
            ++pages;
            used = widthsPx.first();
        }
        used += width;
    }
    return pages;
}

// Writes through libxlsxwriter and remembers the first failure.
class SheetWriter
{
public:
    SheetWriter(lxw_workbook *workbook, lxw_worksheet *sheet)
        : m_workbook(workbook)
        , m_sheet(sheet)
    {
    }

    // A title stands where the values below it do: at the right of a
    // column of numbers, else one indent in from the left.
    void writeTitle(int column, const QString &text, bool numbers)
    {
        writeString(0, column, text, numbers ? rightAligned() : textFormat());
    }

    void writeCell(int row, int column, const QString &text)
    {
        double value = 0;
        int decimals = 0;
        if (ExcelEngineNew::numericCell(text, &value, &decimals))
            check(worksheet_write_number(m_sheet, lxw_row_t(row), lxw_col_t(column), value, numberFormat(decimals)));
        else
            writeString(row, column, text, textFormat());
    }

    void setWidth(int column, double width)
    {
        check(worksheet_set_column(m_sheet, lxw_col_t(column), lxw_col_t(column), width, nullptr));
    }

    // Printed on A4, the columns fitted to pagesWide pages, the title row on
    // every page and, on more than one page wide, the first column too.
    void setPrintLayout(bool landscape, int pagesWide)
    {
        worksheet_set_paper(m_sheet, A4Paper);
        worksheet_fit_to_pages(m_sheet, uint16_t(pagesWide), 0);
        if (landscape)
            worksheet_set_landscape(m_sheet);
        if (pagesWide > 1)
            check(worksheet_repeat_columns(m_sheet, 0, 0));
        check(worksheet_repeat_rows(m_sheet, 0, 0));
    }

    lxw_error error() const { return m_error; }

private:
    void writeString(int row, int column, const QString &text, lxw_format *format)
    {
        const QString allowed = XmlText::allowed(text);
        if (!allowed.isEmpty())
            check(worksheet_write_string(m_sheet, lxw_row_t(row), lxw_col_t(column), allowed.toUtf8().constData(),
                                         format));
    }

    // Numbers end at the right side of their cells, texts begin an indent in
    // from the left: a number and the text in the next column keep a gap
    // ("35.0 +90°", not "35.0+90°").
    lxw_format *numberFormat(int decimals)
    {
        lxw_format *&cached = m_numberFormats[decimals];
        if (!cached) {
            cached = rightAlignedFormat();
            const QByteArray pattern = decimals > 0 ? "0." + QByteArray(decimals, '0') : QByteArray("0");
            format_set_num_format(cached, pattern.constData());
        }
        return cached;
    }

    lxw_format *rightAligned()
    {
        if (!m_rightAligned)
            m_rightAligned = rightAlignedFormat();
        return m_rightAligned;
    }

    lxw_format *textFormat()
    {
        if (!m_text) {
            m_text = workbook_add_format(m_workbook);
            format_set_align(m_text, LXW_ALIGN_LEFT);
            format_set_indent(m_text, TextIndent);
        }
        return m_text;
    }

    lxw_format *rightAlignedFormat()
    {
        lxw_format *format = workbook_add_format(m_workbook);
        format_set_align(format, LXW_ALIGN_RIGHT);
        return format;
    }

    void check(lxw_error error)
    {
        if (m_error == LXW_NO_ERROR)
            m_error = error;
    }

    lxw_workbook *m_workbook;
    lxw_worksheet *m_sheet;
    QHash<int, lxw_format *> m_numberFormats;
    lxw_format *m_rightAligned = nullptr;
    lxw_format *m_text = nullptr;
    lxw_error m_error = LXW_NO_ERROR;
};

} // namespace

ExcelEngineNew::ExcelEngineNew(QObject *parent)
    : QObject(parent)
{
}

void ExcelEngineNew::setFileName(const QString &path)
{
    m_fileName = path;
}

bool ExcelEngineNew::openExcel()
{
    if (m_fileName.isEmpty())
        return false;
    resetWorkbook(true);
    m_createdNew = true;
    m_sheetName = DefaultSheetName;
    return true;
}

void ExcelEngineNew::selectSheet(int n)
{
    m_currentSheet = m_open && n == 1;
}

void ExcelEngineNew::setSheetName(const QString &name)
{
    if (hasCurrentSheet())
        m_sheetName = name;
}

void ExcelEngineNew::writeHeaderRow(const QStringList &titles)
{
    if (hasCurrentSheet())
        m_titles = titles;
}

void ExcelEngineNew::writeCurrentSheet(const QList<QList<QVariant>> &rows)
{
    if (rows.isEmpty() || !hasCurrentSheet())
        return;
    const int columns = rows.first().size();
    const QString letters = columnLetters(columns);
    qDebug("writeCurrentSheet: 写单元格 rangStr ... %s", qPrintable(letters));
    const QString range = QStringLiteral("A2:%1%2").arg(letters).arg(rows.size() + 1);
    qDebug("writeCurrentSheet: 写单元格, col ... %d, %s", columns, qPrintable(range));
    m_rows.clear();
    for (const QList<QVariant> &row : rows) {
        QStringList texts;
        for (int c = 0; c < columns; ++c)
            texts.append(c < row.size() ? row.at(c).toString() : QString());
        m_rows.append(texts);
    }
    qDebug("writeCurrentSheet: 写单元格结束");
}

void ExcelEngineNew::autoFit()
{
    if (!hasCurrentSheet())
        return;
    QVector<double> widths(m_titles.size(), 0.0);
    auto fit = [&widths](const QStringList &texts) {
        if (widths.size() < texts.size())
            widths.resize(texts.size());
        for (int c = 0; c < texts.size(); ++c)
            widths[c] = std::max(widths[c], displayWidth(texts.at(c)));
    };
    fit(m_titles);
    for (const QStringList &row : qAsConst(m_rows))
        fit(row);
    for (double &w : widths)
        w = w > 0 ? std::min(MaxColumnWidth, w + ColumnPadding) : 0;
    m_columnWidths = widths;
}

bool ExcelEngineNew::save()
{
    if (!m_open || !m_createdNew || m_fileName.isEmpty())
        return false;
    m_error.clear();
    if (!writeWorkbook(m_fileName, &m_error)) {
        qDebug("保存excel文件失败 fileName, error ... %s, %s", qPrintable(m_fileName), qPrintable(m_error));
        return false;
    }
    return true;
}

bool ExcelEngineNew::close(bool saveFirst)
{
    const bool saved = saveFirst ? save() : true;
    resetWorkbook(false);
    return saved;
}

void ExcelEngineNew::resetWorkbook(bool open)
{
    m_open = open;
    m_currentSheet = open;
    m_titles.clear();
    m_rows.clear();
    m_columnWidths.clear();
}

bool ExcelEngineNew::writeWorkbook(const QString &path, QString *error) const
{
    // libxlsxwriter writes straight into the file it is given; the finished
    // file then replaces the target in one step.
    QTemporaryFile staging;
    if (!staging.open()) {
        *error = staging.errorString();
        return false;
    }
    staging.close();
    lxw_workbook *workbook = workbook_new(QFile::encodeName(staging.fileName()).constData());
    if (!workbook) {
        *error = QStringLiteral("cannot start the workbook");
        return false;
    }
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, checkedSheetName(m_sheetName).toUtf8().constData());
    lxw_error result = LXW_ERROR_MEMORY_MALLOC_FAILED;
    if (sheet) {
        SheetWriter writer(workbook, sheet);
        for (int c = 0; c < m_titles.size(); ++c)
            writer.writeTitle(c, m_titles.at(c), holdsNumbers(c));
        for (int r = 0; r < m_rows.size(); ++r) {
            for (int c = 0; c < m_rows.at(r).size(); ++c)
                writer.writeCell(r + 1, c, m_rows.at(r).at(c));
        }
        for (int c = 0; c < m_columnWidths.size(); ++c) {
            if (m_columnWidths.at(c) > 0)
                writer.setWidth(c, m_columnWidths.at(c));
        }
        const QVector<double> widths = printedWidthsPx(PixelsPerCharacter);
        const bool landscape = std::accumulate(widths.cbegin(), widths.cend(), 0.0) > PortraitPrintWidthPx;
        writer.setPrintLayout(landscape, landscape ? pagesWide(printedWidthsPx(WidestPixelsPerCharacter)) : 1);
        result = writer.error();
    }
    // A file the library cannot write leaves the system's reason in errno.
    errno = 0;
    const lxw_error closed = workbook_close(workbook);
    const int systemError = errno;
    if (result == LXW_NO_ERROR)
        result = closed;
    if (result != LXW_NO_ERROR) {
        *error = closed != LXW_NO_ERROR && systemError != 0 ? qt_error_string(systemError)
                                                           : QString::fromUtf8(lxw_strerror(result));
        return false;
    }
    QFile written(staging.fileName());
    if (!written.open(QIODevice::ReadOnly)) {
        *error = written.errorString();
        return false;
    }
    return AtomicFileWrite::write(path, written.readAll(), error);
}

bool ExcelEngineNew::holdsNumbers(int column) const
{
    bool numbers = false;
    for (const QStringList &row : m_rows) {
        const QString text = row.value(column);
        if (text.isEmpty())
            continue;
        double value = 0;
        int decimals = 0;
        if (!numericCell(text, &value, &decimals))
            return false;
        numbers = true;
    }
    return numbers;
}

QVector<double> ExcelEngineNew::printedWidthsPx(double pixelsPerCharacter) const
{
    int columns = m_titles.size();
    for (const QStringList &row : m_rows)
        columns = std::max(columns, int(row.size()));
    QVector<double> widths;
    for (int c = 0; c < columns; ++c) {
        const double characters = m_columnWidths.value(c) > 0 ? m_columnWidths.at(c) : DefaultColumnWidth;
        widths.append(characters * pixelsPerCharacter + ColumnFramePx);
    }
    return widths;
}

QString ExcelEngineNew::columnLetters(int n)
{
    QString letters;
    while (n > 0) {
        int r = n % 26;
        if (r == 0)
            r = 26;
        letters.prepend(QChar('A' + r - 1));
        n = (n - r) / 26;
    }
    return letters;
}

QString ExcelEngineNew::checkedSheetName(const QString &text)
{
    const QString name = XmlText::allowed(text);
    static const QRegularExpression forbidden(QStringLiteral("[\\[\\]:*?/\\\\]"));
    const bool valid = !name.isEmpty() && name.size() <= MaxSheetNameLength && !name.contains(forbidden)
        && !name.startsWith(QLatin1Char('\'')) && !name.endsWith(QLatin1Char('\''));
    if (valid)
        return name;
    qDebug("setSheetName: 工作表名称无效, 改用Sheet1 ... %s", qPrintable(name));
    return DefaultSheetName;
}

bool ExcelEngineNew::numericCell(const QString &text, double *value, int *decimals)
{
    // No leading zeros: a text such as "007" is a name, not a number.
    static const QRegularExpression number(QStringLiteral("^-?(0|[1-9][0-9]{0,14})(\\.([0-9]{1,15}))?$"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return false;
    bool ok = false;
    *value = text.toDouble(&ok);
    *decimals = match.capturedLength(3);
    return ok;
}
