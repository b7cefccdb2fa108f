#include "datatablewidget.h"
#include "fieldnote.h"
#include "numbervalidator.h"
#include "pendingedit.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QVBoxLayout>
#include <QtTest>

namespace {

constexpr int TypedRow = 1;
constexpr int TimeColumn = 2;

// Where the value is typed: a numeric field of a panel or a table cell.
enum class Editor { Field, Cell };

// How a menu is looked at and closed again without a choice.
enum class Look { TitleClickedTwice, MouseThenEscape, AltAlone, AltShortcutArrowsThenEscape, PopupThenEscape };

// How an entry is chosen.
enum class Choice { Mouse, Keys };

// A window as the program's: a menu whose entry runs a command once the
// typed value is taken (PendingEdit::commit()), a numeric panel field, a
// table that takes typing and a second field to go on to. It records every
// value handed on.
class MenuWindow
{
public:
    MenuWindow()
    {
        auto *central = new QWidget(&window);
        auto *layout = new QVBoxLayout(central);
        field->setObjectName(QStringLiteral("field"));
        NumberValidator::attach(field, NumberFormat::whole().within(1, 1000));
        layout->addWidget(field);
        layout->addWidget(otherField);
        layout->addWidget(table);
        table->editCellsByTyping();
        table->setCurrentItem(nullptr);
        table->setTableData({{"0", "1", "170"}, {"1", "2", "171"}, {"2", "3", "172"}}, {});
        window.setCentralWidget(central);
        menu = window.menuBar()->addMenu(QStringLiteral("&Edit"));
        command = menu->addAction(QStringLiteral("Run"));
        menu->addAction(QStringLiteral("Other"));
        popup->addAction(QStringLiteral("Other"));
        QObject::connect(command, &QAction::triggered, [this] {
            if (PendingEdit::commit())
                takenWhenRun << taken;
        });
        QObject::connect(field, &QLineEdit::editingFinished, [this] { taken << field->text(); });
        QObject::connect(table, &DataTableWidget::measurePointDataChanged,
                         [this](int, int, float value) { taken << QString::number(double(value)); });
        window.resize(600, 400);
        window.show();
        window.activateWindow();
    }

    bool isActive() { return QTest::qWaitForWindowActive(&window); }
    QLineEdit *typeInto(Editor editor, const QString &text)
    {
        if (editor == Editor::Field)
            clickAt(field, field->rect().center());
        else
            clickAt(table->viewport(), table->visualItemRect(table->item(TypedRow, TimeColumn)).center());
        typeKeys(text);
        return qobject_cast<QLineEdit *>(QApplication::focusWidget());
    }
    void typeKeys(const QString &text)
    {
        for (const QChar character : text)
            QTest::keyClick(window.windowHandle(), character.toLatin1());
    }
    void clickAt(QWidget *widget, const QPoint &pos)
    {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(&window, pos));
    }
    void clickTitle() { clickAt(window.menuBar(), window.menuBar()->actionGeometry(menu->menuAction()).center()); }
    void look(Look look)
    {
        switch (look) {
        case Look::TitleClickedTwice:
            clickTitle();
            clickTitle();
            break;
        case Look::MouseThenEscape:
            clickTitle();
            escapeFromMenu();
            break;
        case Look::AltAlone:
            QTest::keyClick(window.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
            break;
        case Look::AltShortcutArrowsThenEscape:
            QTest::keyClick(window.windowHandle(), Qt::Key_E, Qt::AltModifier);
            // Going through the entries hands the focus on to the menu.
            QTest::keyClick(menu, Qt::Key_Down);
            escapeFromMenu();
            break;
        case Look::PopupThenEscape:
            // As a tool button's menu or a view's context menu opens.
            popup->popup(otherField->mapToGlobal(QPoint(0, otherField->height())));
            QVERIFY(QTest::qWaitForWindowExposed(popup));
            escapeFromMenu();
            break;
        }
    }
    void choose(Choice choice)
    {
        if (choice == Choice::Mouse) {
            clickTitle();
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(command).center());
        } else {
            QTest::keyClick(window.windowHandle(), Qt::Key_E, Qt::AltModifier);
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Up);
            QTest::keyClick(menu, Qt::Key_Return);
        }
    }
    void escapeFromMenu()
    {
        QVERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    }
    // The menu bar gives the keys back to where they were before.
    void leaveMenuBar()
    {
        if (QApplication::focusWidget() == window.menuBar())
            QTest::keyClick(window.menuBar(), Qt::Key_Escape);
    }
    bool menuBarHasFocus() const { return QApplication::focusWidget() == window.menuBar(); }

    // Before the window, which hands on what its editors hold as it goes.
    QStringList taken;
    QVector<QStringList> takenWhenRun;
    QMainWindow window;
    QLineEdit *field = new QLineEdit;
    QLineEdit *otherField = new QLineEdit;
    DataTableWidget *table = new DataTableWidget(3, 3, {"测点序号", "深度(m)", "声时(us)", "波幅(dB)"});
    QMenu *menu = nullptr;
    QAction *command = nullptr;
    QMenu *popup = new QMenu(&window);
    PendingEdit *pending = new PendingEdit(&window);
};

} // namespace

