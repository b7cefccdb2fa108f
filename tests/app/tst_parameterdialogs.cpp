/*
 * Drives the parameter dialogs of a real main window with prepared answers and checks what reaches
 * the file header, the measured points and the Save action. openPage generates a small file for
 * the wanted kind, opens it in a scripted window and returns the page that holds it. A test then
 * queues functions in m_dialogs->answers and invokes the menu slot by name; the queued function
 * receives the dialog, fills it in and closes it. Answers must be queued before the slot is
 * invoked. cleanup destroys the window after each row, so no row sees the dialogs or the header of
 * the one before.
 */
#include "datapagewidget.h"
#include "datelineedit.h"
#include "datatablewidget.h"
#include "fieldnote.h"
#include "mainwindow.h"
#include "scratchfolder.h"
#include "scriptedwindow.h"
#include "showcqwavedatawidget.h"
#include "showdkwavedatawidget.h"
#include "showhvrwavedatawidget.h"
#include "tmugenerator.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Number of header bytes that are compared. The two offsets below lie inside this range, as the
// writes in headerBytes require.
constexpr int HeaderSize = 4096;
constexpr int HeaderChangedByte = 3652;
constexpr int StrengthHeaderChangedByte = 3468;

// How the test closes the dialog after typing into it.
enum class Close { Confirm, Cancel, Escape, Window };

// The header without its change marks.
QByteArray headerBytes(const FileHeader &header)
{
    // The explicit size makes this a full copy that does not stop at a zero byte. Being a copy, it
    // keeps the old state when a dialog later changes the header. Both marks are cleared whatever
    // the kind of file, so a difference in these two bytes goes unnoticed.
    QByteArray bytes(header.data(), HeaderSize);
    bytes[HeaderChangedByte] = 0;
    bytes[StrengthHeaderChangedByte] = 0;
    return bytes;
}

// Closes the dialog the way a user would. Confirm and Cancel need buttons with exactly these
// object names in the dialog.
void close(QDialog *dialog, Close how)
{
    switch (how) {
    case Close::Confirm:
        dialog->findChild<QPushButton *>(QStringLiteral("btnConfirm"))->click();
        break;
    case Close::Cancel:
        dialog->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
        break;
    case Close::Escape:
        // QDialog treats Escape as a rejection, so this way out does not pass through the Cancel
        // button.
        QTest::keyClick(dialog, Qt::Key_Escape);
        break;
    case Close::Window:
        // Takes the path of the window frame's close button, through the dialog's close event and
        // not through a button of its own.
        dialog->close();
        break;
    }
}

// What the user types over the text of field.
void typeOver(QLineEdit *field, const QString &text)
{
    // Selecting the old text first makes the first key replace it. Sending keys, unlike setText,
    // applies the field's validator and emits textEdited as real typing does.
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

// The header the page shows.
const FileHeader &headerOf(DataPageWidget *page)
{
    // Tries the page classes in turn; the page must be one of these three. The result refers to
    // the live header and is not a copy, so a test that holds it sees what a dialog writes later.
    if (auto *crossHole = qobject_cast<ShowHvrWaveDataWidget *>(page))
        return **crossHole->fileHeader();
    if (auto *singleHole = qobject_cast<ShowDkWaveDataWidget *>(page))
        return **singleHole->fileHeader();
    return **qobject_cast<ShowCqWaveDataWidget *>(page)->fileHeader();
}

// The data table the page shows; its third column holds the times of the
// first section or channel.
constexpr int TimeColumn = 2;

const DataTableWidget *shownTable(const DataPageWidget *page)
{
    // isVisibleTo asks whether the table would show if the page did, so the answer does not depend
    // on the page being on screen. Null means that no table is shown.
    for (const DataTableWidget *table : page->findChildren<DataTableWidget *>()) {
        if (table->isVisibleTo(page))
            return table;
    }
    return nullptr;
}

} // namespace

// These let the two enum types travel through QVariant in the test tables. The macro has to stand
// outside any namespace and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Close)
Q_DECLARE_METATYPE(GeneratorOptions::Kind)

