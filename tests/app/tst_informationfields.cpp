/*
 * Tests what the fields of the information dialogs and panels accept from keyboard and wheel. For
 * the text and number limits, makeForm builds a single form without a main window, openField
 * unlocks one field and type sends it keystrokes. The remaining tests open a generated file in a
 * scripted window: they register a handler for the next dialog and then trigger the action that
 * opens it, or they turn the wheel over the boxes of the visible panel. generate keeps one file
 * per kind in the shared scratch folder, while each row gets its own window, destroyed in cleanup.
 */
#include "answeringprompts.h"
#include "cqsampleinfodlg.h"
#include "dksampleinfodlg.h"
#include "gb18030text.h"
#include "hvrcurveadjustdlg.h"
#include "hvrdepthamenddlg.h"
#include "hvrdigitalfilterdlg.h"
#include "hvrfilerepairdlg.h"
#include "hvrpileinfodlg.h"
#include "hvrprojectinfodlg.h"
#include "hvrsampleinfodlg.h"
#include "hvrspeedamenddlg.h"
#include "hvrtimeamenddlg.h"
#include "mainwindow.h"
#include "numbervalidator.h"
#include "scratchfolder.h"
#include "scriptedwindow.h"
#include "showcqfileinfowidget.h"
#include "showdkfileinfowidget.h"
#include "showhvrfileinfowidget.h"
#include "showhvrwavedatawidget.h"
#include "tmugenerator.h"
#include "turnwheel.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The dialogs and panels whose fields are written into the header.
enum class Form {
    // To add a form, give it a case in makeForm as well; the switch there ends in a return that
    // builds the strength panel.
    ProjectDialog,
    PileDialog,
    SamplingDialog,
    FilterDialog,
    CurveDialog,
    TimeDialog,
    SpeedDialog,
    DepthDialog,
    CrossHolePanel,
    SingleHoleDialog,
    SingleHolePanel,
    StrengthDialog,
    StrengthPanel,
};

std::unique_ptr<QWidget> makeForm(Form form)
{
    switch (form) {
    case Form::ProjectDialog:
        return std::make_unique<HvrProjectInfoDlg>();
    case Form::PileDialog:
        return std::make_unique<HvrPileInfoDlg>();
    case Form::SamplingDialog:
        return std::make_unique<HvrSampleInfoDlg>();
    case Form::FilterDialog:
        return std::make_unique<HvrDigitalFilterDlg>();
    case Form::CurveDialog:
        return std::make_unique<HvrCurveAdjustDlg>();
    case Form::TimeDialog: {
        // Waves of 1024 samples at 0.4 us: shifts up to 409.2 us either way.
        auto dialog = std::make_unique<HvrTimeAmendDlg>();
        // The shift limit comes from these numbers: 1023 steps of 0.4 us make 409.2 us, so the
        // rows below expect 409.2 to be taken and 409.6, a full 1024 steps, to be refused.
        dialog->resetData(3, 0.4f, 1024);
        return dialog;
    }
    case Form::SpeedDialog: {
        auto dialog = std::make_unique<HvrSpeedAmendDlg>();
        // The rows for this dialog are judged after this call: 4.5 must be taken, 0 and 99
        // refused.
        dialog->setData(3, 4.0f, 4.0f, 4.0f, 0.0f, 0.0f, 0.0f);
        return dialog;
    }
    case Form::DepthDialog:
        return std::make_unique<HvrDepthAmendDlg>();
    case Form::CrossHolePanel:
        return std::make_unique<ShowHvrFileInfoWidget>();
    case Form::SingleHoleDialog:
        return std::make_unique<DkSampleInfoDlg>();
    case Form::SingleHolePanel:
        return std::make_unique<ShowDkFileInfoWidget>();
    case Form::StrengthDialog:
        return std::make_unique<CqSampleInfoDlg>();
    // Leaves the switch for the return below it, which gives the function a result on every path.
    case Form::StrengthPanel:
        break;
    }
    return std::make_unique<ShowCqFileInfoWidget>();
}

