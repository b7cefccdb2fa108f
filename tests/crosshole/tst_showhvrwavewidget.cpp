/*
 * Drives a ShowHvrWaveWidget holding generated data of three sections and twelve points, with no
 * window shown and no user. Tests emit the signals of its child widgets as if someone had clicked,
 * then check the shared header and points, the children's state and the signals the widget sends
 * out. Modal dialogs go to a scripted runner, so an answer has to be queued before the signal that
 * opens the dialog. Qt Test runs init() and cleanup() around every test and every data row, so no
 * edit carries over to the next one.
 */
#include "appresources.h"
#include "focusindex.h"
#include "hvranalysiscurvewidget.h"
#include "hvranalysisinfowidget.h"
#include "hvrcurvewidget.h"
#include "hvrflawsetupdlg.h"
#include "hvrwavewidget.h"
#include "minisplitter.h"
#include "scripteddialogs.h"
#include "showhvrwavewidget.h"
#include "tmugenerator.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

// Valid wave indices run from 0 to Points - 1, that is 0 to 11; Points itself serves as the first
// index outside the list.
constexpr int Points = 12;

} // namespace

class TestShowHvrWaveWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void childrenSitSideBySide();
    void viewTypeSwitchesBetweenWavesAndCurves();
    void flawDialogMarksThePoint_data();
    void flawDialogMarksThePoint();
    void flawDialogIsPresetOnEveryUse();
    void undoAllFlawsClearsOneSection();
    void undoAllFlawsWithoutFlawsIsQuiet();
    void pileLeanRangeStoresOnlyChanges_data();
    void pileLeanRangeStoresOnlyChanges();
    void focusTravelsBetweenTheChildren();

private:
    // Looked up by type on each call, because init() builds a new widget for every test and a
    // stored child pointer would dangle.
    HvrCurveWidget *curves() const { return m_pWidget->findChild<HvrCurveWidget *>(); }
    HvrWaveWidget *waves() const { return m_pWidget->findChild<HvrWaveWidget *>(); }
    // The flaw dialog opened by a curve request on point 4 of section 1, answered by answer.
    void requestFlaw(std::function<void(HvrFlawSetupDlg *)> answer);

    FileHeaderPtr m_pHeader;
    // Shares its objects with the widget, so a test can change a point here before an action and
    // read the result here afterwards. Entry i is the wave with index i.
    QList<WaveAnalyzeInfoPtr> m_points;
    ShowHvrWaveWidget *m_pWidget = nullptr;
    // The widget keeps a pointer to this member, which therefore has to outlive it; cleanup()
    // deletes the widget first.
    ScriptedDialogs m_dialogs;
};

void TestShowHvrWaveWidget::initTestCase()
{
    initAppResources();
}

void TestShowHvrWaveWidget::init()
{
    GeneratorOptions options;
    options.analysed = true;
    options.sections = 3;
    options.points = Points;
    m_pHeader = FileHeaderPtr::create();
    QList<WaveGroupPtr> groups;
    m_points.clear();
    TmuGenerator(options).build(m_pHeader.data(), &groups, &m_points);
    for (int s = 0; s < 3; ++s) {
        // Known starting values: the pile lean tests count a signal only when the stored value
        // differs from 0.
        m_pHeader->setPileLeanBegin(s, 0);
        m_pHeader->setPileLeanEnd(s, 0);
    }
    m_pWidget = new ShowHvrWaveWidget;
    m_pWidget->resize(900, 600);
    // Each call puts its point in front, so feeding them from last to first leaves the widget in
    // the order of m_points.
    for (auto it = m_points.crbegin(); it != m_points.crend(); ++it)
        m_pWidget->prependWaveData(*it);
    m_pWidget->setFileHeader(m_pHeader);
    m_pWidget->updateWaveWidget(true);
    // Drops the answers and the list of shown dialogs left by the previous test.
    m_dialogs = ScriptedDialogs();
    m_pWidget->setDialogRunner(&m_dialogs);
}

void TestShowHvrWaveWidget::cleanup()
{
    delete m_pWidget;
}

void TestShowHvrWaveWidget::requestFlaw(std::function<void(HvrFlawSetupDlg *)> answer)
{
    // Queued before the emit below, since the dialog runs and is answered inside that emit.
    m_dialogs.answers << [answer](QDialog *dialog) { answer(qobject_cast<HvrFlawSetupDlg *>(dialog)); };
    emit curves()->curveWidget(1)->flawTypeTriggered(1, 4);
    // A failing QCOMPARE returns from this helper only; the calling test still runs on, though it
    // is recorded as failed.
    QCOMPARE(m_dialogs.shown.last(), QStringLiteral("HvrFlawSetupDlg"));
}

