/*
 * Runs the dialog commands of a main window on a generated file and compares the raw header and
 * point bytes before and after. One analysed file is written at the start; tests that do not save
 * open it directly through openWindow, tests that save work on a fresh copy from openCopy. An
 * answer has to be handed to m_dialogs before a command runs, because the dialog is opened and
 * answered inside the command. Most answers type through fill, which turns an Edit value into
 * field texts, check marks or signals. After that come the checks on header, points, change mark
 * and Save.
 */
#include "datafolder.h"
#include "hvranalysiscurvewidget.h"
#include "hvrpileleanamenddlg.h"
#include "mainwindow.h"
#include "nametables.h"
#include "scratchfolder.h"
#include "scriptedwindow.h"
#include "settings.h"
#include "showhvrwavedatawidget.h"
#include "tmugenerator.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <cstddef>
#include <memory>

namespace {

// Also the base of the expected counts: an accepted DetectDepth makes 16 + 2 = 18 waves.
constexpr int Points = 16;
// headerBytes copies this many bytes whatever they hold, so the header's data must be at least
// this long.
constexpr int HeaderSize = 4096;
// Blanked in each header copy so that a comparison tells of edited content only; the mark is
// checked apart, through headerChanged(). It must stay below HeaderSize.
constexpr int HeaderChangedByte = 3652;

// What the test does in a dialog before it closes it.
enum class Edit {
    None,
    ProjectName,
    PileNumber,
    DetectDepth,
    // Deeper than copies of every point reach, with the pile number or alone.
    PileNumberAndDepthBeyondThePoints,
    DepthBeyondThePoints,
    ZeroCalibration,
    TimeCorrection,
    SpeedCorrection,
    FilterBand,
    TubeMarks,
    CurveLimits,
};

// The length is given explicitly, so zero bytes inside the header do not end the copy. The
// blanking touches the copy, never the header itself.
QByteArray headerBytes(const FileHeader &header)
{
    QByteArray bytes(header.data(), HeaderSize);
    bytes[HeaderChangedByte] = 0;
    return bytes;
}

// Joins the records byte for byte, change marks included, so equal results mean that no field of
// any point differs. Record i starts at i * sizeof(WaveAnalyzeInfo), which storedPointBytes relies
// on.
QByteArray pointBytes(const QList<WaveAnalyzeInfoPtr> &points)
{
    QByteArray bytes;
    for (const WaveAnalyzeInfoPtr &point : points)
        bytes.append(reinterpret_cast<const char *>(point.data()), int(sizeof(WaveAnalyzeInfo)));
    return bytes;
}

// A missing field marks the test as failed, but QVERIFY2 returns only from this helper, so the
// caller goes on. QLineEdit::setText emits textChanged and not textEdited, unlike real typing.
void setText(QDialog *dialog, const char *name, const QString &text)
{
    auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(name));
    QVERIFY2(edit, name);
    edit->setText(text);
}

// The point records as a file keeps them: without the change mark, which a
// save clears.
QByteArray storedPointBytes(const QList<WaveAnalyzeInfoPtr> &points)
{
    QByteArray bytes = pointBytes(points);
    // Clears one byte in each record, at the start of the record plus the offset of the field; for
    // i = 0 that is the offset alone.
    for (int i = 0; i < points.size(); ++i)
        bytes[int(i * sizeof(WaveAnalyzeInfo) + offsetof(WaveAnalyzeInfo, modified))] = 0;
    return bytes;
}

// The button's slots run before click() returns. A disabled button ignores the call, which would
// show only in the checks that follow.
void click(QDialog *dialog, const char *name)
{
    auto *button = dialog->findChild<QAbstractButton *>(QLatin1String(name));
    QVERIFY2(button, name);
    button->click();
}

} // namespace

// Lets QTest keep an Edit in a data column and QFETCH read it back. It has to stand at global
// scope, after the enum is defined.
Q_DECLARE_METATYPE(Edit)

