/*
 * Drives the cross-hole dialogs without a person: a test fills a dialog from a header or from
 * plain values, types or ticks through the widgets' object names, and then compares what the
 * dialog answers, what the header holds and what the edits show afterwards. The correction dialogs
 * answer with a change mask and an array whose unwritten entries keep NO_VALUE_F. The curve limits
 * dialog writes into the header while it is used and puts the old content back when it is left
 * without OK, so both moments are checked. A message handler installed first records connect
 * warnings, and each test ends by checking that none came.
 */
#include "appresources.h"
#include "detectdepthrows.h"
#include "gb18030text.h"
#include "hvranalysiscurvewidget.h"
#include "hvranalysisinfowidget.h"
#include "hvrcurveadjustdlg.h"
#include "hvrdelayamenddlg.h"
#include "hvrdepthamenddlg.h"
#include "hvrdigitalfilterdlg.h"
#include "hvrflawsetupdlg.h"
#include "hvrpileinfodlg.h"
#include "hvrpileleanamenddlg.h"
#include "hvrprojectinfodlg.h"
#include "hvrsampleinfodlg.h"
#include "hvrsectionmergedlg.h"
#include "hvrspeedamenddlg.h"
#include "hvrtimeamenddlg.h"
#include "showfilteranalysisdlg.h"
#include "viewstate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

// Looks a widget up by object name and ends the run with qFatal when it is missing, so callers use
// the result without a null check. QVERIFY would not do here: it leaves the function with a plain
// return, which a function with a result cannot have.
template <typename T>
T *child(QWidget *parent, const QString &objectName)
{
    T *found = parent->findChild<T *>(objectName);
    if (!found)
        qFatal("no child %s", qPrintable(objectName));
    return found;
}

QLineEdit *edit(QWidget *dialog, const QString &objectName)
{
    return child<QLineEdit>(dialog, objectName);
}

QCheckBox *box(QWidget *dialog, const QString &objectName)
{
    return child<QCheckBox>(dialog, objectName);
}

void click(QWidget *dialog, const char *buttonName)
{
    child<QPushButton>(dialog, QLatin1String(buttonName))->click();
}

// The bytes are copied, so a snapshot taken before a step stays as it was while the dialog goes on
// writing into the header.
QByteArray headerBytes(const FileHeaderPtr &header)
{
    return QByteArray(header->data(), FILE_HEAD_SIZE);
}

// The bytes a fixed-width text field holds for text: zero-padded.
QByteArray paddedField(const QString &text, int width)
{
    QByteArray bytes = Gb18030Text::toBytes(text);
    // Text wider than the field is not cut here, so a row has to give the shortened text: 32
    // Chinese letters of two bytes fill a 64-byte field with no zero left, 31 of them after one
    // ASCII letter take 63 bytes and leave one.
    bytes.append(QByteArray(width - bytes.size(), '\0'));
    return bytes;
}

// Marks each section's entry as unwritten, so that a test can tell an entry getData left alone
// from one it set. Call it again before a second getData whose entries are to be checked.
void fillOut(float out[MAX_SECTIONS])
{
    std::fill(out, out + MAX_SECTIONS, NO_VALUE_F);
}

QtMessageHandler previousHandler = nullptr;
QStringList connectWarnings;

// A failed connect by name shows at run time as a warning and does not stop the program; keeping
// these lines lets cleanup turn them into a failed test.
void recordConnectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("QObject::connect")))
        connectWarnings << message;
    previousHandler(type, context, message);
}

const QString chineseLetter = QStringLiteral("桩");

// A header whose curve limits are the ones a file gets when it is opened.
FileHeaderPtr curveHeader()
{
    auto header = FileHeaderPtr::create();
    // Curve 0 is the speed, 1 the amplitude and 2 the PSD; the tests below read the limits by
    // these indexes. No lower limit is set, and the tests expect 0 there.
    const float maxima[] = {7.0f, 120.0f, 50000.0f};
    for (int s = 0; s < MAX_SECTIONS; ++s) {
        for (int c = 0; c < 3; ++c) {
            header->setCurveShow(s, c, 1);
            header->setCurveMax(s, c, maxima[c]);
        }
    }
    return header;
}

// How a test closes a dialog.
enum class Close { Cancel, Escape, Window };

} // namespace

// Lets a Close value travel in a QVariant, which addColumn and QFETCH need. The macro has to stand
// outside any namespace, hence after the unnamed one.
Q_DECLARE_METATYPE(Close)

class TestCrossHoleDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void projectInfoWritesDifferences_data();
    void projectInfoWritesDifferences();
    void projectInfoLocksDisableEdits();
    void pileInfoWritesDifferences_data();
    void pileInfoWritesDifferences();
    void pileInfoDetectDepth_data();
    void pileInfoDetectDepth();
    void pileInfoLocksAndCancel();
    void sampleInfoShowsRowsOfTheProfiles_data();
    void sampleInfoShowsRowsOfTheProfiles();
    void sampleInfoFormats();
    void sampleInfoWritesWholeCalibrations_data();
    void sampleInfoWritesWholeCalibrations();
    void filterFrequenciesInKiloHertz_data();
    void filterFrequenciesInKiloHertz();
    void filterOrderIsEvenWithinLimits_data();
    void filterOrderIsEvenWithinLimits();
    void filterBoxesEnableTheirEdits();
    void timeCorrectionIsAWholeMultipleOfTheInterval_data();
    void timeCorrectionIsAWholeMultipleOfTheInterval();
    void timeCorrectionWithoutIntervalChangesNothing();
    void timeCorrectionCancelShowsKeptValues();
    void timeCorrectionSaysItPicksAgain();
    void sectionEditsFollowTheSectionCount_data();
    void sectionEditsFollowTheSectionCount();
    void speedCorrectionComparesUnrounded();
    void correctionFormsHaveTheirHeads_data();
    void correctionFormsHaveTheirHeads();
    void depthAndMergeDialogsAnswer();
    void flawSetupClampsAndAnswers();
    void pileLeanMarksReachTheHeader();
    void pileLeanFactorIsTheConfirmedOne();
    void curveAdjustFillsFromTheHeader();
    void sectionNamesFollowTheTubeNaming_data();
    void sectionNamesFollowTheTubeNaming();
    void curveAdjustHandlers_data();
    void curveAdjustHandlers();
    void curveAdjustTypingWritesEachKeystroke();
    void curveAdjustConfirmStores_data();
    void curveAdjustConfirmStores();
    void curveAdjustKeepsLimitsThatAreNoNumbers();
    void curveAdjustKeepsLimitsInOrder();
    void curveAdjustClosedPutsBackWhatItFound_data();
    void curveAdjustClosedPutsBackWhatItFound();
    void curveAdjustOutsideTheSectionsWritesNothing();
    void filterAnalysisSteps();
    void languageChangeRenewsEveryDialog();
};

void TestCrossHoleDialogs::initTestCase()
{
    initAppResources();
    previousHandler = qInstallMessageHandler(recordConnectWarnings);
}

void TestCrossHoleDialogs::cleanup()
{
    // QtTest runs this after each test function and each data row. The list is not emptied in
    // between, so a warning also fails the tests that follow it; the first failure is the one that
    // caused it.
    QVERIFY2(connectWarnings.isEmpty(), qPrintable(connectWarnings.join('\n')));
}

