/*
 * Drives PrinterSetupDialog by the object names of its widgets and checks what it shows, what it
 * writes into the file header and which signals it emits. Most tests load a header from
 * openedHeader, act on a widget, then compare the header's bytes with a copy made beforehand, so a
 * stray write anywhere shows. Language, single-hole mode and the split flag are program-wide, so
 * init resets them before every data row. A message handler collects connect warnings throughout,
 * and cleanup fails the row if there are any. The last tests switch the translator under a living
 * dialog.
 */
#include "appresources.h"
#include "openingdefaults.h"
#include "printersetupdialog.h"
#include "settings.h"
#include "viewstate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Finds a widget by type and name together. A miss ends the whole run with the name in the
// message, which is easier to trace than a null pointer used later.
template <typename T>
T *child(QWidget *parent, const QString &objectName)
{
    T *found = parent->findChild<T *>(objectName);
    if (!found)
        qFatal("no child %s", qPrintable(objectName));
    return found;
}

QCheckBox *box(QWidget *dialog, const QString &objectName)
{
    return child<QCheckBox>(dialog, objectName);
}

// Copies the bytes, so the result is a snapshot that later writes to the header do not change.
QByteArray headerBytes(const FileHeaderPtr &header)
{
    return QByteArray(header->data(), FILE_HEAD_SIZE);
}

// A three-section file as it is first opened in Chinese.
FileHeaderPtr openedHeader()
{
    auto header = FileHeaderPtr::create();
    header->setSectionCount(3);
    // The stored value is not the number shown: with 1 here the form displays "3" in
    // cBoxPileCount.
    header->setSoundPipeCount(1);
    applyReportDefaults(header.data(), QStringLiteral("基桩检测报告"), false);
    return header;
}

// Null until initTestCase installs the recorder, which passes each message on to it.
QtMessageHandler previousHandler = nullptr;
// Nothing empties this list, so one bad connection fails the cleanup of its own row and of those
// that follow.
QStringList connectWarnings;

void recordConnectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Qt reports a failed string-based connect, or a slot that connectSlotsByName cannot match,
    // only as a run-time warning with this word in it.
    if (message.contains(QLatin1String("connect")))
        connectWarnings << message;
    // Qt Test's own handler must still see every message; without this, ignoreMessage would wait
    // in vain for the expected log lines.
    previousHandler(type, context, message);
}

} // namespace

class TestPrinterSetupDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void boxWritesItsByte_data();
    void boxWritesItsByte();
    void splitBoxSetsTheProgramFlag();
    void formShowsTheHeaderWithoutWritingIt();
    void valuesOutsideTheItemsShowNoSelection();
    void boxesWithoutAHeaderWriteNothing();
    void titleAndMarginsOnlyShowTheFile_data();
    void titleAndMarginsOnlyShowTheFile();
    void singleHoleFilesRenameTheProjectButton();
    void buttonsEmitTheirSignals_data();
    void buttonsEmitTheirSignals();
    void englishSettingShowsTheEnglishTitle();
    void languageChangeRenewsTheTexts();
    void boxesShowTheirTextsWholeAfterALanguageChange();

private:
    // Holds the config file of the run, so settings changed by the tests stay out of the user's
    // own.
    QTemporaryDir m_home;
};

void TestPrinterSetupDialog::initTestCase()
{
    initAppResources();
    // Has to come before init, which stores the language for the first time.
    setConfigFileName(m_home.filePath(QStringLiteral("config.ini")));
    previousHandler = qInstallMessageHandler(recordConnectWarnings);
}

// Undoes what single tests change: the English setting, single-hole mode and the split flag. Later
// dialogs would otherwise start with the wrong texts or boxes.
void TestPrinterSetupDialog::init()
{
    setLanguage(QStringLiteral("zh_CN"));
    setSingleHoleMode(false);
    setSplitSection(false);
}

// Turns connect warnings into failures, since a dead connection might otherwise go unnoticed.
void TestPrinterSetupDialog::cleanup()
{
    QVERIFY2(connectWarnings.isEmpty(), qPrintable(connectWarnings.join('\n')));
}

