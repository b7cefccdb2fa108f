/*
 * Checks that the project fields of ShowHvrInfoWidget and the file header stay in step in both
 * directions. Each test builds a Panel, whose widget shares one header with the test: changes to
 * the header become visible after updateInfo(), and finished edits are written to the header and
 * announced by a signal. The stored form is checked down to the raw bytes, because names have a
 * fixed width there. Locking, clearing and the display of long names are covered as well.
 */
#include "fileheader.h"
#include "hvrpileinfowidget.h"
#include "showhvrinfowidget.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Place of the tester's name in the header's raw bytes. The width is a limit in bytes, not in
// characters.
constexpr int DetectNameOffset = 272;
constexpr int DetectNameWidth = 32;

struct Panel
{
    ShowHvrInfoWidget widget;
    // Shared with the widget, so tests can change it behind the widget's back and read what an
    // edit stored.
    FileHeaderPtr header = FileHeaderPtr::create();

    Panel()
    {
        header->setProjectName(QStringLiteral("桥梁工程"));
        header->setDetectUnit(QStringLiteral("检测中心"));
        header->setDetectName(QStringLiteral("张三"));
        header->setDetectDate(QStringLiteral("2024-05-01"));
        // The header has to be set before updateInfo(), which fills the fields from it.
        widget.setFileHeader(header);
        widget.updateInfo(true);
    }

    // Null if no field has this object name.
    QLineEdit *edit(const QString &objectName) const { return widget.findChild<QLineEdit *>(objectName); }

    // As a user leaving the field after typing text.
    void finishEdit(const QString &objectName, const QString &text) const
    {
        QLineEdit *lineEdit = edit(objectName);
        lineEdit->setText(text);
        // setText() does not emit editingFinished(), so the signal that makes the panel take the
        // text is sent by hand.
        emit lineEdit->editingFinished();
    }

    // Copies the full width, including any zero bytes, and so shows remains of older text that
    // detectName() need not reveal.
    QByteArray detectNameBytes() const
    {
        return QByteArray(header->data() + DetectNameOffset, DetectNameWidth);
    }
};

} // namespace

class TestShowHvrInfoWidget : public QObject
{
    Q_OBJECT

private slots:
    void projectFieldIsShownAndWrittenBack_data();
    void projectFieldIsShownAndWrittenBack();
    void lockFlagKeepsTheFieldDisabled();
    void longTextIsCutAtWholeCharacters_data();
    void longTextIsCutAtWholeCharacters();
    void shorterTextLeavesNoTrace();
    void clearDataEmptiesOnlyTheProjectFields();
    void longNamesShowTheirStart();
};

void TestShowHvrInfoWidget::projectFieldIsShownAndWrittenBack_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("shown");
    // Holds the string from SIGNAL(), ready for the constructor of QSignalSpy.
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<int>("lockIndex");

    QTest::newRow("project name") << "lEditWorkName" << "桥梁工程" << QByteArray(SIGNAL(projectNameChanged())) << 0;
    QTest::newRow("test unit") << "lEditDetectUnit" << "检测中心" << QByteArray(SIGNAL(detectUnitChanged())) << 6;
    QTest::newRow("tester") << "lEditDetectName" << "张三" << QByteArray(SIGNAL(detectNameChanged())) << 7;
    QTest::newRow("test date") << "lEditDetectData" << "2024-05-01" << QByteArray(SIGNAL(detectDataChanged())) << 11;
}

void TestShowHvrInfoWidget::projectFieldIsShownAndWrittenBack()
{
    QFETCH(QString, objectName);
    QFETCH(QString, shown);
    QFETCH(QByteArray, signal);

    Panel panel;
    QLineEdit *edit = panel.edit(objectName);
    QVERIFY(edit);
    QCOMPARE(edit->text(), shown);
    QVERIFY(edit->isEnabled());

    QSignalSpy spy(&panel.widget, signal.constData());
    // Leaving the field unchanged is no edit.
    panel.finishEdit(objectName, shown);
    QCOMPARE(spy.count(), 0);

    // An expected message that does not arrive fails the test. It is announced only now because
    // the unchanged edit above must not log it.
    if (objectName == QLatin1String("lEditWorkName"))
        QTest::ignoreMessage(QtDebugMsg, "on_lEditWorkName_editingFinished: 工程名称更改");
    panel.finishEdit(objectName, QStringLiteral("新值"));
    QCOMPARE(spy.count(), 1);
    // Fills the field from the header again, so the new text can only appear if the edit was
    // stored there.
    panel.widget.updateInfo(false);
    QCOMPARE(edit->text(), QStringLiteral("新值"));
    // The panel reports an edit by its signal alone and leaves the header's changed mark at 0.
    QCOMPARE(panel.header->headerChanged(), quint8(0));
}

void TestShowHvrInfoWidget::lockFlagKeepsTheFieldDisabled()
{
    Panel panel;
    // Flag 6 belongs to the test unit; the tester's field stays enabled, which shows that the lock
    // acts on a single field.
    panel.header->setLockFlags(6, 1);
    // Both kinds of refresh must respect the lock, or the field would become editable after one of
    // them.
    for (bool reset : {true, false}) {
        panel.widget.updateInfo(reset);
        QVERIFY(!panel.edit(QStringLiteral("lEditDetectUnit"))->isEnabled());
        QVERIFY(panel.edit(QStringLiteral("lEditDetectName"))->isEnabled());
    }
}

