/*
 * Builds a DkWaveWidget with twelve points and checks how it passes data, page choice, focus and
 * menu commands between its views and its owner. QtTest runs init() before each test function and
 * each data row, so a test starts with a fresh widget, header and point list. Tests that need
 * points call loadPoints() themselves. Child views are reached through the widget's getters, and a
 * user action is imitated by emitting a child's signal or triggering a menu action.
 */
#include "dkdatatablewidget.h"
#include "dkfocusedwavewidget.h"
#include "dkgraydatahelperwidget.h"
#include "dkgraydatawidget.h"
#include "dksinglewaveassistantwidget.h"
#include "dkviewfixture.h"
#include "dkwavelistassistantwidget.h"
#include "dkwavelistwidget.h"
#include "dkwavewidget.h"

#include <QMenu>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Global because a Qt message handler is a plain function with no object to store into.
QStringList g_warnings;

// While this handler is installed, messages of other types are dropped, not printed.
void recordWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

constexpr int PointCount = 12;

} // namespace

class TestDkWaveWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void connectionsAreMade();
    void pointListsReachEveryView();
    void faceTypeSelectsThePage_data();
    void faceTypeSelectsThePage();
    void focusFromTheTableReachesEveryView();
    void menuItemsAndTheirSignals_data();
    void menuItemsAndTheirSignals();
    void rightClickOpensNoMenuWithModifierOrWithoutPoints();

private:
    void loadPoints();

    std::unique_ptr<DkWaveWidget> m_area;
    FileHeaderPtr m_header;
    QList<WaveAnalyzeInfoPtr> m_points;
};

void TestDkWaveWidget::init()
{
    // Assigning the new widget destroys the one from the previous test, so page, focus and points
    // cannot carry over.
    m_area = std::make_unique<DkWaveWidget>();
    m_area->resize(600, 700);
    m_header = singleHoleHeader();
    m_points = burstPoints(PointCount, 1000, 500, 256);
}

void TestDkWaveWidget::loadPoints()
{
    m_area->setFileHeader(m_header);
    m_area->clearData();
    // Prepending from the back keeps the order of m_points: m_points[11] goes in first and
    // m_points[0] last, which leaves m_points[0] at the front.
    for (auto it = m_points.crbegin(); it != m_points.crend(); ++it)
        m_area->prependWaveData(*it);
    // The views are refreshed once after the whole list is in, not per point.
    m_area->updateWaveWidget(true);
}

void TestDkWaveWidget::connectionsAreMade()
{
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
    {
        // The inner scope destroys the menu and the widget while the handler is still installed,
        // so warnings from their destruction are recorded too.
        DkWaveWidget area;
        QMenu menu;
        area.buildContextMenu(&menu);
    }
    qInstallMessageHandler(previous);
    // Qt reports a failed string-based connection with text that starts with "QObject::connect".
    // Other warnings do not fail the test but are printed with the failure.
    QVERIFY2(g_warnings.filter(QStringLiteral("QObject::")).isEmpty(), qPrintable(g_warnings.join('\n')));
}

void TestDkWaveWidget::pointListsReachEveryView()
{
    loadPoints();
    QCOMPARE(m_area->waveCount(), PointCount);
    // Shared pointers compare by address, so the widget must hold the very header it was given,
    // not an equal copy.
    QCOMPARE(*m_area->fileHeader(), m_header);
    QCOMPARE(m_area->focusedWaveWidget()->waveView(1)->waveCount(), PointCount);

    // Dropping three of twelve points leaves nine, so a view still holding the old list shows up
    // by its count.
    const QList<WaveAnalyzeInfoPtr> edited = m_points.mid(3);
    m_area->setWaveData(edited);
    QCOMPARE(*m_area->waveData(), edited);
    QCOMPARE(m_area->grayDataWidget()->waveCount(), edited.size());
    QCOMPARE(m_area->dataTableWidget()->waveCount(), edited.size());
    QCOMPARE(m_area->focusedWaveWidget()->waveView(0)->waveCount(), edited.size());

    m_area->clearData();
    QVERIFY(m_area->isEmpty());
    QVERIFY(m_area->grayDataWidget()->isEmpty());
    QVERIFY(m_area->dataTableWidget()->isEmpty());
    QVERIFY(m_area->focusedWaveWidget()->waveView(0)->isEmpty());
}

// The types are applied in order and the page is checked after the last one. The final two rows
// choose a valid page first, then a number with no page, and expect the first choice to stay.
void TestDkWaveWidget::faceTypeSelectsThePage_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<int>("page");
    QTest::newRow("gray") << QList<int>{1} << 1;
    QTest::newRow("table") << QList<int>{2} << 2;
    QTest::newRow("back to list") << QList<int>{2, 0} << 0;
    QTest::newRow("3 ignored") << QList<int>{1, 3} << 1;
    QTest::newRow("-1 ignored") << QList<int>{2, -1} << 2;
}

void TestDkWaveWidget::faceTypeSelectsThePage()
{
    QFETCH(QList<int>, types);
    QFETCH(int, page);
    for (int type : types)
        m_area->setFaceType(type);
    QCOMPARE(m_area->stackedWidget()->currentIndex(), page);
    QCOMPARE(m_area->showType(), page);
}