// Every Information and Tools command that runs a cross-hole dialog, with the
// dialog accepted and rejected: what reaches the header, the points, the
// header's change mark and Save.
class TestDialogCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QTest calls this after each data row, not only after each test, so every row starts without
    // a window.
    void cleanup();

    void commandAppliesOnlyWhatWasAccepted_data();
    void commandAppliesOnlyWhatWasAccepted();
    void acceptedEditsAreSavedAndFoundAgain_data();
    void acceptedEditsAreSavedAndFoundAgain();
    void timeCorrectionRepeatedAfterASaveMarksNoPoint();
    void cancelledCurveLimitsStayCancelled();
    void projectInfoMarksTheHeaderWhenAFieldChanged_data();
    void projectInfoMarksTheHeaderWhenAFieldChanged();

private:
    void openWindow(const QString &path);
    // Opens a copy of the generated file, which the test may save.
    void openCopy();
    // Goes through m_page on each call, so it needs an open window and follows the page when a
    // test reopens the file.
    FileHeader &header() const { return *m_page->fileHeader()->data(); }
    bool saveEnabled() const;
    // Fills the dialog as the edit asks; Edit::None leaves it as it opened.
    void fill(Edit edit, QDialog *dialog) const;

    // Declared before m_window, so it is destroyed after it, and the folder is removed only when
    // no window is left on its files.
    QTemporaryDir m_scratch;
    QString m_path;
    std::unique_ptr<MainWindow> m_window;
    ScriptedDialogs *m_dialogs = nullptr; // owned by m_window
    // A child of m_window, found anew for each window; it must not be used once that window is
    // reset.
    ShowHvrWaveDataWidget *m_page = nullptr;
};

void TestDialogCommands::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
    GeneratorOptions options;
    options.analysed = true;
    options.points = Points;
    options.sections = 3;
    // Shared by the rows that do not save. They change the opened data in memory only, so each row
    // finds the same file.
    m_path = m_scratch.filePath(QStringLiteral("pile.tmu"));
    QVERIFY(TmuGenerator(options).write(m_path));
}

void TestDialogCommands::cleanup()
{
    // Destroys the scripted dialogs as well, which the window owns. m_dialogs is set again by the
    // next openScriptedWindow call, before its next use.
    m_window.reset();
    m_page = nullptr;
}

void TestDialogCommands::openWindow(const QString &path)
{
    m_window = openScriptedWindow(path, &m_dialogs);
    m_page = m_window->findChild<ShowHvrWaveDataWidget *>();
    // Shows that the file was read with all its points before a test builds expected counts on
    // Points.
    QCOMPARE(m_page->waveCount(), Points);
}

void TestDialogCommands::openCopy()
{
    const QString path = m_scratch.filePath(QStringLiteral("saved.tmu"));
    // QFile::copy does not overwrite, so the copy left by an earlier row has to go first.
    QFile::remove(path);
    QVERIFY(QFile::copy(m_path, path));
    openWindow(path);
}

bool TestDialogCommands::saveEnabled() const
{
    return m_window->findChild<QAction *>(QStringLiteral("actionFileSave"), Qt::FindDirectChildrenOnly)->isEnabled();
}