void TestPrinterSetupDialog::boxWritesItsByte_data()
{
    QTest::addColumn<QString>("boxName");
    // Position of the box's byte in the file header, given as a plain number so that the test
    // holds the file layout itself and not just the accessors; -1 means the box writes nothing.
    QTest::addColumn<int>("offset");
    // Debug message expected at each toggle; empty where none is required.
    QTest::addColumn<QString>("changeLog");

    QTest::newRow("curve pages") << "checkBoxCurve" << 3445 << "是否打印曲线图状态变更";
    QTest::newRow("wave lists") << "checkBoxWaveList" << 3446 << "是否打印波列图状态变更";
    QTest::newRow("data tables") << "checkBoxDataTable" << 3447 << "是否打印数据表状态变更";
    QTest::newRow("gray images") << "checkBoxGrayGraph" << 3448 << "是否打印影像图状态变更";
    // The speed curve marks the header changed like the others, so the choice is saved.
    QTest::newRow("speed curve") << "checkBoxSpeed" << 3455 << QString();
    QTest::newRow("amplitude curve") << "checkBoxAmp" << 3456 << QString();
    QTest::newRow("PSD curve") << "checkBoxPSD" << 3457 << QString();
    QTest::newRow("statistics") << "checkBoxDataCollect" << 3462 << QString();
    QTest::newRow("frequency column") << "checkBoxDataFreq" << 3463 << QString();
    QTest::newRow("amplitude column") << "checkBoxDataAmp" << 3464 << QString();
    QTest::newRow("PSD column") << "checkBoxDataPSD" << 3465 << QString();
    QTest::newRow("speed column") << "checkBoxDataSpeed" << 3466 << QString();
    QTest::newRow("time column") << "checkBoxDataTime" << 3467 << QString();
    // Shown only: the curve pages do not honour them.
    QTest::newRow("flaw marks") << "checkBoxFlaw" << -1 << QString();
    QTest::newRow("depth scale") << "checkBoxDepth" << -1 << QString();
    QTest::newRow("PSD head") << "checkBoxPSDHeader" << -1 << QString();
    QTest::newRow("frequency curve") << "checkBoxFreq" << -1 << QString();
    QTest::newRow("print page head") << "checkBoxPageHeader" << -1 << QString();
    QTest::newRow("print page foot") << "checkBoxPageFooter" << -1 << QString();
    QTest::newRow("table head item") << "checkBoxHeaderPileStyle" << -1 << QString();
}

void TestPrinterSetupDialog::boxWritesItsByte()
{
    QFETCH(QString, boxName);
    QFETCH(int, offset);
    QFETCH(QString, changeLog);

    auto header = openedHeader();
    // Byte 3455 belongs to checkBoxSpeed, so that row starts unchecked and its first toggle writes
    // a 1. These bytes are set before the dialog reads the header.
    header->data()[3455] = 0;
    header->data()[3459] = 0;
    PrinterSetupDialog dialog;
    dialog.setFileHeader(header);
    // Created after the header is loaded, so only the toggles below are counted.
    QSignalSpy changed(&dialog, SIGNAL(printCtrlParamsChanged()));
    QCheckBox *check = box(&dialog, boxName);
    const bool wasChecked = check->isChecked();
    QByteArray expected = headerBytes(header);
    // The box must already agree with its byte before anything is toggled; rows with -1 have no
    // byte to compare.
    if (offset >= 0)
        QCOMPARE(expected.at(offset) != 0, wasChecked);

    const int writes = offset < 0 ? 0 : 1;
    // Two turns cover both directions and end where they began. For checkBoxSpeed, byte 3455 goes
    // 0, 1, 0 and the signal count 0, 1, 2; for a box with -1 the bytes and the count stay put.
    for (int turn = 0; turn < 2; ++turn) {
        // ignoreMessage also fails the test when the message does not come, so this checks the log
        // line as well as hiding it.
        if (writes && !changeLog.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, qPrintable(changeLog));
        // setChecked also works on disabled boxes such as checkBoxFlaw, where click() would do
        // nothing.
        check->setChecked(!check->isChecked());
        // Just this one byte may differ, and it must be exactly 0 or 1; the comparison of the full
        // header catches writes to a neighbour.
        if (writes)
            expected[offset] = char(check->isChecked() ? 1 : 0);
        QCOMPARE(headerBytes(header), expected);
        QCOMPARE(changed.count(), writes * (turn + 1));
    }
    QCOMPARE(check->isChecked(), wasChecked);
}