void TestDkWaveWidget::focusFromTheTableReachesEveryView()
{
    loadPoints();
    QSignalSpy up(m_area.get(), SIGNAL(focusWaveIndexChanged(int,int)));
    // Emitted on the table's behalf, as if a row had been chosen in it: channel 0, point 5.
    emit m_area->dataTableWidget()->focusWaveIndexChanged(0, 5);
    // A count of one also shows that passing the focus on to the views does not send the signal up
    // a second time.
    QCOMPARE(up.count(), 1);
    QCOMPARE(up.at(0).at(0).toInt(), 0);
    QCOMPARE(up.at(0).at(1).toInt(), 5);
    QCOMPARE(m_area->waveListWidget()->listView(1)->focusWaveIndex(), qint64(5));
    QCOMPARE(m_area->grayDataWidget()->grayView(0)->focusWaveIndex(), qint64(5));
    QCOMPARE(m_area->focusedWaveWidget()->waveView(1)->focusWaveIndex(), qint64(5));
    QCOMPARE(m_area->dataTableWidget()->focusWaveIndex(), qint64(5));
}

// The item column is the position in the menu. Positions 9 and 14 have no row because separators
// stand there.
void TestDkWaveWidget::menuItemsAndTheirSignals_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<int>("channel");
    // SIGNAL() yields a string, so the signal can travel in a data column as a QByteArray. The
    // channel default serves signals without an argument, where it is not checked.
    const auto row = [](int item, const char *text, const QKeySequence &key, const char *signal, int channel = 0) {
        QTest::newRow(text) << item << QString::fromUtf8(text) << key << QByteArray(signal) << channel;
    };
    row(0, "复制", QKeySequence(QKeySequence::Copy), SIGNAL(menuCopyTriggered()));
    row(1, "粘贴剖面1数据", QKeySequence(Qt::CTRL | Qt::Key_1), SIGNAL(menuPasteTriggered(int)), 0);
    row(2, "粘贴剖面2数据", QKeySequence(Qt::CTRL | Qt::Key_2), SIGNAL(menuPasteTriggered(int)), 1);
    // This paste item reports -1 instead of a channel number; the two before it report 0 and 1.
    row(3, "粘贴剖面12数据", QKeySequence(Qt::CTRL | Qt::Key_3), SIGNAL(menuPasteTriggered(int)), -1);
    row(4, "插入后前测点上移", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up), SIGNAL(menuInsertUpTriggered()));
    row(5, "插入后后测点下移", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down), SIGNAL(menuInsertDnTriggered()));
    row(6, "清空测点波形", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), SIGNAL(menuClearTriggered()));
    row(7, "删除后后测点上移", QKeySequence(), SIGNAL(menuDeleteUpTriggered()));
    row(8, "删除后前测点下移", QKeySequence(), SIGNAL(menuDeleteDnTriggered()));
    row(10, "波形幅度增加", QKeySequence(Qt::Key_S), SIGNAL(menuZoomInTriggered()));
    row(11, "波形幅度缩小", QKeySequence(Qt::Key_D), SIGNAL(menuZoomOutTriggered()));
    row(12, "波形间距增大", QKeySequence(Qt::Key_W), SIGNAL(menuSpacerAddTriggered()));
    row(13, "波形间距缩小", QKeySequence(Qt::Key_E), SIGNAL(menuSpacerSubTriggered()));
    row(15, "判读所有剖面", QKeySequence(), SIGNAL(menuAllInterpretationTriggered()));
}

void TestDkWaveWidget::menuItemsAndTheirSignals()
{
    QFETCH(int, item);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    QFETCH(QByteArray, signal);
    QFETCH(int, channel);

    QMenu menu;
    m_area->buildContextMenu(&menu);
    const QList<QAction *> actions = menu.actions();
    // Fourteen commands and two separators. Adding or moving an item shifts the positions used in
    // the data rows.
    QCOMPARE(actions.size(), 16);
    QVERIFY(actions.at(9)->isSeparator());
    QVERIFY(actions.at(14)->isSeparator());
    QAction *action = actions.at(item);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->shortcut(), shortcut);
    QVERIFY(action->isEnabled());
    QVERIFY(!action->isCheckable());

    // A signature that the widget lacks gives a spy that records nothing, so a misspelt row fails
    // at the count below.
    QSignalSpy spy(m_area.get(), signal.constData());
    action->trigger();
    QCOMPARE(spy.count(), 1);
    if (signal.contains("Paste"))
        QCOMPARE(spy.at(0).at(0).toInt(), channel);
}

void TestDkWaveWidget::rightClickOpensNoMenuWithModifierOrWithoutPoints()
{
    // Without points a plain right click returns before building a menu; with
    // points a right click with a modifier does too. Neither blocks.
    QTest::mouseClick(m_area.get(), Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    loadPoints();
    QTest::mouseClick(m_area.get(), Qt::RightButton, Qt::ControlModifier, QPoint(10, 10));
    QTest::mouseClick(m_area.get(), Qt::RightButton, Qt::ShiftModifier, QPoint(10, 10));
    // findChildren searches the whole tree below the widget, so a menu or action left on a child
    // view would be found as well.
    QVERIFY(m_area->findChildren<QMenu *>().isEmpty());
    QVERIFY(m_area->findChildren<QAction *>().isEmpty());
}

// Widgets need the application object this main creates. The moc include follows because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestDkWaveWidget)
#include "tst_dkwavewidget.moc"