// paramBits and ctrlBits are the masks expected for texts and locks, one bit a field. offset and
// width say which bytes of the header to look at; rows that type nothing look at the project name,
// 64 bytes from 80, to see it unharmed.
void TestCrossHoleDialogs::projectInfoWritesDifferences_data()
{
    QTest::addColumn<QString>("editName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("lockBox");
    QTest::addColumn<int>("storedLock3");
    QTest::addColumn<int>("paramBits");
    QTest::addColumn<int>("ctrlBits");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("stored");

    const QString longName = chineseLetter.repeated(40);
    QTest::newRow("untouched") << QString() << QString() << QString() << 0 << 0 << 0 << 80 << 64 << "abcdef";
    QTest::newRow("shortened") << "lEditProjectName" << "ab" << QString() << 0 << 0x001 << 0 << 80 << 64 << "ab";
    QTest::newRow("site row edits workName")
        << "lEditProjectAddr" << "工地" << QString() << 0 << 0x002 << 0 << 144 << 64 << "工地";
    QTest::newRow("emptied person") << "lEditCheckPerson" << "" << QString() << 0 << 0x080 << 0 << 272 << 32 << "";
    // A letter takes two bytes here, so 40 of them need 80 and the 64-byte field keeps 32. The
    // person field of the next row holds 32 bytes and keeps 16.
    QTest::newRow("40 characters keep 32")
        << "lEditProjectName" << longName << QString() << 0 << 0x001 << 0 << 80 << 64 << chineseLetter.repeated(32);
    QTest::newRow("person keeps 16")
        << "lEditCheckPerson" << longName << QString() << 0 << 0x080 << 0 << 272 << 32 << chineseLetter.repeated(16);
    // One ASCII byte and 31 letters make 63 bytes. A 32nd letter would need 65, and half a letter
    // must not be stored, so the last byte stays zero.
    QTest::newRow("cut at a whole character")
        << "lEditContractNum" << "a" + longName << QString() << 0 << 0x400 << 0 << 2820 << 64
        << "a" + chineseLetter.repeated(31);
    QTest::newRow("date row") << "lEditCheckDate" << "2026-1-2" << QString() << 0 << 0x800 << 0 << 464 << 32
                              << "2026-1-2";
    QTest::newRow("lock only") << QString() << QString() << "checkBoxDesignUnit" << 0 << 0 << 0x004 << 80 << 64
                               << "abcdef";
    // The lock byte 2 reads as locked and is written back as 1. That counts as a change of lock 3,
    // bit 0x008, although no one touched the form.
    QTest::newRow("lock byte 2 rewritten as 1")
        << QString() << QString() << QString() << 2 << 0 << 0x008 << 80 << 64 << "abcdef";
}

void TestCrossHoleDialogs::projectInfoWritesDifferences()
{
    QFETCH(QString, editName);
    QFETCH(QString, typed);
    QFETCH(QString, lockBox);
    QFETCH(int, storedLock3);
    QFETCH(int, paramBits);
    QFETCH(int, ctrlBits);
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(QString, stored);

    auto header = FileHeaderPtr::create();
    header->setProjectName(QStringLiteral("abcdef"));
    header->setDetectName(QStringLiteral("李四"));
    header->setLockFlags(3, quint8(storedLock3));
    // Taken before the form is filled, so the comparison below also covers anything the fill
    // itself would write.
    const QByteArray before = headerBytes(header);
    HvrProjectInfoDlg dialog;
    dialog.setFileHeader(header);
    if (!editName.isEmpty())
        edit(&dialog, editName)->setText(typed);
    if (!lockBox.isEmpty())
        box(&dialog, lockBox)->setChecked(true);

    // Starting from -1 shows that both masks are set even when nothing changed. isContentChanged
    // does two jobs at once: it compares the form with the header and writes the differences into
    // it.
    int params = -1;
    int ctrls = -1;
    QCOMPARE(dialog.isContentChanged(&params, &ctrls), paramBits != 0 || ctrlBits != 0);
    QCOMPARE(params, paramBits);
    QCOMPARE(ctrls, ctrlBits);
    QCOMPARE(headerBytes(header).mid(offset, width), paddedField(stored, width));
    if (storedLock3)
        QCOMPARE(header->lockFlags(3), quint8(1));
    if (params == 0 && ctrls == 0)
        QCOMPARE(headerBytes(header), before);

    // Shown again, the stored texts are what the form holds: nothing changes.
    dialog.setFileHeader(header);
    QVERIFY(!dialog.isContentChanged(&params, &ctrls));
}

void TestCrossHoleDialogs::projectInfoLocksDisableEdits()
{
    auto header = FileHeaderPtr::create();
    // Lock 0 belongs to the project name: its box comes up ticked and its edit disabled, while the
    // site edit without a lock stays open.
    header->setLockFlags(0, 1);
    HvrProjectInfoDlg dialog;
    dialog.setFileHeader(header);
    QVERIFY(!edit(&dialog, "lEditProjectName")->isEnabled());
    QVERIFY(edit(&dialog, "lEditProjectAddr")->isEnabled());
    box(&dialog, "checkBoxProjectName")->setChecked(false);
    QVERIFY(edit(&dialog, "lEditProjectName")->isEnabled());
    box(&dialog, "checkBoxCheckDate")->setChecked(true);
    QVERIFY(!edit(&dialog, "lEditCheckDate")->isEnabled());
    // The lock shuts the edit alone. The box has to stay usable, or the field could not be
    // unlocked again.
    QVERIFY(box(&dialog, "checkBoxCheckDate")->isEnabled());

    // Cancel writes nothing; the next fill shows the stored state again.
    const QByteArray before = headerBytes(header);
    dialog.show();
    click(&dialog, "btnCancel");
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(headerBytes(header), before);
    dialog.setFileHeader(header);
    QVERIFY(box(&dialog, "checkBoxProjectName")->isChecked());
    QVERIFY(!box(&dialog, "checkBoxCheckDate")->isChecked());
}

// widgetName may be a line edit, a combo box or a lock's check box, and typed is used for the
// first two. A row with both masks 0 and a typed text is one that the dialog refuses.
void TestCrossHoleDialogs::pileInfoWritesDifferences_data()
{
    QTest::addColumn<QString>("widgetName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("paramBits");
    QTest::addColumn<int>("ctrlBits");

    QTest::newRow("untouched") << QString() << QString() << 0 << 0;
    QTest::newRow("pile number") << "lEditPileNum" << "P-7" << 0x001 << 0;
    // A number has to convert as a whole: 800mm is refused, while 800.0 in the next row is a whole
    // number and stored as 800.
    QTest::newRow("size with a unit") << "lEditPileSize" << "800mm" << 0 << 0;
    QTest::newRow("size with zero decimals") << "lEditPileSize" << "800.0" << 0x008 << 0;
    QTest::newRow("length before text") << "lEditPileLength" << "2x1.5abc" << 0 << 0;
    QTest::newRow("angle as text") << "lEditAngle" << "north" << 0 << 0;
    QTest::newRow("elevation with a comma") << "lEditPileEndH" << "-20,5" << 0 << 0;
    QTest::newRow("top elevation") << "lEditPileTopH" << "3.5" << 0x080 << 0;
    QTest::newRow("toe elevation") << "lEditPileEndH" << "-20" << 0x100 << 0;
    QTest::newRow("grade") << "cBoxPowerLevel" << "C30" << 0x200 << 0;
    QTest::newRow("integrity") << "cBoxIntegrityDesc" << "IV" << 0x400 << 0;
    QTest::newRow("shape") << "cBoxPileShape" << "方桩" << 0x004 << 0;
    QTest::newRow("tube naming") << "cBoxPileType" << "a-b-c-d" << 0x020 << 0;
    QTest::newRow("shape lock") << "checkBoxShape" << QString() << 0 << 0x1;
    QTest::newRow("size lock") << "checkBoxPileSize" << QString() << 0 << 0x2;
    QTest::newRow("grade lock") << "checkBoxPowerLevel" << QString() << 0 << 0x4;
    // The new date is two bytes shorter than the stored 2026-10-12. The test then compares the
    // whole 32-byte field, so a rest of the old text behind the new one would show.
    QTest::newRow("pour date shortened") << "lEditDate" << "2026-1-2" << 0x800 << 0;
}

void TestCrossHoleDialogs::pileInfoWritesDifferences()
{
    QFETCH(QString, widgetName);
    QFETCH(QString, typed);
    QFETCH(int, paramBits);
    QFETCH(int, ctrlBits);

    // The numbers are ones that their edits show without loss. A length such as 12.345 would come
    // back as 12.35 and count as a change in the untouched row.
    auto header = FileHeaderPtr::create();
    header->setPileNum(QStringLiteral("P-1"));
    header->setPileSize(1200);
    header->setPileLength(12.5f);
    header->setDetectDepth(12.0f);
    header->setSectionShape(2);
    header->setPourDate(QStringLiteral("2026-10-12"));
    HvrPileInfoDlg dialog;
    dialog.setFileHeader(header);
    auto *line = dialog.findChild<QLineEdit *>(widgetName);
    const QString shown = line ? line->text() : QString();
    const QByteArray before = headerBytes(header);
    // The widget's class decides how the text goes in; a name that is neither line edit nor combo
    // box has to be a check box, or child ends the run. In a combo box that is not editable
    // setCurrentText picks the item of exactly this text, so a row must spell it as the list does.
    if (!widgetName.isEmpty()) {
        if (line)
            line->setText(typed);
        else if (auto *combo = dialog.findChild<QComboBox *>(widgetName))
            combo->setCurrentText(typed);
        else
            box(&dialog, widgetName)->setChecked(true);
    }

    int params = -1;
    int ctrls = -1;
    const bool changed = dialog.isContentChanged(&params, &ctrls);
    QCOMPARE(params, paramBits);
    QCOMPARE(ctrls, ctrlBits);
    QCOMPARE(changed, paramBits != 0 || ctrlBits != 0);
    // A refused text must leave the header alone and must not stay on the screen: the edit shows
    // the stored value again.
    if (!changed) {
        QCOMPARE(headerBytes(header), before);
        if (line)
            QCOMPARE(line->text(), shown);
    }
    // Filled again from what was just stored, the form must compare equal, or each opening would
    // report a change.
    dialog.setFileHeader(header);
    QVERIFY(!dialog.isContentChanged(&params, &ctrls));
    if (widgetName == QLatin1String("lEditPileSize"))
        QCOMPARE(header->pileSize(), changed ? 800 : 1200);
    if (widgetName == QLatin1String("lEditDate"))
        QCOMPARE(headerBytes(header).mid(432, 32), paddedField(typed, 32));
}

void TestCrossHoleDialogs::pileInfoDetectDepth_data()
{
    // The stepCount column stays unfetched in this test, which looks at the depth and not at the
    // moved spacings.
    addDetectDepthRows();
}

void TestCrossHoleDialogs::pileInfoDetectDepth()
{
    QFETCH(float, storedDepth);
    QFETCH(int, spacingCode);
    QFETCH(QString, typed);
    QFETCH(float, expectedDepth);
    QFETCH(bool, depthEdited);

    auto header = FileHeaderPtr::create();
    header->setDetectDepth(storedDepth);
    // Code 2 is a spacing of 100 mm. From 10.0 m a typed 10.26 is 2.6 spacings away, is cut to 2
    // and stored as 10.2; a typed 9.73 is cut toward zero the same way and gives 9.8.
    header->setSampleStep(spacingCode);
    HvrPileInfoDlg dialog;
    dialog.setFileHeader(header);
    edit(&dialog, "lEditDetechDepth")->setText(typed);
    int params = -1;
    int ctrls = -1;
    // The answer follows the edit and not the stored number: 10.05 is less than one spacing off,
    // so the depth stays 10.0 and the edit still counts.
    QCOMPARE(dialog.isContentChanged(&params, &ctrls), depthEdited);
    QCOMPARE(params, depthEdited ? HvrPileInfoDlg::DetectDepthBit : 0);
    QCOMPARE(header->detectDepth(), expectedDepth);
    // Text that is no number has to vanish from the edit. A negative depth does convert, so for
    // such a row the refusal is checked but the text left in the edit is not.
    bool converts = false;
    typed.toFloat(&converts);
    if (!converts)
        QCOMPARE(edit(&dialog, "lEditDetechDepth")->text(), QString::number(double(storedDepth), 'f', 2));
}

void TestCrossHoleDialogs::pileInfoLocksAndCancel()
{
    auto header = FileHeaderPtr::create();
    // Lock 13 belongs to the pile size. Shape 7 and style 5 are in no list, and the length and the
    // angle have more decimals than their edits show.
    header->setLockFlags(13, 1);
    header->setSectionShape(7);
    header->setPipeNameStyle(5);
    header->setPileLength(12.345f);
    header->setImageAngle(30.26f);
    HvrPileInfoDlg dialog;
    dialog.setFileHeader(header);
    QVERIFY(!edit(&dialog, "lEditPileSize")->isEnabled());
    box(&dialog, "checkBoxPileSize")->setChecked(false);
    QVERIFY(edit(&dialog, "lEditPileSize")->isEnabled());
    QCOMPARE(child<QComboBox>(&dialog, "cBoxPileShape")->currentIndex(), -1);
    QCOMPARE(edit(&dialog, "lEditPileLength")->text(), QStringLiteral("12.35"));

    const QByteArray before = headerBytes(header);
    dialog.show();
    click(&dialog, "btnCancel");
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(headerBytes(header), before);

    // Unknown shape and style and the shown decimals are written back.
    dialog.setFileHeader(header);
    int params = 0;
    int ctrls = 0;
    QVERIFY(dialog.isContentChanged(&params, &ctrls));
    // Four values change though nothing was typed: the shape (0x004), the tube naming (0x020), and
    // the length and angle, which go back as the shown 12.35 and 30.3. The empty choice is stored
    // as -1, which reads as 255 in the unsigned style byte.
    QCOMPARE(params, 0x002 | 0x004 | 0x010 | 0x020);
    QCOMPARE(header->sectionShape(), -1);
    QCOMPARE(header->pipeNameStyle(), quint8(255));
    QCOMPARE(header->pileLength(), 12.35f);
    QCOMPARE(header->imageAngle(), 30.3f);
}

void TestCrossHoleDialogs::sampleInfoShowsRowsOfTheProfiles_data()
{
    QTest::addColumn<int>("sectionCount");
    QTest::addColumn<int>("shownRows");

    QTest::newRow("none") << -1 << 0;
    QTest::newRow("two tubes") << 1 << 1;
    QTest::newRow("three tubes, two profiles") << 2 << 2;
    QTest::newRow("three tubes") << 3 << 3;
    QTest::newRow("four tubes, five profiles") << 5 << 5;
    QTest::newRow("four tubes") << 6 << 6;
    // There are six rows, so a larger count is cut to six, just as -1 above is taken as none.
    QTest::newRow("more") << 9 << 6;
}

// The rows follow the profiles the file records, whatever its tube count says.
void TestCrossHoleDialogs::sampleInfoShowsRowsOfTheProfiles()
{
    QFETCH(int, sectionCount);
    QFETCH(int, shownRows);

    const char *suffixes[MAX_SECTIONS] = {"Ch12", "Ch13", "Ch23", "Ch14", "Ch24", "Ch34"};
    auto fourTubes = FileHeaderPtr::create();
    fourTubes->setSectionCount(6);
    auto header = FileHeaderPtr::create();
    header->setSoundPipeCount(1);
    header->setSectionCount(sectionCount);
    header->setPipeNameStyle(1);
    HvrSampleInfoDlg dialog;
    // Filling from six profiles first puts text into all rows, so the second fill has to empty the
    // rows beyond its own count and not just leave them unfilled.
    dialog.setFileHeader(fourTubes);
    dialog.setFileHeader(header);
    for (int s = 0; s < MAX_SECTIONS; ++s) {
        const QString suffix = QLatin1String(suffixes[s]);
        QLineEdit *calib = edit(&dialog, "lEditCalibZero" + suffix);
        QCOMPARE(calib->isEnabled(), s < shownRows);
        if (s < shownRows)
            QVERIFY(!calib->isReadOnly());
        QCOMPARE(edit(&dialog, "lEditSection" + suffix)->text().isEmpty(), s >= shownRows);
    }
    if (shownRows == 6)
        QCOMPARE(edit(&dialog, "lEditSectionCh34")->text(), QStringLiteral("C-D"));
}

// The header holds codes and small units that the dialog turns into text: an interval of 4 is 0.4,
// in tenths of a microsecond, a delay of 123 is 12.3, a filter of 60000 Hz is 60.00 kHz, points
// code 1 is 1024 and step code 2 is 100.
void TestCrossHoleDialogs::sampleInfoFormats()
{
    auto header = FileHeaderPtr::create();
    header->setSoundPipeCount(2);
    header->setSectionCount(6);
    header->setSampleInterval(4);
    header->setSamplePointsCode(1);
    header->setSampleStep(2);
    header->setEmitVoltage(1);
    header->setFilterHighPass(60000);
    header->setFilterLowPass(20000);
    header->setCalibZero(0, 5);
    header->setDelay(1, 123);
    header->setImageAngle(30.26f);
    // Codes 1, 8, 15 and 4 give the gains 2, 100, 8000 and 10; the codes 0 and 16 are both shown
    // as 1 x.
    const int gains[] = {1, 8, 15, 0, 16, 4};
    for (int s = 0; s < MAX_SECTIONS; ++s)
        header->setGain(s, gains[s]);
    HvrSampleInfoDlg dialog;
    dialog.setFileHeader(header);
    QCOMPARE(edit(&dialog, "lEditSampleInterval")->text(), QStringLiteral("0.4"));
    QCOMPARE(edit(&dialog, "lEditSamplePoint")->text(), QStringLiteral("1024"));
    QCOMPARE(edit(&dialog, "lEditSampleStep")->text(), QStringLiteral("100"));
    QCOMPARE(edit(&dialog, "lEditEmitterVoltage")->text(), QStringLiteral("高压"));
    QCOMPARE(edit(&dialog, "lEditSoundPipeCount")->text(), QStringLiteral("4"));
    QCOMPARE(edit(&dialog, "lEditImageAngle")->text(), QStringLiteral("30.3"));
    QCOMPARE(edit(&dialog, "lEditHighPassFreq")->text(), QStringLiteral("60.00"));
    QCOMPARE(edit(&dialog, "lEditLowPassFreq")->text(), QStringLiteral("20.00"));
    QCOMPARE(edit(&dialog, "lEditCalibZeroCh12")->text(), QStringLiteral("5"));
    QCOMPARE(edit(&dialog, "lEditDelayCh13")->text(), QStringLiteral("12.3"));
    QCOMPARE(edit(&dialog, "lEditMachineName")->text(), QStringLiteral("HX-R3006(B)"));
    QCOMPARE(edit(&dialog, "lEditMaker")->text(), QStringLiteral("QUARVELD"));
    const char *gainEdits[] = {"lEditGainCh12", "lEditGainCh13", "lEditGainCh23",
                               "lEditGainCh14", "lEditGainCh24", "lEditGainCh34"};
    const char *gainTexts[] = {"2 x", "100 x", "8000 x", "1 x", "1 x", "10 x"};
    for (int s = 0; s < MAX_SECTIONS; ++s)
        QCOMPARE(edit(&dialog, gainEdits[s])->text(), QLatin1String(gainTexts[s]));

    // Codes outside their tables keep the previous text; a pile of another
    // count than three or six profiles shows no model, not the one before.
    header->setSamplePointsCode(3);
    header->setSampleStep(8);
    header->setSectionCount(1);
    dialog.setFileHeader(header);
    QCOMPARE(edit(&dialog, "lEditSamplePoint")->text(), QStringLiteral("1024"));
    QCOMPARE(edit(&dialog, "lEditSampleStep")->text(), QStringLiteral("100"));
    QCOMPARE(edit(&dialog, "lEditMachineName")->text(), QString());
}

void TestCrossHoleDialogs::sampleInfoWritesWholeCalibrations_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");

    QTest::newRow("untouched") << QString() << 5;
    QTest::newRow("whole number") << "12" << 12;
    QTest::newRow("whole number with zero decimals") << "3.0" << 3;
    QTest::newRow("negative") << "-3" << -3;
    // The limits follow from the wave: 1023 intervals of 0.4 us are 409.2 us, so -409 passes and
    // -410 does not. With the delay of 10 us the last sample is at 419.2 us, so 419 passes and 420
    // does not.
    QTest::newRow("the wave's length before") << "-409" << -409;
    QTest::newRow("beyond the wave's length before") << "-410" << 5;
    QTest::newRow("decimals") << "12.5" << 5;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("empty") << "" << 5;
    QTest::newRow("text") << "abc" << 5;
    QTest::newRow("at the wave's last sample") << "419" << 419;
    QTest::newRow("after the wave's last sample") << "420" << 5;
}

// The waves of 1024 samples at 0.4 us after a delay of 10 us end at 419.2 us
// and last 409.2 us.
void TestCrossHoleDialogs::sampleInfoWritesWholeCalibrations()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);

    setWaveSampleCount(1024);
    auto header = FileHeaderPtr::create();
    header->setSoundPipeCount(1);
    header->setSectionCount(3);
    header->setSampleInterval(4);
    for (int s = 0; s < MAX_SECTIONS; ++s) {
        header->setCalibZero(s, 5);
        header->setDelay(s, 100);
    }
    HvrSampleInfoDlg dialog;
    dialog.setFileHeader(header);
    // A null text stands for the untouched row. The row named empty types an empty text, which is
    // not null, and has to keep the stored 5 as well.
    if (!typed.isNull())
        edit(&dialog, "lEditCalibZeroCh13")->setText(typed);

    // Cancel leaves the header alone.
    const QByteArray before = headerBytes(header);
    dialog.show();
    click(&dialog, "btnCancel");
    QCOMPARE(headerBytes(header), before);

    // The text typed before Cancel is still in the edit, as the form was not filled again; Confirm
    // now takes it over. Ch13 is section 1, and its neighbour must keep its 5.
    dialog.show();
    click(&dialog, "btnConfirm");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(header->calibZero(1), stored);
    QCOMPARE(header->calibZero(0), 5);
    QCOMPARE(header->headerChanged(), quint8(0));
    // The next opening shows the value in the form the edit takes.
    dialog.setFileHeader(header);
    QCOMPARE(edit(&dialog, "lEditCalibZeroCh13")->text(), QString::number(stored));
}

