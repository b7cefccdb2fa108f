/*
 * Shows rows of texts in a table, gives marked cells a red background and takes numbers typed into
 * the editable cells. setTableData compares the new rows with those it placed last and touches
 * only the ones that differ; onCellChanged notes the rows changed in between and reports edits.
 * One flag tells a fill from other changes, another keeps a report from starting a second one.
 * Return, Tab and the delegate's steps share the same search for the next editable cell. A fill
 * that must not be reported as edits has to run inside refill.
 */
#include "datatablewidget.h"

#include "currentcelldelegate.h"

#include "fieldvalidator.h"
#include "sharedwidths.h"
#include "tablewidgetitem.h"
#include "wheelfocusguard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyleOptionHeader>
#include <QStylePainter>

#include <algorithm>
#include <array>

namespace {

// Columns that the filled tables never let the user edit: only the sound
// time and amplitude columns of a seven-column table stay editable.
constexpr std::array<int, 5> readOnlyColumns = {0, 1, 3, 5, 6};

// Only the listed columns count as read-only, so 2 and 4 are editable, and so is any column from 7
// on.
bool isReadOnlyColumn(int column)
{
    return std::find(readOnlyColumns.cbegin(), readOnlyColumns.cend(), column) != readOnlyColumns.cend();
}

// A mark packs a cell into one uint, row above column: 131076 is 2 * 65536 + 4, so row 2, column
// 4. Neither part may exceed 65535.
constexpr int markedRowShift = 16;
constexpr uint markedColumnMask = 0xFFFF;

// Keys without text, such as the arrows, and texts of more than one character fail the size test.
// "7", "-" and "." pass; "a" and "," do not.
bool startsNumber(const QEvent *event)
{
    if (!event || event->type() != QEvent::KeyPress)
        return false;
    const QString text = static_cast<const QKeyEvent *>(event)->text();
    return text.size() == 1 && (text.at(0).isDigit() || QStringLiteral("+-.").contains(text.at(0)));
}

// Lets a caller of getSelectedRange pass nullptr for a bound it does not need.
void writeRow(int *target, int row)
{
    if (target)
        *target = row;
}

} // namespace

DataTableWidget::DataTableWidget(QWidget *parent)
    : QTableWidget(parent)
{
    // The view does not take ownership of a delegate; the table as parent is what deletes it.
    setItemDelegate(new CurrentCellDelegate(this));
    guardCellBoxes();
    connectSignals();
}

DataTableWidget::DataTableWidget(int rows, int columns, const QStringList &headerLabels, QWidget *parent)
    : QTableWidget(parent)
    , m_strHeaderLabels(headerLabels)
{
    // The columns must exist before their titles are set, as titles beyond the column count are
    // ignored. mid(1) leaves out the corner label, so label 1 becomes the title of column 0.
    setColumnCount(columns);
    setRowCount(rows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHorizontalHeaderLabels(headerLabels.mid(1));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setItemDelegate(new CurrentCellDelegate(this));
    setUpCornerButton();
    guardCellBoxes();
    connectSignals();
    connect(horizontalHeader(), &QHeaderView::sectionCountChanged, this, &DataTableWidget::fitColumns);
    connect(model(), &QAbstractItemModel::headerDataChanged, this, &DataTableWidget::fitColumns);
    // fitColumns does nothing until this is set. The other constructor leaves it false, so such a
    // table keeps the header's own sizing and its fills measure no text.
    m_bFitsColumns = true;
}

void DataTableWidget::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    fitColumns();
}