void TestDialogCommands::fill(Edit edit, QDialog *dialog) const
{
    // Depth and calibration are typed relative to the stored values, so those edits differ from
    // what the file holds.
    const FileHeader &stored = header();
    switch (edit) {
    case Edit::None:
    // Accepts the dialog as it opened, like None; the separate value only names the row's purpose.
    case Edit::SpeedCorrection:
        break;
    case Edit::ProjectName:
        setText(dialog, "lEditProjectName", QStringLiteral("新工程"));
        break;
    case Edit::PileNumber:
        setText(dialog, "lEditPileNum", QStringLiteral("P-7"));
        break;
    case Edit::DetectDepth:
    case Edit::DepthBeyondThePoints: {
        // The step code is turned into a length and divided by 1000 to give the distance between
        // two points in the unit of the depth.
        const double spacing = sampleStepFromCode(stored.sampleStep()) / 1000.0;
        // Two spacings ask for 18 points. Points + 1 asks for 16 + 17 = 33, one more than the 32
        // that the 16 points and one copy of each make.
        const int spacings = edit == Edit::DetectDepth ? 2 : Points + 1;
        setText(dialog, "lEditDetechDepth", QString::number(stored.detectDepth() + spacings * spacing, 'f', 3));
        break;
    }
    case Edit::PileNumberAndDepthBeyondThePoints:
        // Reuses the two single edits, so a change to either applies to the combined row too.
        fill(Edit::PileNumber, dialog);
        fill(Edit::DepthBeyondThePoints, dialog);
        break;
    case Edit::ZeroCalibration:
        setText(dialog, "lEditCalibZeroCh12", QString::number(stored.calibZero(0) + 20));
        break;
    case Edit::TimeCorrection:
        setText(dialog, "lEditTimeAmendCh12", QStringLiteral("2.0"));
        break;
    case Edit::FilterBand:
        // Both filters are switched on, but only the high-pass field gets a new value; the
        // low-pass field keeps what the dialog put there.
        dialog->findChild<QCheckBox *>(QStringLiteral("checkBoxHighPass"))->setChecked(true);
        dialog->findChild<QCheckBox *>(QStringLiteral("checkBoxLowPass"))->setChecked(true);
        setText(dialog, "lEditHighPass", QStringLiteral("80"));
        break;
    case Edit::TubeMarks: {
        // The cast gives null for any other dialog, so TubeMarks may be paired only with the
        // command that opens HvrPileLeanAmendDlg. Emitting the curve widget's signals stands in
        // for marking with the mouse.
        HvrAnalysisCurveWidget *curves = qobject_cast<HvrPileLeanAmendDlg *>(dialog)->curveWidget();
        emit curves->pileLeanBeginTriggered(0, 3);
        emit curves->pileLeanEndTriggered(0, 10);
        break;
    }
    case Edit::CurveLimits:
        dialog->findChild<QCheckBox *>(QStringLiteral("cbShowSpeed"))->setChecked(true);
        dialog->findChild<QCheckBox *>(QStringLiteral("cbCustomSpeed"))->setChecked(true);
        setText(dialog, "edtMinSpeed", QStringLiteral("1.5"));
        setText(dialog, "edtMaxSpeed", QStringLiteral("6.5"));
        break;
    }
}

// The command, the edit, whether the dialog is confirmed (with the button
// that applies its form, where it has one) and what follows: the header
// edited, the points changed, the change mark and Save.
void TestDialogCommands::commandAppliesOnlyWhatWasAccepted_data()
{
    // Each row streams its values in the order of these columns. QTest checks count and types
    // while running, but two swapped bool values would pass unnoticed.
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QByteArray>("confirmButton");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("headerEdited");
    QTest::addColumn<bool>("pointsChanged");
    QTest::addColumn<bool>("marked");

    // Slots are kept as names because the test calls them through invokeMethod; a misspelt name
    // fails when the row runs, not when it is compiled.
    const QByteArray project("on_actionInfoProject_triggered");
    const QByteArray pile("on_actionInfoPile_triggered");
    const QByteArray sample("on_actionInfoSample_triggered");
    const QByteArray time("on_actionToolTimeAmend_triggered");
    const QByteArray speed("on_actionToolSpeedAmend_triggered");
    const QByteArray depth("on_actionToolDepthAmend_triggered");
    const QByteArray filter("on_actionToolFilter_triggered");
    const QByteArray lean("on_actionToolPileAmend_triggered");
    const QByteArray curves("on_activeToolCurveAdjust_triggered");
    // An empty button name means that no button is clicked before the dialog is accepted or
    // rejected.
    const QByteArray none;
    const QByteArray confirm("btnConfirm");

    QTest::newRow("project, accepted") << project << Edit::ProjectName << none << true << true << false << true;
    QTest::newRow("project, rejected") << project << Edit::ProjectName << none << false << false << false << false;
    QTest::newRow("project, accepted unchanged") << project << Edit::None << none << true << false << false << false;
    QTest::newRow("pile, accepted") << pile << Edit::PileNumber << none << true << true << false << true;
    QTest::newRow("pile, rejected") << pile << Edit::PileNumber << none << false << false << false << false;
    QTest::newRow("pile depth, accepted") << pile << Edit::DetectDepth << none << true << true << true << true;
    QTest::newRow("pile depth, rejected") << pile << Edit::DetectDepth << none << false << false << false << false;
    // The points cannot follow: the depth stays and the other fields count.
    QTest::newRow("pile depth beyond the points") << pile << Edit::DepthBeyondThePoints << none << true << false
                                                  << false << false;
    QTest::newRow("pile number, depth beyond the points")
        << pile << Edit::PileNumberAndDepthBeyondThePoints << none << true << true << false << true;
    // The section's times follow the new calibration at once.
    QTest::newRow("zero calibration, confirmed") << sample << Edit::ZeroCalibration << confirm << true << true
                                                 << true << true;
    // The value is typed but the confirm button is not pressed, so the form is never applied.
    QTest::newRow("zero calibration, rejected") << sample << Edit::ZeroCalibration << none << false << false << false
                                                << false;
    QTest::newRow("sampling, confirmed unchanged") << sample << Edit::None << confirm << true << false << false
                                                   << false;
    // The section's evaluation in the header follows the shifted times.
    QTest::newRow("time, accepted") << time << Edit::TimeCorrection << none << true << true << true << true;
    QTest::newRow("time, rejected") << time << Edit::TimeCorrection << none << false << false << false << false;
    QTest::newRow("speed, accepted") << speed << Edit::SpeedCorrection << none << true << false << false << false;
    QTest::newRow("depth, accepted") << depth << Edit::None << none << true << false << false << false;
    QTest::newRow("depth, rejected") << depth << Edit::None << none << false << false << false << false;
    QTest::newRow("filter, accepted") << filter << Edit::FilterBand << none << true << true << true << true;
    QTest::newRow("filter, rejected") << filter << Edit::FilterBand << none << false << false << false << false;
    // The marks reach the header while the dialog is open.
    QTest::newRow("tube marks, accepted") << lean << Edit::TubeMarks << none << true << true << true << true;
    QTest::newRow("tube marks, rejected") << lean << Edit::TubeMarks << none << false << true << false << true;
    QTest::newRow("tube, rejected unmarked") << lean << Edit::None << none << false << false << false << false;
    QTest::newRow("curve limits, confirmed") << curves << Edit::CurveLimits << confirm << true << true << false
                                             << true;
    QTest::newRow("curve limits, opened and rejected") << curves << Edit::None << none << false << false << false
                                                       << false;
    // Shown while typed, put back on Cancel.
    QTest::newRow("curve limits, typed and rejected") << curves << Edit::CurveLimits << none << false << false
                                                      << false << false;
}