void TestCrossHoleDialogs::filterFrequenciesInKiloHertz_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("hertz");

    // A row that expects 7000 is a refused text: the filter keeps what setData gave it. 0.0015 kHz
    // are 1.5 Hz and round to 2, 0.0005 kHz are under 1 Hz and refused, and 2147484 kHz would pass
    // the largest int.
    constexpr int stored = 7000;
    QTest::newRow("60") << "60" << 60000;
    QTest::newRow("0.0015 rounds up") << "0.0015" << 2;
    QTest::newRow("0.0014 rounds down") << "0.0014" << 1;
    QTest::newRow("below 1 Hz") << "0.0005" << stored;
    QTest::newRow("text keeps the stored value") << "abc" << stored;
    QTest::newRow("number before text") << "2x1.5abc" << stored;
    QTest::newRow("negative") << "-1" << stored;
    QTest::newRow("largest") << "2147483.647" << std::numeric_limits<int>::max();
    QTest::newRow("beyond the Hz of an int") << "2147484" << stored;
    QTest::newRow("exponent") << "1e3" << stored;
}

void TestCrossHoleDialogs::filterFrequenciesInKiloHertz()
{
    QFETCH(QString, typed);
    QFETCH(int, hertz);

    HvrDigitalFilterDlg dialog;
    dialog.setData(7000, 7000, 10);
    edit(&dialog, "lEditHighPass")->setText(typed);
    edit(&dialog, "lEditLowPass")->setText(typed);
    QCOMPARE(dialog.highPassFreq(), hertz);
    QCOMPARE(dialog.lowPassFreq(), hertz);
    if (hertz == 7000)
        QCOMPARE(edit(&dialog, "lEditHighPass")->text(), QStringLiteral("7.000"));
}

