/*
 * Tests the shared frame of a wave area with one recording fake in place of its four views.
 * FakeArea arranges the fakes as a concrete area would: one pane above a stack of three pages,
 * with the views' signals connected. The tests then go both ways through it: operations called on
 * the area must arrive at the right fakes, which note them in their call lists, and signals
 * emitted by a fake must come out of the area. Layout and page switching are read from the
 * splitter and the stack.
 */
#include "minisplitter.h"
#include "waveareaviews.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Stands in for every view of a wave area and notes which operations reach it.
class FakeView : public QWidget
{
    Q_OBJECT

public:
    // Names of the operations in order of arrival. Arguments are not kept, since the tests ask
    // only which view was reached.
    QStringList calls;

    void setFileHeader(const FileHeaderPtr &) { calls << "setFileHeader"; }
    void prependWaveData(const WaveAnalyzeInfoPtr &) { calls << "prependWaveData"; }
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &) { calls << "setWaveData"; }
    void clearData() { calls << "clearData"; }
    void updateWaveWidget(bool) { calls << "updateWaveWidget"; }
    void setFocusWaveIndex(qint64) { calls << "setFocusWaveIndex"; }
    void setWaveAmpScale(float) { calls << "setWaveAmpScale"; }
    void setWaveSpaceScale(float) { calls << "setWaveSpaceScale"; }
    void setManualAssistLineVisible(bool) { calls << "setManualAssistLineVisible"; }
    void setWaveDispType(short) { calls << "setWaveDispType"; }
    void setAmpLineVisible(bool) { calls << "setAmpLineVisible"; }
    void setThresholdLineVisible(bool) { calls << "setThresholdLineVisible"; }
    // Leaves both outputs untouched, which is why run() sets its variables to 0 beforehand.
    void selectedRange(int *, int *) { calls << "selectedRange"; }

    FileHeaderPtr *fileHeader() { return &m_header; }
    bool isEmpty() const { return m_points.isEmpty(); }
    int waveCount() const { return m_points.size(); }
    // Gives the same null pointer for whatever index, as the fake never stores points and
    // waveCount() stays 0. It has to be a member: a reference to a local value would dangle.
    const WaveAnalyzeInfoPtr &waveDataAt(int) const { return m_none; }
    QList<WaveAnalyzeInfoPtr> *waveData() { return &m_points; }
    float waveAmpScale() const { return 5.0f; }
    float waveSpaceScale() const { return 1.0f; }

signals:
    // The fake does not emit these itself; viewSignalsPassUp() emits some of them from outside, in
    // place of a user's action in a view.
    void widgetSizeChanged(QSize size);
    void firstLimenChanged();
    void menuSingleWaveTriggered();
    void menuSingleFreqTriggered();
    void stretchScaleReset(bool blHStretch, bool blVStretch);
    void manualAssistChanged();
    void pointsAboutToChange(int first, int last);

private:
    FileHeaderPtr m_header;
    QList<WaveAnalyzeInfoPtr> m_points;
    WaveAnalyzeInfoPtr m_none;
};

using FakeViews = WaveAreaViews<FakeView, FakeView, FakeView, FakeView>;

// A kind with three stack pages and a focused pane at least 150 high.
class FakeArea : public FakeViews
{
public:
    FakeArea()
        : FakeViews(nullptr)
    {
        // The order in the braces is the order of the stack's pages: list 0, gray 1, table 2.
        // setFaceType() selects by this index, and focusedPaneStandsAboveTheStack() checks it.
        placePanes(focusedWaveWidget(), 150, {waveListWidget(), grayDataWidget(), dataTableWidget()});
        connectCommonViewSignals();
    }

    void buildContextMenu(QMenu *) override {}
};

enum class Operation { WaveData, AmpScale, SpaceScale, AssistLine, DispType, SelectedRange };

// Calls the area and not a view, so that the area's own choice of receivers is what gets tested.
// The argument values are arbitrary, because FakeView records only names.
void run(FakeArea &area, Operation operation)
{
    int top = 0;
    int bottom = 0;
    switch (operation) {
    case Operation::WaveData:
        area.setWaveData({});
        break;
    case Operation::AmpScale:
        area.setWaveAmpScale(3.0f);
        break;
    case Operation::SpaceScale:
        area.setWaveSpaceScale(2.0f);
        break;
    case Operation::AssistLine:
        area.setManualAssistLineVisible(true);
        break;
    case Operation::DispType:
        area.setWaveDispType(1);
        break;
    case Operation::SelectedRange:
        area.selectedRange(&top, &bottom);
        break;
    }
}

} // namespace

// The splitter and stack that both borehole wave areas build on, the pages
// it shows and which views the page's operations reach.
class TestWaveArea : public QObject
{
    Q_OBJECT

private slots:
    void focusedPaneStandsAboveTheStack();
    void faceType_data();
    void faceType();
    void operationReachesItsViews_data();
    void operationReachesItsViews();
    void viewSignalsPassUp();
};

