/*
 * Runs real Qt widgets through synthetic keystrokes, clicks, hover events and wheel turns, and
 * checks what the fields keep, which number comes back and what note appears. The number and text
 * tests are driven by tables: a _data slot fills rows that the slot of the same name fetches.
 * Helpers in the unnamed namespace type into a field, read its visible note and build a shown
 * window or a number format. Windows are shown before notes are read, because a hidden note counts
 * as no note. The click and wheel tests also wait for the window to be exposed or active, since
 * they depend on position and focus.
 */
#include "datatablewidget.h"
#include "dialogbuttons.h"
#include "editnumbers.h"
#include "fieldnote.h"
#include "formscrollarea.h"
#include "headertextvalidator.h"
#include "numbervalidator.h"
#include "turnwheel.h"
#include "wheelfocusguard.h"

#include <QComboBox>
#include <QDialog>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// Each character as its own keystroke, as a user types it.
void type(QLineEdit *edit, const QString &text)
{
    // The key code is left unknown and the character travels as the event's text, so characters
    // without a key of their own, such as 桩, can be typed too. The event goes straight to the
    // widget, whether or not it has the focus.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Gives an empty string both when the field has no note and when its note is hidden, so text left
// in a hidden note does not count as said.
QString noteText(const QWidget *field)
{
    const FieldNote *note = FieldNote::of(field);
    return note && note->isVisible() ? note->text() : QString();
}

// A window holding one field, shown as the dialogs are.
struct FieldWindow
{
    // Must stay declared before edit, whose initializer takes it as parent. As the parent it also
    // deletes edit.
    QWidget window;
    QLineEdit *edit = new QLineEdit(&window);

    FieldWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        window.show();
    }
};

// Stands for a number format in the test tables, so a row needs only a small enum value and
// numberFormat() builds the real format from it.
enum class Format { Angle, NotNegative, PositiveWhole, Any };

NumberFormat numberFormat(Format format)
{
    switch (format) {
    case Format::Angle:
        return NumberFormat::fixed(1).within(0, 360);
    case Format::NotNegative:
        return NumberFormat::fixed(2).atLeast(0);
    case Format::PositiveWhole:
        return NumberFormat::whole().positive();
    case Format::Any:
        break;
    }
    return NumberFormat::fixed(2);
}

} // namespace

// Lets the test tables store a Format in a column and QFETCH read it back. The macro has to stand
// at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Format)

// What the fields of dialogs and information panels take, and how they say
// it: numbers within a range, texts within their header field's bytes, the
// wheel only with the focus.
class TestFieldRules : public QObject
{
    Q_OBJECT

private slots:
    void numberFieldRefusesKeystrokes_data();
    void numberFieldRefusesKeystrokes();
    void takeNumberSaysWhatTheFieldTakes_data();
    void takeNumberSaysWhatTheFieldTakes();
    void confirmWaitsForNumbersTheFieldsTake();
    void hoveringShowsWhatTheFieldTakes();
    void textFieldStopsAtTheHeaderBytes_data();
    void textFieldStopsAtTheHeaderBytes();
    void clickOnTheFieldUnderANoteReachesIt();
    void leavingARefusedValueSaysWhatTheFieldTakes();
    void wheelChangesOnlyTheFocusedBox_data();
    void wheelChangesOnlyTheFocusedBox();
    void wheelChangesOnlyTheFocusedBoxOfATable();
};

void TestFieldRules::numberFieldRefusesKeystrokes_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    QTest::newRow("angle within") << Format::Angle << "359.5" << "359.5";
    // 1, 13 and 130 lie within 0 to 360, and the last 0 would make 1300, so only that keystroke is
    // dropped.
    QTest::newRow("angle beyond") << Format::Angle << "1300" << "130";
    QTest::newRow("letters") << Format::NotNegative << "x1a.5" << "1.5";
    QTest::newRow("sign where none is taken") << Format::NotNegative << "-5" << "5";
    QTest::newRow("sign where one is taken") << Format::Any << "-5" << "-5";
    // Only the second point is refused. The 3 after it is still taken and lands behind the 2,
    // giving 1.23.
    QTest::newRow("second point") << Format::Any << "1.2.3" << "1.23";
    // Below the range but toward zero: typing may still get there.
    QTest::newRow("zero of a positive field") << Format::PositiveWhole << "0" << "0";
}