// A column whose title or widest text needs more than its even share of the
// width keeps the width of its title and contents; the others share what is
// left. The header is told only of what changed: a column it sized to its
// contents would be measured again, over a thousand rows, after every fill.
void DataTableWidget::fitColumns()
{
    if (!m_bFitsColumns)
        return;
    QHeaderView *header = horizontalHeader();
    QVector<int> shares;
    QVector<int> needs;
    // A hidden column gets share 0 and need 0 and so claims no width. Before the first fill
    // m_contentWidths is empty, value() gives 0, and the title alone decides the need.
    for (int column = 0; column < header->count(); ++column) {
        const bool shown = !header->isSectionHidden(column);
        shares << (shown ? 1 : 0);
        needs << (shown ? qMax(header->sectionSizeHint(column), m_contentWidths.value(column)) : 0);
    }
    const QVector<int> widths = sharedWidths(shares, needs, viewport()->width());
    for (int column = 0; column < header->count(); ++column) {
        // A column whose width comes back no larger than its need is pinned at the need: need 130
        // and width 130 give Fixed at 130, need 60 and width 85 give Stretch. The share test keeps
        // hidden columns from being pinned at 0.
        const bool atNeed = shares.at(column) > 0 && widths.at(column) <= needs.at(column);
        const QHeaderView::ResizeMode mode = atNeed ? QHeaderView::Fixed : QHeaderView::Stretch;
        if (header->sectionResizeMode(column) != mode)
            header->setSectionResizeMode(column, mode);
        // Comes after the mode change because a section still in Stretch mode cannot be given a
        // size.
        if (atNeed && header->sectionSize(column) != needs.at(column))
            header->resizeSection(column, needs.at(column));
    }
}

// The notes about the shown rows go together with the cells. If m_shownRows survived, the next
// fill could take an empty row for one already shown; old marks would likewise count as painted on
// new items.
void DataTableWidget::clearTable()
{
    clearContents();
    setRowCount(0);
    m_markedCells.clear();
    m_shownRows.clear();
    m_changedRows.clear();
}

void DataTableWidget::selectRow(int row)
{
    // Asking for the row that is already current leaves the current column as it is instead of
    // moving it to column 0.
    if (row != currentRow())
        setCurrentCell(row, 0, QItemSelectionModel::SelectCurrent);
}

QStringList DataTableWidget::headerLabels() const
{
    return m_strHeaderLabels;
}

void DataTableWidget::getSelectedRange(int *top, int *bottom)
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty()) {
        // Nothing selected: the current row stands for the selection.
        writeRow(top, currentRow());
        writeRow(bottom, currentRow());
        if (currentRow() >= 0)
            emit selectedChanged(currentRow());
        return;
    }

    // Only the first range counts when several are selected. With rows 2 to 5 selected, top
    // becomes 2 and bottom 5, and cell (5, 0) ends up current and selected.
    const QTableWidgetSelectionRange range = ranges.first();
    writeRow(top, range.topRow());
    writeRow(bottom, range.bottomRow());
    setRangeSelected(range, false);
    setCurrentCell(range.bottomRow(), 0, QItemSelectionModel::Select);
    emit selectedChanged(currentRow());
}

// Brings the table to the given rows, then updates the red marks, then the column widths.
// m_bFilling only keeps placed rows out of m_changedRows; it does not stop measurePointDataChanged
// while a cell is current, which is what refill takes care of.
void DataTableWidget::setTableData(const QVector<QStringList> &rows, const QVector<uint> &marked)
{
    // The first row decides how many columns are filled; the table keeps its
    // own column count, so nothing is placed beyond it.
    const int filledColumns = rows.isEmpty() ? 0 : std::min(int(rows.first().size()), columnCount());
    // A refill of the same shape keeps the items and places only the rows
    // that differ from the shown ones, so a refresh after a single edit stays
    // cheap on long tables.
    const bool refreshes = rows.size() == rowCount() && filledColumns == m_iFilledColumns;
    // Another row count or another number of filled columns starts over. clearTable empties
    // m_shownRows, so the loop below then finds no row already shown and places them all.
    if (!refreshes) {
        clearTable();
        setRowCount(rows.size());
        m_iFilledColumns = filledColumns;
    }
    // Stays set until the method returns, so it covers markCells too: a changed background also
    // arrives in onCellChanged and would otherwise mark the row as changed after the set was
    // cleared.
    const QScopedValueRollback<bool> filling(m_bFilling, true);
    const QVector<int> widthsBefore = m_contentWidths;
    for (int row = 0; row < rows.size(); ++row) {
        if (isRowShown(row, rows.at(row)))
            continue;
        const QStringList &texts = rows.at(row);
        // A row shorter than the first loses its surplus cells: with 7 filled columns and 5 texts,
        // the items in columns 5 and 6 go. takeItem hands the item to the caller, hence the
        // delete, which is harmless on nullptr. Texts beyond the filled columns are not placed.
        const int columns = std::min(filledColumns, int(texts.size()));
        for (int column = 0; column < columns; ++column)
            placeCellText(row, column, texts.at(column));
        for (int column = columns; column < filledColumns; ++column)
            delete takeItem(row, column);
        // After a new fill measureContents measures everything at once, so single rows are
        // measured only on a refresh.
        if (refreshes && m_bFitsColumns)
            measureRow(row, columns);
    }
    m_shownRows = rows;
    m_changedRows.clear();
    markCells(marked);
    if (!m_bFitsColumns)
        return;
    if (!refreshes)
        measureContents();
    // Unchanged widths leave the header alone, so a refresh that widens no column causes no new
    // layout.
    if (m_contentWidths != widthsBefore)
        fitColumns();
}