// The field, open for typing whatever the form's header would allow.
QLineEdit *openField(QWidget *form, const QString &name)
{
    auto *edit = form->findChild<QLineEdit *>(name);
    if (edit) {
        // Only access is opened here; validators and length limits stay as the form set them, and
        // those are what the tests examine. A null result means the form has no field of that
        // name, which callers check.
        edit->setEnabled(true);
        edit->setReadOnly(false);
    }
    return edit;
}

// Each character as its own keystroke, as a user types it.
void type(QLineEdit *edit, const QString &text)
{
    // The character travels in the event's text, so the key code does not matter. Setting the
    // whole text at once would bypass the validator, whereas here a refused keystroke is dropped
    // and the next one still arrives.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

QString generate(const QTemporaryDir &scratch, GeneratorOptions::Kind kind)
{
    GeneratorOptions options;
    options.kind = kind;
    options.analysed = true;
    options.points = 4;
    const QString path = scratch.filePath(QStringLiteral("file%1.tmu").arg(int(kind)));
    // The file is written once per kind and then reused, so a test that saved into it would change
    // what later tests open. A failure ends the program, since the QVERIFY macros only work in
    // functions that return nothing.
    if (!QFile::exists(path) && !TmuGenerator(options).write(path))
        qFatal("the generator could not write %s", qPrintable(path));
    return path;
}

// The dialogs whose combo or spin boxes the user can turn, each opened as
// the user opens it (those of the print setup and of the strength parameters
// only show values).
enum class BoxDialog { Pile, TubeInclination, FileRepair };

QString shownValue(const QWidget *box)
{
    // A combo box is compared by index rather than text, so two entries with equal texts still
    // count as different.
    if (const auto *combo = qobject_cast<const QComboBox *>(box))
        return QString::number(combo->currentIndex());
    // The cast is unchecked: callers may pass only combo boxes and spin boxes.
    return static_cast<const QAbstractSpinBox *>(box)->text();
}

// Each box of the dialog that the user can turn: the wheel leaves it alone
// while another field has the focus, and turns it once it has the focus. The
// boxes that do otherwise are named.
QStringList boxesTurnedAmiss(QDialog *dialog, int *turnable)
{
    // Focus can only be moved about reliably in an active window, so the check waits for that
    // first.
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog))
        return {QStringLiteral("the dialog is not active")};
    // The field the dialog opens in, as the pile number of the pile dialog.
    QWidget *elsewhere = QApplication::focusWidget();
    // If the dialog opens with the focus in a box, or nowhere, a button takes the part of the
    // other field; otherwise a box could be compared with itself as the place without focus.
    if (!qobject_cast<QLineEdit *>(elsewhere))
        elsewhere = dialog->findChild<QPushButton *>();
    QStringList amiss;
    for (QWidget *box : dialog->findChildren<QWidget *>()) {
        // Boxes the user cannot turn are passed over: hidden, disabled or read-only ones, and
        // combo boxes with fewer than two entries, which would stand still even with the focus.
        const auto *combo = qobject_cast<QComboBox *>(box);
        const auto *spin = qobject_cast<QAbstractSpinBox *>(box);
        if ((!combo && !spin) || !box->isVisible() || !box->isEnabled() || (combo && combo->count() < 2)
            || (spin && spin->isReadOnly()))
            continue;
        // Added to the caller's counter, which must start at 0; it tells a dialog with no fault
        // from one where no box was examined.
        ++*turnable;
        const QString before = shownValue(box);
        elsewhere->setFocus();
        // Both directions are tried, because a box at one end of its range stands still one way
        // whatever its focus. 120 is one notch of an ordinary wheel.
        for (const int angle : {-120, 120}) {
            turnWheel(box, angle);
            if (shownValue(box) != before)
                amiss << box->objectName() + QStringLiteral(" turned without the focus");
        }
        box->setFocus();
        turnWheel(box, -120);
        // The box may already be at the end that the first notch leads to, such as the last entry
        // of a combo box, so the other direction is tried before it counts as stuck.
        if (shownValue(box) == before)
            turnWheel(box, 120);
        if (shownValue(box) == before)
            amiss << box->objectName() + QStringLiteral(" stood still with the focus");
    }
    // An empty list means every examined box behaved; a box can appear more than once, as each
    // direction is judged by itself.
    return amiss;
}

} // namespace