// The parameter dialogs run from the Information menu: what reaches the
// header and Save for each way of closing.
class TestParameterDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once before the first test, and cleanup after each row, also
    // after a failed one.
    void initTestCase();
    void cleanup();

    void onlyConfirmWrites_data();
    void onlyConfirmWrites();
    void zeroCalibrationMovesTheTimesAtOnce_data();
    void zeroCalibrationMovesTheTimesAtOnce();
    void strengthCheckDateIsChosenInTheCalendar();
    void depthThePointsCannotFollowKeepsTheDialogOpen_data();
    void depthThePointsCannotFollowKeepsTheDialogOpen();

private:
    QString generate(GeneratorOptions::Kind kind);
    DataPageWidget *openPage(GeneratorOptions::Kind kind);
    bool saveEnabled() const;

    // Declared before the window so that it is destroyed after it: the folder is still there for
    // as long as a window may have its file open.
    QTemporaryDir m_scratch;
    std::unique_ptr<MainWindow> m_window;
    ScriptedDialogs *m_dialogs = nullptr; // owned by m_window
    ScriptedPrompts *m_prompts = nullptr; // owned by m_window
};

void TestParameterDialogs::initTestCase()
{
    // A failure here makes Qt Test skip the tests, which could not write their files without the
    // folder.
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
}

void TestParameterDialogs::cleanup()
{
    // This also destroys the two scripted helpers and any answers left in the queue. m_dialogs and
    // m_prompts must not be used again until openPage has set them.
    m_window.reset();
}

// Writes one file per kind and reuses it afterwards; a kind with the value 1 gives file1.tmu.
// Since later rows open the same file, a test must not save its changes to it.
QString TestParameterDialogs::generate(GeneratorOptions::Kind kind)
{
    GeneratorOptions options;
    options.kind = kind;
    options.analysed = true;
    // The depth test counts on these four points, both in its first check and in the expected
    // counts of its table.
    options.points = 4;
    const QString path = m_scratch.filePath(QStringLiteral("file%1.tmu").arg(int(kind)));
    if (!QFile::exists(path) && !TmuGenerator(options).write(path))
        qFatal("the generator could not write %s", qPrintable(path));
    return path;
}

// The page that shows the file.
DataPageWidget *TestParameterDialogs::openPage(GeneratorOptions::Kind kind)
{
    // Also sets the two helper pointers that the tests use to queue answers and read the shown
    // dialogs.
    m_window = openScriptedWindow(generate(kind), &m_dialogs, &m_prompts);
    // The window holds several pages; the one that is not empty has received the file. If none
    // has, the null result is caught by the QVERIFY(page) in the tests.
    for (DataPageWidget *page : m_window->findChildren<DataPageWidget *>()) {
        if (!page->isEmpty())
            return page;
    }
    return nullptr;
}

bool TestParameterDialogs::saveEnabled() const
{
    // The search stays with the window's direct children, so an action of the same name deeper in
    // the tree is not taken by mistake.
    return m_window->findChild<QAction *>(QStringLiteral("actionFileSave"), Qt::FindDirectChildrenOnly)->isEnabled();
}

void TestParameterDialogs::onlyConfirmWrites_data()
{
    QTest::addColumn<GeneratorOptions::Kind>("kind");
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<Close>("how");

    const QByteArray project("on_actionInfoProject_triggered");
    const QByteArray sample("on_actionInfoSample_triggered");
    const auto strength = GeneratorOptions::Strength;
    const auto singleHole = GeneratorOptions::SingleHole;
    // Six rows for each of the two slots, plus the single one after the loop, make 13. Confirming
    // the single-hole project dialog has no row here.
    for (const QByteArray &slot : {project, sample}) {
        const char *menu = slot == project ? "project" : "sampling";
        QTest::addRow("strength %s, OK", menu) << strength << slot << Close::Confirm;
        QTest::addRow("strength %s, Cancel", menu) << strength << slot << Close::Cancel;
        QTest::addRow("strength %s, Escape", menu) << strength << slot << Close::Escape;
        QTest::addRow("strength %s, closed", menu) << strength << slot << Close::Window;
        QTest::addRow("single-hole %s, Cancel", menu) << singleHole << slot << Close::Cancel;
        QTest::addRow("single-hole %s, closed", menu) << singleHole << slot << Close::Window;
    }
    QTest::newRow("single-hole sampling, OK") << singleHole << sample << Close::Confirm;
}