// As the view measures a column's cells, over as many rows as it measures
// for a column sized to its contents; once per new table, not at every
// refresh or resize.
void DataTableWidget::measureContents()
{
    m_contentWidths.clear();
    for (int column = 0; column < columnCount(); ++column)
        m_contentWidths << sizeHintForColumn(column);
}

// A refresh measures only the cells it placed, as the view measures a cell:
// a column grows to a wider text and keeps its width until the table is
// filled anew.
void DataTableWidget::measureRow(int row, int columns)
{
    // sizeHintForColumn counts one pixel for the grid line, sizeHintForIndex does not. Adding it
    // keeps both measurements comparable: a cell hint of 80 counts as 81 with the grid shown.
    const int grid = showGrid() ? 1 : 0;
    for (int column = 0; column < columns && column < m_contentWidths.size(); ++column) {
        const int width = sizeHintForIndex(model()->index(row, column)).width() + grid;
        m_contentWidths[column] = qMax(m_contentWidths.at(column), width);
    }
}

// Equal texts alone are not enough. If "2.5" was typed over "2.0" and the new data still says
// "2.0", the lists compare equal, but the row is in m_changedRows and is placed again.
bool DataTableWidget::isRowShown(int row, const QStringList &texts) const
{
    return row < m_shownRows.size() && !m_changedRows.contains(row) && m_shownRows.at(row) == texts;
}

void DataTableWidget::placeCellText(int row, int column, const QString &text)
{
    // An existing item keeps its flags, alignment and background; only a differing text is
    // replaced.
    if (QTableWidgetItem *existing = item(row, column)) {
        if (existing->text() != text)
            existing->setText(text);
        return;
    }
    auto *created = new TableWidgetItem(text);
    created->setTextAlignment(Qt::AlignCenter);
    // The flags are set before the item joins the table, because changing them afterwards would be
    // signalled as a cell change. setItem then passes the ownership to the table.
    if (isReadOnlyColumn(column))
        created->setFlags(created->flags() & ~Qt::ItemIsEditable);
    setItem(row, column, created);
}

// Works on the difference between the old and the new marks, so a cell marked both times is not
// touched. The sets make duplicate marks harmless, and marks pointing at a cell without an item
// are skipped.
void DataTableWidget::markCells(const QVector<uint> &marked)
{
    const auto cellAt = [this](uint mark) { return item(int(mark >> markedRowShift), int(mark & markedColumnMask)); };
    const QSet<uint> wanted(marked.cbegin(), marked.cend());
    const QSet<uint> present(m_markedCells.cbegin(), m_markedCells.cend());
    for (const uint mark : present) {
        QTableWidgetItem *cell = cellAt(mark);
        // An empty variant removes the item's own background, so the view's normal one shows
        // again.
        if (cell && !wanted.contains(mark))
            cell->setData(Qt::BackgroundRole, QVariant());
    }
    for (const uint mark : wanted) {
        QTableWidgetItem *cell = cellAt(mark);
        if (cell && !present.contains(mark))
            cell->setBackground(QBrush(Qt::red));
    }
    m_markedCells = marked;
}

