/*
 * Checks how a dialog shows the values of a file header in its edits and takes typed values back.
 * A case builds a header, hands it over with setFileHeader(), may type into the edits and then
 * calls isContentChanged(), which reads the edits, writes the accepted values into that same
 * header and reports them as bits through two output integers. Dialog and case share one header
 * object, so the case finds written values through its own pointer. Typing and confirming alone
 * write nothing. The count set with setWaveSampleCount() lives outside the dialog and outlasts the
 * case that sets it.
 */
#include "appresources.h"
#include "dksampleinfodlg.h"
#include "viewstate.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTranslator>

#include <functional>

using HeaderSetup = std::function<void(FileHeader &)>;
// Lets the std::function travel in a test data column: addColumn() and QFETCH need its type known
// to Qt's meta-type system.
Q_DECLARE_METATYPE(HeaderSetup)

class TestDkSampleInfoDlg : public QObject
{
    Q_OBJECT

private slots:
    void fillShowsTheHeader_data();
    void fillShowsTheHeader();
    void unknownCodesKeepThePreviousText();
    void probeAndFilterAreShownOnly();
    void depthMovesByWholeSpacings_data();
    void depthMovesByWholeSpacings();
    void channelValuesAreWholeNumbers_data();
    void channelValuesAreWholeNumbers();
    void zeroCalibrationLiesInTheWave_data();
    void zeroCalibrationLiesInTheWave();
    void longTextIsCutAtTheFieldWidth();
    void confirmAcceptsWithoutWriting();
    void followsLanguageChange();
};

namespace {

// Finds the edit by its object name, so that a data row can say which edit it checks. The name has
// to belong to an existing QLineEdit, because a failed search gives null and the result is used at
// once.
QString textOf(const DkSampleInfoDlg &dialog, const QString &editName)
{
    return dialog.findChild<QLineEdit *>(editName)->text();
}

} // namespace

// A row changes one aspect of a new header and names the edit that must show it.
void TestDkSampleInfoDlg::fillShowsTheHeader_data()
{
    QTest::addColumn<HeaderSetup>("setup");
    QTest::addColumn<QString>("editName");
    QTest::addColumn<QString>("expected");

    QTest::newRow("encoder spacing") << HeaderSetup([](FileHeader &h) { h.setEncoderSpacing(2.5f); })
                                     << "lEditEncodeSpace" << "2.500";
    // The interval is stored in tenths of a microsecond: 4 is shown as 0.4.
    QTest::newRow("sample interval") << HeaderSetup([](FileHeader &h) { h.setSampleInterval(4); })
                                     << "lEditSamplePeriod" << "0.4";
    // The voltage is a code with a text of its own, 0 for the low and 3 for the high one.
    QTest::newRow("low voltage") << HeaderSetup([](FileHeader &h) { h.setEmitVoltage(0); }) << "lEditEmitVoltage"
                                 << "低压";
    QTest::newRow("high voltage") << HeaderSetup([](FileHeader &h) { h.setEmitVoltage(3); }) << "lEditEmitVoltage"
                                  << "高压";
    // Also a code: 2 stands for 2048 samples, and 1 gives 1024 in
    // unknownCodesKeepThePreviousText().
    QTest::newRow("sample points") << HeaderSetup([](FileHeader &h) { h.setSamplePointsCode(2); })
                                   << "lEditSamplePoints" << "2048";
    QTest::newRow("pulse width") << HeaderSetup([](FileHeader &h) { h.setEmitPulseWidth(20); })
                                 << "editEmitPulseWidth" << "20";
    QTest::newRow("point spacing") << HeaderSetup([](FileHeader &h) { h.setSampleStep(3); }) << "lEditSampleStep"
                                   << "150";
    // Six significant digits are shown, not a fixed number of decimals: 123.456789 becomes
    // 123.457, while 25.6 in the next row gets no trailing zeros.
    QTest::newRow("depth six digits") << HeaderSetup([](FileHeader &h) { h.setDetectDepth(123.456789f); })
                                      << "lEditDepth" << "123.457";
    QTest::newRow("depth") << HeaderSetup([](FileHeader &h) { h.setDetectDepth(25.6f); }) << "lEditDepth" << "25.6";
    // Read as an unsigned 32-bit number, -1 becomes 2^32 - 1 = 4294967295.
    QTest::newRow("diameter unsigned") << HeaderSetup([](FileHeader &h) { h.setPileSize(-1); })
                                       << "lEditPilingDiameter" << "4294967295";
    QTest::newRow("section 1-2") << HeaderSetup([](FileHeader &h) { h.setChannelSection(0, 0); }) << "lEditSection1"
                                 << "1-2";
    // Code 2 reads 1-3 here; followsLanguageChange() expects the same text for code 1.
    QTest::newRow("section 1-3") << HeaderSetup([](FileHeader &h) { h.setChannelSection(1, 2); }) << "lEditSection2"
                                 << "1-3";
    QTest::newRow("spacing") << HeaderSetup([](FileHeader &h) { h.setHoleDistance(1, 300); }) << "lEditDistanceCh2"
                             << "300";
    QTest::newRow("gain") << HeaderSetup([](FileHeader &h) { h.setGain(0, 8); }) << "lEditGainCh1" << "100 x";
    // Tenths again, so 125 reads 12.5. The zero calibration in the next row is shown as the whole
    // number stored, with its sign.
    QTest::newRow("delay") << HeaderSetup([](FileHeader &h) { h.setDelay(1, 125); }) << "lEditDelayCh2" << "12.5";
    QTest::newRow("zero calibration") << HeaderSetup([](FileHeader &h) { h.setCalibZero(0, -3); }) << "lEditZeroCh1"
                                      << "-3";
}