void TestCrossHoleDialogs::filterOrderIsEvenWithinLimits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected");

    // The stored order is 31; an order outside 2 to 2000 is refused.
    QTest::newRow("empty") << "" << 32;
    QTest::newRow("text") << "abc" << 32;
    QTest::newRow("one") << "1" << 32;
    QTest::newRow("negative") << "-4" << 32;
    QTest::newRow("two") << "2" << 2;
    // Accepted orders are raised to the next even number, 3 to 4 and 1999 to 2000. A refused text
    // falls back to the stored 31, which is raised the same way to 32.
    QTest::newRow("odd") << "3" << 4;
    QTest::newRow("even") << "10" << 10;
    QTest::newRow("zero decimals") << "10.0" << 10;
    QTest::newRow("1999") << "1999" << 2000;
    QTest::newRow("above the limit") << "5000" << 32;
    QTest::newRow("decimals") << "10.5" << 32;
}

void TestCrossHoleDialogs::filterOrderIsEvenWithinLimits()
{
    QFETCH(QString, typed);
    QFETCH(int, expected);

    HvrDigitalFilterDlg dialog;
    dialog.setData(0, 0, 31);
    edit(&dialog, "lEditOrder")->setText(typed);
    QCOMPARE(dialog.filterOrder(), expected);
}

void TestCrossHoleDialogs::filterBoxesEnableTheirEdits()
{
    HvrDigitalFilterDlg dialog;
    dialog.setData(60000, 1234, 10);
    QCOMPARE(edit(&dialog, "lEditHighPass")->text(), QStringLiteral("60.000"));
    QCOMPARE(edit(&dialog, "lEditLowPass")->text(), QStringLiteral("1.234"));
    QCOMPARE(edit(&dialog, "lEditOrder")->text(), QStringLiteral("10"));
    QVERIFY(!edit(&dialog, "lEditHighPass")->isEnabled());

    box(&dialog, "checkBoxHighPass")->setChecked(true);
    QVERIFY(dialog.isHighPassChecked());
    QVERIFY(!dialog.isLowPassChecked());
    QVERIFY(edit(&dialog, "lEditHighPass")->isEnabled());
    QVERIFY(!edit(&dialog, "lEditLowPass")->isEnabled());
    // A new fill changes the numbers and leaves the boxes as they are, so the high-pass edit is
    // still open.
    dialog.setData(1000, 2000, 4);
    QVERIFY(edit(&dialog, "lEditHighPass")->isEnabled());
    box(&dialog, "checkBoxHighPass")->setChecked(false);
    QVERIFY(!edit(&dialog, "lEditHighPass")->isEnabled());
}

