#include "appresources.h"
#include "cellentryrule.h"
#include "datatablewidget.h"
#include "fieldnote.h"

#include <QApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTranslator>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QtTest>

namespace {

QStringList &loggedMessages()
{
    static QStringList messages;
    return messages;
}

void collectMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    loggedMessages().append(message);
}

const QStringList columnLabels = {"测点序号", "深度(m)", "声时(us)", "时间", "波幅(dB)", "声速", "频率", "PSD"};

QStringList rowTexts(int row)
{
    QStringList texts;
    for (int column = 0; column < 7; ++column)
        texts.append(QString::number(row * 10 + column));
    return texts;
}

QVector<QStringList> tableRows(int count)
{
    QVector<QStringList> rows;
    for (int row = 0; row < count; ++row)
        rows.append(rowTexts(row));
    return rows;
}

// Fills the way the pages do: without a current item, so filling is no edit.
void fill(DataTableWidget *table, int rowCount, const QVector<uint> &marked = {})
{
    table->setCurrentItem(nullptr);
    table->setTableData(tableRows(rowCount), marked);
}

// A table that takes typing, in a window of its own that has the focus;
// keys reach it as the window receives them.
class TypingWindow
{
public:
    TypingWindow()
        : table(new DataTableWidget(3, 7, columnLabels, &window))
    {
        (new QVBoxLayout(&window))->addWidget(table);
        table->editCellsByTyping();
        fill(table, 3);
        window.resize(600, 300);
        window.show();
        window.activateWindow();
    }

    bool isActive() { return QTest::qWaitForWindowActive(&window); }
    void click(int row, int column)
    {
        const QPoint center = table->visualItemRect(table->item(row, column)).center();
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          table->viewport()->mapTo(&window, center));
    }
    void type(const QString &keys)
    {
        for (const QChar character : keys)
            QTest::keyClick(window.windowHandle(), character.toLatin1());
    }
    void press(Qt::Key key) { QTest::keyClick(window.windowHandle(), key); }
    QLineEdit *editor() const { return table->viewport()->findChild<QLineEdit *>(); }
    // The note beside the table, when it is shown.
    QString note() const
    {
        const FieldNote *shown = FieldNote::of(table);
        return shown && shown->isVisible() ? shown->text() : QString();
    }

    QWidget window;
    DataTableWidget *table;
};

} // namespace

class TestDataTableWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void editAcceptsOnlyPlainNumbers_data();
    void editAcceptsOnlyPlainNumbers();
    void typingANumberStartsEditing_data();
    void typingANumberStartsEditing();
    void typedValueIsHandedOnOnce();
    void keysGoOnToTheNextEditableCell_data();
    void keysGoOnToTheNextEditableCell();
    void refusedValueKeepsItsEditor_data();
    void refusedValueKeepsItsEditor();
    void refusedValueIsTakenBack_data();
    void refusedValueIsTakenBack();
    void cellRuleDecidesWhatEachCellTakes_data();
    void cellRuleDecidesWhatEachCellTakes();
    void fillMarksCellsAndLocksColumns();
    void numbersShowWhole_data();
    void numbersShowWhole();
    void refreshMeasuresOnlyTheRowsItPlaces();
    void refillShowsNewRowsMarksAndRestoresChangedCells();
    void selectedRange_data();
    void selectedRange();
    void currentCellStandsOutOfItsRow_data();
    void currentCellStandsOutOfItsRow();

private:
    QtMessageHandler m_previousHandler = nullptr;
};

void TestDataTableWidget::initTestCase()
{
    initAppResources();
}

void TestDataTableWidget::init()
{
    loggedMessages().clear();
    m_previousHandler = qInstallMessageHandler(collectMessage);
}

void TestDataTableWidget::cleanup()
{
    qInstallMessageHandler(m_previousHandler);
}

void TestDataTableWidget::editAcceptsOnlyPlainNumbers_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("decimal") << "12.5" << true;
    QTest::newRow("negative") << "-3" << true;
    QTest::newRow("plus and leading point") << "+.5" << true;
    QTest::newRow("leading point") << ".5" << true;
    QTest::newRow("trailing point") << "5." << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("exponent") << "1e3" << false;
    QTest::newRow("leading space") << " 1" << true;
    QTest::newRow("number before text") << "2x1.5abc" << false;
    QTest::newRow("comma") << "1,5" << false;
    QTest::newRow("letters") << "abc" << false;
}