void TestDialogCommands::commandAppliesOnlyWhatWasAccepted()
{
    QFETCH(QByteArray, slot);
    QFETCH(Edit, edit);
    QFETCH(QByteArray, confirmButton);
    QFETCH(bool, accept);
    QFETCH(bool, headerEdited);
    QFETCH(bool, pointsChanged);
    QFETCH(bool, marked);

    openWindow(m_path);
    // Clears the mark in memory, so that the check at the end sees only what this command sets.
    // Save has to be off at this point for the same reason.
    header().setHeaderChanged(0);
    QVERIFY(!saveEnabled());
    // Both snapshots are deep copies; a shared pointer to the live data would change along with it
    // and hide each edit.
    const QByteArray headerBefore = headerBytes(header());
    const QByteArray pointsBefore = pointBytes(*m_page->waveData());

    // Runs while the command has its dialog open: first the edit, then the dialog's own confirm
    // button where the row names one.
    const ScriptedDialogs::Answer answer = [this, edit, confirmButton](QDialog *dialog) {
        fill(edit, dialog);
        if (!confirmButton.isEmpty())
            click(dialog, confirmButton.constData());
    };
    // Has to come before the command, which finds its answer waiting when it opens the dialog.
    accept ? m_dialogs->accept(answer) : m_dialogs->reject(answer);
    // The window lives in this thread, so the slot runs directly and has finished when the call
    // returns. A name without a matching slot gives false.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), slot.constData()));
    // A command that opens no dialog would leave the data alone and so pass the rows that expect
    // no change; this check catches it.
    QCOMPARE(m_dialogs->shown.size(), 1);

    // Compares whether something changed with whether it should have, not the new values. The
    // reopening test covers the values that reach the file.
    QCOMPARE(headerBytes(header()) != headerBefore, headerEdited);
    QCOMPARE(pointBytes(*m_page->waveData()) != pointsBefore, pointsChanged);
    QCOMPARE(header().headerChanged(), quint8(marked ? 1 : 0));
    // Either kind of change is enough to offer Save. In the present rows changed points come with
    // a marked header.
    QCOMPARE(saveEnabled(), marked || pointsChanged);
    if (edit == Edit::DetectDepth)
        QCOMPARE(m_page->waveCount(), accept ? Points + 2 : Points);
}