Q_DECLARE_METATYPE(Editor)
Q_DECLARE_METATYPE(Look)
Q_DECLARE_METATYPE(Choice)
Q_DECLARE_METATYPE(PendingEdit::TakeBack)

// A menu only borrows the focus of the field or cell typed into: looking at
// it hands nothing on, the entry chosen takes the value first, as every
// command does, and Undo finds it where it was typed.
class TestPendingEdit : public QObject
{
    Q_OBJECT

private slots:
    void lookingAtAMenuHandsNothingOn_data();
    void lookingAtAMenuHandsNothingOn();
    void chosenEntryTakesTheValueFirst_data();
    void chosenEntryTakesTheValueFirst();
    void commandsReachTheValueWhileTheMenuBarHasTheKeys_data();
    void commandsReachTheValueWhileTheMenuBarHasTheKeys();
    void goingOnFromTheMenuBarLeavesTheEditor_data();
    void goingOnFromTheMenuBarLeavesTheEditor();
    void escapeTakesBackWhatIsTypedIntoAField_data();
    void escapeTakesBackWhatIsTypedIntoAField();
};

void TestPendingEdit::lookingAtAMenuHandsNothingOn_data()
{
    QTest::addColumn<Editor>("editor");
    QTest::addColumn<Look>("look");
    const QVector<QPair<Look, const char *>> looks = {{Look::TitleClickedTwice, "title clicked twice"},
                                                      {Look::MouseThenEscape, "mouse, Escape"},
                                                      {Look::AltAlone, "Alt"},
                                                      {Look::AltShortcutArrowsThenEscape, "Alt+E, Down, Escape"},
                                                      {Look::PopupThenEscape, "popup, Escape"}};
    for (const auto &[look, name] : looks) {
        QTest::addRow("field, %s", name) << Editor::Field << look;
        QTest::addRow("cell, %s", name) << Editor::Cell << look;
    }
}

// A menu opened and closed: the value stays typed in its open editor, and
// goes on when the keys come back to it and Return is pressed.
void TestPendingEdit::lookingAtAMenuHandsNothingOn()
{
    QFETCH(Editor, editor);
    QFETCH(Look, look);
    MenuWindow menuWindow;
    QVERIFY(menuWindow.isActive());
    QLineEdit *edit = menuWindow.typeInto(editor, QStringLiteral("555"));
    QVERIFY(edit);

    menuWindow.look(look);

    QVERIFY(menuWindow.taken.isEmpty());
    QVERIFY(menuWindow.pending->isPending());
    menuWindow.leaveMenuBar();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit));
    QCOMPARE(edit->text(), QStringLiteral("555"));
    QVERIFY(menuWindow.pending->isPending());
    QVERIFY(menuWindow.taken.isEmpty());

    QTest::keyClick(menuWindow.window.windowHandle(), Qt::Key_Return);
    QCOMPARE(menuWindow.taken, QStringList{QStringLiteral("555")});
}

void TestPendingEdit::chosenEntryTakesTheValueFirst_data()
{
    QTest::addColumn<Editor>("editor");
    QTest::addColumn<Choice>("choice");
    QTest::newRow("field, mouse") << Editor::Field << Choice::Mouse;
    QTest::newRow("field, Alt+E, arrows and Return") << Editor::Field << Choice::Keys;
    QTest::newRow("cell, mouse") << Editor::Cell << Choice::Mouse;
    QTest::newRow("cell, Alt+E, arrows and Return") << Editor::Cell << Choice::Keys;
}

void TestPendingEdit::chosenEntryTakesTheValueFirst()
{
    QFETCH(Editor, editor);
    QFETCH(Choice, choice);
    MenuWindow menuWindow;
    QVERIFY(menuWindow.isActive());
    QVERIFY(menuWindow.typeInto(editor, QStringLiteral("555")));

    menuWindow.choose(choice);

    QCOMPARE(menuWindow.takenWhenRun, QVector<QStringList>{{QStringLiteral("555")}});
    QCOMPARE(menuWindow.taken, QStringList{QStringLiteral("555")});
    QVERIFY(!menuWindow.pending->isPending());
}