// The declarations let these types be used as test data columns. They specialise a Qt template, so
// they stand outside the unnamed namespace and ahead of the first use.
Q_DECLARE_METATYPE(BoxDialog)
Q_DECLARE_METATYPE(Form)
Q_DECLARE_METATYPE(GeneratorOptions::Kind)

// What the fields of every information dialog and panel take: texts no
// longer than their header field holds, numbers within their range, the
// wheel only when they have the focus.
class TestInformationFields : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void textFieldsStopAtTheirHeaderBytes_data();
    void textFieldsStopAtTheirHeaderBytes();
    void numberFieldsTakeTheirRange_data();
    void numberFieldsTakeTheirRange();
    void confirmedTextIsStoredAsShown();
    void wheelLeavesThePanelsAlone_data();
    void wheelLeavesThePanelsAlone();
    void wheelTurnsOnlyTheFocusedBoxOfADialog_data();
    void wheelTurnsOnlyTheFocusedBoxOfADialog();

private:
    // Declared before the window, so the folder is removed only after the window is gone.
    QTemporaryDir m_scratch;
    std::unique_ptr<MainWindow> m_window;
    ScriptedDialogs *m_dialogs = nullptr; // owned by m_window
};

void TestInformationFields::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
}

void TestInformationFields::cleanup()
{
    // This also ends the life of m_dialogs; a test that needs it gets a new one from
    // openScriptedWindow.
    m_window.reset();
}

// The bytes of each field as the file layout gives them.
void TestInformationFields::textFieldsStopAtTheirHeaderBytes_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("bytes");

    const auto row = [](Form form, const char *field, int bytes) {
        // The form's number is part of the row name because several forms have a field of the same
        // name, such as lEditProjectName.
        QTest::addRow("%d %s", int(form), field) << form << QString::fromLatin1(field) << bytes;
    };
    for (const char *field : {"lEditProjectName", "lEditProjectAddr", "lEditDesignUnit", "lEditWorkUnit",
                              "lEditBuildUnit", "lEditEntrustUnit", "lEditCheckUnit", "lEditSupervisoryUnit",
                              "lEditQualificationNum", "lEditContractNum"})
        row(Form::ProjectDialog, field, 64);
    row(Form::ProjectDialog, "lEditCheckPerson", 32);
    row(Form::ProjectDialog, "lEditCheckDate", 32);
    row(Form::PileDialog, "lEditPileNum", 32);
    row(Form::PileDialog, "lEditDate", 32);
    row(Form::CrossHolePanel, "lEditPileNum", 32);
    row(Form::CrossHolePanel, "lEditWorkName", 64);
    row(Form::CrossHolePanel, "lEditDetectUnit", 64);
    row(Form::CrossHolePanel, "lEditDetectName", 32);
    row(Form::CrossHolePanel, "lEditDetectData", 32);
    // These three forms share field names, and the same limits must hold in each of them.
    for (Form form : {Form::SingleHoleDialog, Form::SingleHolePanel, Form::StrengthDialog}) {
        row(form, "lEditProjectName", 64);
        row(form, "lEditDetectUnit", 64);
        row(form, "lEditDetectName", 32);
    }
    row(Form::SingleHoleDialog, "lEditWorkName", 64);
    row(Form::SingleHoleDialog, "lEditPilingNumber", 32);
    row(Form::SingleHolePanel, "lEditWorkName", 64);
    row(Form::StrengthDialog, "lEditComponentName", 64);
    row(Form::StrengthPanel, "lEditComponent", 64);
}