void TestFieldRules::numberFieldRefusesKeystrokes()
{
    QFETCH(Format, format);
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    FieldWindow field;
    NumberValidator::attach(field.edit, numberFormat(format));
    type(field.edit, typed);
    QCOMPARE(field.edit->text(), kept);
    // A note has to outlast accepted keystrokes that follow the refused one: for "-5" the sign is
    // refused first and the 5 is taken, yet the note must still show at the end.
    QCOMPARE(noteText(field.edit), kept == typed ? QString() : NumberValidator::whatItTakes(numberFormat(format)));
}

void TestFieldRules::takeNumberSaysWhatTheFieldTakes_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("said");

    QTest::newRow("in range") << Format::PositiveWhole << "650" << true << false;
    QTest::newRow("below the range") << Format::PositiveWhole << "0" << false << true;
    QTest::newRow("emptied") << Format::NotNegative << "" << false << true;
    QTest::newRow("fraction in a whole field") << Format::PositiveWhole << "6.5" << false << true;
    // A stored value outside the range, left as it was shown.
    QTest::newRow("stored value untouched") << Format::PositiveWhole << "-20" << false << false;
}

void TestFieldRules::takeNumberSaysWhatTheFieldTakes()
{
    QFETCH(Format, format);
    QFETCH(QString, shown);
    QFETCH(bool, taken);
    QFETCH(bool, said);

    const NumberFormat numbers = numberFormat(format);
    FieldWindow field;
    NumberValidator::attach(field.edit, numbers);
    // setText() puts in text that typing could not produce, such as "6.5" in a whole field, so
    // takeNumber() has to judge it by itself.
    field.edit->setText(shown);
    // -20 plays the stored number in each row. On refusal the field must show it again, and a
    // field that already shows it, as in the last row, gives no number and no note.
    const std::optional<double> number = takeNumber(field.edit, numbers, -20);
    QCOMPARE(number.has_value(), taken);
    QCOMPARE(field.edit->text(), taken ? shown : numbers.text(-20));
    QCOMPARE(noteText(field.edit), said ? NumberValidator::whatItTakes(numbers) : QString());
}

void TestFieldRules::confirmWaitsForNumbersTheFieldsTake()
{
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    // Outside the positive range from the start but never edited, so it must not keep the dialog
    // from being confirmed.
    auto *untouched = new QLineEdit(QStringLiteral("0"), &dialog);
    auto *spacing = new QLineEdit(QStringLiteral("820"), &dialog);
    layout->addWidget(untouched);
    layout->addWidget(spacing);
    layout->addLayout(createConfirmCancelRow(&dialog));
    const NumberFormat positive = NumberFormat::whole().positive();
    NumberValidator::attach(untouched, positive);
    NumberValidator::attach(spacing, positive);
    dialog.show();
    auto *confirm = dialog.findChild<QPushButton *>(QStringLiteral("btnConfirm"));

    // With the old 820 selected, the first keystroke replaces it. The 0 is kept while typing, as
    // it may still lead to a valid number, so the refusal has to come from the confirm button.
    spacing->selectAll();
    type(spacing, QStringLiteral("0"));
    confirm->click();
    QVERIFY(dialog.isVisible());
    // Asks the dialog for its own focus widget, which is known even when the dialog is not the
    // active window.
    QCOMPARE(dialog.focusWidget(), spacing);
    QCOMPARE(noteText(spacing), NumberValidator::whatItTakes(positive));

    type(spacing, QStringLiteral("650"));
    confirm->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestFieldRules::hoveringShowsWhatTheFieldTakes()
{
    FieldWindow field;
    HeaderTextValidator::attach(field.edit, FileHeader::DetectNameField);
    QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), field.edit->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(field.edit, &hover);
    QCOMPARE(QToolTip::text(), qobject_cast<const FieldValidator *>(field.edit->validator())->whatItTakes());
    QVERIFY(QToolTip::text().contains(QLatin1String("32")));
}