// Own speed limits typed and cancelled: the dialog opened again shows the
// file's limits, and OK without a touch leaves them as they were.
void TestDialogCommands::cancelledCurveLimitsStayCancelled()
{
    openWindow(m_path);
    header().setHeaderChanged(0);
    const QByteArray before = headerBytes(header());
    // The section of the wave in focus supplies the limit that the dialog is expected to show.
    const int section = focusSection(m_page->focusWaveIndex());
    // Formatted with one decimal, like the text expected in the field, so the comparison does not
    // depend on the exact floating-point value.
    const QString shownMax = QString::number(double(header().curveMax(section, 0)), 'f', 1);

    // Queued without accept or reject, because this answer closes the dialog itself through its
    // own button.
    m_dialogs->answers << [shownMax](QDialog *dialog) {
        auto *custom = dialog->findChild<QCheckBox *>(QStringLiteral("cbCustomSpeed"));
        // A mouse click makes the box emit clicked as it does for a user; setChecked would emit
        // only toggled.
        QTest::mouseClick(custom, Qt::LeftButton, Qt::NoModifier, QPoint(custom->width() / 2, custom->height() / 2));
        QVERIFY(custom->isChecked());
        const char *const limits[][2] = {{"edtMinSpeed", "2"}, {"edtMaxSpeed", "5"}};
        for (const auto &typed : limits) {
            auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(typed[0]));
            // Ticking the box must have enabled the field, or the keys below would not reach it.
            QVERIFY(edit->isEnabled());
            edit->setFocus();
            // Selects the old text, so that the typed digit replaces it and is not added to it.
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, QLatin1String(typed[1]));
        }
        click(dialog, "btnCancel");
        // Checked inside the answer, while the dialog object still exists: Cancel must have put
        // its controls back.
        QVERIFY(!custom->isChecked());
        QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("edtMaxSpeed"))->text(), shownMax);
    };
    m_window->on_activeToolCurveAdjust_triggered();
    QCOMPARE(headerBytes(header()), before);

    QString reopenedMax;
    m_dialogs->answers << [&reopenedMax](QDialog *dialog) {
        reopenedMax = dialog->findChild<QLineEdit *>(QStringLiteral("edtMaxSpeed"))->text();
        click(dialog, "btnConfirm");
    };
    // The second dialog is confirmed untouched. If it had kept the typed 2 and 5, confirming would
    // write them to the header now.
    m_window->on_activeToolCurveAdjust_triggered();
    QCOMPARE(reopenedMax, shownMax);
    // Every section is held to the text shown for the focused one, so this relies on the file
    // having the same limit, to one decimal, in all sections.
    for (int s = 0; s < MAX_SECTIONS; ++s) {
        QCOMPARE(header().curveCustom(s, 0), quint8(0));
        QCOMPARE(QString::number(double(header().curveMax(s, 0)), 'f', 1), shownMax);
    }
}

void TestDialogCommands::acceptedEditsAreSavedAndFoundAgain_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QByteArray>("confirmButton");

    // Each row needs an edit that alters the header, because the test requires a difference before
    // it saves.
    QTest::newRow("project name") << QByteArray("on_actionInfoProject_triggered") << Edit::ProjectName << QByteArray();
    QTest::newRow("zero calibration") << QByteArray("on_actionInfoSample_triggered") << Edit::ZeroCalibration
                                      << QByteArray("btnConfirm");
    QTest::newRow("detected depth") << QByteArray("on_actionInfoPile_triggered") << Edit::DetectDepth << QByteArray();
    QTest::newRow("time correction") << QByteArray("on_actionToolTimeAmend_triggered") << Edit::TimeCorrection
                                     << QByteArray();
    QTest::newRow("filter band") << QByteArray("on_actionToolFilter_triggered") << Edit::FilterBand << QByteArray();
    QTest::newRow("tube marks") << QByteArray("on_actionToolPileAmend_triggered") << Edit::TubeMarks << QByteArray();
}