void TestInformationFields::textFieldsStopAtTheirHeaderBytes()
{
    QFETCH(Form, form);
    QFETCH(QString, field);
    QFETCH(int, bytes);

    const std::unique_ptr<QWidget> widget = makeForm(form);
    QLineEdit *edit = openField(widget.get(), field);
    QVERIFY(edit);
    edit->clear();
    // Each character takes 2 bytes in gb18030, so this offers twice what fits: for a 64-byte field
    // 64 characters are typed, 128 bytes, and 32 of them must remain.
    type(edit, QString(bytes, QChar(0x68C0)));
    QCOMPARE(Gb18030Text::toBytes(edit->text()).size(), bytes);
    // The field is full to the last byte, so even a one-byte character must be refused.
    type(edit, QStringLiteral("A"));
    QCOMPARE(Gb18030Text::toBytes(edit->text()).size(), bytes);
}

// A value just inside and just outside each bound; a keystroke the field
// refuses leaves a text other than the one typed.
void TestInformationFields::numberFieldsTakeTheirRange_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");

    const auto row = [](Form form, const char *field, const char *typed, bool taken) {
        QTest::addRow("%s %s", field, typed) << form << QString::fromLatin1(field) << QString::fromLatin1(typed)
                                             << taken;
    };
    row(Form::PileDialog, "lEditAngle", "360", true);
    row(Form::PileDialog, "lEditAngle", "360.5", false);
    // Its beginning, 130, lies within the range, so only the last keystroke takes the number
    // beyond 360.
    row(Form::PileDialog, "lEditAngle", "1300", false);
    row(Form::PileDialog, "lEditAngle", "-1", false);
    // Zero is a valid length here, while the pile size below must be greater than zero.
    row(Form::PileDialog, "lEditPileLength", "0", true);
    row(Form::PileDialog, "lEditPileLength", "-0.5", false);
    row(Form::PileDialog, "lEditPileSize", "1", true);
    row(Form::PileDialog, "lEditPileSize", "0", false);
    row(Form::PileDialog, "lEditDetechDepth", "-1", false);
    // Heights may lie below zero, unlike the depths and lengths around them.
    row(Form::PileDialog, "lEditPileTopH", "-12.5", true);
    row(Form::PileDialog, "lEditPileEndH", "-40.25", true);
    row(Form::CrossHolePanel, "lEditHoleDistance", "650", true);
    row(Form::CrossHolePanel, "lEditHoleDistance", "0", false);
    row(Form::CrossHolePanel, "lEditHoleDistance", "100001", false);
    row(Form::CrossHolePanel, "lEditPileDiameter", "0", false);
    row(Form::CrossHolePanel, "lEditPileLength", "-1", false);
    row(Form::CrossHolePanel, "lEditDetectDepth", "-1", false);
    row(Form::SamplingDialog, "lEditCalibZeroCh12", "12", true);
    // Zero offsets are signed, so a minus must be accepted here and in lEditZeroCh1.
    row(Form::SamplingDialog, "lEditCalibZeroCh12", "-1", true);
    row(Form::FilterDialog, "lEditOrder", "100", true);
    row(Form::FilterDialog, "lEditOrder", "1", false);
    row(Form::FilterDialog, "lEditOrder", "2001", false);
    row(Form::FilterDialog, "lEditHighPass", "0.5", true);
    row(Form::FilterDialog, "lEditHighPass", "0", false);
    row(Form::CurveDialog, "edtMinSpeed", "-1", false);
    row(Form::CurveDialog, "edtMinAmp", "-10", true);
    row(Form::CurveDialog, "edtMaxPSD", "-1", false);
    row(Form::SingleHoleDialog, "lEditDistanceCh1", "200", true);
    row(Form::SingleHoleDialog, "lEditDistanceCh1", "abc", false);
    row(Form::SingleHoleDialog, "lEditDistanceCh1", "0", false);
    row(Form::SingleHoleDialog, "lEditDistanceCh1", "100001", false);
    row(Form::SingleHoleDialog, "lEditZeroCh1", "3", true);
    row(Form::SingleHoleDialog, "lEditZeroCh1", "x1", false);
    row(Form::SingleHoleDialog, "lEditZeroCh1", "-1", true);
    row(Form::SingleHoleDialog, "lEditDepth", "-1", false);
    row(Form::SingleHolePanel, "lEditDepth", "-1", false);
    row(Form::StrengthPanel, "lEditSonicSpeedCoeff", "1.05", true);
    row(Form::StrengthPanel, "lEditSonicSpeedCoeff", "0", false);
    row(Form::StrengthPanel, "lEditSonicSpeedCoeff", "99999", false);
    // Together with the neighbouring rows this brackets both bounds: 2 is taken and 2.5 refused,
    // 0.4 is refused and 1.05 taken.
    row(Form::StrengthPanel, "lEditSonicSpeedCoeff", "2", true);
    row(Form::StrengthPanel, "lEditSonicSpeedCoeff", "2.5", false);
    row(Form::StrengthPanel, "lEditSonicSpeedCoeff", "0.4", false);
    row(Form::StrengthPanel, "lEditStrengthCoeff", "0", false);
    row(Form::StrengthPanel, "lEditStrengthCoeff", "99999", false);
    row(Form::StrengthPanel, "lEditStrengthCoeff", "1.25", true);
    row(Form::TimeDialog, "lEditTimeAmendCh12", "-99999", false);
    // The exact limit must be taken on both sides, so rounding of the float step of 0.4 must not
    // push 409.2 out of the range.
    row(Form::TimeDialog, "lEditTimeAmendCh12", "-409.2", true);
    row(Form::TimeDialog, "lEditTimeAmendCh13", "409.2", true);
    row(Form::TimeDialog, "lEditTimeAmendCh13", "409.6", false);
    row(Form::SpeedDialog, "lEditSpeedAmendCh12", "4.5", true);
    row(Form::SpeedDialog, "lEditSpeedAmendCh12", "0", false);
    row(Form::SpeedDialog, "lEditSpeedAmendCh12", "99", false);
    row(Form::DepthDialog, "lEditModifyDepth", "25.5", true);
    row(Form::DepthDialog, "lEditModifyDepth", "-1", false);
    row(Form::DepthDialog, "lEditPileLength", "1001", false);
}