void TestCrossHoleDialogs::timeCorrectionIsAWholeMultipleOfTheInterval_data()
{
    QTest::addColumn<float>("interval");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<float>("expected");
    QTest::addColumn<QString>("shown");

    // 1.0 is 2.5 intervals of 0.4 and is cut to 2, which makes 0.8; -0.5 is cut toward zero to one
    // interval back, -0.4. The edit keeps the text as typed, even where the value taken is
    // smaller.
    QTest::newRow("1.0 at 0.4") << 0.4f << "1.0" << true << 0.8f << "1.0";
    QTest::newRow("1.2 at 0.4") << 0.4f << "1.2" << true << 1.2f << "1.2";
    QTest::newRow("-0.5 at 0.4") << 0.4f << "-0.5" << true << -0.4f << "-0.5";
    QTest::newRow("below one interval") << 0.4f << "0.3" << false << 0.0f << "0.3";
    // Refused text gives way to the kept 0.0, whereas 0.3 above is a number of less than one
    // interval: it changes nothing and stays in the edit.
    QTest::newRow("not a number") << 0.4f << "abc" << false << 0.0f << "0.0";
    QTest::newRow("number before text") << 0.4f << "2x1.5abc" << false << 0.0f << "0.0";
    QTest::newRow("2.55 at 0.1") << 0.1f << "2.55" << true << 2.5f << "2.55";
    // A value of whole intervals is taken as typed, though a float holds it
    // just below (10.4 as 10.39999..., 0.7 as 0.69999...).
    QTest::newRow("10.4 at 0.4") << 0.4f << "10.4" << true << 10.4f << "10.4";
    QTest::newRow("1.4 at 0.7") << 0.7f << "1.4" << true << 1.4f << "1.4";
    // A shift stays within the 2048 samples of a wave.
    QTest::newRow("the whole wave but one sample") << 0.4f << "818.8" << true << 818.8f << "818.8";
    QTest::newRow("back by the whole wave but one") << 0.4f << "-818.8" << true << -818.8f << "-818.8";
    // 819.2 would be 2048 intervals, one more than the 2047 that leave a sample of the wave in
    // place, so it is refused and not cut back.
    QTest::newRow("beyond the wave") << 0.4f << "819.2" << false << 0.0f << "0.0";
    QTest::newRow("huge") << 0.5f << "1" + QString(30, '0') << false << 0.0f << "0.0";
}

void TestCrossHoleDialogs::timeCorrectionIsAWholeMultipleOfTheInterval()
{
    QFETCH(float, interval);
    QFETCH(QString, typed);
    QFETCH(bool, changed);
    QFETCH(float, expected);
    QFETCH(QString, shown);

    HvrTimeAmendDlg dialog;
    dialog.resetData(6, interval, 2048);
    QCOMPARE(edit(&dialog, "lEditTimeAmendCh13")->text(), QStringLiteral("0.0"));
    // Ch13 is the second section: its change shows as bit 0x2 and in out[1], and out[0] has to
    // keep the marker from fillOut.
    edit(&dialog, "lEditTimeAmendCh13")->setText(typed);

    float out[MAX_SECTIONS];
    fillOut(out);
    int changedBits = -1;
    int ctrlBits = -1;
    QCOMPARE(dialog.getData(&changedBits, &ctrlBits, out), changed);
    QCOMPARE(changedBits, changed ? 0x2 : 0);
    QCOMPARE(ctrlBits, 0);
    QCOMPARE(out[0], NO_VALUE_F);
    // A whole multiple of a float interval need not equal the decimal written in the row, so it is
    // compared within a millionth of its size and not bit for bit.
    if (changed)
        QVERIFY(std::fabs(out[1] - expected) <= std::fabs(expected) * 1e-6f);
    else
        QCOMPARE(out[1], NO_VALUE_F);
    QCOMPARE(edit(&dialog, "lEditTimeAmendCh13")->text(), shown);

    // The accepted value is kept: asking again finds no change; back to 0 does.
    fillOut(out);
    QVERIFY(!dialog.getData(&changedBits, &ctrlBits, out));
    // Where a value was accepted, 0 is a change back. Where it was refused or too small the kept
    // value is 0 already, so the expected answer is changed once more.
    edit(&dialog, "lEditTimeAmendCh13")->setText(QStringLiteral("0"));
    QCOMPARE(dialog.getData(&changedBits, &ctrlBits, out), changed);
}

void TestCrossHoleDialogs::timeCorrectionWithoutIntervalChangesNothing()
{
    float out[MAX_SECTIONS];
    fillOut(out);
    int changedBits = -1;
    int ctrlBits = -1;
    // Without resetData there is no interval to count in, so a typed 1.0 cannot be turned into
    // samples and nothing is reported.
    HvrTimeAmendDlg neverReset;
    edit(&neverReset, "lEditTimeAmendCh12")->setText(QStringLiteral("1.0"));
    QVERIFY(!neverReset.getData(&changedBits, &ctrlBits, out));
    QCOMPARE(changedBits, 0);

    HvrTimeAmendDlg dialog;
    // An interval of 0.05 us is treated as none as well: 1.0 would be 20 of them, yet no entry is
    // written.
    dialog.resetData(3, 0.05f, 2048);
    edit(&dialog, "lEditTimeAmendCh12")->setText(QStringLiteral("1.0"));
    QVERIFY(!dialog.getData(&changedBits, &ctrlBits, out));
    QCOMPARE(out[0], NO_VALUE_F);
}

void TestCrossHoleDialogs::timeCorrectionCancelShowsKeptValues()
{
    HvrTimeAmendDlg dialog;
    dialog.resetData(3, 0.4f, 2048);
    edit(&dialog, "lEditTimeAmendCh12")->setText(QStringLiteral("0.4"));
    float out[MAX_SECTIONS];
    fillOut(out);
    int changedBits = 0;
    int ctrlBits = 0;
    // getData makes 0.4 the kept value. The 9 typed afterwards is not followed by another getData,
    // so Cancel drops it and shows 0.4 again.
    QVERIFY(dialog.getData(&changedBits, &ctrlBits, out));
    edit(&dialog, "lEditTimeAmendCh12")->setText(QStringLiteral("9"));
    dialog.show();
    click(&dialog, "btnCancel");
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(edit(&dialog, "lEditTimeAmendCh12")->text(), QStringLiteral("0.4"));
}

// Before OK the dialog says that the corrected profiles are picked again,
// which replaces manual picks and typed times.
void TestCrossHoleDialogs::timeCorrectionSaysItPicksAgain()
{
    HvrTimeAmendDlg dialog;
    dialog.resetData(3, 0.4f, 2048);
    dialog.show();
    auto *note = child<QLabel>(&dialog, "labelNote");
    QVERIFY(note->isVisible());
    QVERIFY(note->text().contains(QStringLiteral("手动拾取")));
    QVERIFY(note->text().contains(QStringLiteral("重新拾取")));
}

void TestCrossHoleDialogs::sectionEditsFollowTheSectionCount_data()
{
    QTest::addColumn<int>("sectionCount");
    QTest::addColumn<int>("enabledRows");

    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("5") << 5 << 5;
    QTest::newRow("6") << 6 << 6;
    QTest::newRow("9") << 9 << 6;
}

void TestCrossHoleDialogs::sectionEditsFollowTheSectionCount()
{
    QFETCH(int, sectionCount);
    QFETCH(int, enabledRows);

    HvrSpeedAmendDlg speed;
    speed.setData(sectionCount, 1, 2, 3, 4, 5, 6);
    HvrTimeAmendDlg time;
    time.resetData(sectionCount, 0.4f, 2048);
    const char *suffixes[MAX_SECTIONS] = {"Ch12", "Ch13", "Ch23", "Ch14", "Ch24", "Ch34"};
    for (int s = 0; s < MAX_SECTIONS; ++s) {
        QCOMPARE(edit(&speed, QStringLiteral("lEditSpeedAmend") + suffixes[s])->isEnabled(), s < enabledRows);
        QCOMPARE(edit(&time, QStringLiteral("lEditTimeAmend") + suffixes[s])->isEnabled(), s < enabledRows);
    }
}

void TestCrossHoleDialogs::speedCorrectionComparesUnrounded()
{
    HvrSpeedAmendDlg dialog;
    dialog.setData(6, 4.1234f, 4.25f, 4.3f, 0, 0, 0);
    QCOMPARE(edit(&dialog, "lEditSpeedAmendCh12")->text(), QStringLiteral("4.123"));
    edit(&dialog, "lEditSpeedAmendCh23")->setText(QStringLiteral("3.95"));
    // A speed that is not a number keeps the section's speed.
    edit(&dialog, "lEditSpeedAmendCh13")->setText(QStringLiteral("2x1.5abc"));

    float out[MAX_SECTIONS];
    fillOut(out);
    int changedBits = 0;
    int ctrlBits = 0;
    QVERIFY(dialog.getData(&changedBits, &ctrlBits, out));
    // Ch12 was not typed into and still changes: its edit reads 4.123 and the speed behind it is
    // 4.1234. With Ch23 that makes 0x1 and 0x4, while the refused Ch13 sets no bit and shows 4.250
    // again.
    QCOMPARE(changedBits, 0x5);
    QCOMPARE(out[0], 4.123f);
    QCOMPARE(out[2], 3.95f);
    QCOMPARE(out[1], NO_VALUE_F);
    QCOMPARE(edit(&dialog, "lEditSpeedAmendCh13")->text(), QStringLiteral("4.250"));
    fillOut(out);
    // The dialog has taken over 4.123 and 3.95, so asking twice does not report them twice.
    QVERIFY(!dialog.getData(&changedBits, &ctrlBits, out));
}