void TestShowHvrInfoWidget::longTextIsCutAtWholeCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    const QString ascii40(40, QLatin1Char('n'));
    QTest::newRow("40 ASCII bytes") << ascii40 << ascii40.left(DetectNameWidth);
    // This character takes two bytes in the header, so 17 of them need 34 bytes and only 16 fit
    // into 32.
    const QString chinese17(17, QChar(0x5f20));
    QTest::newRow("17 two-byte characters") << chinese17 << chinese17.left(16);
    // One byte for "a" and 15 characters of two bytes make 31. A 16th would need byte 33, so the
    // last byte stays unused rather than hold half a character.
    QTest::newRow("odd byte before two-byte characters")
        << QStringLiteral("a") + chinese17 << QStringLiteral("a") + chinese17.left(15);
}

void TestShowHvrInfoWidget::longTextIsCutAtWholeCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    Panel panel;
    QSignalSpy spy(&panel.widget, &ShowHvrInfoWidget::detectNameChanged);
    panel.finishEdit(QStringLiteral("lEditDetectName"), typed);

    QCOMPARE(panel.header->detectName(), stored);
    QCOMPARE(spy.count(), 1);
    // The edit still holds the longer text; leaving it again stores the same.
    panel.finishEdit(QStringLiteral("lEditDetectName"), typed);
    // The second edit counts as unchanged because what it would store, after cutting, equals what
    // the header already has.
    QCOMPARE(spy.count(), 1);
}

// The first name fills 30 bytes and the second only 2, so 28 bytes of the first would remain if
// the field were not cleared.
void TestShowHvrInfoWidget::shorterTextLeavesNoTrace()
{
    Panel panel;
    panel.finishEdit(QStringLiteral("lEditDetectName"), QString(30, QLatin1Char('x')));
    panel.finishEdit(QStringLiteral("lEditDetectName"), QStringLiteral("ab"));

    QByteArray expected("ab");
    // The rest of the fixed width must be zero.
    expected.append(DetectNameWidth - 2, '\0');
    QCOMPARE(panel.detectNameBytes(), expected);
}

void TestShowHvrInfoWidget::clearDataEmptiesOnlyTheProjectFields()
{
    Panel panel;
    auto *pile = panel.widget.findChild<HvrPileInfoWidget *>();
    QVERIFY(pile);
    auto *pileNum = pile->findChild<QLineEdit *>(QStringLiteral("lEditPileNum"));
    QVERIFY(pileNum);
    // Written directly to the header, so the pile panel shows it only after updateInfo().
    panel.header->setPileNum(QStringLiteral("P-7"));
    panel.widget.updateInfo(false);

    panel.widget.clearData();

    for (const char *name : {"lEditWorkName", "lEditDetectUnit", "lEditDetectName", "lEditDetectData"}) {
        QLineEdit *edit = panel.edit(QLatin1String(name));
        // With no data to edit, the fields are disabled as well as emptied.
        QVERIFY2(edit->text().isEmpty() && !edit->isEnabled(), name);
    }
    QCOMPARE(pileNum->text(), QStringLiteral("P-7"));
    // The pile panel still holds the same header object, not merely equal text.
    QCOMPARE(pile->fileHeader(), panel.header);
}

// The fields show the beginning of a name too long for them, by which one
// company is told from another, also after the header is shown again.
void TestShowHvrInfoWidget::longNamesShowTheirStart()
{
    Panel panel;
    panel.header->setProjectName(QStringLiteral("市政工程检测有限公司城北快速路高架桥工程"));
    panel.header->setDetectUnit(QStringLiteral("市政工程检测有限公司第三检测分公司"));
    panel.header->setPileNum(QStringLiteral("城北快速路高架桥主线第十二号桩"));
    // Narrow enough that the three names do not fit their fields.
    panel.widget.resize(240, 800);
    panel.widget.show();
    // Field widths are final only after the layout has run for a shown window.
    QVERIFY(QTest::qWaitForWindowExposed(&panel.widget));
    auto *pile = panel.widget.findChild<HvrPileInfoWidget *>();
    for (const bool reset : {true, false}) {
        panel.widget.updateInfo(reset);
        for (QLineEdit *field : {panel.edit(QStringLiteral("lEditWorkName")), panel.edit(QStringLiteral("lEditDetectUnit")),
                                 pile->findChild<QLineEdit *>(QStringLiteral("lEditPileNum"))}) {
            // Checks the precondition: if the text fitted, the cursor position below would say
            // nothing about which part is visible.
            QVERIFY2(field->fontMetrics().horizontalAdvance(field->text()) > field->width(), qPrintable(field->text()));
            // QLineEdit scrolls to keep its cursor visible, and setText() leaves the cursor at the
            // end, so a long name shows its start only with the cursor at 0.
            QCOMPARE(field->cursorPosition(), 0);
        }
    }
}

QTEST_MAIN(TestShowHvrInfoWidget)
#include "tst_showhvrinfowidget.moc"