void TestPendingEdit::commandsReachTheValueWhileTheMenuBarHasTheKeys_data()
{
    QTest::addColumn<Editor>("editor");
    QTest::addColumn<bool>("undo");
    QTest::addColumn<PendingEdit::TakeBack>("takeBack");
    QTest::addColumn<QString>("shown"); // what the field shows afterwards
    QTest::newRow("field, a command") << Editor::Field << false << PendingEdit::TakeBack::NothingTyped << "555";
    QTest::newRow("field, Undo") << Editor::Field << true << PendingEdit::TakeBack::Reverted << "";
    QTest::newRow("cell, a command") << Editor::Cell << false << PendingEdit::TakeBack::NothingTyped << "";
    QTest::newRow("cell, Undo") << Editor::Cell << true << PendingEdit::TakeBack::Taken << "";
}

// A menu opened with the mouse and closed with Escape leaves the keys on the
// menu bar; a tool button or a shortcut then still finds the value typed: a
// command takes it, Undo takes it back as it does with the keys in the editor.
void TestPendingEdit::commandsReachTheValueWhileTheMenuBarHasTheKeys()
{
    QFETCH(Editor, editor);
    QFETCH(bool, undo);
    QFETCH(PendingEdit::TakeBack, takeBack);
    QFETCH(QString, shown);
    MenuWindow menuWindow;
    QVERIFY(menuWindow.isActive());
    const QPointer<QLineEdit> edit = menuWindow.typeInto(editor, QStringLiteral("555"));
    menuWindow.look(Look::MouseThenEscape);
    QVERIFY(menuWindow.menuBarHasFocus());

    if (undo)
        QCOMPARE(menuWindow.pending->takeBack(), takeBack);
    else
        QVERIFY(PendingEdit::commit());

    const bool handedOn = !undo || editor == Editor::Cell;
    QCOMPARE(menuWindow.taken, handedOn ? QStringList{QStringLiteral("555")} : QStringList());
    QVERIFY(!menuWindow.pending->isPending());
    if (editor == Editor::Field)
        QCOMPARE(edit->text(), shown);
    else
        QVERIFY(!edit || !edit->isVisible());
    QCOMPARE(menuWindow.pending->takeBack(), PendingEdit::TakeBack::NothingTyped);
}

void TestPendingEdit::goingOnFromTheMenuBarLeavesTheEditor_data()
{
    QTest::addColumn<Editor>("editor");
    QTest::newRow("field") << Editor::Field;
    QTest::newRow("cell") << Editor::Cell;
}

// With the keys on the menu bar, a click into another field leaves the
// editor typed into as a click there without the menu would have.
void TestPendingEdit::goingOnFromTheMenuBarLeavesTheEditor()
{
    QFETCH(Editor, editor);
    MenuWindow menuWindow;
    QVERIFY(menuWindow.isActive());
    const QPointer<QLineEdit> edit = menuWindow.typeInto(editor, QStringLiteral("555"));
    menuWindow.look(Look::MouseThenEscape);

    menuWindow.clickAt(menuWindow.otherField, menuWindow.otherField->rect().center());

    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(menuWindow.otherField));
    QCOMPARE(menuWindow.taken, QStringList{QStringLiteral("555")});
    QVERIFY(!menuWindow.pending->isPending());
    if (editor == Editor::Cell)
        QVERIFY(!edit || !edit->isVisible());
}

void TestPendingEdit::escapeTakesBackWhatIsTypedIntoAField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::newRow("taken value") << "555" << false;
    QTest::newRow("refused value") << "0" << true;
}

// Escape in a panel field shows again what the field showed, as it closes a
// cell's editor on what the cell holds; a refused value keeps no command
// waiting after it.
void TestPendingEdit::escapeTakesBackWhatIsTypedIntoAField()
{
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    MenuWindow menuWindow;
    QVERIFY(menuWindow.isActive());
    QLineEdit *edit = menuWindow.field;
    edit->setText(QStringLiteral("12"));
    menuWindow.clickAt(edit, edit->rect().center());
    QTest::keyClick(menuWindow.window.windowHandle(), Qt::Key_A, Qt::ControlModifier);
    menuWindow.typeKeys(typed);
    if (refused) {
        QVERIFY(!PendingEdit::commit());
        QVERIFY(FieldNote::of(edit)->isVisible());
    }

    QTest::keyClick(menuWindow.window.windowHandle(), Qt::Key_Escape);

    QCOMPARE(edit->text(), QStringLiteral("12"));
    QVERIFY(!menuWindow.pending->isPending());
    QVERIFY(!FieldNote::of(edit) || !FieldNote::of(edit)->isVisible());
    QVERIFY(PendingEdit::commit());
    QVERIFY(menuWindow.taken.isEmpty());
}

QTEST_MAIN(TestPendingEdit)
#include "tst_pendingedit.moc"
