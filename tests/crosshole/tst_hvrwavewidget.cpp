/*
 * Drives one HvrWaveWidget as its owner would and checks that its pages agree with each other. Qt
 * Test builds a new widget with generated points for each test, and tests that need data load it
 * first, because focus and menu checks depend on loaded points. Input then enters through the
 * area's setters, through signals sent from a page, or through key and mouse events. Results are
 * read back from the child pages, located by class, and from spies on the area's own signals.
 * Right clicks pass through a recorder set as the menu runner, so a menu can be read and chosen
 * from without a user.
 */
#include "hvrwavewidget.h"

#include "focusindex.h"
#include "hvrdatatablewidget.h"
#include "hvrfocusedwavewidget.h"
#include "hvrgraydatahelperwidget.h"
#include "hvrgraydatawidget.h"
#include "hvrhistogramwidget.h"
#include "hvrsinglewaveassistantwidget.h"
#include "hvrwavelistwidget.h"
#include "tst_hvrwavewidgetfixture.h"

#include <QAction>
#include <QMenu>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <iterator>
#include <memory>

namespace {

// Must stay above 6, the furthest point the key test reaches, and above the 2 points that the list
// test cuts off.
constexpr int PointCount = 12;

// Kept at file scope because a Qt message handler is a plain function and has no object to store
// into.
QStringList g_warnings;

void recordWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Messages of other types are dropped, and none are passed on, while this handler is
    // installed.
    if (type == QtWarningMsg)
        g_warnings << message;
}

// Runs the menus of right clicks: keeps the entries, item by item ("-" for a
// separator), and triggers item `chosen` (0-based, separators not counted).
class MenuRecorder : public MenuRunner
{
public:
    // A negative number chooses nothing, so the menu is only recorded.
    explicit MenuRecorder(int chosen)
        : m_chosen(chosen)
    {
    }

    QAction *chooseFrom(QMenu *menu, const QPoint &) override
    {
        // Holds the entries without separators, so an index into it matches `chosen` even behind a
        // separator.
        QList<QAction *> items;
        for (QAction *action : menu->actions()) {
            // The portable form of the shortcut does not change with platform or language. An
            // action without a shortcut ends in a bare "|".
            m_entries << (action->isSeparator()
                              ? QStringLiteral("-")
                              : action->text() + '|' + action->shortcut().toString(QKeySequence::PortableText));
            if (!action->isSeparator())
                items << action;
        }
        // Null is also what QMenu::exec() returns when a menu is dismissed without a choice.
        if (m_chosen < 0 || m_chosen >= items.size())
            return nullptr;
        // The action fires here, inside the click, so the spies have their counts as soon as
        // mouseClick() returns.
        items.at(m_chosen)->trigger();
        return items.at(m_chosen);
    }

    // Empty when no menu opened.
    QStringList entries() const { return m_entries; }

private:
    // Compared with the item count at the time the menu opens, so a number past the end chooses
    // nothing.
    int m_chosen;
    QStringList m_entries;
};

// The order must be that of the menu's items, since a position here is also the number given to
// MenuRecorder. There are 15 signals for 17 recorded entries, two of which are separators:
// "menuZoomInTriggered()" is item 9 but entry 10, behind the first separator.
const char *const MenuSignals[] = {
    "menuCopyTriggered()", "menuPasteTriggered()", "menuSectionCopyTriggered()", "menuSectionPasteTriggered()",
    "menuInsertUpTriggered()", "menuInsertDnTriggered()", "menuClearTriggered()", "menuDeleteUpTriggered()",
    "menuDeleteDnTriggered()", "menuZoomInTriggered()", "menuZoomOutTriggered()", "menuSpacerAddTriggered()",
    "menuSpacerSubTriggered()", "menuCurInterpretationTriggered()", "menuAllInterpretationTriggered()",
};

// Builds at run time what the SIGNAL() macro gives for a literal: the signal code digit in front
// of the signature, which the string constructor of QSignalSpy requires.
QByteArray signalCode(const char *signature)
{
    return QByteArray::number(QSIGNAL_CODE) + signature;
}

} // namespace

class TestHvrWaveWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function and around each row of a
    // data-driven one, so no focus, page or menu runner carries over.
    void init();
    void cleanup();
    void connectionsAreMade();
    void pointListsReachEveryView();
    void faceTypeSelectsThePage_data();
    void faceTypeSelectsThePage();
    void focusFollowsAllButTheSender_data();
    void focusFollowsAllButTheSender();
    void focusedWaveKeysMoveEveryView();
    void viewSignalsPassUp();
    void contextMenuOffersTheCommands();
    void contextMenuItemsEmitTheirSignal_data();
    void contextMenuItemsEmitTheirSignal();
    void contextMenuOpensOnlyForAPlainRightClickWithPoints_data();
    void contextMenuOpensOnlyForAPlainRightClickWithPoints();

private:
    // Searches the whole tree below the area and returns the first object of the class, or null if
    // there is none. The focus helpers use the result unchecked, so a page class that is no longer
    // in the tree crashes the test instead of failing it.
    template <typename Page>
    Page *page() const
    {
        return m_area->findChild<Page *>();
    }
    // The index is read from the first wave widget found inside the list page, so this speaks for
    // that one widget and not for its siblings.
    qint64 listFocus() const { return page<HvrWaveListWidget>()->findChild<ShowHvrWaveWidgetBase *>()->focusWaveIndex(); }
    qint64 grayFocus() const { return page<HvrGrayDataWidget>()->grayImageWidget()->focusWaveIndex(); }
    qint64 tableFocus() const { return page<HvrDataTableWidget>()->focusWaveIndex(); }
    qint64 focusedFocus() const { return page<HvrSingleWaveAssistantWidget>()->focusWaveIndex(); }
    qint64 histogramFocus() const { return page<HvrHistogramWidget>()->focusWaveIndex(); }
    void loadPoints();

    std::unique_ptr<HvrWaveWidget> m_area;
    FileHeaderPtr m_header;
    // In the order the area should hold them after loadPoints().
    QList<WaveAnalyzeInfoPtr> m_points;
};

void TestHvrWaveWidget::init()
{
    m_area = std::make_unique<HvrWaveWidget>();
    // Large enough to contain (50, 50), where the menu tests click.
    m_area->resize(600, 700);
    // The header comes from the same generator run as the points, so the two describe the same
    // pile.
    m_points = generatedPoints(PointCount, &m_header);
}

void TestHvrWaveWidget::cleanup()
{
    m_area.reset();
}

// Loads in the order the area needs: header, empty list, points, then the refresh. The focus tests
// rely on the focus being at section 0, point 0 afterwards.
void TestHvrWaveWidget::loadPoints()
{
    m_area->setFileHeader(m_header);
    m_area->clearData();
    // Goes from the last point to the first because each prepend pushes the earlier ones back:
    // point 11 goes in first and ends at index 11, point 0 goes in last and ends at index 0.
    for (auto it = m_points.crbegin(); it != m_points.crend(); ++it)
        m_area->prependWaveData(*it);
    m_area->updateWaveWidget(true);
}

// Connections made by signature string are checked only at run time, where a wrong one gives a
// warning and is otherwise silent.
void TestHvrWaveWidget::connectionsAreMade()
{
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
    // A second area is needed because init() built m_area before the handler was installed.
    HvrWaveWidget area;
    qInstallMessageHandler(previous);
    // Only connection warnings fail the test, but the failure text lists every warning recorded.
    QVERIFY2(g_warnings.filter(QStringLiteral("QObject::connect")).isEmpty(), qPrintable(g_warnings.join('\n')));
}