void TestPrinterSetupDialog::splitBoxSetsTheProgramFlag()
{
    auto header = openedHeader();
    PrinterSetupDialog dialog;
    dialog.setFileHeader(header);
    const QByteArray before = headerBytes(header);
    // The flag is not part of the header, yet the signal must come with every change, as it does
    // for the boxes that write a byte.
    QSignalSpy changed(&dialog, SIGNAL(printCtrlParamsChanged()));

    box(&dialog, "checkBoxSplitSection")->click();
    QVERIFY(isSplitSection());
    QCOMPARE(changed.count(), 1);
    box(&dialog, "checkBoxSplitSection")->click();
    QVERIFY(!isSplitSection());
    QCOMPARE(changed.count(), 2);
    // Two clicks were made and no byte moved: the split is kept outside the file.
    QCOMPARE(headerBytes(header), before);

    // The flag lives as long as the program: another file leaves it alone.
    box(&dialog, "checkBoxSplitSection")->click();
    dialog.setFileHeader(openedHeader());
    QVERIFY(isSplitSection());
    QVERIFY(box(&dialog, "checkBoxSplitSection")->isChecked());
}

void TestPrinterSetupDialog::formShowsTheHeaderWithoutWritingIt()
{
    auto header = openedHeader();
    header->setPrintTitle(QStringLiteral("某大桥 桩基检测"));
    // The font size is stored as an item index: 3 shows as "15" below.
    header->setTitleFontSize(3);
    header->setMarginLeft(12);
    header->setMarginTop(25);
    header->setMarginRight(8);
    header->setMarginBottom(30);
    header->setDispMode(2);
    header->setSectionMode(1);
    header->setPageFooter(1);
    // Shown with one decimal: 30.26 becomes "30.3", while the header keeps the full value.
    header->setImageAngle(30.26f);
    header->setSectionShape(2);
    header->setPipeNameStyle(1);
    // A byte other than 1 reads as checked and stays as it is.
    header->setPrintWaveList(7);
    header->setDataAmp(0);
    // Taken after the setters and before the dialog exists, so any write by loading or showing the
    // form is seen.
    const QByteArray before = headerBytes(header);

    PrinterSetupDialog dialog;
    // Created before the header is loaded, unlike in boxWritesItsByte, because loading itself must
    // not report a change.
    QSignalSpy changed(&dialog, SIGNAL(printCtrlParamsChanged()));
    dialog.setFileHeader(header);

    QCOMPARE(changed.count(), 0);
    QCOMPARE(headerBytes(header), before);
    QCOMPARE(child<QLineEdit>(&dialog, "editTitleContent")->text(), QStringLiteral("某大桥 桩基检测"));
    QCOMPARE(child<QComboBox>(&dialog, "cBoxTitleFontSize")->currentText(), QStringLiteral("15"));
    const char *margins[] = {"spinBoxPageLMargin", "spinBoxPageTMargin", "spinBoxPageRMargin", "spinBoxPageBMargin"};
    // Same order as the names above, and four different values, so two swapped margins would not
    // go unnoticed.
    const int values[] = {12, 25, 8, 30};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(child<QSpinBox>(&dialog, margins[i])->value(), values[i]);
    QCOMPARE(child<QComboBox>(&dialog, "cBoxDispMode")->currentIndex(), 2);
    QCOMPARE(child<QComboBox>(&dialog, "cBoxSectionMode")->currentIndex(), 1);
    QCOMPARE(child<QComboBox>(&dialog, "cBoxSectionType")->currentIndex(), 2);
    QCOMPARE(child<QComboBox>(&dialog, "cBoxPileCount")->currentText(), QStringLiteral("3"));
    QCOMPARE(child<QComboBox>(&dialog, "cBoxPileType")->currentIndex(), 1);
    QCOMPARE(child<QLineEdit>(&dialog, "editAngle")->text(), QStringLiteral("30.3"));
    QCOMPARE(child<QComboBox>(&dialog, "cBoxPageFooterFontSize")->currentIndex(), -1);
    QVERIFY(box(&dialog, "checkBoxPageFooter")->isChecked());
    QVERIFY(box(&dialog, "checkBoxWaveList")->isChecked());
    QVERIFY(!box(&dialog, "checkBoxDataAmp")->isChecked());

    // The header items in the order of the file: 1, 1, 1, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0, 1, 1.
    QVERIFY(box(&dialog, "checkBoxHeaderDateDetect")->isChecked());
    QVERIFY(!box(&dialog, "checkBoxHeaderDetectName")->isChecked());
    QVERIFY(box(&dialog, "checkBoxHeaderPileStyle")->isChecked());
    QVERIFY(!box(&dialog, "checkBoxHeaderPileLevel")->isChecked());
    QVERIFY(box(&dialog, "checkBoxHeaderCheckUnit")->isChecked());

    // What the report does not honour is shown but cannot be changed.
    for (const char *group : {"groupBoxPageHeader", "groupBoxTableHeader", "groupBoxPageFooter", "groupBoxDispMode",
                              "groupBoxSectionInfo"})
        QVERIFY2(!child<QGroupBox>(&dialog, group)->isEnabled(), group);
    // The object name can occur more than once, so all group boxes with it are visited and told
    // apart by title: the one titled 页码 must be disabled, any other enabled.
    for (QGroupBox *group : dialog.findChildren<QGroupBox *>("groupBoxPageNum"))
        QCOMPARE(group->isEnabled(), group->title() != QStringLiteral("页码"));
    QVERIFY(!box(&dialog, "checkBoxFlaw")->isEnabled());
    QVERIFY(!box(&dialog, "checkBoxDataFreq")->isEnabled());
    QVERIFY(box(&dialog, "checkBoxSpeed")->isEnabled());

    // Typing into what is shown only changes nothing.
    child<QLineEdit>(&dialog, "editTitleContent")->setText(QStringLiteral("改"));
    child<QSpinBox>(&dialog, "spinBoxPageLMargin")->setValue(50);
    QCOMPARE(headerBytes(header), before);
}