void TestInformationFields::numberFieldsTakeTheirRange()
{
    QFETCH(Form, form);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, taken);

    const std::unique_ptr<QWidget> widget = makeForm(form);
    QLineEdit *edit = openField(widget.get(), field);
    QVERIFY(edit);
    // Each tested field must have a number format attached; a field without one fails here and not
    // in the comparison below.
    const NumberFormat *format = NumberValidator::formatOf(edit);
    QVERIFY(format);
    edit->clear();
    type(edit, typed);
    // A number counts as taken only if every keystroke arrived and the format can read the result.
    // The second half catches text that is allowed while typing but is no finished value. Reading
    // 0 has to count as success, as the pile length row expects.
    QCOMPARE(edit->text() == typed && format->read(edit->text()), taken);
}

// A long name typed into the project dialog is stored as the dialog showed
// it: nothing is cut off behind the user's back.
void TestInformationFields::confirmedTextIsStoredAsShown()
{
    m_window = openScriptedWindow(generate(m_scratch, GeneratorOptions::CrossHole), &m_dialogs);
    QString shown;
    // The handler is set up before the dialog opens, and it must have run by the time the trigger
    // below returns, because shown is compared straight afterwards.
    m_dialogs->accept([&shown](QDialog *dialog) {
        auto *person = dialog->findChild<QLineEdit *>(QStringLiteral("lEditCheckPerson"));
        person->clear();
        // 20 characters would need 40 bytes; the field holds 32, so the first 16 remain and the
        // last four are refused.
        type(person, QStringLiteral("检测人员张三李四王五赵六钱七孙八周九吴十"));
        shown = person->text();
    });
    m_window->on_actionInfoProject_triggered();
    QCOMPARE(shown, QStringLiteral("检测人员张三李四王五赵六钱七孙八"));
    auto *page = m_window->findChild<ShowHvrWaveDataWidget *>();
    // The field lEditCheckPerson is stored as the header's detectName, so the two must be equal.
    QCOMPARE((*page->fileHeader())->detectName(), shown);
}

void TestInformationFields::wheelLeavesThePanelsAlone_data()
{
    QTest::addColumn<GeneratorOptions::Kind>("kind");

    QTest::newRow("cross-hole") << GeneratorOptions::CrossHole;
    QTest::newRow("single-hole") << GeneratorOptions::SingleHole;
    QTest::newRow("strength") << GeneratorOptions::Strength;
}