void TestParameterDialogs::onlyConfirmWrites()
{
    QFETCH(GeneratorOptions::Kind, kind);
    QFETCH(QByteArray, slot);
    QFETCH(Close, how);

    DataPageWidget *page = openPage(kind);
    QVERIFY(page);
    const FileHeader &header = headerOf(page);
    const QString name = header.projectName();
    const QByteArray before = headerBytes(header);
    // Save has to start disabled, or the check after the dialog would prove nothing.
    QVERIFY(!saveEnabled());

    const QString typed = QStringLiteral("改过的名称");
    // Captures by reference are fine because the function runs inside the invokeMethod call below,
    // while these locals still exist.
    m_dialogs->answers << [&](QDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("lEditProjectName"))->setText(typed);
        close(dialog, how);
    };
    // Fails if the window has no slot of this name. The window lives in the same thread, so the
    // slot has finished when the call returns.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), slot.constData()));
    QCOMPARE(m_dialogs->shown.size(), 1);

    const bool confirmed = how == Close::Confirm;
    QCOMPARE(header.projectName(), confirmed ? typed : name);
    // With the change marks blanked out, a confirmed dialog must have altered real header content,
    // and any other way of closing must leave it byte for byte the same.
    QCOMPARE(headerBytes(header) == before, !confirmed);
    QCOMPARE(saveEnabled(), confirmed);

    // The next run shows the header, not what was typed before.
    QString shown;
    m_dialogs->answers << [&shown](QDialog *dialog) {
        shown = dialog->findChild<QLineEdit *>(QStringLiteral("lEditProjectName"))->text();
    };
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), slot.constData()));
    QCOMPARE(shown, header.projectName());
}

void TestParameterDialogs::zeroCalibrationMovesTheTimesAtOnce_data()
{
    QTest::addColumn<GeneratorOptions::Kind>("kind");
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("field");

    const QByteArray sample("on_actionInfoSample_triggered");
    // A plain string literal is stored as a QString, which fits the field column. The slot column
    // holds a QByteArray, so its value needs that type explicitly.
    QTest::newRow("cross-hole sampling") << GeneratorOptions::CrossHole << sample << "lEditCalibZeroCh12";
    QTest::newRow("single-hole sampling") << GeneratorOptions::SingleHole << sample << "lEditZeroCh1";
    QTest::newRow("single-hole project") << GeneratorOptions::SingleHole << QByteArray("on_actionInfoProject_triggered")
                                         << "lEditZeroCh1";
}