void TestDataTableWidget::editAcceptsOnlyPlainNumbers()
{
    QFETCH(QString, input);
    QFETCH(bool, accepted);

    DataTableWidget table(3, 7, columnLabels);
    fill(&table, 3);
    table.setCurrentCell(1, 2);
    QSignalSpy edits(&table, &DataTableWidget::measurePointDataChanged);

    // The path of a finished editor: the model writes the edit role.
    table.model()->setData(table.model()->index(1, 2), input, Qt::EditRole);

    if (accepted) {
        QCOMPARE(table.item(1, 2)->text(), input);
        QCOMPARE(edits.count(), 1);
        QCOMPARE(edits.at(0).at(0).toInt(), 1);
        QCOMPARE(edits.at(0).at(1).toInt(), 2);
        QCOMPARE(edits.at(0).at(2).toFloat(), input.toFloat());
        QVERIFY(!loggedMessages().contains(QStringLiteral("输入出错!")));
    } else {
        QCOMPARE(table.item(1, 2)->text(), rowTexts(1).at(2));
        QCOMPARE(edits.count(), 0);
        QVERIFY(loggedMessages().contains(QStringLiteral("输入出错!")));
    }
}

void TestDataTableWidget::typingANumberStartsEditing_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // empty: no editor opened

    QTest::newRow("digit") << 2 << "75" << "75";
    QTest::newRow("leading point") << 4 << ".5" << ".5";
    QTest::newRow("minus") << 2 << "-3" << "-3";
    QTest::newRow("letter") << 2 << "x5" << "";
    QTest::newRow("read-only column") << 3 << "75" << "";
}

// As in a spreadsheet: a number typed into the current cell replaces its
// value, from its first character on; any other key is the table's.
void TestDataTableWidget::typingANumberStartsEditing()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    DataTableWidget table(3, 7, columnLabels);
    table.editCellsByTyping();
    fill(&table, 3);
    table.show();
    table.setCurrentCell(1, column);
    QSignalSpy edits(&table, &DataTableWidget::measurePointDataChanged);

    QTest::keyClick(&table, typed.at(0).toLatin1());
    auto *editor = table.viewport()->findChild<QLineEdit *>();
    QCOMPARE(editor != nullptr, !stored.isEmpty());
    if (!editor)
        return;
    QTest::keyClicks(editor, typed.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor hands its text over from the event loop.
    QCoreApplication::processEvents();

    QCOMPARE(table.item(1, column)->text(), stored);
    QCOMPARE(edits.count(), 1);
    QCOMPARE(edits.at(0).at(2).toFloat(), stored.toFloat());
}

// The receiver refreshes the table with the value it took while a cell is
// current, as happens when the closing editor hands the focus back to the
// table: the typed value is handed on once, and what the refresh shows is no
// new edit.
void TestDataTableWidget::typedValueIsHandedOnOnce()
{
    DataTableWidget table(3, 7, columnLabels);
    table.editCellsByTyping();
    fill(&table, 3);
    table.show();
    table.setCurrentCell(1, 2);
    QList<float> handedOn;
    connect(&table, &DataTableWidget::measurePointDataChanged, &table, [&](int row, int column, float value) {
        handedOn.append(value);
        QVector<QStringList> rows = tableRows(3);
        rows[row][column] = QString::number(double(value) - 0.3, 'f', 1);
        table.setCurrentCell(0, 0);
        table.setTableData(rows, {});
    });

    QTest::keyClick(&table, '7');
    auto *editor = table.viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();

    QCOMPARE(handedOn, QList<float>{75.0f});
    QCOMPARE(table.item(1, 2)->text(), QStringLiteral("74.7"));
}

using Cells = QList<QPoint>; // x column, y row