// Only stores the labels; the column titles and the corner button keep what they show until
// retitle or a similar call.
void DataTableWidget::setLabels(const QStringList &labels)
{
    m_strHeaderLabels = labels;
}

// Removes all rows as well. The corner button keeps its text; setCornerText changes that.
void DataTableWidget::setColumns(int columns, const QStringList &labels)
{
    clearTable();
    m_strHeaderLabels = labels;
    setColumnCount(columns);
    setHorizontalHeaderLabels(labels.mid(1));
}

void DataTableWidget::setCornerText(const QString &text)
{
    if (m_strHeaderLabels.isEmpty())
        m_strHeaderLabels.append(text);
    else
        m_strHeaderLabels[0] = text;
    if (QAbstractButton *button = cornerButton())
        button->setText(text);
    fitCornerText();
}

// Also switches on what takesTyping tests, and with it the handling of Tab, Return and row search.
// The new delegate starts without an entry rule, so setCellEntryRule has to be called afterwards.
void DataTableWidget::editCellsByTyping(ReturnGoes returnGoes)
{
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    m_returnGoes = returnGoes;
    auto *delegate = new CellEntryDelegate(this);
    setItemDelegate(delegate);
    connect(delegate, &CellEntryDelegate::stepRequested, this, &DataTableWidget::stepFrom);
}

void DataTableWidget::setCellEntryRule(const CellEntryDelegate::EntryRule &rule)
{
    // The rule belongs to the delegate, not to the table: with a delegate of another type in place
    // it is dropped without notice.
    if (auto *delegate = qobject_cast<CellEntryDelegate *>(itemDelegate()))
        delegate->setEntryRule(rule);
}

bool DataTableWidget::takesTyping() const
{
    return editTriggers() & QAbstractItemView::AnyKeyPressed;
}

// fill must hold a callable, as calling an empty std::function throws. The position is read before
// the current item is cleared, and is kept as numbers because fill may replace the items.
void DataTableWidget::refill(bool keepCurrentCell, const std::function<void()> &fill)
{
    const int row = keepCurrentCell ? currentRow() : -1;
    const int column = keepCurrentCell ? currentColumn() : -1;
    // With a current item every placed cell would come back as an edit.
    setCurrentItem(nullptr);
    fill();
    // fill may have changed the shape: a remembered row 9 in a table that now has 8 rows leaves no
    // cell current.
    if (row >= 0 && row < rowCount() && column >= 0 && column < columnCount())
        setCurrentCell(row, column);
}

// Runs once the value of (row, column) was handed over, on the table as its
// receivers left it.
void DataTableWidget::stepFrom(int row, int column, CellEntryDelegate::Step step)
{
    QModelIndex next;
    // Return goes down the column only with ReturnGoes::Down; otherwise it takes the same forward
    // step as Tab.
    if (step == CellEntryDelegate::NextRow && m_returnGoes == ReturnGoes::Down)
        next = editableCellBelow(row, column);
    else
        next = editableCellAfter(row, column, step == CellEntryDelegate::PreviousCell ? -1 : 1);
    // No further editable cell means staying put. The index can still be invalid when a receiver
    // removed the row meanwhile, and then nothing is made current.
    if (!next.isValid())
        next = model()->index(row, column);
    if (!next.isValid())
        return;
    setCurrentIndex(next);
    // Brings the keyboard back to the table, so that the next number typed reaches the new current
    // cell.
    setFocus(Qt::OtherFocusReason);
    if (next.row() != row)
        emit selectedChanged(next.row());
}

// A cell without an item counts as not editable, so the steps pass over it.
bool DataTableWidget::isEditableCell(int row, int column) const
{
    const QTableWidgetItem *cell = item(row, column);
    return cell && (cell->flags() & Qt::ItemIsEditable) && (cell->flags() & Qt::ItemIsEnabled)
        && !isRowHidden(row) && !isColumnHidden(column);
}