// A confirmed zero calibration takes its microseconds off every time of its
// section at once: the picks stay, the speeds and the section's statistics
// follow, the other sections keep their values.
void TestParameterDialogs::zeroCalibrationMovesTheTimesAtOnce()
{
    QFETCH(GeneratorOptions::Kind, kind);
    QFETCH(QByteArray, slot);
    QFETCH(QString, field);

    constexpr int Shift = 20;
    DataPageWidget *page = openPage(kind);
    QVERIFY(page);
    const FileHeader &header = headerOf(page);
    std::vector<WaveAnalyzeInfo> before;
    // Copies each point, since the dialog changes the ones the page holds.
    for (int i = 0; i < page->waveCount(); ++i)
        before.push_back(*page->waveDataAt(i));
    // The data table shows the times it is given at once.
    page->setViewType(2);
    const QuantityStats speedBefore = header.quantityStats(0, QuantitySpeed);
    const QuantityStats otherBefore = header.quantityStats(1, QuantitySpeed);

    // With a stored calibration of 0 the dialog gets the text 20.0 and the header must then hold
    // 20.
    const qint32 calibration = header.calibZero(0) + Shift;
    m_dialogs->answers << [&](QDialog *dialog) {
        dialog->findChild<QLineEdit *>(field)->setText(QString::number(calibration) + QStringLiteral(".0"));
        close(dialog, Close::Confirm);
    };
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), slot.constData()));
    QCOMPARE(header.calibZero(0), calibration);

    for (int i = 0; i < page->waveCount(); ++i) {
        const WaveAnalyzeInfo &point = *page->waveDataAt(i);
        const WaveAnalyzeInfo &old = before.at(size_t(i));
        QCOMPARE(point.timePos[0], old.timePos[0]);
        QCOMPARE(point.ampPos[0], old.ampPos[0]);
        // A time of 100 must become 80, give or take 0.001 for float rounding. The same path in
        // less time means a higher speed, which the next check expects.
        QVERIFY(std::fabs(point.sectionResult[0][QuantityTime] - (old.sectionResult[0][QuantityTime] - Shift)) < 1e-3f);
        QVERIFY(point.sectionResult[0][QuantitySpeed] > old.sectionResult[0][QuantitySpeed]);
        QCOMPARE(point.modified, quint8(1));
        QCOMPARE(point.sectionResult[1][QuantityTime], old.sectionResult[1][QuantityTime]);
    }
    QVERIFY(header.quantityStats(0, QuantitySpeed).mean > speedBefore.mean);
    const DataTableWidget *table = shownTable(page);
    QVERIFY(table);
    for (int row = 0; row < page->waveCount(); ++row) {
        const float shown = table->item(row, TimeColumn)->text().toFloat();
        // The tolerance leaves room for a text rounded to one decimal: 80.26 shown as 80.3 is off
        // by 0.04, and the largest rounding error is 0.05.
        QVERIFY(std::fabs(shown - page->waveDataAt(row)->sectionResult[0][QuantityTime]) < 0.051f);
    }
    if (kind == GeneratorOptions::CrossHole)
        QCOMPARE(header.quantityStats(1, QuantitySpeed).mean, otherBefore.mean);
    QVERIFY(saveEnabled());
}