// Header bytes can hold numbers no item stands for. Each of these lies outside its combo box,
// above the last item or below zero, and must leave the box at index -1, without falling back to
// another item.
void TestPrinterSetupDialog::valuesOutsideTheItemsShowNoSelection()
{
    auto header = openedHeader();
    header->setTitleFontSize(200);
    header->setSectionShape(9);
    header->setSoundPipeCount(-1);
    header->setPipeNameStyle(3);
    header->setDispMode(5);
    PrinterSetupDialog dialog;
    dialog.setFileHeader(header);
    for (const char *combo : {"cBoxTitleFontSize", "cBoxSectionType", "cBoxPileCount", "cBoxPileType", "cBoxDispMode"})
        QVERIFY2(child<QComboBox>(&dialog, combo)->currentIndex() == -1, combo);
}

// Before setFileHeader the dialog has no header, so the handlers must cope with null. One box with
// a logged change and one without are clicked, and neither may signal a change.
void TestPrinterSetupDialog::boxesWithoutAHeaderWriteNothing()
{
    PrinterSetupDialog dialog;
    QSignalSpy changed(&dialog, SIGNAL(printCtrlParamsChanged()));
    box(&dialog, "checkBoxCurve")->click();
    box(&dialog, "checkBoxSpeed")->click();
    QCOMPARE(changed.count(), 0);
    QVERIFY(dialog.fileHeader().isNull());
}

void TestPrinterSetupDialog::titleAndMarginsOnlyShowTheFile_data()
{
    QTest::addColumn<QString>("typed");

    // 35 would be a plausible margin if the field took typing, so this row tests the read-only
    // state, not the number check.
    QTest::newRow("a margin") << "35";
    QTest::newRow("letters") << "abc";
    QTest::newRow("a fraction") << "2.5";
}

// The report takes its title and margins from the file: the fields show them,
// take no typing, and look so (the window's background, no arrows).
void TestPrinterSetupDialog::titleAndMarginsOnlyShowTheFile()
{
    QFETCH(QString, typed);

    // No header is loaded here: the margins of 20 are what the dialog shows on its own.
    PrinterSetupDialog dialog;
    auto *title = child<QLineEdit>(&dialog, "editTitleContent");
    const QString shownTitle = title->text();
    QTest::keyClicks(title, typed);
    QCOMPARE(title->text(), shownTitle);
    QVERIFY(title->isReadOnly());
    QCOMPARE(title->palette().color(QPalette::Base), title->palette().color(QPalette::Window));
    QVERIFY(!child<QComboBox>(&dialog, "cBoxTitleFontSize")->isEnabled());

    for (const char *name : {"spinBoxPageLMargin", "spinBoxPageRMargin", "spinBoxPageTMargin", "spinBoxPageBMargin"}) {
        auto *margin = child<QSpinBox>(&dialog, name);
        QCOMPARE(margin->value(), 20);
        // With the 20 selected, typing into an editable field would replace it and give 35; the Up
        // key would step the value and Enter would commit it. None of these may have an effect.
        margin->selectAll();
        QTest::keyClicks(margin, typed);
        QTest::keyClick(margin, Qt::Key_Up);
        QTest::keyClick(margin, Qt::Key_Enter);
        QCOMPARE(margin->value(), 20);
        QCOMPARE(margin->buttonSymbols(), QAbstractSpinBox::NoButtons);
        QCOMPARE(margin->palette().color(QPalette::Base), margin->palette().color(QPalette::Window));
    }
}