// Every combo box of the open file's panel, under a wheel that turns while
// another field has the focus, as when the user scrolls down the panel.
void TestInformationFields::wheelLeavesThePanelsAlone()
{
    QFETCH(GeneratorOptions::Kind, kind);

    m_window = openScriptedWindow(generate(m_scratch, kind), &m_dialogs);
    // The search below goes by visibility, and no child counts as visible until the window is
    // shown.
    m_window->show();
    QWidget *panel = nullptr;
    for (QWidget *candidate : m_window->findChildren<QWidget *>()) {
        // Matched by class name, since the window may hold more than one of these panels; only the
        // one for the open file's kind is expected to be visible.
        if (candidate->inherits("ShowHvrFileInfoWidget") || candidate->inherits("ShowDkFileInfoWidget")
            || candidate->inherits("ShowCqFileInfoWidget")) {
            if (candidate->isVisible())
                panel = candidate;
        }
    }
    QVERIFY(panel);
    const QList<QComboBox *> boxes = panel->findChildren<QComboBox *>();
    // Without a box the loop would check nothing and the test would still pass.
    QVERIFY(!boxes.isEmpty());
    for (QComboBox *box : boxes) {
        // The box is made able to turn, with access and at least two entries, so that standing
        // still can only be due to the missing focus.
        box->setEnabled(true);
        if (box->count() < 2)
            box->addItems({QStringLiteral("1"), QStringLiteral("2")});
        box->setCurrentIndex(0);
        // Takes the focus off the box, which an earlier step may have left there.
        m_window->setFocus();
        turnWheel(box);
        QVERIFY2(box->currentIndex() == 0, qPrintable(box->objectName()));
    }
}

void TestInformationFields::wheelTurnsOnlyTheFocusedBoxOfADialog_data()
{
    QTest::addColumn<BoxDialog>("which");

    QTest::newRow("pile information") << BoxDialog::Pile;
    QTest::newRow("tube inclination") << BoxDialog::TubeInclination;
    QTest::newRow("file repair") << BoxDialog::FileRepair;
}

// Every combo and spin box of the program's dialogs, as the pointer rests on
// it while the user is busy with another field.
void TestInformationFields::wheelTurnsOnlyTheFocusedBoxOfADialog()
{
    QFETCH(BoxDialog, which);

    const QString path = generate(m_scratch, GeneratorOptions::CrossHole);
    m_window = openScriptedWindow(path, &m_dialogs);
    m_window->show();
    // The repair dialog is given a pointer to these prompts, so they live in the test body and
    // outlast the dialog.
    AnsweringPrompts repairPrompts;
    repairPrompts.filesToOpen << path;
    int turnable = 0;
    QStringList amiss;
    // Registered before the switch below opens the dialog. The captured locals carry the findings
    // out, so that the checks run in the test body after the dialog is done.
    m_dialogs->reject([&](QDialog *dialog) {
        // The repair tool offers its sections once it has read a file.
        if (auto *repair = qobject_cast<HvrFileRepairDlg *>(dialog)) {
            // The prompts must be in place before the click, which asks for a file and gets the
            // generated one instead of opening a file chooser.
            repair->setPrompts(&repairPrompts);
            dialog->findChild<QPushButton *>(QStringLiteral("btnSeekSrcFile"))->click();
        }
        // Runs after the file is read, because combo boxes without entries would be skipped.
        amiss = boxesTurnedAmiss(dialog, &turnable);
    });
    switch (which) {
    case BoxDialog::Pile:
        m_window->on_actionInfoPile_triggered();
        break;
    case BoxDialog::TubeInclination:
        m_window->on_actionToolPileAmend_triggered();
        break;
    case BoxDialog::FileRepair:
        m_window->on_activeToolRepair_triggered();
        break;
    }
    // Zero means that no box was examined, in which case an empty list would prove nothing.
    QVERIFY(turnable > 0);
    QVERIFY2(amiss.isEmpty(), qPrintable(amiss.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestInformationFields)
#include "tst_informationfields.moc"