void TestCrossHoleDialogs::correctionFormsHaveTheirHeads_data()
{
    QTest::addColumn<QString>("dialogName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("valueHeadName");
    QTest::addColumn<QString>("valueHead");

    QTest::newRow("time") << "time" << "声时修正" << "labelTimeAmend" << "修正时间（μs）";
    QTest::newRow("speed") << "speed" << "声速修正" << "labelSpeedAmend" << "修正后声速（km/s）";
    QTest::newRow("delay") << "delay" << "延时修正" << "labelDelayAmend" << "修正后延时（μs）";
}

void TestCrossHoleDialogs::correctionFormsHaveTheirHeads()
{
    QFETCH(QString, dialogName);
    QFETCH(QString, title);
    QFETCH(QString, valueHeadName);
    QFETCH(QString, valueHead);

    HvrTimeAmendDlg time;
    HvrSpeedAmendDlg speed;
    HvrDelayAmendDlg delay;
    QDialog *dialog = dialogName == QLatin1String("time") ? static_cast<QDialog *>(&time)
                      : dialogName == QLatin1String("speed") ? static_cast<QDialog *>(&speed)
                                                             : &delay;
    QCOMPARE(dialog->windowTitle(), title);
    QCOMPARE(child<QLabel>(dialog, valueHeadName)->text(), valueHead);
    QCOMPARE(child<QLabel>(dialog, "labelSectionName")->text(), QStringLiteral("剖面号"));
    QCOMPARE(child<QLabel>(dialog, "labelSectionNameCh34")->text(), QStringLiteral("3-4"));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
}

void TestCrossHoleDialogs::depthAndMergeDialogsAnswer()
{
    HvrDepthAmendDlg depth;
    QCOMPARE(depth.windowTitle(), QStringLiteral("深度修正"));
    edit(&depth, "lEditModifyDepth")->setText(QStringLiteral("12.5"));
    depth.show();
    click(&depth, "btnConfirm");
    QCOMPARE(depth.result(), int(QDialog::Accepted));
    depth.show();
    click(&depth, "btnCancel");
    QCOMPARE(depth.result(), int(QDialog::Rejected));
    // Cancel leaves the typed depth in the edit, unlike the time correction, which goes back to
    // the kept value.
    QCOMPARE(edit(&depth, "lEditModifyDepth")->text(), QStringLiteral("12.5"));

    HvrSectionMergeDlg merge;
    QCOMPARE(merge.windowTitle(), QStringLiteral("剖面合并"));
    QCOMPARE(merge.objectName(), QStringLiteral("HvrSectionMergeDlg"));
    QVERIFY(merge.findChildren<QWidget *>().isEmpty());
}

void TestCrossHoleDialogs::flawSetupClampsAndAnswers()
{
    HvrFlawSetupDlg dialog;
    // Before a choice both answers are -1. A type outside 0 to 6 is then moved to the nearer end,
    // whereas the begin/end values 3 and -1 are ignored and the last good one stays, here 2.
    QCOMPARE(dialog.flawType(), -1);
    QCOMPARE(dialog.flawBeginEnd(), -1);

    dialog.setFlawType(-3);
    QCOMPARE(dialog.flawType(), 0);
    dialog.setFlawType(9);
    QCOMPARE(dialog.flawType(), 6);
    dialog.setFlawType(5);
    QCOMPARE(dialog.flawType(), 5);
    dialog.setFlawBeginEnd(2);
    dialog.setFlawBeginEnd(3);
    dialog.setFlawBeginEnd(-1);
    QCOMPARE(dialog.flawBeginEnd(), 2);

    dialog.show();
    click(&dialog, "btnConfirm");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    dialog.show();
    click(&dialog, "btnCancel");
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.flawType(), 5);
}

void TestCrossHoleDialogs::pileLeanMarksReachTheHeader()
{
    auto header = FileHeaderPtr::create();
    header->setSectionCount(3);
    HvrPileLeanAmendDlg dialog;
    // The factor starts at 3, and entry 6 of the list gives 8, so the index is not the factor
    // itself.
    QCOMPARE(dialog.amendCoef(), 3);
    child<QComboBox>(&dialog, "cBoxAmendCoef")->setCurrentIndex(6);
    QCOMPARE(dialog.amendCoef(), 8);

    dialog.clearWaveData();
    dialog.setSection(1);
    dialog.setFocusWaveIndex(0);
    dialog.setFileHeader(header);
    for (int i = 0; i < 20; ++i)
        dialog.prependWaveData(WaveAnalyzeInfoPtr::create());
    QSignalSpy changed(&dialog, &HvrPileLeanAmendDlg::pileLeanPosChanged);
    HvrAnalysisCurveWidget *curves = dialog.curveWidget();

    // Emitting the panel's own signal stands in for its menu. The mark goes straight into the
    // header and is announced once; the same mark again is no change and is not announced.
    emit curves->pileLeanBeginTriggered(1, 12);
    QCOMPARE(header->pileLeanBegin(1), qint16(12));
    QCOMPARE(changed.count(), 1);
    emit curves->pileLeanBeginTriggered(1, 12);
    QCOMPARE(changed.count(), 1);
    emit curves->pileLeanEndTriggered(1, 4);
    QCOMPARE(header->pileLeanEnd(1), qint16(4));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(header->headerChanged(), quint8(0));

    // Entries of the panel's menu that the dialog leaves unconnected do nothing.
    const QByteArray before = headerBytes(header);
    emit curves->flawTypeTriggered(1, 3);
    emit curves->undoAllFlawTriggered(1);
    emit curves->pileLeanAmendStart();
    QCOMPARE(headerBytes(header), before);

    emit curves->focusWaveIndexChanged(7);
    QCOMPARE(dialog.infoWidget()->focusWaveIndex(), qint16(7));

    // Cancel keeps the marks.
    dialog.show();
    click(&dialog, "btnCancel");
    QCOMPARE(header->pileLeanBegin(1), qint16(12));
    QCOMPARE(changed.count(), 2);
}

// The dialog opens with the focus on Confirm, where the factor box would
// hold it without showing it; Cancel takes back a factor chosen since the
// last confirmation, also on the next opening.
void TestCrossHoleDialogs::pileLeanFactorIsTheConfirmedOne()
{
    HvrPileLeanAmendDlg dialog;
    auto *factor = child<QComboBox>(&dialog, "cBoxAmendCoef");
    const auto openDialog = [&dialog] {
        dialog.show();
        dialog.activateWindow();
        return QTest::qWaitForWindowActive(&dialog);
    };

    // Three rounds, each choosing the next factor. From 3 Confirm keeps 4; both Cancels choose 5
    // and fall back to 4. If a Cancel kept its choice, the last round would reach 6.
    for (const char *closedWith : {"btnConfirm", "btnCancel", "btnCancel"}) {
        QVERIFY(openDialog());
        QCOMPARE(dialog.focusWidget(), child<QPushButton>(&dialog, "btnConfirm"));
        // Puts the focus on the factor box before closing, so the next opening has to bring it
        // back to Confirm by itself.
        factor->setFocus(Qt::MouseFocusReason);
        factor->setCurrentIndex(factor->currentIndex() + 1);
        click(&dialog, closedWith);
    }
    // Confirmed 4, then 5 and 5 again cancelled.
    QVERIFY(openDialog());
    QCOMPARE(dialog.amendCoef(), 4);
    dialog.reject();
}

void TestCrossHoleDialogs::curveAdjustFillsFromTheHeader()
{
    auto header = curveHeader();
    header->setCurveMax(2, 0, 7.26f);
    HvrCurveAdjustDlg dialog;
    // The section comes before the header, because setFileHeader fills the form from the section
    // chosen by then. Section 5 joins tubes 3 and 4.
    dialog.setSection(5);
    QCOMPARE(child<QGroupBox>(&dialog, "groupBox")->title(), QStringLiteral("3 - 4"));
    dialog.setFileHeader(header);
    QVERIFY(box(&dialog, "cbShowSpeed")->isChecked());
    QVERIFY(!box(&dialog, "cbCustomPSD")->isChecked());
    QCOMPARE(edit(&dialog, "edtMaxAmp")->text(), QStringLiteral("120.0"));
    QCOMPARE(edit(&dialog, "edtMaxPSD")->text(), QStringLiteral("50000.0"));
    QCOMPARE(edit(&dialog, "edtMinSpeed")->text(), QStringLiteral("0.0"));

    // The fill runs the handlers: a shown 7.3 goes back into the header.
    dialog.setSection(2);
    dialog.setFileHeader(header);
    QCOMPARE(edit(&dialog, "edtMaxSpeed")->text(), QStringLiteral("7.3"));
    QCOMPARE(header->curveMax(2, 0), 7.3f);

    dialog.setSection(6);
    QCOMPARE(child<QGroupBox>(&dialog, "groupBox")->title(), QString());
    dialog.setSection(-100);
    QCOMPARE(child<QGroupBox>(&dialog, "groupBox")->title(), QString());
}