// The button text and the visibility of btnPileInfo are checked after setFileHeader, so the mode
// has to be set before each load. Going back to the other mode must restore both.
void TestPrinterSetupDialog::singleHoleFilesRenameTheProjectButton()
{
    PrinterSetupDialog dialog;
    auto *project = child<QPushButton>(&dialog, "btnProjectInfo");
    auto *pile = child<QPushButton>(&dialog, "btnPileInfo");

    setSingleHoleMode(true);
    dialog.setFileHeader(openedHeader());
    QCOMPARE(project->text(), QStringLiteral("检测参数信息"));
    // isVisibleTo asks whether the button would show if the dialog did. The dialog is never opened
    // here, so isVisible() would be false in both modes.
    QVERIFY(!pile->isVisibleTo(&dialog));

    setSingleHoleMode(false);
    dialog.setFileHeader(openedHeader());
    QCOMPARE(project->text(), QStringLiteral("工程信息"));
    QVERIFY(pile->isVisibleTo(&dialog));
}

void TestPrinterSetupDialog::buttonsEmitTheirSignals_data()
{
    QTest::addColumn<QString>("button");
    // SIGNAL() yields the signature with Qt's code digit in front, the form QSignalSpy expects and
    // the test compares with.
    QTest::addColumn<QByteArray>("signal");

    QTest::newRow("project") << "btnProjectInfo" << QByteArray(SIGNAL(projectInfoCilcked()));
    QTest::newRow("pile") << "btnPileInfo" << QByteArray(SIGNAL(pileInfoCilcked()));
    QTest::newRow("word") << "btnExportToWord" << QByteArray(SIGNAL(outputWordCilcked()));
    QTest::newRow("images") << "btnExportToImage" << QByteArray(SIGNAL(outputImageCilcked()));
    QTest::newRow("preview") << "btnPrintPreview" << QByteArray(SIGNAL(printPreviewCilcked()));
    QTest::newRow("print") << "btnPrint" << QByteArray(SIGNAL(printCilcked()));
    // The exit button has no signal of its own; rejected() is QDialog's.
    QTest::newRow("exit") << "btnExit" << QByteArray(SIGNAL(rejected()));
}

void TestPrinterSetupDialog::buttonsEmitTheirSignals()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, signal);

    PrinterSetupDialog dialog;
    dialog.setFileHeader(openedHeader());
    // Shown so that the visibility check at the end can tell a closed dialog from one still open.
    dialog.show();
    const QStringList all = {SIGNAL(projectInfoCilcked()), SIGNAL(pileInfoCilcked()), SIGNAL(outputWordCilcked()),
                             SIGNAL(outputImageCilcked()), SIGNAL(printPreviewCilcked()), SIGNAL(printCilcked()),
                             SIGNAL(printCtrlParamsChanged()), SIGNAL(rejected())};
    // QSignalSpy cannot be copied, so the vector holds shared pointers. Spies on all eight signals
    // also catch a button wired to the wrong one or to two.
    QVector<QSharedPointer<QSignalSpy>> spies;
    for (const QString &each : all)
        spies << QSharedPointer<QSignalSpy>::create(&dialog, qPrintable(each));

    child<QPushButton>(&dialog, button)->click();

    // For btnPrint, printCilcked() must count 1 and the other seven 0.
    for (int i = 0; i < all.size(); ++i)
        QCOMPARE(spies[i]->count(), all[i].toLatin1() == signal ? 1 : 0);
    // Only the exit button closes the dialog; the outputs run while it stays open.
    QCOMPARE(dialog.isVisible(), button != QStringLiteral("btnExit"));
}

