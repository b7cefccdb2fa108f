/*
 * Drives the focused wave pane through its two children: key presses go to the scroll area, and
 * the focus is read from the single wave view. A key press only makes the pane emit the wanted
 * index; the view's focus changes when setFocusWaveIndex() or updateWaveWidget() is called. init()
 * and cleanup() build and delete the pane around each test and data row.
 */
#include "hvrfocusedwavewidget.h"

#include "focusindex.h"
#include "hvrsinglewaveassistantwidget.h"
#include "tst_hvrwavewidgetfixture.h"

#include <QScrollArea>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int PointCount = 8;

} // namespace

class TestHvrFocusedWaveWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keysStepTheFocus_data();
    void keysStepTheFocus();
    void keysWithoutPointsEmitNothing();
    void updateStartsAtTheFirstPointOnlyWithoutFocus();
    void viewSignalsPassUp();
    void resizeReportsTheSize();

private:
    // Looked up on each call because the pane is rebuilt for every test, so a stored child pointer
    // would dangle.
    HvrSingleWaveAssistantWidget *view() const { return m_pane->findChild<HvrSingleWaveAssistantWidget *>(); }
    QScrollArea *scrollArea() const { return m_pane->findChild<QScrollArea *>(); }

    HvrFocusedWaveWidget *m_pane = nullptr;
    FileHeaderPtr m_header;
    QList<WaveAnalyzeInfoPtr> m_points;
};

void TestHvrFocusedWaveWidget::init()
{
    m_points = generatedPoints(PointCount, &m_header);
    m_pane = new HvrFocusedWaveWidget;
    // The starting size must differ from the 420 by 230 used in the resize test, since Qt sends no
    // resize event when the size stays the same.
    m_pane->resize(400, 200);
}

void TestHvrFocusedWaveWidget::cleanup()
{
    // The pane has no parent to delete it. Doing it here also covers a failed check, which returns
    // early from the test function.
    delete m_pane;
    m_pane = nullptr;
}

void TestHvrFocusedWaveWidget::keysStepTheFocus_data()
{
    QTest::addColumn<qint64>("focus");
    QTest::addColumn<int>("key");
    // Holds all indices expected from one key press; an empty list means that no signal may be
    // emitted.
    QTest::addColumn<QList<qlonglong>>("emitted");

    QTest::newRow("down within a section") << focusIndexOf(2, 4) << int(Qt::Key_Down)
                                           << QList<qlonglong>{focusIndexOf(2, 5)};
    QTest::newRow("up within a section") << focusIndexOf(2, 4) << int(Qt::Key_Up)
                                         << QList<qlonglong>{focusIndexOf(2, 3)};
    QTest::newRow("up at the first point") << focusIndexOf(1, 0) << int(Qt::Key_Up) << QList<qlonglong>{};
    QTest::newRow("down at the last point") << focusIndexOf(1, PointCount - 1) << int(Qt::Key_Down)
                                            << QList<qlonglong>{};
    // Without a focus there is nothing to step from, so Down asks for the first point of section
    // 0.
    QTest::newRow("down without a focus") << NoFocus << int(Qt::Key_Down) << QList<qlonglong>{focusIndexOf(0, 0)};
    QTest::newRow("other keys") << focusIndexOf(2, 4) << int(Qt::Key_Left) << QList<qlonglong>{};
}

void TestHvrFocusedWaveWidget::keysStepTheFocus()
{
    QFETCH(qint64, focus);
    QFETCH(int, key);
    QFETCH(QList<qlonglong>, emitted);

    m_pane->setWaveData(m_points);
    m_pane->setFocusWaveIndex(focus);
    QSignalSpy spy(m_pane, SIGNAL(focusWaveIndexChanged(qlonglong)));
    QTest::keyClick(scrollArea(), Qt::Key(key));

    QList<qlonglong> values;
    for (const QList<QVariant> &arguments : spy)
        values << arguments.at(0).toLongLong();
    QCOMPARE(values, emitted);
    // The pane asks; the wave area decides and hands the focus back.
    QCOMPARE(view()->focusWaveIndex(), focus);
}

void TestHvrFocusedWaveWidget::keysWithoutPointsEmitNothing()
{
    // No wave data has been set here, so neither key has a point to ask for.
    QSignalSpy spy(m_pane, SIGNAL(focusWaveIndexChanged(qlonglong)));
    QTest::keyClick(scrollArea(), Qt::Key_Down);
    QTest::keyClick(scrollArea(), Qt::Key_Up);
    QCOMPARE(spy.count(), 0);
}

void TestHvrFocusedWaveWidget::updateStartsAtTheFirstPointOnlyWithoutFocus()
{
    m_pane->setWaveData(m_points);
    // Setting points alone gives no focus; the first update supplies it. Later updates with false
    // keep a focus already set, and true returns it to the first point.
    QCOMPARE(view()->focusWaveIndex(), NoFocus);
    m_pane->updateWaveWidget(false);
    QCOMPARE(view()->focusWaveIndex(), focusIndexOf(0, 0));

    m_pane->setFocusWaveIndex(focusIndexOf(1, 3));
    m_pane->updateWaveWidget(false);
    QCOMPARE(view()->focusWaveIndex(), focusIndexOf(1, 3));
    m_pane->updateWaveWidget(true);
    QCOMPARE(view()->focusWaveIndex(), focusIndexOf(0, 0));
}

void TestHvrFocusedWaveWidget::viewSignalsPassUp()
{
    for (const char *signal : {"firstLimenChanged", "menuSingleWaveTriggered", "menuSingleFreqTriggered"}) {
        // Builds at run time what the SIGNAL() macro would produce, a code digit followed by the
        // signature, because the macro cannot take a name from a variable.
        QSignalSpy spy(m_pane, (QByteArray::number(QSIGNAL_CODE) + signal + "()").constData());
        // Signals are invokable by name, and the call returns false if the view has no such
        // signal.
        QVERIFY(QMetaObject::invokeMethod(view(), signal));
        QVERIFY2(spy.count() == 1, signal);
    }

    QSignalSpy pickSpy(m_pane, SIGNAL(customFirstPoint(int,int)));
    emit view()->customFirstPoint(17, -100);
    QCOMPARE(pickSpy.count(), 1);
    QCOMPARE(pickSpy.at(0), (QList<QVariant>{17, -100}));
}

void TestHvrFocusedWaveWidget::resizeReportsTheSize()
{
    m_pane->show();
    // A hidden widget gets its pending resize event when it is shown. Waiting for exposure before
    // creating the spy keeps that first event out of the count.
    QVERIFY(QTest::qWaitForWindowExposed(m_pane));
    QSignalSpy spy(m_pane, SIGNAL(widgetSizeChanged(QSize)));
    m_pane->resize(420, 230);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toSize(), QSize(420, 230));
}

QTEST_MAIN(TestHvrFocusedWaveWidget)
#include "tst_hvrfocusedwavewidget.moc"