// The check date of a strength file is a date, taken from the calendar of the
// date field the single-hole panel uses; no text can be typed in its place.
void TestParameterDialogs::strengthCheckDateIsChosenInTheCalendar()
{
    DataPageWidget *page = openPage(GeneratorOptions::Strength);
    QVERIFY(page);
    const FileHeader &header = headerOf(page);
    bool isDateField = false;
    m_dialogs->answers << [&isDateField](QDialog *dialog) {
        auto *date = dialog->findChild<QLineEdit *>(QStringLiteral("datelEditCheckTime"));
        isDateField = qobject_cast<DateLineEdit *>(date) != nullptr;
        // The focus event is sent straight to the field, as if the user had tabbed into it. That
        // opens the calendar, which takes the next queued answer before this function goes on to
        // confirm.
        QFocusEvent tabbedInto(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(date, &tabbedInto);
        close(dialog, Close::Confirm);
    };
    m_dialogs->answers << [](QDialog *calendar) {
        calendar->findChild<QCalendarWidget *>()->setSelectedDate(QDate(2023, 11, 15));
        calendar->findChild<QPushButton *>(QStringLiteral("btnOK_2"))->click();
    };
    m_window->on_actionInfoSample_triggered();

    QVERIFY(isDateField);
    // The order matters: the calendar must have come up from within the sample dialog.
    QCOMPARE(m_dialogs->shown, QStringList({QStringLiteral("CqSampleInfoDlg"), QStringLiteral("CalendarDialog")}));
    QCOMPARE(header.detectDate(), QStringLiteral("2023-11-15"));
    QVERIFY(saveEnabled());
}

// The dialog, its depth field and the field of the pile or hole number; the
// depth refused at OK, then the depth accepted (none: Cancel) and the points
// that follow it. The files have 4 points from 0.5 m to 0.8 m at 100 mm: two
// points stay at 0.6 m, copies of all four reach 1.2 m.
void TestParameterDialogs::depthThePointsCannotFollowKeepsTheDialogOpen_data()
{
    QTest::addColumn<GeneratorOptions::Kind>("kind");
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("depthField");
    QTest::addColumn<QString>("numberField");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<int>("points");

    const auto crossHole = GeneratorOptions::CrossHole;
    const auto singleHole = GeneratorOptions::SingleHole;
    const QByteArray pile("on_actionInfoPile_triggered");
    const QByteArray project("on_actionInfoProject_triggered");
    const QByteArray sample("on_actionInfoSample_triggered");
    QTest::newRow("pile, too shallow, then the shallowest")
        << crossHole << pile << "lEditDetechDepth" << "lEditPileNum" << "0.5" << "0.6" << 2;
    QTest::newRow("pile, too deep, then Cancel")
        << crossHole << pile << "lEditDetechDepth" << "lEditPileNum" << "1.3" << QString() << 4;
    QTest::newRow("single-hole project, too deep, then the deepest")
        << singleHole << project << "lEditDepth" << "lEditPilingNumber" << "1.3" << "1.2" << 8;
    QTest::newRow("single-hole sampling, too shallow, then Cancel")
        << singleHole << sample << "lEditDepth" << "lEditPilingNumber" << "0.1" << QString() << 4;
}

// A depth the points cannot follow is refused by OK: the dialog stays open
// with the focus in the depth field and says which depths it takes, the
// other typed values stay, and nothing reaches the file until a depth inside
// is confirmed with them, or Cancel leaves all as it was.
void TestParameterDialogs::depthThePointsCannotFollowKeepsTheDialogOpen()
{
    QFETCH(GeneratorOptions::Kind, kind);
    QFETCH(QByteArray, slot);
    QFETCH(QString, depthField);
    QFETCH(QString, numberField);
    QFETCH(QString, refused);
    QFETCH(QString, accepted);
    QFETCH(int, points);

    DataPageWidget *page = openPage(kind);
    QVERIFY(page);
    const FileHeader &header = headerOf(page);
    QCOMPARE(page->waveCount(), 4);
    QCOMPARE(header.detectDepth(), 0.8f);
    const QByteArray before = headerBytes(header);
    const QString number = QStringLiteral("K-9");

    // A failed check inside the answer leaves only that function. This flag stays false then, and
    // the check after the slot reports that the answer did not get through.
    bool refusedOpen = false;
    m_dialogs->answers << [&](QDialog *dialog) {
        auto *depth = dialog->findChild<QLineEdit *>(depthField);
        auto *other = dialog->findChild<QLineEdit *>(numberField);
        typeOver(other, number);
        typeOver(depth, refused);
        close(dialog, Close::Confirm);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->focusWidget(), depth);
        const FieldNote *note = FieldNote::of(depth);
        QVERIFY(note && note->isVisible());
        // The message must name both limits, whichever of them was crossed.
        QVERIFY2(note->text().contains(QStringLiteral("0.6")) && note->text().contains(QStringLiteral("1.2")),
                 qPrintable(note->text()));
        QCOMPARE(depth->text(), refused);
        QCOMPARE(other->text(), number);
        QCOMPARE(headerBytes(header), before);
        refusedOpen = true;
        // An empty accepted depth selects the Cancel rows.
        if (accepted.isEmpty()) {
            close(dialog, Close::Cancel);
            return;
        }
        typeOver(depth, accepted);
        close(dialog, Close::Confirm);
        QVERIFY(!dialog->isVisible());
    };
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), slot.constData()));
    QVERIFY(refusedOpen);

    // The refusal must appear in the dialog itself and not as a message box; the text of any box
    // is printed on failure.
    QVERIFY2(m_prompts->boxes.isEmpty(), qPrintable(m_prompts->boxes.join(QLatin1Char('\n'))));
    QCOMPARE(page->waveCount(), points);
    if (accepted.isEmpty()) {
        QCOMPARE(headerBytes(header), before);
        QVERIFY(!saveEnabled());
        return;
    }
    QCOMPARE(header.detectDepth(), accepted.toFloat());
    QCOMPARE(header.pileNum(), number);
    QVERIFY(saveEnabled());
}

QTEST_MAIN(TestParameterDialogs)
#include "tst_parameterdialogs.moc"
