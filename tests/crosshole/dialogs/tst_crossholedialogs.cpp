#include "appresources.h"
#include "hvrcurveadjustdlg.h"
#include "hvrdigitalfilterdlg.h"
#include "hvrflawsetupdlg.h"
#include "hvrpileinfodlg.h"
#include "hvrprojectinfodlg.h"
#include "hvrspeedamenddlg.h"
#include "hvrtimeamenddlg.h"
#include "modalanswer.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

QLineEdit *edit(QWidget *dialog, const char *objectName)
{
    return dialog->findChild<QLineEdit *>(QLatin1String(objectName));
}

QString buttonText(QWidget *dialog, const char *objectName)
{
    return dialog->findChild<QPushButton *>(QLatin1String(objectName))->text();
}

QString captionOf(QWidget *dialog, const char *editName)
{
    QLineEdit *field = edit(dialog, editName);
    const auto *form = qobject_cast<QFormLayout *>(field->parentWidget()->layout());
    return qobject_cast<QLabel *>(form->labelForField(field))->text();
}

} // namespace

class TestCrossHoleDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void timeCorrectionIsAWholeMultipleOfTheInterval_data();
    void timeCorrectionIsAWholeMultipleOfTheInterval();
    void sectionEditsFollowTheSectionCount_data();
    void sectionEditsFollowTheSectionCount();
    void speedCorrectionReportsOnlyChangedSections();
    void filterOrderIsEvenWithinLimits_data();
    void filterOrderIsEvenWithinLimits();
    void filterFrequenciesRoundTripInKiloHertz();
    void flawSetupClampsAndAnswers();
    void headerDialogsWriteChangedFieldsOnly();
    void curveAdjustTitlesTheSection();
    void languageChangeRenewsOnlyTheDialogsThatFollowIt();
};

void TestCrossHoleDialogs::initTestCase()
{
    initAppResources();
}

void TestCrossHoleDialogs::timeCorrectionIsAWholeMultipleOfTheInterval_data()
{
    QTest::addColumn<float>("interval");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<float>("expected");

    QTest::newRow("1.0 at 0.4") << 0.4f << "1.0" << true << 0.8f;
    QTest::newRow("-1.0 at 0.4") << 0.4f << "-1.0" << true << -0.8f;
    QTest::newRow("below one interval") << 0.4f << "0.3" << false << 0.0f;
    QTest::newRow("not a number") << 0.4f << "abc" << false << 0.0f;
    QTest::newRow("interval below 0.1") << 0.0f << "1.25" << true << 1.2f;
    QTest::newRow("huge saturates") << 0.5f << "1e30" << true << 214748364.5f;
}

void TestCrossHoleDialogs::timeCorrectionIsAWholeMultipleOfTheInterval()
{
    QFETCH(float, interval);
    QFETCH(QString, typed);
    QFETCH(bool, changed);
    QFETCH(float, expected);

    HvrTimeAmendDlg dialog;
    dialog.resetData(6, interval);
    QCOMPARE(edit(&dialog, "lEditTimeAmendCh13")->text(), QStringLiteral("0.0"));
    edit(&dialog, "lEditTimeAmendCh13")->setText(typed);

    float out[MAX_SECTIONS];
    std::fill(std::begin(out), std::end(out), NO_VALUE_F);
    int changedBits = -1;
    int ctrlBits = -1;
    QCOMPARE(dialog.getData(&changedBits, &ctrlBits, out), changed);
    QCOMPARE(changedBits, changed ? 0x2 : 0);
    QCOMPARE(ctrlBits, 0);
    QCOMPARE(out[0], NO_VALUE_F);
    if (changed)
        QVERIFY(std::fabs(out[1] - expected) <= std::fabs(expected) * 1e-6f);
    else
        QCOMPARE(out[1], NO_VALUE_F);

    // The accepted value is kept: asking again finds no change.
    QVERIFY(!dialog.getData(&changedBits, &ctrlBits, out));
}