void TestHvrWaveWidget::pointListsReachEveryView()
{
    loadPoints();
    QCOMPARE(m_area->waveCount(), PointCount);
    QCOMPARE(*m_area->fileHeader(), m_header);

    // Leaves 10 of the 12 points, so a page still holding the loaded list shows a different count.
    const QList<WaveAnalyzeInfoPtr> edited = m_points.mid(2);
    // No updateWaveWidget() follows, so the pages have to take the new list from this call alone.
    m_area->setWaveData(edited);
    QCOMPARE(*m_area->waveData(), edited);
    QCOMPARE(page<HvrGrayDataWidget>()->waveCount(), edited.size());
    QCOMPARE(page<HvrDataTableWidget>()->waveCount(), edited.size());
    QCOMPARE(page<HvrSingleWaveAssistantWidget>()->waveCount(), edited.size());
    // The 3D page and its screenshot follow edits too.
    QCOMPARE(page<HvrHistogramWidget>()->waveCount(), edited.size());

    m_area->clearData();
    QVERIFY(m_area->isEmpty());
    QVERIFY(page<HvrGrayDataWidget>()->isEmpty());
    QVERIFY(page<HvrDataTableWidget>()->isEmpty());
    QVERIFY(page<HvrSingleWaveAssistantWidget>()->isEmpty());
    QVERIFY(page<HvrHistogramWidget>()->isEmpty());
}

void TestHvrWaveWidget::faceTypeSelectsThePage_data()
{
    // The types are set one after the other; the other two columns describe the state after the
    // last of them.
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<int>("faceType");
    QTest::addColumn<int>("page");

    // Before any choice the type reads 5 while the stack shows page 0. In the other rows the type
    // and the page index are equal.
    QTest::newRow("none chosen") << QList<int>{} << 5 << 0;
    QTest::newRow("gray image") << QList<int>{1} << 1 << 1;
    QTest::newRow("same type twice") << QList<int>{1, 1} << 1 << 1;
    QTest::newRow("data table") << QList<int>{2} << 2 << 2;
    QTest::newRow("empty page") << QList<int>{3} << 3 << 3;
    QTest::newRow("3D view") << QList<int>{4} << 4 << 4;
    QTest::newRow("back to the wave list") << QList<int>{4, 0} << 0 << 0;
    // An ignored value leaves both the type and the page of the choice before it.
    QTest::newRow("above 4 ignored") << QList<int>{2, 5} << 2 << 2;
    QTest::newRow("negative ignored") << QList<int>{1, -1} << 1 << 1;
}

void TestHvrWaveWidget::faceTypeSelectsThePage()
{
    QFETCH(QList<int>, types);
    QFETCH(int, faceType);
    QFETCH(int, page);

    for (int type : types)
        m_area->setFaceType(type);
    QCOMPARE(m_area->faceType(), faceType);
    QCOMPARE(m_area->findChild<QStackedWidget *>()->currentIndex(), page);
}

void TestHvrWaveWidget::focusFollowsAllButTheSender_data()
{
    // The bool columns say which views move to the new index. The focused wave has no column
    // because it moves in every row.
    QTest::addColumn<QString>("sender");
    QTest::addColumn<bool>("list");
    QTest::addColumn<bool>("gray");
    QTest::addColumn<bool>("table");

    QTest::newRow("focused wave") << "focused" << true << true << true;
    QTest::newRow("wave list") << "list" << false << true << true;
    QTest::newRow("gray image") << "gray" << true << false << true;
    QTest::newRow("data table") << "table" << true << true << false;
    // With no known page as sender, only the focused wave takes the index; the other three stay
    // where they were.
    QTest::newRow("any other sender") << "other" << false << false << false;
}

void TestHvrWaveWidget::focusFollowsAllButTheSender()
{
    QFETCH(QString, sender);
    QFETCH(bool, list);
    QFETCH(bool, gray);
    QFETCH(bool, table);

    loadPoints();
    const qint64 start = focusIndexOf(0, 0);
    // Differs from the start in both section and point, so a view that takes over only one of them
    // fails too.
    const qint64 moved = focusIndexOf(1, 3);
    QSignalSpy spy(m_area.get(), SIGNAL(focusWaveIndexChanged(qlonglong)));

    const QHash<QString, QObject *> senders{{"focused", page<HvrFocusedWaveWidget>()},
                                            {"list", page<HvrWaveListWidget>()},
                                            {"gray", page<HvrGrayDataWidget>()},
                                            {"table", page<HvrDataTableWidget>()}};
    // "other" is not in the hash, so value() gives null and the slot is called directly, without a
    // page as its sender.
    if (QObject *view = senders.value(sender))
        QVERIFY(QMetaObject::invokeMethod(view, "focusWaveIndexChanged", Q_ARG(qlonglong, moved)));
    else
        m_area->onFocusWaveIndexChanged(moved);

    QCOMPARE(listFocus(), list ? moved : start);
    QCOMPARE(grayFocus(), gray ? moved : start);
    QCOMPARE(tableFocus(), table ? moved : start);
    QCOMPARE(focusedFocus(), moved);
    // The histogram page does not follow the focus, whoever sends it.
    QCOMPARE(histogramFocus(), qint64(0));
    // Once, whoever sent it: no view answers with a signal of its own.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toLongLong(), moved);
}