void TestCrossHoleDialogs::sectionNamesFollowTheTubeNaming_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("name");

    QTest::newRow("digits") << 0 << "2-3";
    QTest::newRow("capitals") << 1 << "B-C";
    QTest::newRow("small letters") << 2 << "b-c";
    QTest::newRow("unknown style") << 7 << "2-3";
}

// The curve limits and time correction dialogs name the sections as the
// file names its tubes.
void TestCrossHoleDialogs::sectionNamesFollowTheTubeNaming()
{
    QFETCH(int, style);
    QFETCH(QString, name);

    auto header = curveHeader();
    header->setPipeNameStyle(quint8(style));
    HvrCurveAdjustDlg curves;
    curves.setSection(2);
    curves.setFileHeader(header);
    QCOMPARE(child<QGroupBox>(&curves, "groupBox")->title(), QString(name).replace("-", " - "));

    HvrTimeAmendDlg time;
    time.setTubeNameStyle(style);
    QCOMPARE(child<QLabel>(&time, "labelSectionNameCh23")->text(), name);
}

void TestCrossHoleDialogs::curveAdjustHandlers_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<int>("storedShow");
    QTest::addColumn<bool>("customEnabled");
    QTest::addColumn<bool>("editsEnabled");

    // Hiding the curve is announced at once, as the drawing changes. Ticking custom changes no
    // limit yet, so nothing is emitted though the edits open.
    QTest::newRow("show off") << "cbShowSpeed" << false << 1 << 0 << false << false;
    QTest::newRow("custom on") << "cbCustomSpeed" << true << 0 << 1 << true << true;
}

void TestCrossHoleDialogs::curveAdjustHandlers()
{
    QFETCH(QString, boxName);
    QFETCH(bool, checked);
    QFETCH(int, emitted);
    QFETCH(int, storedShow);
    QFETCH(bool, customEnabled);
    QFETCH(bool, editsEnabled);

    auto header = curveHeader();
    HvrCurveAdjustDlg dialog;
    dialog.setSection(1);
    dialog.setFileHeader(header);
    // The fill may rewrite a rounded limit, but it must not mark the header as adjusted.
    QCOMPARE(header->curveAdjustValid(), quint8(0));
    QSignalSpy changed(&dialog, &HvrCurveAdjustDlg::curveAdjustChanged);

    box(&dialog, boxName)->setChecked(checked);
    QCOMPARE(changed.count(), emitted);
    QCOMPARE(header->curveShow(1, 0), quint8(storedShow));
    // Even with the custom box ticked the header's custom flag stays 0 until OK, while the two
    // marks below go up as soon as a box is used.
    QCOMPARE(header->curveCustom(1, 0), quint8(0));
    QCOMPARE(header->curveAdjustValid(), quint8(1));
    QCOMPARE(header->headerChanged(), quint8(1));
    QCOMPARE(box(&dialog, "cbCustomSpeed")->isEnabled(), customEnabled);
    QCOMPARE(edit(&dialog, "edtMaxSpeed")->isEnabled(), editsEnabled);

    // Cancel puts back what the dialog found.
    dialog.show();
    click(&dialog, "btnCancel");
    QCOMPARE(header->curveShow(1, 0), quint8(1));
    QCOMPARE(header->curveCustom(1, 0), quint8(0));
    // The two marks go back too, so leaving with Cancel does not make the header look changed.
    QCOMPARE(header->curveAdjustValid(), quint8(0));
    QCOMPARE(header->headerChanged(), quint8(0));
}

void TestCrossHoleDialogs::curveAdjustTypingWritesEachKeystroke()
{
    auto header = FileHeaderPtr::create();
    header->setCurveShow(0, 0, 1);
    header->setCurveCustom(0, 0, 1);
    HvrCurveAdjustDlg dialog;
    dialog.setSection(0);
    dialog.setFileHeader(header);
    QLineEdit *maxSpeed = edit(&dialog, "edtMaxSpeed");
    QVERIFY(maxSpeed->isEnabled());
    maxSpeed->clear();
    header->setCurveAdjustValid(0);
    header->setHeaderChanged(0);
    QSignalSpy changed(&dialog, &HvrCurveAdjustDlg::curveAdjustChanged);
    QList<float> written;
    // Read inside the signal, this shows that the limit is in the header before it is announced,
    // so a listener that redraws at once sees the new value.
    connect(&dialog, &HvrCurveAdjustDlg::curveAdjustChanged, this,
            [&written, header] { written << header->curveMax(0, 0); });

    // The text grows as 6, 6. and 6.5, and each state is a number: 6, 6 and 6.5 are written, and
    // the second is announced although the value is the same.
    QTest::keyClicks(maxSpeed, QStringLiteral("6.5"));
    QCOMPARE(changed.count(), 3);
    QCOMPARE(written, (QList<float>{6.0f, 6.0f, 6.5f}));
    // Typing a limit raises neither mark; that is left to OK, as curveAdjustConfirmStores shows.
    QCOMPARE(header->curveAdjustValid(), quint8(0));
    QCOMPARE(header->headerChanged(), quint8(0));
    // The validator keeps letters out.
    QTest::keyClicks(maxSpeed, QStringLiteral("x"));
    QCOMPARE(maxSpeed->text(), QStringLiteral("6.5"));
}

void TestCrossHoleDialogs::curveAdjustConfirmStores_data()
{
    QTest::addColumn<bool>("synchronise");

    QTest::newRow("into every section") << true;
    QTest::newRow("into the section") << false;
}

void TestCrossHoleDialogs::curveAdjustConfirmStores()
{
    QFETCH(bool, synchronise);

    auto header = curveHeader();
    HvrCurveAdjustDlg dialog;
    dialog.setSection(3);
    dialog.setFileHeader(header);
    box(&dialog, "cbShowPSD")->setChecked(true);
    box(&dialog, "cbCustomPSD")->setChecked(true);
    edit(&dialog, "edtMinPSD")->setText(QStringLiteral("12"));
    edit(&dialog, "edtMaxPSD")->setText(QStringLiteral("900"));
    header->setCurveAdjustValid(0);
    header->setHeaderChanged(0);
    // The box that spreads the limits is found by being the last check box in the dialog; one
    // added after it would be taken instead.
    dialog.findChildren<QCheckBox *>().last()->setChecked(synchronise);
    // The spy starts after the edits were filled, so it sees OK alone, which emits nothing: the
    // limits were already announced as they were entered.
    QSignalSpy changed(&dialog, &HvrCurveAdjustDlg::curveAdjustChanged);

    dialog.show();
    click(&dialog, "btnConfirm");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(header->curveAdjustValid(), quint8(1));
    QCOMPARE(header->headerChanged(), quint8(1));
    for (int s = 0; s < MAX_SECTIONS; ++s) {
        const bool stored = synchronise || s == 3;
        QCOMPARE(header->curveCustom(s, 2), quint8(stored ? 1 : 0));
        QCOMPARE(header->curveShow(s, 2), quint8(1));
        QCOMPARE(header->curveMin(s, 2), stored ? 12.0f : 0.0f);
        QCOMPARE(header->curveMax(s, 2), stored ? 900.0f : 50000.0f);
    }
}