void TestFieldRules::textFieldStopsAtTheHeaderBytes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    // Holds 22 ASCII characters and 5 others. At two bytes for each of those that makes 22 + 10 =
    // 32 bytes, so the name fills the field exactly and each character of the suffix is refused.
    const QString pile = QStringLiteral("ZH-12#桩(K3+250.5左幅)-Ⅲ区-SZ20");
    QTest::newRow("fits") << QStringLiteral("P-7") << QStringLiteral("P-7");
    QTest::newRow("pile number") << pile + QStringLiteral("-补测") << pile;
    // After 31 single bytes one byte is left, too little for 桩, which must be refused whole and
    // not cut.
    QTest::newRow("no half character") << QString(31, QLatin1Char('A')) + QStringLiteral("桩")
                                       << QString(31, QLatin1Char('A'));
}

void TestFieldRules::textFieldStopsAtTheHeaderBytes()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    FieldWindow field;
    HeaderTextValidator::attach(field.edit, FileHeader::PileNumField);
    type(field.edit, typed);
    QCOMPARE(field.edit->text(), kept);
    QCOMPARE(noteText(field.edit).isEmpty(), kept == typed);
    // The header keeps all of it.
    FileHeader header;
    header.setPileNum(field.edit->text());
    QCOMPARE(header.pileNum(), kept);
}

// The note of a refused keystroke lies over the field below: a click there,
// routed by position as the window system delivers it, goes to that field,
// and the note makes way.
void TestFieldRules::clickOnTheFieldUnderANoteReachesIt()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *pileNumber = new QLineEdit(&window);
    auto *next = new QLineEdit(&window);
    layout->addWidget(pileNumber);
    layout->addWidget(next);
    HeaderTextValidator::attach(pileNumber, FileHeader::PileNumField);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    pileNumber->setFocus();
    type(pileNumber, QString(40, QLatin1Char('A')));
    const FieldNote *note = FieldNote::of(pileNumber);
    QVERIFY(note && note->isVisible());
    const QPoint at = next->mapTo(&window, next->rect().center());
    // Makes sure the click point really lies under the note. Without this the click would reach
    // the next field unhindered and the test would prove nothing.
    QVERIFY(note->geometry().contains(at));

    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(QApplication::focusWidget(), next);
    QVERIFY(!note->isVisible());
}

// A click into another field leaves a field whose value it refuses: the
// field shows its stored value again and the note, which that click does
// not take away, says what it takes.
void TestFieldRules::leavingARefusedValueSaysWhatTheFieldTakes()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *spacing = new QLineEdit(QStringLiteral("820"), &window);
    auto *next = new QLineEdit(&window);
    layout->addWidget(spacing);
    layout->addWidget(next);
    const NumberFormat positive = NumberFormat::whole().positive();
    NumberValidator::attach(spacing, positive);
    // Stores nothing, as only the effect on the field matters here: takeNumber() puts 820 back and
    // raises the note.
    connect(spacing, &QLineEdit::editingFinished, spacing, [&] { takeNumber(spacing, positive, 820); });
    window.show();
    window.activateWindow();
    // Focus changes reach the fields only in an active window, and the click below has to take the
    // focus away from spacing.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    spacing->setFocus();
    spacing->selectAll();
    type(spacing, QStringLiteral("0"));

    // The press moves the focus, which ends the editing and raises the note in the middle of the
    // click. Typing the 0 raised none, so the note checked below comes from leaving the field.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, next->mapTo(&window, next->rect().center()));

    QCOMPARE(QApplication::focusWidget(), next);
    QCOMPARE(spacing->text(), QStringLiteral("820"));
    QCOMPARE(noteText(spacing), NumberValidator::whatItTakes(positive));
}