void TestDkSampleInfoDlg::fillShowsTheHeader()
{
    QFETCH(HeaderSetup, setup);
    QFETCH(QString, editName);
    QFETCH(QString, expected);

    auto header = FileHeaderPtr::create();
    setup(*header);
    DkSampleInfoDlg dialog;
    dialog.setFileHeader(header);
    QCOMPARE(textOf(dialog, editName), expected);

    int paramBits = -1;
    int ctrlBits = -1;
    // An untouched fill must not count as a change. Depth is exempt because its text is rounded:
    // 123.457 reads back as another number than the stored 123.456789 and is reported, although
    // the depth itself is kept.
    QVERIFY(!dialog.isContentChanged(&paramBits, &ctrlBits) || editName == QLatin1String("lEditDepth"));
}

// The second header holds codes without a text, 3 for the sample points and 8 for the spacing. The
// fill then leaves both edits as the first header set them: 1024 from code 1 and 100 from code 2.
void TestDkSampleInfoDlg::unknownCodesKeepThePreviousText()
{
    auto first = FileHeaderPtr::create();
    first->setSamplePointsCode(1);
    first->setSampleStep(2);
    DkSampleInfoDlg dialog;
    dialog.setFileHeader(first);
    auto second = FileHeaderPtr::create();
    second->setSamplePointsCode(3);
    second->setSampleStep(8);
    dialog.setFileHeader(second);
    QCOMPARE(textOf(dialog, QStringLiteral("lEditSamplePoints")), QStringLiteral("1024"));
    QCOMPARE(textOf(dialog, QStringLiteral("lEditSampleStep")), QStringLiteral("100"));
}

// Values that the dialog displays but does not let the user edit: the radio buttons and the check
// box are disabled, and the gain edit is read-only, unlike the distance edit beside it.
void TestDkSampleInfoDlg::probeAndFilterAreShownOnly()
{
    auto header = FileHeaderPtr::create();
    header->setLowerProbeRole(1);
    header->setDigitalFilter(1);
    DkSampleInfoDlg dialog;
    dialog.setFileHeader(header);
    QVERIFY(dialog.radioBtnReceive->isChecked());
    QVERIFY(!dialog.radioBtnEmitted->isChecked());
    QVERIFY(!dialog.radioBtnReceive->isEnabled() && !dialog.radioBtnEmitted->isEnabled());
    QVERIFY(dialog.checkBoxIsFilter->isChecked() && !dialog.checkBoxIsFilter->isEnabled());
    // Changing the shared header does not reach the dialog by itself; the next setFileHeader()
    // with the same pointer fills it again.
    header->setLowerProbeRole(0);
    dialog.setFileHeader(header);
    QVERIFY(dialog.radioBtnEmitted->isChecked());
    QCOMPARE(dialog.lEditFilterHCh2->text(), QStringLiteral("60KHz"));
    QCOMPARE(dialog.lEditFilterLCh1->text(), QStringLiteral("10KHz"));
    QVERIFY(dialog.lEditGainCh1->isReadOnly() && !dialog.lEditDistanceCh1->isReadOnly());
}