// Neither typing nor OK turns a limit that is no number into a guess.
void TestCrossHoleDialogs::curveAdjustKeepsLimitsThatAreNoNumbers()
{
    auto header = curveHeader();
    for (int s = 0; s < MAX_SECTIONS; ++s)
        header->setCurveMax(s, 2, 700.0f);
    HvrCurveAdjustDlg dialog;
    dialog.setSection(3);
    dialog.setFileHeader(header);
    box(&dialog, "cbShowPSD")->setChecked(true);
    box(&dialog, "cbCustomPSD")->setChecked(true);
    QSignalSpy changed(&dialog, &HvrCurveAdjustDlg::curveAdjustChanged);
    // setText does not go through the check that typed keys pass, so 9..5 does reach the dialog.
    // It is neither written nor announced; the one signal comes from the 12.
    edit(&dialog, "edtMaxPSD")->setText(QStringLiteral("9..5"));
    edit(&dialog, "edtMinPSD")->setText(QStringLiteral("12"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(header->curveMax(3, 2), 700.0f);

    dialog.show();
    click(&dialog, "btnConfirm");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The box for all sections is left as it starts, and OK writes into each of the six: the kept
    // 700 and the new 12.
    for (int s = 0; s < MAX_SECTIONS; ++s) {
        QCOMPARE(header->curveMax(s, 2), 700.0f);
        QCOMPARE(header->curveMin(s, 2), 12.0f);
    }
}

// A lower limit of 5 over an upper one of 2 would leave no curve to see: it
// is said, not written, and OK waits for a pair in order.
void TestCrossHoleDialogs::curveAdjustKeepsLimitsInOrder()
{
    auto header = curveHeader();
    HvrCurveAdjustDlg dialog;
    dialog.setSection(0);
    dialog.setFileHeader(header);
    dialog.show();
    box(&dialog, "cbCustomSpeed")->setChecked(true);
    QLineEdit *lower = edit(&dialog, "edtMinSpeed");
    QLineEdit *upper = edit(&dialog, "edtMaxSpeed");
    upper->selectAll();
    QTest::keyClicks(upper, QStringLiteral("2"));
    lower->selectAll();
    QTest::keyClicks(lower, QStringLiteral("5"));
    // 5 is above the 2 just stored, so it is held back in the edit and the header keeps its 0.
    QCOMPARE(header->curveMin(0, 0), 0.0f);
    QCOMPARE(header->curveMax(0, 0), 2.0f);
    const auto *note = dialog.findChild<QLabel *>(QStringLiteral("fieldNote"));
    QVERIFY(note && note->isVisible());
    QVERIFY(note->text().contains(QStringLiteral("声速深度曲线")));

    click(&dialog, "btnConfirm");
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.focusWidget(), lower);
    QCOMPARE(header->curveMin(0, 0), 0.0f);

    upper->selectAll();
    QTest::keyClicks(upper, QStringLiteral("8"));
    // One key completes the pair: 8 makes 5 to 8 an ordered range, so the 5 held back earlier is
    // written together with it.
    QCOMPARE(header->curveMin(0, 0), 5.0f);
    QCOMPARE(header->curveMax(0, 0), 8.0f);
    click(&dialog, "btnConfirm");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(header->curveMin(3, 0), 5.0f);
    QCOMPARE(header->curveMax(3, 0), 8.0f);
}

void TestCrossHoleDialogs::curveAdjustClosedPutsBackWhatItFound_data()
{
    QTest::addColumn<Close>("how");

    QTest::newRow("Cancel") << Close::Cancel;
    QTest::newRow("Escape") << Close::Escape;
    QTest::newRow("window closed") << Close::Window;
}

// Shown while typed, gone when the dialog is left without OK: the next save
// writes the curves as they were.
void TestCrossHoleDialogs::curveAdjustClosedPutsBackWhatItFound()
{
    QFETCH(Close, how);

    auto header = curveHeader();
    header->setCurveMax(2, 0, 7.26f);
    // Taken before the fill, because the fill itself turns 7.26 into the shown 7.3. Closing has to
    // bring back 7.26 and not just undo the typing.
    const QByteArray before = headerBytes(header);
    HvrCurveAdjustDlg dialog;
    dialog.setSection(2);
    dialog.setFileHeader(header);
    dialog.show();
    box(&dialog, "cbShowAmp")->setChecked(false);
    box(&dialog, "cbCustomSpeed")->setChecked(true);
    QLineEdit *upper = edit(&dialog, "edtMaxSpeed");
    upper->selectAll();
    QTest::keyClicks(upper, QStringLiteral("5.5"));
    QCOMPARE(header->curveMax(2, 0), 5.5f);
    // Counts from here on, so the typing before does not add to the one signal of closing.
    QSignalSpy changed(&dialog, &HvrCurveAdjustDlg::curveAdjustChanged);

    switch (how) {
    case Close::Cancel:
        click(&dialog, "btnCancel");
        break;
    case Close::Escape:
        QTest::keyClick(&dialog, Qt::Key_Escape);
        break;
    case Close::Window:
        dialog.close();
        break;
    }
    QVERIFY(!dialog.isVisible());
    QCOMPARE(headerBytes(header), before);
    // The page shows the curves as they were again.
    QCOMPARE(changed.count(), 1);
}

void TestCrossHoleDialogs::curveAdjustOutsideTheSectionsWritesNothing()
{
    auto header = FileHeaderPtr::create();
    const QByteArray before = headerBytes(header);
    HvrCurveAdjustDlg dialog;
    dialog.setSection(6);
    dialog.setFileHeader(header);
    QSignalSpy changed(&dialog, &HvrCurveAdjustDlg::curveAdjustChanged);
    QVERIFY(!box(&dialog, "cbShowSpeed")->isEnabled());
    // setChecked and setText work on disabled widgets too, so the handlers are run for a section
    // that does not exist and must not write.
    box(&dialog, "cbShowSpeed")->setChecked(false);
    edit(&dialog, "edtMaxAmp")->setText(QStringLiteral("5"));
    dialog.show();
    click(&dialog, "btnConfirm");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(headerBytes(header), before);
}

void TestCrossHoleDialogs::filterAnalysisSteps()
{
    ShowFilterAnalysisDlg dialog(nullptr, new QWidget, new QWidget);
    QSignalSpy controls(&dialog, &ShowFilterAnalysisDlg::controlChanged);
    click(&dialog, "btnHighPassFreqSub");
    QCOMPARE(dialog.highPassFreq(), 2950);
    click(&dialog, "btnLowPassFreqAdd");
    QCOMPARE(dialog.lowPassFreq(), 350);
    click(&dialog, "btnFilterOrderSub");
    QCOMPARE(dialog.filterOrder(), 99);
    // From 320 the step down ends at 350, where the low-pass stands, and from 350 the low-pass
    // step up does not pass the high-pass, so in these steps the two do not cross.
    dialog.setHighPassFreq(320);
    click(&dialog, "btnHighPassFreqSub");
    QCOMPARE(dialog.highPassFreq(), 350);
    click(&dialog, "btnLowPassFreqAdd");
    QCOMPARE(dialog.lowPassFreq(), 350);
    // The step buttons are not announced; the three controls that follow are, and the first
    // argument tells them apart: 9 for the next wave, 11 for saving all, 4 for the filter box.
    QCOMPARE(controls.count(), 0);

    click(&dialog, "btnNextWaveData");
    click(&dialog, "btnSaveFilterWaveDataAll");
    box(&dialog, "checkBoxIsFilter")->setChecked(true);
    QCOMPARE(controls.count(), 3);
    QCOMPARE(controls.at(0).at(0).toInt(), 9);
    QCOMPARE(controls.at(1).at(0).toInt(), 11);
    QCOMPARE(controls.at(2).at(0).toInt(), 4);

    dialog.show();
    auto *area = dialog.findChild<QScrollArea *>();
    box(&dialog, "checkBoxIsDispFFTResult")->setChecked(true);
    QVERIFY(area->isVisible());
    box(&dialog, "checkBoxIsDispFFTResult")->setChecked(false);
    QVERIFY(!area->isVisible());
}

void TestCrossHoleDialogs::languageChangeRenewsEveryDialog()
{
    HvrProjectInfoDlg project;
    HvrCurveAdjustDlg curves;

    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/language/lan_en.qm")));
    QCoreApplication::installTranslator(&english);
    // Declared after the translator and so run before it is destroyed, also when a QCOMPARE leaves
    // the function early. Otherwise English texts could reach a test that follows.
    const auto removeEnglish = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    // No event loop runs here, so the language events posted to the windows are delivered by hand
    // before the texts are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    // Dialogs built before the switch follow it.
    QCOMPARE(child<QPushButton>(&project, "btnConfirm")->text(), QStringLiteral("OK"));
    QCOMPARE(child<QLabel>(&project, "labelProjectName")->text(), QStringLiteral("Project Name:"));
    QCOMPARE(project.windowTitle(), QStringLiteral("Project Information"));
    QCOMPARE(child<QPushButton>(&curves, "btnConfirm")->text(), QStringLiteral("OK"));
    QCOMPARE(child<QPushButton>(&curves, "btnCancel")->text(), QStringLiteral("Cancel"));
    QCOMPARE(curves.windowTitle(), QStringLiteral("Curve Limits"));

    // Dialogs built after the switch are English throughout.
    HvrProjectInfoDlg englishProject;
    QCOMPARE(englishProject.windowTitle(), QStringLiteral("Project Information"));
    QCOMPARE(child<QLabel>(&englishProject, "labelProjectName")->text(), QStringLiteral("Project Name:"));
    QCOMPARE(child<QPushButton>(&englishProject, "btnCancel")->text(), QStringLiteral("Cancel"));
    HvrSampleInfoDlg englishSample;
    QCOMPARE(englishSample.windowTitle(), QStringLiteral("Sampling Information"));
    HvrDelayAmendDlg englishDelay;
    QCOMPARE(child<QLabel>(&englishDelay, "labelSectionName")->text(), QStringLiteral("Profile"));
    HvrPileInfoDlg englishPile;
    QCOMPARE(child<QLabel>(&englishPile, "labelDetechDepth")->text(), QStringLiteral("Test Depth:"));
}

QTEST_MAIN(TestCrossHoleDialogs)
#include "tst_crossholedialogs.moc"