void TestDataTableWidget::keysGoOnToTheNextEditableCell_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QPoint>("clicked");
    QTest::addColumn<Cells>("typedInto");
    QTest::addColumn<QPoint>("currentAtEnd");

    QTest::newRow("Return down the column") << Qt::Key_Return << QPoint(2, 0)
                                            << Cells{{2, 0}, {2, 1}, {2, 2}} << QPoint(2, 3);
    QTest::newRow("Tab to the next editable cell") << Qt::Key_Tab << QPoint(2, 0)
                                                   << Cells{{2, 0}, {4, 0}, {2, 1}} << QPoint(4, 1);
    QTest::newRow("Shift+Tab back") << Qt::Key_Backtab << QPoint(2, 2)
                                    << Cells{{2, 2}, {4, 1}, {2, 1}} << QPoint(4, 0);
    QTest::newRow("Return on the last row stays") << Qt::Key_Enter << QPoint(4, 2)
                                                  << Cells{{4, 2}, {4, 3}, {4, 3}} << QPoint(4, 3);
}

// A single click, then numbers each followed by the key, while every value
// handed on rebuilds the table under the editor, as the strength page does:
// each number lands in the cell the key moved to, none is lost or becomes a
// row search, and no other cell changes.
void TestDataTableWidget::keysGoOnToTheNextEditableCell()
{
    QFETCH(Qt::Key, key);
    QFETCH(QPoint, clicked);
    QFETCH(Cells, typedInto);
    QFETCH(QPoint, currentAtEnd);

    QWidget window;
    auto *table = new DataTableWidget(4, 7, columnLabels, &window);
    (new QVBoxLayout(&window))->addWidget(table);
    table->editCellsByTyping();
    QVector<QStringList> stored = tableRows(4);
    fill(table, 4);
    connect(table, &DataTableWidget::measurePointDataChanged, table, [&](int row, int column, float value) {
        stored[row][column] = QString::number(double(value), 'f', 1);
        table->setCurrentItem(nullptr);
        table->clearTable();
        table->setTableData(stored, {});
    });
    window.resize(600, 300);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualRect(table->model()->index(clicked.y(), clicked.x())).center());

    QVector<QStringList> expected = tableRows(4);
    const QStringList typed = {"71.5", "72.0", "73.5"};
    for (int i = 0; i < typed.size(); ++i) {
        for (const QChar character : typed.at(i))
            QTest::keyClick(window.windowHandle(), character.toLatin1());
        QTest::keyClick(window.windowHandle(), key);
        expected[typedInto.at(i).y()][typedInto.at(i).x()] = typed.at(i);
    }

    QCOMPARE(stored, expected);
    QCOMPARE(QPoint(table->currentColumn(), table->currentRow()), currentAtEnd);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(table));
}

void TestDataTableWidget::refusedValueKeepsItsEditor_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("note");

    QTest::newRow("Tab") << Qt::Key_Tab << false << "可输入数字";
    QTest::newRow("Shift+Tab") << Qt::Key_Backtab << false << "可输入数字";
    QTest::newRow("Return") << Qt::Key_Return << false << "可输入数字";
    QTest::newRow("Enter, in English") << Qt::Key_Enter << true << "Takes a number";
    QTest::newRow("Down") << Qt::Key_Down << false << "可输入数字";
    QTest::newRow("Page Up") << Qt::Key_PageUp << false << "可输入数字";
}

// A key that would go on from a cell holding a text that is no number: the
// editor stays on the cell with the text selected, to be typed over, the
// cell says what it takes, in the language shown, and nothing is handed on
// until a number is typed, which the note then leaves alone.
void TestDataTableWidget::refusedValueKeepsItsEditor()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, english);
    QFETCH(QString, note);
    QTranslator translator;
    if (english) {
        QVERIFY(translator.load(QStringLiteral(":/language/lan_en.qm")));
        QCoreApplication::installTranslator(&translator);
    }
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    TypingWindow typing;
    QVERIFY(typing.isActive());
    QSignalSpy edits(typing.table, &DataTableWidget::measurePointDataChanged);
    typing.click(1, 2);
    typing.type(QStringLiteral("7x"));

    typing.press(key);

    QLineEdit *editor = typing.editor();
    QVERIFY(editor);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));
    QCOMPARE(editor->text(), QStringLiteral("7x"));
    QCOMPARE(editor->selectedText(), QStringLiteral("7x"));
    QCOMPARE(typing.note(), note);
    QCOMPARE(QPoint(typing.table->currentColumn(), typing.table->currentRow()), QPoint(2, 1));
    QCOMPARE(edits.count(), 0);

    typing.type(QStringLiteral("75"));
    typing.press(key);
    QCOMPARE(edits.count(), 1);
    QCOMPARE(edits.at(0).at(2).toFloat(), 75.0f);
    QCOMPARE(typing.table->item(1, 2)->text(), QStringLiteral("75"));
    // Said of the value refused, the note would cover the next cell.
    QCOMPARE(typing.note(), QString());
}