void TestHvrWaveWidget::focusedWaveKeysMoveEveryView()
{
    loadPoints();
    // Set before the spy exists, so this change is not among the counted signals.
    m_area->setFocusWaveIndex(focusIndexOf(2, 4));
    QSignalSpy spy(m_area.get(), SIGNAL(focusWaveIndexChanged(qlonglong)));

    auto *paneScrollArea = page<HvrFocusedWaveWidget>()->findChild<QScrollArea *>();
    // From point 4 the keys lead to 5, 6 and back to 5, all in section 2, with one signal for each
    // step.
    QTest::keyClick(paneScrollArea, Qt::Key_Down);
    QTest::keyClick(paneScrollArea, Qt::Key_Down);
    QTest::keyClick(paneScrollArea, Qt::Key_Up);

    const qint64 expected = focusIndexOf(2, 5);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.last().at(0).toLongLong(), expected);
    QCOMPARE(listFocus(), expected);
    QCOMPARE(grayFocus(), expected);
    QCOMPARE(tableFocus(), expected);
    QCOMPARE(focusedFocus(), expected);
}

void TestHvrWaveWidget::viewSignalsPassUp()
{
    // Holds bare names, as invokeMethod() takes them; the "()" is added only for the spy.
    const QList<QPair<QObject *, const char *>> plainSignals{
        {page<HvrFocusedWaveWidget>(), "firstLimenChanged"},
        {page<HvrFocusedWaveWidget>(), "menuSingleWaveTriggered"},
        {page<HvrFocusedWaveWidget>(), "menuSingleFreqTriggered"},
        {page<HvrWaveListWidget>(), "manualAssistChanged"},
    };
    for (const auto &relay : plainSignals) {
        QSignalSpy spy(m_area.get(), signalCode(QByteArray(relay.second) + "()").constData());
        QVERIFY(QMetaObject::invokeMethod(relay.first, relay.second));
        QVERIFY2(spy.count() == 1, relay.second);
    }

    QSignalSpy pickSpy(m_area.get(), SIGNAL(customFirstPoint(int,int)));
    // The arguments differ from each other, so a relay that swaps them is noticed.
    emit page<HvrFocusedWaveWidget>()->customFirstPoint(-100, 42);
    // value(0) gives an empty list if nothing was emitted, so the comparison fails instead of
    // reading past the end.
    QCOMPARE(pickSpy.value(0), (QList<QVariant>{-100, 42}));

    QSignalSpy editSpy(m_area.get(), SIGNAL(measurePointDataChanged(int,int,float)));
    emit page<HvrDataTableWidget>()->measurePointDataChanged(3, 4, 55.5f);
    QCOMPARE(editSpy.value(0), (QList<QVariant>{3, 4, 55.5f}));

    QSignalSpy sizeSpy(m_area.get(), SIGNAL(widgetSizeChanged(QSize)));
    emit page<HvrFocusedWaveWidget>()->widgetSizeChanged(QSize(300, 170));
    QCOMPARE(sizeSpy.value(0).value(0).toSize(), QSize(300, 170));

    // Two pages feed this one signal. Their flags are opposite, so the second record can be told
    // to come from the gray page.
    QSignalSpy stretchSpy(m_area.get(), SIGNAL(stretchScaleReset(bool,bool)));
    emit page<HvrWaveListWidget>()->stretchScaleReset(true, false);
    emit page<HvrGrayDataWidget>()->stretchScaleReset(false, true);
    QCOMPARE(stretchSpy.count(), 2);
    QCOMPARE(stretchSpy.at(1), (QList<QVariant>{false, true}));
}