// The point spacing is 150 mm, set by code 3 in the test body. A new depth lies a whole number of
// spacings from the stored one, and the bit tells that the text differed, not that the depth
// moved.
void TestDkSampleInfoDlg::depthMovesByWholeSpacings_data()
{
    QTest::addColumn<float>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<float>("expected");
    QTest::addColumn<int>("expectedBits");

    const int bit = DkSampleInfoDlg::DetectDepthBit;
    // The difference of 0.5 m is 3.33 spacings, rounded to 3: 30 + 3 x 0.15 = 30.45.
    QTest::newRow("rounded to spacings") << 30.0f << "30.5" << 30.45f << bit;
    // Whether the points can follow is for the list edits to say.
    QTest::newRow("beyond twice the depth") << 30.0f << "100" << 100.05f << bit;
    // A difference of 0.1 m is two thirds of a spacing. It is not rounded up to one: below a full
    // spacing the depth stays, yet the bit is set.
    QTest::newRow("below one spacing") << 30.0f << "30.1" << 30.0f << bit;
    QTest::newRow("negative is refused") << 30.0f << "-5" << 30.0f << 0;
    // Zero is a valid depth, exactly 200 spacings up from 30 m, whereas a negative one is refused
    // without a bit.
    QTest::newRow("zero") << 30.0f << "0" << 0.0f << bit;
    QTest::newRow("not a number keeps it") << 30.0f << "abc" << 30.0f << 0;
    QTest::newRow("empty keeps it") << 30.0f << "" << 30.0f << 0;
    // The text shown for a long depth differs from it by about 0.0002 m, far less than a spacing,
    // so confirming an untouched dialog cannot shift the stored depth.
    QTest::newRow("shown text of a long depth") << 123.456789f << "123.457" << 123.456789f << bit;
}

void TestDkSampleInfoDlg::depthMovesByWholeSpacings()
{
    QFETCH(float, stored);
    QFETCH(QString, typed);
    QFETCH(float, expected);
    QFETCH(int, expectedBits);

    auto header = FileHeaderPtr::create();
    header->setSampleStep(3);
    header->setDetectDepth(stored);
    DkSampleInfoDlg dialog;
    dialog.setFileHeader(header);
    dialog.lEditDepth->setText(typed);

    // Both start at -1, so an expected 0 proves that the call wrote it even when nothing changed.
    int paramBits = -1;
    int ctrlBits = -1;
    QCOMPARE(dialog.isContentChanged(&paramBits, &ctrlBits), expectedBits != 0);
    QCOMPARE(paramBits, expectedBits);
    // QCOMPARE compares floats with a relative tolerance, which absorbs the rounding of sums such
    // as 30 + 3 x 0.15.
    QCOMPARE(header->detectDepth(), expected);
}

// Whole means by value, not by spelling: 350.0 is taken as 350. Text that merely contains digits
// is refused as a whole, not read up to its first bad character.
void TestDkSampleInfoDlg::channelValuesAreWholeNumbers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");

    QTest::newRow("whole") << "350" << true;
    QTest::newRow("zero decimals") << "350.0" << true;
    QTest::newRow("fraction") << "350.5" << false;
    QTest::newRow("number before text") << "2x1.5abc" << false;
    QTest::newRow("empty") << "" << false;
}

// A spacing or zero calibration that is not a whole number writes nothing and
// shows the stored value again.
void TestDkSampleInfoDlg::channelValuesAreWholeNumbers()
{
    QFETCH(QString, typed);
    QFETCH(bool, taken);

    auto header = FileHeaderPtr::create();
    // The interval fixes how long the wave lasts, and a zero calibration outside the wave is
    // refused too. At 0.4 us, 350 us needs at least 876 samples.
    header->setSampleInterval(4);
    header->setHoleDistance(1, 300);
    header->setCalibZero(1, 4);
    DkSampleInfoDlg dialog;
    dialog.setFileHeader(header);
    dialog.lEditDistanceCh2->setText(typed);
    dialog.lEditZeroCh2->setText(typed);

    int paramBits = -1;
    int ctrlBits = -1;
    QCOMPARE(dialog.isContentChanged(&paramBits, &ctrlBits), taken);
    // Both edits get the same text, so either both bits are set or none is.
    QCOMPARE(paramBits, taken ? DkSampleInfoDlg::DistanceCh2Bit | DkSampleInfoDlg::ZeroCh2Bit : 0);
    QCOMPARE(header->holeDistance(1), taken ? 350 : 300);
    QCOMPARE(header->calibZero(1), taken ? 350 : 4);
    if (!taken) {
        QCOMPARE(dialog.lEditDistanceCh2->text(), QStringLiteral("300"));
        QCOMPARE(dialog.lEditZeroCh2->text(), QStringLiteral("4"));
    }
}