// Counts cells in reading order. With 7 columns, (1, 4) is position 11; stepping forward passes
// the read-only positions 12 to 15 and stops at 16, which is (2, 2). Without a start cell the
// count begins just outside the table, at -1 or at the cell count, so the first or last cell is
// tested too. With no columns the loop never runs, so nothing is divided by zero.
QModelIndex DataTableWidget::editableCellAfter(int row, int column, int step) const
{
    const int columns = columnCount();
    const int cells = rowCount() * columns;
    int position = row >= 0 && column >= 0 ? row * columns + column : (step > 0 ? -1 : cells);
    for (position += step; position >= 0 && position < cells; position += step) {
        if (isEditableCell(position / columns, position % columns))
            return model()->index(position / columns, position % columns);
    }
    return {};
}

// Looks in the same column only and does not wrap to the top; row -1 starts the search at row 0.
QModelIndex DataTableWidget::editableCellBelow(int row, int column) const
{
    for (int below = row + 1; below < rowCount(); ++below) {
        if (isEditableCell(below, column))
            return model()->index(below, column);
    }
    return {};
}

QModelIndex DataTableWidget::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    if (!takesTyping() || (cursorAction != MoveNext && cursorAction != MovePrevious))
        return QTableWidget::moveCursor(cursorAction, modifiers);
    const QModelIndex next = editableCellAfter(currentRow(), currentColumn(), cursorAction == MoveNext ? 1 : -1);
    // At either end the current cell is returned, so Tab neither wraps around nor lands on a
    // read-only cell.
    return next.isValid() ? next : currentIndex();
}

void DataTableWidget::keyboardSearch(const QString &search)
{
    if (!takesTyping())
        QTableWidget::keyboardSearch(search);
}

void DataTableWidget::retitle(const QStringList &headerLabels)
{
    m_strHeaderLabels = headerLabels;
    setHorizontalHeaderLabels(headerLabels.mid(1));
    setCornerText(headerLabels.value(0));
}

void DataTableWidget::setHeaderLabel(int index, const QString &label)
{
    // Index 0 is refused because it is the corner label, which setCornerText changes. Index 3 is
    // the title of column 2; a label beyond the last column is only stored.
    if (index < 1 || index >= m_strHeaderLabels.size())
        return;
    m_strHeaderLabels[index] = label;
    const int column = index - 1;
    if (column < columnCount())
        setHorizontalHeaderItem(column, new QTableWidgetItem(label));
}

void DataTableWidget::onSelected(QTableWidgetItem *)
{
    emit selectedChanged(currentRow());
    emit selectedCellChanged(currentRow(), currentColumn());
}

// A typed value is handed on once.
void DataTableWidget::onCellChanged(int row, int column)
{
    // Noted before the early return below, so a row changed while no cell is current, or by a
    // receiver during a report, is still placed again by the next setTableData.
    if (!m_bFilling)
        m_changedRows.insert(row);
    const QTableWidgetItem *changedItem = currentItem();
    // Without a current item the change counts as a fill, not as an edit. During a report it comes
    // from a receiver, and reporting it too would nest the reports.
    if (!changedItem || m_bReporting)
        return;
    qDebug("表格数据改变: row, column ... %d, %d", row, column);
    const QTableWidgetItem *cell = item(row, column);
    // A missing item or a text that is no number is reported as 0. The second signal argument is
    // simply the column.
    const float value = cell ? cell->data(Qt::EditRole).toFloat() : 0.0f;
    const QScopedValueRollback<bool> reporting(m_bReporting, true);
    emit measurePointDataChanged(row, column, value);
}

QLineEdit *DataTableWidget::refusingEditor() const
{
    // indexWidget returns the open editor of the current cell. An editor that is no line edit
    // gives nullptr and so holds back no keys.
    auto *editor = state() == EditingState ? qobject_cast<QLineEdit *>(indexWidget(currentIndex())) : nullptr;
    return editor && !FieldValidator::takesTypedText(editor) ? editor : nullptr;
}