void TestWaveArea::focusedPaneStandsAboveTheStack()
{
    FakeArea area;
    auto *splitter = area.findChild<MiniSplitter *>();
    // QVERIFY returns from the test when it fails, so the lines below do not use a null splitter.
    QVERIFY(splitter);
    QCOMPARE(splitter->orientation(), Qt::Vertical);
    QCOMPARE(splitter->count(), 2);
    QCOMPARE(splitter->widget(0), area.focusedWaveWidget());
    QCOMPARE(splitter->widget(1), area.stackedWidget());
    QCOMPARE(area.focusedWaveWidget()->minimumHeight(), 150);
    QCOMPARE(area.focusedWaveWidget()->minimumWidth(), 100);
    QCOMPARE(area.stackedWidget()->minimumWidth(), 100);
    // QSplitter keeps stretch factors in the size policies of its widgets, so the 10 to 18
    // division can be read there without showing the area.
    QCOMPARE(area.focusedWaveWidget()->sizePolicy().verticalStretch(), 10);
    QCOMPARE(area.stackedWidget()->sizePolicy().verticalStretch(), 18);

    const QWidget *pages[] = {area.waveListWidget(), area.grayDataWidget(), area.dataTableWidget()};
    QCOMPARE(area.stackedWidget()->count(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(area.stackedWidget()->widget(i), pages[i]);
}

void TestWaveArea::faceType_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<int>("shownPage");

    QTest::newRow("last page") << QList<int>{2} << 2;
    QTest::newRow("back to the first") << QList<int>{2, 0} << 0;
    // An index outside 0 to 2 is ignored, and the page chosen before it stays. Both rows first go
    // to a page other than 0, so that a fall back to the first page would be noticed.
    QTest::newRow("past the stack") << QList<int>{1, 3} << 1;
    QTest::newRow("negative") << QList<int>{2, -1} << 2;
}

void TestWaveArea::faceType()
{
    QFETCH(QList<int>, types);
    QFETCH(int, shownPage);

    FakeArea area;
    for (int type : types)
        area.setFaceType(type);
    QCOMPARE(area.stackedWidget()->currentIndex(), shownPage);
}

void TestWaveArea::operationReachesItsViews_data()
{
    // The operation travels as int, a type the test table stores without a metatype declaration;
    // the test casts it back to Operation.
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QStringList>("receivers");

    const QStringList all{"focused", "list", "gray", "table"};
    QTest::newRow("point list") << int(Operation::WaveData) << "setWaveData" << all;
    QTest::newRow("amplitude level") << int(Operation::AmpScale) << "setWaveAmpScale"
                                     << QStringList{"focused", "list", "gray"};
    QTest::newRow("spacing level") << int(Operation::SpaceScale) << "setWaveSpaceScale"
                                   << QStringList{"list", "gray"};
    QTest::newRow("assist line") << int(Operation::AssistLine) << "setManualAssistLineVisible"
                                 << QStringList{"list"};
    QTest::newRow("display type") << int(Operation::DispType) << "setWaveDispType" << QStringList{"focused"};
    QTest::newRow("selection") << int(Operation::SelectedRange) << "selectedRange" << QStringList{"table"};
}

void TestWaveArea::operationReachesItsViews()
{
    QFETCH(int, operation);
    QFETCH(QString, call);
    QFETCH(QStringList, receivers);

    FakeArea area;
    run(area, Operation(operation));
    const QList<std::pair<QString, FakeView *>> views{{"focused", area.focusedWaveWidget()},
                                                      {"list", area.waveListWidget()},
                                                      {"gray", area.grayDataWidget()},
                                                      {"table", area.dataTableWidget()}};
    // All four views are checked, not only the receivers: a view outside the list must have an
    // empty record. The comparison is exact, so a second delivery, or a recorded call made while
    // the area was being built, fails too.
    for (const auto &view : views) {
        const QStringList expected = receivers.contains(view.first) ? QStringList{call} : QStringList{};
        QVERIFY2(view.second->calls == expected, qPrintable(view.first));
    }
}

void TestWaveArea::viewSignalsPassUp()
{
    FakeArea area;
    QSignalSpy aboutToChange(&area, &WaveAreaWidget::pointsAboutToChange);
    QSignalSpy stretchReset(&area, &WaveAreaWidget::stretchScaleReset);
    QSignalSpy spectrumAsked(&area, &WaveAreaWidget::menuSingleFreqTriggered);

    // Each signal starts from a different view, and the two with arguments use unequal values, so
    // that swapped arguments would show.
    emit area.waveListWidget()->pointsAboutToChange(2, 5);
    emit area.grayDataWidget()->stretchScaleReset(true, false);
    emit area.focusedWaveWidget()->menuSingleFreqTriggered();

    // Exactly one arrival is expected, so a signal connected twice fails as well as one not
    // connected.
    QCOMPARE(aboutToChange.count(), 1);
    QCOMPARE(aboutToChange.at(0), (QList<QVariant>{2, 5}));
    QCOMPARE(stretchReset.count(), 1);
    QCOMPARE(stretchReset.at(0), (QList<QVariant>{true, false}));
    QCOMPARE(spectrumAsked.count(), 1);
}

// Supplies main() with the application object that widgets need. The moc include after it is
// required because classes with Q_OBJECT are defined in this source file, and it must come after
// their definitions.
QTEST_MAIN(TestWaveArea)
#include "tst_wavearea.moc"