void TestDialogCommands::acceptedEditsAreSavedAndFoundAgain()
{
    QFETCH(QByteArray, slot);
    QFETCH(Edit, edit);
    QFETCH(QByteArray, confirmButton);

    openCopy();
    const QByteArray opened = headerBytes(header());
    m_dialogs->accept([this, edit, confirmButton](QDialog *dialog) {
        fill(edit, dialog);
        if (!confirmButton.isEmpty())
            click(dialog, confirmButton.constData());
    });
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), slot.constData()));
    // Without a difference here, finding the same header after the reload would prove nothing.
    QVERIFY(headerBytes(header()) != opened);
    // Taken from the page and not from Points, since the detected depth row now has 18 waves.
    const int count = m_page->waveCount();
    // Taken before the save with the change marks cleared, to match the records as they are read
    // back.
    const QByteArray shown = storedPointBytes(*m_page->waveData());
    m_window->on_actionFileSave_triggered();
    QVERIFY(!saveEnabled());
    // The saved header, with the point count the save wrote into it.
    const QByteArray edited = headerBytes(header());

    const QString path = m_page->fileName();
    // The old window is destroyed first; assigning the new one directly would keep both open on
    // the same file for a moment.
    m_window.reset();
    // openWindow cannot serve here, as it expects exactly Points waves.
    m_window = openScriptedWindow(path, &m_dialogs);
    m_page = m_window->findChild<ShowHvrWaveDataWidget *>();
    QCOMPARE(m_page->waveCount(), count);
    QCOMPARE(headerBytes(header()), edited);
    QVERIFY(storedPointBytes(*m_page->waveData()) == shown);
}

// Each correction starts from the recorded waves: typed again after a save,
// it leaves every record as it is, so no point is marked; only the section's
// statistics are written again.
void TestDialogCommands::timeCorrectionRepeatedAfterASaveMarksNoPoint()
{
    openCopy();
    // Hands over the answer and then runs the command, so each call opens and answers one dialog.
    const auto correct = [this] {
        m_dialogs->accept([this](QDialog *dialog) { fill(Edit::TimeCorrection, dialog); });
        m_window->on_actionToolTimeAmend_triggered();
    };
    correct();
    QVERIFY(saveEnabled());
    m_window->on_actionFileSave_triggered();
    // Taken after the save, with the change marks as the save left them. Equality later therefore
    // also means that no point was marked again.
    const QByteArray saved = pointBytes(*m_page->waveData());

    correct();
    QCOMPARE(m_dialogs->shown.size(), 2);
    QVERIFY(pointBytes(*m_page->waveData()) == saved);
    // Compares the whole value, so a further flag for changed points would fail the test.
    QCOMPARE(m_page->isModified(), int(ShowHvrWaveDataWidget::HeaderModified));
}

// An accepted project dialog marks the header only when a field changed.
void TestDialogCommands::projectInfoMarksTheHeaderWhenAFieldChanged_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("marked");
    QTest::newRow("changed and accepted") << QStringLiteral("新工程") << true << true;
    QTest::newRow("changed and cancelled") << QStringLiteral("新工程") << false << false;
    // An empty text tells the answer to leave the field as it opened.
    QTest::newRow("accepted unchanged") << QString() << true << false;
}

void TestDialogCommands::projectInfoMarksTheHeaderWhenAFieldChanged()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(bool, marked);
    openWindow(m_path);
    // The local name hides the method, hence this->. The pointer stays usable because this test
    // never reopens the window.
    FileHeader *header = &this->header();
    header->setHeaderChanged(0);
    const QString name = header->projectName();
    const ScriptedDialogs::Answer answer = [typed](QDialog *dialog) {
        if (!typed.isEmpty())
            dialog->findChild<QLineEdit *>(QStringLiteral("lEditProjectName"))->setText(typed);
    };
    accepted ? m_dialogs->accept(answer) : m_dialogs->reject(answer);
    m_window->on_actionInfoProject_triggered();
    QCOMPARE(header->headerChanged(), quint8(marked ? 1 : 0));
    // Without a mark the old name must still be there, which covers both the cancelled and the
    // untouched dialog.
    QCOMPARE(header->projectName(), marked ? typed : name);
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestDialogCommands)
#include "tst_dialogcommands.moc"