void TestFieldRules::wheelChangesOnlyTheFocusedBox_data()
{
    QTest::addColumn<bool>("dialog");

    QTest::newRow("panel") << false;
    // Guarded for the whole program before the dialog was built.
    QTest::newRow("dialog") << true;
}

// Through the application's own routing, as a real wheel turns: the event
// goes first to the box under the pointer.
void TestFieldRules::wheelChangesOnlyTheFocusedBox()
{
    QFETCH(bool, dialog);
    QObject program;
    if (dialog)
        WheelFocusGuard::guardDialogs(&program);
    std::unique_ptr<QWidget> holder = dialog ? std::make_unique<QDialog>() : std::make_unique<QWidget>();
    QWidget &window = *holder;
    auto *area = new FormScrollArea(&window);
    auto *form = new QWidget;
    auto *formLayout = new QVBoxLayout(form);
    auto *box = new QComboBox(form);
    box->addItems({QStringLiteral("圆桩"), QStringLiteral("方桩"), QStringLiteral("椭圆桩")});
    auto *spin = new QSpinBox(form);
    spin->setValue(5);
    auto *edit = new QLineEdit(form);
    formLayout->addWidget(box);
    formLayout->addWidget(spin);
    // Makes the form much taller than the 200 pixel window, so there is something to scroll when a
    // box passes the wheel on.
    formLayout->addSpacing(800);
    formLayout->addWidget(edit);
    area->setWidget(form);
    (new QVBoxLayout(&window))->addWidget(area);
    if (!dialog)
        WheelFocusGuard::guard(&window);
    window.resize(200, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Keeps the focus away from both boxes, one of which could otherwise receive it when the
    // window is shown.
    edit->setFocus();

    turnWheel(box);
    turnWheel(spin);
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(spin->value(), 5);
    // Combo boxes and spin boxes by default take the focus from a wheel turn. If that happened
    // here, the next turn would change the value.
    QVERIFY(!box->hasFocus() && !spin->hasFocus());
    // The refused turns must not be swallowed: they have to scroll the form instead.
    QVERIFY(area->verticalScrollBar()->value() > 0);

    box->setFocus();
    turnWheel(box);
    QCOMPARE(box->currentIndex(), 1);
    spin->setFocus();
    turnWheel(spin);
    // The turn goes downward: it moves the combo box on from item 0 to 1 and the spin box from 5
    // to 4.
    QCOMPARE(spin->value(), 4);
}

// A table places its boxes anew at every refill, long after it was built.
void TestFieldRules::wheelChangesOnlyTheFocusedBoxOfATable()
{
    // This test installs no guard itself, so the protection has to come with the table and cover
    // boxes added after it is shown.
    DataTableWidget table(40, 2, {QStringLiteral("测区"), QStringLiteral("R1"), QStringLiteral("测试角度")});
    table.resize(200, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    auto *box = new QComboBox;
    box->addItems({QStringLiteral("+90°"), QStringLiteral("+60°"), QStringLiteral("水平")});
    // The table takes ownership of the box, which was created without a parent.
    table.setCellWidget(0, 1, box);
    auto *spin = new QSpinBox;
    spin->setValue(5);
    table.setCellWidget(1, 1, spin);
    table.setFocus();

    turnWheel(box);
    turnWheel(spin);
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(spin->value(), 5);
    QVERIFY(table.verticalScrollBar()->value() > 0);

    // The turns above scrolled the table, so the first row is brought back into view before the
    // wheel is turned over its box again.
    table.scrollToTop();
    box->setFocus();
    turnWheel(box);
    QCOMPARE(box->currentIndex(), 1);
}

QTEST_MAIN(TestFieldRules)
#include "tst_fieldrules.moc"