void TestDataTableWidget::refusedValueIsTakenBack_data()
{
    QTest::addColumn<bool>("clickElsewhere"); // or Escape
    QTest::addColumn<QPoint>("currentAtEnd");
    QTest::addColumn<QString>("note");

    QTest::newRow("Escape") << false << QPoint(2, 1) << "";
    QTest::newRow("click on another cell") << true << QPoint(4, 2) << "可输入数字";
}

// A text that is no number in the editor: Escape closes it on the value the
// cell holds; a click on another cell leaves the cell, as a click leaves a
// field: the text is taken back, and the cell says what it takes.
void TestDataTableWidget::refusedValueIsTakenBack()
{
    QFETCH(bool, clickElsewhere);
    QFETCH(QPoint, currentAtEnd);
    QFETCH(QString, note);
    TypingWindow typing;
    QVERIFY(typing.isActive());
    QSignalSpy edits(typing.table, &DataTableWidget::measurePointDataChanged);
    typing.click(1, 2);
    typing.type(QStringLiteral("1.2.3"));

    if (clickElsewhere)
        typing.click(2, 4);
    else
        typing.press(Qt::Key_Escape);

    QVERIFY(!typing.editor() || !typing.editor()->isVisible());
    QCOMPARE(typing.table->item(1, 2)->text(), rowTexts(1).at(2));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(typing.table));
    QCOMPARE(QPoint(typing.table->currentColumn(), typing.table->currentRow()), currentAtEnd);
    QCOMPARE(typing.note(), note);
    QCOMPARE(edits.count(), 0);
}

void TestDataTableWidget::cellRuleDecidesWhatEachCellTakes_data()
{
    QTest::addColumn<QPoint>("cell"); // column, row
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("editorStays");
    QTest::addColumn<QString>("note");

    QTest::newRow("within the range") << QPoint(2, 1) << "15" << true << false << "";
    QTest::newRow("at the range's end") << QPoint(2, 1) << "20" << true << false << "";
    QTest::newRow("beyond the range") << QPoint(2, 1) << "20.5" << false << true << "10 to 20";
    QTest::newRow("no value") << QPoint(4, 2) << "25" << false << false << "none here";
    QTest::newRow("a cell without a rule") << QPoint(4, 1) << "25" << true << false << "";
}

// The table asks the view for what the cell being edited takes: a value
// outside a range keeps the editor open on it, as a text that is no number
// does, and a cell that takes no value says why at the first key, keeps its
// text and lets the keys go on.
void TestDataTableWidget::cellRuleDecidesWhatEachCellTakes()
{
    QFETCH(QPoint, cell);
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    QFETCH(bool, editorStays);
    QFETCH(QString, note);
    TypingWindow typing;
    QVERIFY(typing.isActive());
    typing.table->setCellEntryRule([](int row, int column) {
        if (row == 1 && column == 2)
            return CellEntryRule::within(10.0, 20.0, QStringLiteral("10 to 20"));
        return row == 2 && column == 4 ? CellEntryRule::none(QStringLiteral("none here")) : CellEntryRule();
    });
    QSignalSpy edits(typing.table, &DataTableWidget::measurePointDataChanged);
    const QString before = typing.table->item(cell.y(), cell.x())->text();
    typing.click(cell.y(), cell.x());
    typing.type(typed);
    QCOMPARE(typing.note(), editorStays ? QString() : note);

    typing.press(Qt::Key_Return);

    QCOMPARE(edits.count(), taken ? 1 : 0);
    QCOMPARE(typing.table->item(cell.y(), cell.x())->text(), taken ? typed : before);
    QCOMPARE(typing.note(), note);
    QCOMPARE(typing.editor() && typing.editor()->isVisible(), editorStays);
}