bool DataTableWidget::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Filters typed keys only; a double click passes unchecked. Returning false opens no editor
    // and leaves the key to the table.
    if (trigger == QAbstractItemView::AnyKeyPressed && !startsNumber(event))
        return false;
    return QTableWidget::edit(index, trigger, event);
}

// Returning true replaces the corner button's own painting, which would show no text. Other events
// and other objects go to the base class.
bool DataTableWidget::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (!button || event->type() != QEvent::Paint)
        return QTableWidget::eventFilter(watched, event);
    paintCornerButton(button);
    return true;
}

void DataTableWidget::mousePressEvent(QMouseEvent *event)
{
    switch (event->button()) {
    case Qt::LeftButton:
        QTableWidget::mousePressEvent(event);
        break;
    case Qt::RightButton:
        // Leaves selection and current cell alone; the event goes on to the parents.
        qDebug("DataTableWidget: 鼠标右键点击事件");
        QWidget::mousePressEvent(event);
        break;
    default:
        event->ignore();
        break;
    }
}

void DataTableWidget::keyPressEvent(QKeyEvent *event)
{
    // Comes before everything else: while the editor holds a refused value the key is swallowed,
    // so no signal goes out and the current cell cannot move away from it.
    if (QLineEdit *editor = refusingEditor()) {
        FieldValidator::sayWhatItTakes(editor);
        return;
    }
    emit selectedChanged(currentRow());
    // Without an open editor Return goes on as after a typed value.
    if (takesTyping() && currentIndex().isValid() && CellEntryDelegate::stepOf(*event) == CellEntryDelegate::NextRow) {
        stepFrom(currentRow(), currentColumn(), CellEntryDelegate::NextRow);
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void DataTableWidget::connectSignals()
{
    // These connections are matched by text at run time, so renaming a slot or changing its
    // parameters here compiles but breaks the connection.
    connect(this, SIGNAL(itemClicked(QTableWidgetItem *)), this, SLOT(onSelected(QTableWidgetItem *)));
    connect(this, SIGNAL(cellChanged(int, int)), this, SLOT(onCellChanged(int, int)));
    QMetaObject::connectSlotsByName(this);
}

// Scrolling the table past the boxes placed in its cells changes none of them.
void DataTableWidget::guardCellBoxes()
{
    WheelFocusGuard::guard(viewport());
}

void DataTableWidget::setUpCornerButton()
{
    QAbstractButton *button = cornerButton();
    if (!button)
        return;
    button->setText(m_strHeaderLabels.value(0));
    button->installEventFilter(this);
    fitCornerText();
}

void DataTableWidget::fitCornerText()
{
    QAbstractButton *button = cornerButton();
    if (!button)
        return;
    QStyleOptionHeader option;
    option.text = button->text();
    const QSize size = button->style()
                           ->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), button)
                           .expandedTo(QApplication::globalStrut());
    // Sets a lower limit only, so the row header can still grow wider for its row numbers.
    if (size.isValid())
        verticalHeader()->setMinimumWidth(size.width());
}

// The table view offers no access to its corner button, so it is found by type; callers must
// expect nullptr.
QAbstractButton *DataTableWidget::cornerButton() const
{
    return findChild<QAbstractButton *>();
}

void DataTableWidget::paintCornerButton(QAbstractButton *button)
{
    QStyleOptionHeader option;
    option.initFrom(button);
    QStyle::State state = QStyle::State_None;
    if (button->isEnabled())
        state |= QStyle::State_Enabled;
    if (button->isActiveWindow())
        state |= QStyle::State_Active;
    if (button->isDown())
        state |= QStyle::State_Sunken;
    // Replaces the flags set by initFrom, so hovering or focus does not alter the look; only
    // enabled, active and pressed do.
    option.state = state;
    option.rect = button->rect();
    option.text = button->text();
    option.position = QStyleOptionHeader::OnlyOneSection;

    QStylePainter painter(button);
    painter.drawControl(QStyle::CE_Header, option);
}