// No translator is installed: the setting alone must turn the Chinese title stored in the header
// into the English one in the field. It is set before the dialog is built.
void TestPrinterSetupDialog::englishSettingShowsTheEnglishTitle()
{
    setLanguage(QStringLiteral("en_US"));
    PrinterSetupDialog dialog;
    dialog.setFileHeader(openedHeader());
    QCOMPARE(child<QLineEdit>(&dialog, "editTitleContent")->text(), QStringLiteral("Pile Test Report"));
}

void TestPrinterSetupDialog::languageChangeRenewsTheTexts()
{
    PrinterSetupDialog chinese;
    // Single-hole mode gives btnProjectInfo its other text, so the check below shows that renewing
    // the texts keeps that choice.
    setSingleHoleMode(true);
    chinese.setFileHeader(openedHeader());

    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/language/lan_en.qm")));
    QCoreApplication::installTranslator(&english);
    // A failed QCOMPARE returns at once, so the translator is taken out by a guard and not by a
    // last statement; later tests expect Chinese texts.
    const auto removeEnglish = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    // The application posts the language change to its top-level windows. No event loop runs here,
    // so the event has to be delivered by hand before the texts are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    // The language setting is still zh_CN from init, so here the title follows the translator.
    QCOMPARE(child<QLineEdit>(&chinese, "editTitleContent")->text(), QStringLiteral("Pile Test Report"));
    QCOMPARE(child<QGroupBox>(&chinese, "groupBoxOutItem")->title(), QStringLiteral("Pages"));
    QCOMPARE(box(&chinese, "checkBoxSpeed")->text(), QStringLiteral("Sonic Speed Curve"));
    QCOMPARE(child<QPushButton>(&chinese, "btnProjectInfo")->text(), QStringLiteral("Test Parameters"));
    QCOMPARE(child<QPushButton>(&chinese, "btnExit")->text(), QStringLiteral("Close"));
    QCOMPARE(chinese.windowTitle(), QStringLiteral("Print Setup"));
    QCOMPARE(box(&chinese, "checkBoxSplitSection")->text(), QStringLiteral("One Profile per Page"));
    QCOMPARE(child<QComboBox>(&chinese, "cBoxSectionType")->itemText(0), QStringLiteral("Circular"));

    // Built after the translator was installed, so its texts come from construction and not from a
    // change event; both ways must give the same result.
    PrinterSetupDialog built;
    QCOMPARE(built.windowTitle(), QStringLiteral("Print Setup"));
    QCOMPARE(box(&built, "checkBoxSplitSection")->text(), QStringLiteral("One Profile per Page"));
    QCOMPARE(child<QComboBox>(&built, "cBoxPageNumStyle")->itemText(3), QStringLiteral("Page 1 of 1"));
    QCOMPARE(child<QComboBox>(&built, "cBoxSectionType")->itemText(4), QStringLiteral("Trench Panel"));
}

// A dialog shown in Chinese and then switched to English shows the longer
// English items of its boxes whole, disabled ones too ("Whole Pil").
void TestPrinterSetupDialog::boxesShowTheirTextsWholeAfterALanguageChange()
{
    PrinterSetupDialog dialog;
    dialog.setFileHeader(openedHeader());
    dialog.show();
    // The boxes must first be laid out for the shorter Chinese texts; otherwise the later widths
    // would prove nothing about a change.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/language/lan_en.qm")));
    QCoreApplication::installTranslator(&english);
    const auto removeEnglish = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Order matters: renewing the texts above asks for a new layout by a posted event, and the
    // widths below are right only after it is delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    for (const char *name : {"cBoxDispMode", "cBoxSectionMode", "cBoxSectionType"}) {
        auto *combo = child<QComboBox>(&dialog, QLatin1String(name));
        // QComboBox keeps its initStyleOption protected, so the option is filled by hand with what
        // the style needs to place the text field.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        // The edit field is the part left for the text once the style has taken its frame and
        // arrow; the combo box's full width would hide a cut-off text.
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        QVERIFY2(combo->fontMetrics().horizontalAdvance(combo->currentText()) <= field.width(),
                 qPrintable(QStringLiteral("%1: %2 in %3 px").arg(name, combo->currentText()).arg(field.width())));
    }
}

QTEST_MAIN(TestPrinterSetupDialog)
#include "tst_printersetupdialog.moc"