void TestDataTableWidget::fillMarksCellsAndLocksColumns()
{
    DataTableWidget table(3, 7, columnLabels);
    QSignalSpy edits(&table, &DataTableWidget::measurePointDataChanged);
    fill(&table, 3, {1u * 65536u + 3u});

    QCOMPARE(edits.count(), 0);
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.horizontalHeaderItem(0)->text(), QStringLiteral("深度(m)"));
    QCOMPARE(table.headerLabels(), columnLabels);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 7; ++column) {
            const QTableWidgetItem *cell = table.item(row, column);
            QVERIFY(cell);
            QCOMPARE(cell->textAlignment(), int(Qt::AlignCenter));
            const bool editable = column == 2 || column == 4;
            QCOMPARE(bool(cell->flags() & Qt::ItemIsEditable), editable);
            const bool marked = row == 1 && column == 3;
            QCOMPARE(cell->background().color() == QColor(Qt::red), marked);
        }
    }
}

void TestDataTableWidget::numbersShowWhole_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("wideRow");
    QTest::addColumn<bool>("byRefresh");
    for (const int width : {420, 520, 640, 900}) {
        QTest::addRow("%d px, the first row wide", width) << width << 0 << false;
        QTest::addRow("%d px, the last row wide", width) << width << 199 << false;
        QTest::addRow("%d px, a refresh widens the last row", width) << width << 199 << true;
    }
}