void TestCrossHoleDialogs::sectionEditsFollowTheSectionCount_data()
{
    QTest::addColumn<int>("sectionCount");
    QTest::addColumn<int>("enabledRows");

    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2") << 2 << 1;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("5") << 5 << 3;
    QTest::newRow("6") << 6 << 6;
}

void TestCrossHoleDialogs::sectionEditsFollowTheSectionCount()
{
    QFETCH(int, sectionCount);
    QFETCH(int, enabledRows);

    HvrSpeedAmendDlg dialog;
    dialog.setData(sectionCount, 1, 2, 3, 4, 5, 6);
    const char *names[MAX_SECTIONS] = {"lEditSpeedAmendCh12", "lEditSpeedAmendCh13", "lEditSpeedAmendCh23",
                                       "lEditSpeedAmendCh14", "lEditSpeedAmendCh24", "lEditSpeedAmendCh34"};
    for (int section = 0; section < MAX_SECTIONS; ++section)
        QCOMPARE(edit(&dialog, names[section])->isEnabled(), section < enabledRows);
}

void TestCrossHoleDialogs::speedCorrectionReportsOnlyChangedSections()
{
    HvrSpeedAmendDlg dialog;
    dialog.setData(3, 4.125f, 4.25f, 4.3f, 0, 0, 0);
    QCOMPARE(edit(&dialog, "lEditSpeedAmendCh23")->text(), QStringLiteral("4.300"));
    edit(&dialog, "lEditSpeedAmendCh23")->setText(QStringLiteral("3.95"));

    float out[MAX_SECTIONS];
    std::fill(std::begin(out), std::end(out), NO_VALUE_F);
    int changedBits = 0;
    int ctrlBits = 0;
    QVERIFY(dialog.getData(&changedBits, &ctrlBits, out));
    QCOMPARE(changedBits, 0x4);
    QCOMPARE(out[2], 3.95f);
    QCOMPARE(out[0], NO_VALUE_F);
}

void TestCrossHoleDialogs::filterOrderIsEvenWithinLimits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected");

    QTest::newRow("above the limit") << "3000" << 2000;
    QTest::newRow("the limit") << "2000" << 2000;
    QTest::newRow("odd") << "7" << 8;
    QTest::newRow("even") << "10" << 10;
    QTest::newRow("two") << "2" << 2;
    QTest::newRow("negative") << "-5" << 2;
    QTest::newRow("not a number") << "abc" << 2;
}

void TestCrossHoleDialogs::filterOrderIsEvenWithinLimits()
{
    QFETCH(QString, typed);
    QFETCH(int, expected);

    HvrDigitalFilterDlg dialog;
    edit(&dialog, "lEditOrder")->setText(typed);
    QCOMPARE(dialog.filterOrder(), expected);
}

void TestCrossHoleDialogs::filterFrequenciesRoundTripInKiloHertz()
{
    HvrDigitalFilterDlg dialog;
    dialog.setData(60000, 1234, 10);
    QCOMPARE(edit(&dialog, "lEditHighPass")->text(), QStringLiteral("60.000"));
    QCOMPARE(edit(&dialog, "lEditLowPass")->text(), QStringLiteral("1.234"));
    QCOMPARE(dialog.highPassFreq(), 60000);
    QCOMPARE(dialog.lowPassFreq(), 1234);
    QVERIFY(!edit(&dialog, "lEditHighPass")->isEnabled());

    dialog.findChild<QCheckBox *>(QStringLiteral("checkBoxHighPass"))->setChecked(true);
    QVERIFY(dialog.isHighPassChecked());
    QVERIFY(!dialog.isLowPassChecked());
    QVERIFY(edit(&dialog, "lEditHighPass")->isEnabled());
    QVERIFY(!edit(&dialog, "lEditLowPass")->isEnabled());
}