// The limits are whole microseconds on either side of 419.2 and -409.2. 1024 samples span 1023
// intervals, 1023 x 0.4 = 409.2 us, and the delay of 10 us moves the end to 419.2 us.
void TestDkSampleInfoDlg::zeroCalibrationLiesInTheWave_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");

    QTest::newRow("at the last sample") << "419" << true;
    QTest::newRow("after the last sample") << "420" << false;
    QTest::newRow("the wave's length before") << "-409" << true;
    QTest::newRow("beyond the wave's length before") << "-410" << false;
}

// The waves of 1024 samples at 0.4 us after CH2's delay of 10 us end at
// 419.2 us and last 409.2 us: a later zero calibration would leave the
// channel no sound time, one of more than the wave's length before it times
// no file holds.
void TestDkSampleInfoDlg::zeroCalibrationLiesInTheWave()
{
    QFETCH(QString, typed);
    QFETCH(bool, taken);

    // The dialog takes the number of samples from this shared setting, so it has to be set before
    // the edits are read.
    setWaveSampleCount(1024);
    auto header = FileHeaderPtr::create();
    header->setSampleInterval(4);
    header->setDelay(1, 100);
    header->setCalibZero(1, 4);
    DkSampleInfoDlg dialog;
    dialog.setFileHeader(header);
    dialog.lEditZeroCh2->setText(typed);

    int paramBits = -1;
    int ctrlBits = -1;
    QCOMPARE(dialog.isContentChanged(&paramBits, &ctrlBits), taken);
    QCOMPARE(header->calibZero(1), taken ? typed.toInt() : 4);
}

// The field keeps 32 of the 35 characters, 64 bytes at two bytes each. After a second fill the
// edit shows the cut name, so reading it back reports no change.
void TestDkSampleInfoDlg::longTextIsCutAtTheFieldWidth()
{
    auto header = FileHeaderPtr::create();
    DkSampleInfoDlg dialog;
    dialog.setFileHeader(header);
    dialog.lEditProjectName->setText(QString(35, QChar(0x6865))); // 70 bytes in gb18030

    int paramBits = 0;
    int ctrlBits = 0;
    QVERIFY(dialog.isContentChanged(&paramBits, &ctrlBits));
    QCOMPARE(header->projectName(), QString(32, QChar(0x6865)));
    dialog.setFileHeader(header);
    QVERIFY(!dialog.isContentChanged(&paramBits, &ctrlBits));
}

// The button closes the dialog as accepted and leaves writing to the caller. The pending change
// proves it: had the click already stored 5, isContentChanged() would find text and header equal
// and return false.
void TestDkSampleInfoDlg::confirmAcceptsWithoutWriting()
{
    auto header = FileHeaderPtr::create();
    header->setSampleInterval(4);
    header->setCalibZero(0, 3);
    DkSampleInfoDlg dialog;
    dialog.setFileHeader(header);
    dialog.lEditZeroCh1->setText(QStringLiteral("5"));
    dialog.btnConfirm->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.lEditZeroCh1->text(), QStringLiteral("5"));
    int paramBits = 0;
    int ctrlBits = 0;
    QVERIFY(dialog.isContentChanged(&paramBits, &ctrlBits));
    QCOMPARE(paramBits, DkSampleInfoDlg::ZeroCh1Bit);
    QCOMPARE(header->calibZero(0), 5);
}

// The form's texts change at once; the texts of a fill at the next fill.
void TestDkSampleInfoDlg::followsLanguageChange()
{
    auto header = FileHeaderPtr::create();
    header->setChannelSection(1, 1);
    DkSampleInfoDlg dialog;
    dialog.setFileHeader(header);
    // The translation is loaded from the application's resources, which must be registered before
    // load() can find it.
    initAppResources();
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/language/lan_en.qm")));
    QCoreApplication::installTranslator(&english);
    // Widgets get the language change as a posted event, and no event loop runs here to deliver
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Test Parameters"));
    QCOMPARE(dialog.btnConfirm->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.labelZeroName->text(), QStringLiteral("Zero Offset (μs)"));
    // Written by the last fill and therefore still in the old language, unlike the form's own
    // texts above.
    QCOMPARE(dialog.lEditEmitVoltage->text(), QStringLiteral("低压"));
    dialog.setFileHeader(header);
    QCOMPARE(dialog.lEditEmitVoltage->text(), QStringLiteral("Low"));
    QCOMPARE(dialog.lEditSection2->text(), QStringLiteral("1-3"));
    // Taken out again while the local translator is still alive, which also checks the way back to
    // the source language.
    QCoreApplication::removeTranslator(&english);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(dialog.btnConfirm->text(), QStringLiteral("确定"));
}

// The class with Q_OBJECT is defined in this source file, so the .moc include has to stay below
// it.
QTEST_MAIN(TestDkSampleInfoDlg)
#include "tst_dksampleinfodlg.moc"