void TestShowHvrWaveWidget::childrenSitSideBySide()
{
    auto *splitter = m_pWidget->findChild<MiniSplitter *>();
    QCOMPARE(splitter->widget(0), waves());
    QCOMPARE(splitter->widget(1), curves());
    QCOMPARE(waves()->minimumWidth(), 100);
    QCOMPARE(curves()->minimumWidth(), 280);
    QCOMPARE(m_pWidget->waveCount(), Points);
    QCOMPARE(*curves()->curveWidget(2)->fileHeader(), m_pHeader);

    // The info boxes line up with the focused wave beside them.
    emit waves()->widgetSizeChanged(QSize(300, 200));
    QCOMPARE(curves()->infoWidget(0)->height(), 170);
}

void TestShowHvrWaveWidget::viewTypeSwitchesBetweenWavesAndCurves()
{
    m_pWidget->setViewType(1);
    QVERIFY(!waves()->isHidden());
    QCOMPARE(waves()->faceType(), 1);
    QVERIFY(!curves()->isShowAllSections());

    m_pWidget->setViewType(3);
    QVERIFY(waves()->isHidden());
    QVERIFY(curves()->isShowAllSections());
    // The top widget is never shown, so isVisible() would be false throughout; isVisibleTo() tells
    // whether the column would appear along with it.
    QVERIFY(curves()->curveWidget(2)->isVisibleTo(m_pWidget));
    // View type 3 only hides the waves; they keep face type 1 from the earlier switch.
    QCOMPARE(waves()->faceType(), 1);

    m_pWidget->setViewType(0);
    QVERIFY(!waves()->isHidden());
    QCOMPARE(waves()->faceType(), 0);
    QVERIFY(!curves()->isShowAllSections());
    QVERIFY(!curves()->curveWidget(2)->isVisibleTo(m_pWidget));
}

void TestShowHvrWaveWidget::flawDialogMarksThePoint_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("chosenType");
    QTest::addColumn<int>("chosenMark");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mark");

    // Point 4 of section 1 holds type 3 ("缩径"), begin mark, unmodified.
    QTest::newRow("accepted as preset") << true << -1 << -1 << 5 << 0;
    // The columns give the choice made in the dialog, then the type and mark expected in the
    // point. A choice of -1 leaves the dialog untouched, so the row above stores the preset 5 and
    // 0, not the point's former 3 and 1.
    QTest::newRow("accepted as chosen") << true << 2 << 2 << 2 << 2;
    // The dialog is set to 0 and 1 and then rejected, so the point must keep type 3 and mark 1.
    QTest::newRow("cancelled") << false << 0 << 1 << 3 << 1;
}

void TestShowHvrWaveWidget::flawDialogMarksThePoint()
{
    QFETCH(bool, accept);
    QFETCH(int, chosenType);
    QFETCH(int, chosenMark);
    QFETCH(int, type);
    QFETCH(int, mark);
    WaveAnalyzeInfo &point = *m_points.at(4);
    point.flawType[1] = 3;
    point.flawMark[1] = 1;
    point.modified = 0;
    QSignalSpy changed(m_pWidget, SIGNAL(waveAnaDataChanged()));

    requestFlaw([=](HvrFlawSetupDlg *dialog) {
        if (chosenType >= 0) {
            dialog->setFlawType(chosenType);
            dialog->setFlawBeginEnd(chosenMark);
        }
        accept ? dialog->accept() : dialog->reject();
    });

    QCOMPARE(int(point.flawType[1]), type);
    QCOMPARE(int(point.flawMark[1]), mark);
    QCOMPARE(int(point.modified), accept ? 1 : 0);
    QCOMPARE(changed.count(), accept ? 1 : 0);
    // The same point in section 0 must stay without a flaw, as flaws are stored per section.
    QCOMPARE(int(m_points.at(4)->flawType[0]), int(NO_VALUE));
}

void TestShowHvrWaveWidget::flawDialogIsPresetOnEveryUse()
{
    QList<int> shownTypes;
    QList<int> shownMarks;
    const auto acceptAfterChoosing = [&](int type, int mark) {
        // type and mark are captured by value because they are gone once the outer lambda returns;
        // the two lists live until the test ends.
        return [&, type, mark](HvrFlawSetupDlg *dialog) {
            shownTypes << dialog->flawType();
            shownMarks << dialog->flawBeginEnd();
            dialog->setFlawType(type);
            dialog->setFlawBeginEnd(mark);
            dialog->accept();
        };
    };

    requestFlaw(acceptAfterChoosing(0, 2));
    requestFlaw(acceptAfterChoosing(6, 1));

    // The first use chose 0 and 2, yet the second opens with 5 and 0 again, so no choice lingers.
    QCOMPARE(shownTypes, QList<int>({5, 5}));
    QCOMPARE(shownMarks, QList<int>({0, 0}));
    QCOMPARE(int(m_points.at(4)->flawType[1]), 6);
}