// Every number of a table shows whole, whatever the width the table has and
// wherever in its rows the widest numbers stand, also when a refresh after
// an edit brought them: a column whose share of the width is narrower than
// its widest number takes the number's width, and the table scrolls sideways
// when they need more than it has.
void TestDataTableWidget::numbersShowWhole()
{
    QFETCH(int, width);
    QFETCH(int, wideRow);
    QFETCH(bool, byRefresh);
    QWidget window;
    auto *table = new DataTableWidget(0, 7, {"测点序号", "深度(m)", "L1", "T1", "L2", "T2", "T", "Vp"}, &window);
    (new QVBoxLayout(&window))->addWidget(table);
    window.resize(width, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVector<QStringList> rows(200, QStringList{"0.50", "586", "87.1", "819", "42.5", "5.4", "4.236"});
    if (byRefresh) {
        table->setTableData(rows, {});
        QCoreApplication::processEvents();
    }
    rows[wideRow] = QStringList{"1200.50", "1586", "1265.9", "1819", "1242.5", "1265.9", "14.236"};
    table->setTableData(rows, {});
    QCoreApplication::processEvents();

    const QStyle *style = table->style();
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    for (int column = 0; column < 7; ++column) {
        const QString text = rows.at(wideRow).at(column);
        const int needed = table->fontMetrics().horizontalAdvance(text) + margins;
        QVERIFY2(table->columnWidth(column) >= needed, qPrintable(QStringLiteral("\"%1\" in %2 px, needs %3")
                                                                      .arg(text)
                                                                      .arg(table->columnWidth(column))
                                                                      .arg(needed)));
    }
}

// A refresh after an edit of one point measures the cells it places, not
// the long table again, nor does the table's header measure its columns
// afterwards.
void TestDataTableWidget::refreshMeasuresOnlyTheRowsItPlaces()
{
    class CountingDelegate : public QStyledItemDelegate
    {
    public:
        using QStyledItemDelegate::QStyledItemDelegate;
        QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
        {
            ++measured;
            return QStyledItemDelegate::sizeHint(option, index);
        }
        mutable int measured = 0;
    };
    constexpr int Rows = 2000;
    QWidget window;
    auto *table = new DataTableWidget(0, 7, columnLabels, &window);
    auto *delegate = new CountingDelegate(table);
    table->setItemDelegate(delegate);
    (new QVBoxLayout(&window))->addWidget(table);
    window.resize(420, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVector<QStringList> rows = tableRows(Rows);
    table->setTableData(rows, {});
    QCoreApplication::processEvents();

    delegate->measured = 0;
    rows[Rows / 2] = QStringList{"1200.50", "1586", "1265.9", "1819", "1242.5", "1265.9", "14.236"};
    table->setTableData(rows, {});
    QCoreApplication::processEvents();
    QVERIFY2(delegate->measured <= 7, qPrintable(QString::number(delegate->measured)));
}

void TestDataTableWidget::refillShowsNewRowsMarksAndRestoresChangedCells()
{
    DataTableWidget table(3, 7, columnLabels);
    fill(&table, 3, {1u * 65536u + 3u});
    const QTableWidgetItem *keptItem = table.item(0, 0);
    table.item(2, 2)->setText(QStringLiteral("99"));

    QVector<QStringList> rows = tableRows(3);
    rows[1][3] = QStringLiteral("new");
    table.setCurrentItem(nullptr);
    table.setTableData(rows, {2u * 65536u + 4u});

    QCOMPARE(table.item(0, 0), keptItem);
    QCOMPARE(table.item(1, 3)->text(), QStringLiteral("new"));
    QCOMPARE(table.item(2, 2)->text(), rowTexts(2).at(2));
    QVERIFY(table.item(1, 3)->background().color() != QColor(Qt::red));
    QCOMPARE(table.item(2, 4)->background().color(), QColor(Qt::red));
}

void TestDataTableWidget::selectedRange_data()
{
    QTest::addColumn<int>("selectedTop");
    QTest::addColumn<int>("selectedBottom");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<int>("expectedTop");
    QTest::addColumn<int>("expectedBottom");

    QTest::newRow("rows 3 to 7") << 3 << 7 << -1 << 3 << 7;
    QTest::newRow("no selection, current row") << -1 << -1 << 5 << 5 << 5;
    QTest::newRow("no selection, no current row") << -1 << -1 << -1 << -1 << -1;
}

void TestDataTableWidget::selectedRange()
{
    QFETCH(int, selectedTop);
    QFETCH(int, selectedBottom);
    QFETCH(int, currentRow);
    QFETCH(int, expectedTop);
    QFETCH(int, expectedBottom);

    DataTableWidget table(10, 7, columnLabels);
    fill(&table, 10);
    if (currentRow >= 0)
        table.setCurrentCell(currentRow, 0, QItemSelectionModel::NoUpdate);
    if (selectedTop >= 0)
        table.setRangeSelected(QTableWidgetSelectionRange(selectedTop, 0, selectedBottom, 6), true);
    QSignalSpy rowChanges(&table, &DataTableWidget::selectedChanged);

    int top = -2;
    int bottom = -2;
    table.getSelectedRange(&top, &bottom);

    QCOMPARE(top, expectedTop);
    QCOMPARE(bottom, expectedBottom);
    QCOMPARE(table.currentRow(), expectedBottom);
    QCOMPARE(rowChanges.count(), expectedBottom >= 0 ? 1 : 0);
    if (expectedBottom >= 0)
        QCOMPARE(rowChanges.at(0).at(0).toInt(), expectedBottom);
    const QList<QTableWidgetSelectionRange> remaining = table.selectedRanges();
    QVERIFY(std::none_of(remaining.cbegin(), remaining.cend(), [&](const QTableWidgetSelectionRange &range) {
        return range.topRow() == selectedTop && range.bottomRow() == selectedBottom;
    }));
}

void TestDataTableWidget::currentCellStandsOutOfItsRow_data()
{
    QTest::addColumn<bool>("takesTyping");
    QTest::newRow("table") << false;
    QTest::newRow("table that takes typing") << true;
}

// A click on a cell selects its whole row; the cell clicked shows on its own
// background inside a frame of the highlight's colour, where the other cells
// of the row show the highlight.
void TestDataTableWidget::currentCellStandsOutOfItsRow()
{
    QFETCH(bool, takesTyping);
    DataTableWidget table(3, 7, columnLabels);
    if (takesTyping)
        table.editCellsByTyping();
    fill(&table, 3);
    table.resize(700, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    const QPoint clicked = table.visualItemRect(table.item(1, 2)).center();
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, clicked);
    QCOMPARE(table.selectedItems().size(), 7);

    const QImage shown = table.viewport()->grab().toImage();
    const auto colourIn = [&](int column, int x) {
        const QRect cell = table.visualItemRect(table.item(1, column));
        return QColor(shown.pixel(cell.left() + x, cell.center().y()));
    };
    const QPalette palette = table.palette();
    QCOMPARE(colourIn(4, 4), palette.color(QPalette::Active, QPalette::Highlight));
    QCOMPARE(colourIn(2, 4), palette.color(QPalette::Active, QPalette::Base));
    QCOMPARE(colourIn(2, 0), palette.color(QPalette::Active, QPalette::Highlight));
}

QTEST_MAIN(TestDataTableWidget)
#include "tst_datatablewidget.moc"