void TestHvrWaveWidget::contextMenuOffersTheCommands()
{
    loadPoints();
    // Counted before the click to show afterwards that the menu left no actions in the area;
    // leftovers would pile up with each right click.
    const int actionsBefore = m_area->findChildren<QAction *>().size();
    MenuRecorder recorder(-1);
    m_area->setMenuRunner(&recorder);
    QTest::mouseClick(m_area.get(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));

    // The position, text and shortcut of each entry must match, separators included.
    const QStringList expected{
        "复制|Ctrl+C", "粘贴|Ctrl+V", "全剖面复制|Ctrl+Shift+C", "全剖面粘贴|Ctrl+Shift+V",
        "插入后前测点上移|Ctrl+Shift+Up", "插入后后测点下移|Ctrl+Shift+Down", "清空测点波形|Ctrl+Shift+Del",
        "删除后后测点上移|", "删除后前测点下移|", "-",
        "波形幅度增加|S", "波形幅度缩小|D", "波形间距增大|W", "波形间距缩小|E", "-",
        "判读当前剖面|", "判读所有剖面|",
    };
    QCOMPARE(recorder.entries(), expected);
    QCOMPARE(m_area->findChildren<QAction *>().size(), actionsBefore);
    QVERIFY(m_area->findChildren<QMenu *>().isEmpty());
}

void TestHvrWaveWidget::contextMenuItemsEmitTheirSignal_data()
{
    QTest::addColumn<int>("item");
    for (int item = 0; item < int(std::size(MenuSignals)); ++item)
        QTest::newRow(MenuSignals[item]) << item;
}

void TestHvrWaveWidget::contextMenuItemsEmitTheirSignal()
{
    QFETCH(int, item);
    loadPoints();
    // Held by pointer because a QSignalSpy can be neither copied nor moved into a vector.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const char *signal : MenuSignals)
        spies.push_back(std::make_unique<QSignalSpy>(m_area.get(), signalCode(signal).constData()));

    MenuRecorder recorder(item);
    m_area->setMenuRunner(&recorder);
    QTest::mouseClick(m_area.get(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));

    // All signals are checked for each item, which also finds an item that fires two signals or
    // one that fires its own twice.
    for (int i = 0; i < int(spies.size()); ++i)
        QCOMPARE(spies.at(i)->count(), i == item ? 1 : 0);
}

void TestHvrWaveWidget::contextMenuOpensOnlyForAPlainRightClickWithPoints_data()
{
    QTest::addColumn<bool>("loaded");
    // Button and modifiers are carried as int and cast back to their Qt types at the click.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("opens");

    QTest::newRow("plain right click") << true << int(Qt::RightButton) << int(Qt::NoModifier) << true;
    QTest::newRow("right click with Ctrl") << true << int(Qt::RightButton) << int(Qt::ControlModifier) << false;
    QTest::newRow("left click") << true << int(Qt::LeftButton) << int(Qt::NoModifier) << false;
    QTest::newRow("no points") << false << int(Qt::RightButton) << int(Qt::NoModifier) << false;
}

void TestHvrWaveWidget::contextMenuOpensOnlyForAPlainRightClickWithPoints()
{
    QFETCH(bool, loaded);
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(bool, opens);

    // Without this call the area has no points, which is the state the "no points" row needs.
    if (loaded)
        loadPoints();
    MenuRecorder recorder(-1);
    m_area->setMenuRunner(&recorder);
    QTest::mouseClick(m_area.get(), Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), QPoint(50, 50));
    // No recorded entries counts as no menu, so a menu that opened empty would look the same as
    // one that stayed shut.
    QCOMPARE(!recorder.entries().isEmpty(), opens);
}

// Creates a QApplication, which widgets need.
QTEST_MAIN(TestHvrWaveWidget)
#include "tst_hvrwavewidget.moc"