void TestShowHvrWaveWidget::undoAllFlawsClearsOneSection()
{
    for (int i : {2, 5}) {
        m_points.at(i)->flawType[1] = 1;
        m_points.at(i)->flawMark[1] = 2;
        m_points.at(i)->flawType[2] = 4;
    }
    QSignalSpy changed(m_pWidget, SIGNAL(waveAnaDataChanged()));

    emit curves()->curveWidget(1)->undoAllFlawTriggered(1);

    // Two points are cleared, but the change is announced once.
    QCOMPARE(changed.count(), 1);
    for (int i = 0; i < Points; ++i) {
        const WaveAnalyzeInfo &point = *m_points.at(i);
        QCOMPARE(int(point.flawType[1]), int(NO_VALUE));
        QCOMPARE(int(point.modified), (i == 2 || i == 5) ? 1 : 0);
        // Undoing resets only the type: the mark stays 2, and section 2 keeps its type 4.
        QCOMPARE(int(point.flawMark[1]), (i == 2 || i == 5) ? 2 : 0);
        QCOMPARE(int(point.flawType[2]), (i == 2 || i == 5) ? 4 : int(NO_VALUE));
    }
}

void TestShowHvrWaveWidget::undoAllFlawsWithoutFlawsIsQuiet()
{
    m_points.at(3)->flawType[0] = 2;
    QSignalSpy changed(m_pWidget, SIGNAL(waveAnaDataChanged()));

    emit curves()->curveWidget(1)->undoAllFlawTriggered(1);
    // NO_VALUE as the section must be ignored too, without a signal.
    emit curves()->curveWidget(1)->undoAllFlawTriggered(NO_VALUE);

    QCOMPARE(changed.count(), 0);
    QCOMPARE(int(m_points.at(3)->flawType[0]), 2);
}

void TestShowHvrWaveWidget::pileLeanRangeStoresOnlyChanges_data()
{
    QTest::addColumn<bool>("begin");
    QTest::addColumn<int>("waveIndex");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("emitted");

    // Both ends of section 2 start at point 0.
    QTest::newRow("begin moves") << true << 7 << 7 << 1;
    QTest::newRow("end moves") << false << 9 << 9 << 1;
    QTest::newRow("begin unchanged") << true << 0 << 0 << 0;
    // Index 12 is one past the last point, so the end stays at 0 and nothing is emitted.
    QTest::newRow("outside the list") << false << Points << 0 << 0;
}

void TestShowHvrWaveWidget::pileLeanRangeStoresOnlyChanges()
{
    QFETCH(bool, begin);
    QFETCH(int, waveIndex);
    QFETCH(int, stored);
    QFETCH(int, emitted);
    QSignalSpy changed(m_pWidget, SIGNAL(pileLeanPosChanged()));
    HvrAnalysisCurveWidget *column = curves()->curveWidget(2);

    if (begin)
        emit column->pileLeanBeginTriggered(2, waveIndex);
    else
        emit column->pileLeanEndTriggered(2, waveIndex);

    QCOMPARE(int(begin ? m_pHeader->pileLeanBegin(2) : m_pHeader->pileLeanEnd(2)), stored);
    // Moving one end must leave the other at 0.
    QCOMPARE(int(begin ? m_pHeader->pileLeanEnd(2) : m_pHeader->pileLeanBegin(2)), 0);
    QCOMPARE(changed.count(), emitted);
    // Storing a new end does not mark the header as changed; only the signal reports it.
    QCOMPARE(int(m_pHeader->headerChanged()), 0);
}

void TestShowHvrWaveWidget::focusTravelsBetweenTheChildren()
{
    QSignalSpy focus(m_pWidget, SIGNAL(focusWaveIndexChanged(qlonglong)));

    // A click on a curve moves both children.
    emit curves()->curveWidget(0)->focusWaveIndexChanged(6);
    // The column sends its plain wave index 6; the widget combines it with the column's section 0.
    QCOMPARE(curves()->focusWaveIndex(), focusIndexOf(0, 6));
    QCOMPARE(curves()->curveWidget(0)->focusWaveIndex(), qint16(6));

    // A focus from the wave area reaches the curves.
    emit waves()->focusWaveIndexChanged(focusIndexOf(2, 3));
    QCOMPARE(curves()->focusWaveIndex(), focusIndexOf(2, 3));
    QVERIFY(curves()->curveWidget(2)->isVisibleTo(m_pWidget));

    // One signal per request: passing the focus on to the children must not echo back as further
    // signals.
    QCOMPARE(focus.count(), 2);
    QCOMPARE(focus.at(0).at(0).toLongLong(), focusIndexOf(0, 6));
    QCOMPARE(focus.at(1).at(0).toLongLong(), focusIndexOf(2, 3));
}

// The Q_OBJECT class is declared in this source file, so its moc output has to be included after
// it, or the program would not link.
QTEST_MAIN(TestShowHvrWaveWidget)
#include "tst_showhvrwavewidget.moc"