void TestCrossHoleDialogs::flawSetupClampsAndAnswers()
{
    HvrFlawSetupDlg dialog;
    QCOMPARE(dialog.flawType(), -1);
    QCOMPARE(dialog.flawBeginEnd(), -1);

    dialog.setFlawType(-3);
    QCOMPARE(dialog.flawType(), 0);
    dialog.setFlawType(9);
    QCOMPARE(dialog.flawType(), 6);
    dialog.setFlawBeginEnd(2);
    dialog.setFlawBeginEnd(3);
    QCOMPARE(dialog.flawBeginEnd(), 2);

    clickInNextModal(QStringLiteral("btnConfirm"));
    QCOMPARE(dialog.exec(), 1);
    clickInNextModal(QStringLiteral("btnCancel"));
    QCOMPARE(dialog.exec(), 0);
    QCOMPARE(dialog.flawType(), 6);
}

void TestCrossHoleDialogs::headerDialogsWriteChangedFieldsOnly()
{
    auto header = FileHeaderPtr::create();
    header->setDetectName(QStringLiteral("李四"));
    header->setDetectDepth(10.0f);
    int paramBits = -1;
    int ctrlBits = -1;

    HvrProjectInfoDlg project;
    project.setFileHeader(header);
    QCOMPARE(edit(&project, "lEditCheckPerson")->text(), QStringLiteral("李四"));
    QVERIFY(!project.isContentChanged(&paramBits, &ctrlBits));
    QCOMPARE(paramBits, 0);
    edit(&project, "lEditCheckPerson")->setText(QStringLiteral("张三"));
    QVERIFY(project.isContentChanged(&paramBits, &ctrlBits));
    QCOMPARE(paramBits, 0x080);
    QCOMPARE(ctrlBits, 0);
    QCOMPARE(header->detectName(), QStringLiteral("张三"));

    HvrPileInfoDlg pile;
    pile.setFileHeader(header);
    QVERIFY(!pile.isContentChanged(&paramBits, &ctrlBits));
    edit(&pile, "lEditDetechDepth")->setText(QStringLiteral("12.5"));
    QVERIFY(pile.isContentChanged(&paramBits, &ctrlBits));
    QCOMPARE(paramBits, HvrPileInfoDlg::DetectDepthBit);
    QCOMPARE(header->detectDepth(), 12.5f);
}

void TestCrossHoleDialogs::curveAdjustTitlesTheSection()
{
    HvrCurveAdjustDlg dialog;
    auto *box = dialog.findChild<QGroupBox *>();
    dialog.setSection(5);
    QCOMPARE(box->title(), QStringLiteral("3 - 4"));
    QCOMPARE(dialog.section(), short(5));
    dialog.setSection(6);
    QCOMPARE(box->title(), QString());
}

void TestCrossHoleDialogs::languageChangeRenewsOnlyTheDialogsThatFollowIt()
{
    HvrProjectInfoDlg project;
    HvrCurveAdjustDlg curves;

    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/language/lan_en.qm")));
    QCoreApplication::installTranslator(&english);
    const auto removeEnglish = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    QCOMPARE(buttonText(&project, "btnConfirm"), QStringLiteral("确认"));
    QCOMPARE(captionOf(&project, "lEditProjectName"), QStringLiteral("工程名称："));
    QCOMPARE(buttonText(&curves, "btnConfirm"), QStringLiteral("OK"));
    QCOMPARE(buttonText(&curves, "btnCancel"), QStringLiteral("Cancel"));
    QCOMPARE(curves.windowTitle(), QStringLiteral("曲线调整"));

    // A dialog built after the switch is English throughout.
    HvrProjectInfoDlg englishProject;
    QCOMPARE(englishProject.windowTitle(), QStringLiteral("Project Information"));
    QCOMPARE(captionOf(&englishProject, "lEditProjectName"), QStringLiteral("Project Name:"));
    QCOMPARE(buttonText(&englishProject, "btnCancel"), QStringLiteral("Cancel"));
}

QTEST_MAIN(TestCrossHoleDialogs)
#include "tst_crossholedialogs.moc"
