/*
 * Checks ShowHvrWaveDataWidget as the hub between the file list, the info panels, the wave views
 * and the data table. Signals sent from a child must leave the page once with their arguments, and
 * settings or data given to the page must reach the children. A single focus index, made of
 * section and point, ties the parts together, so many tests change it in one place and read it in
 * others. Most tests set a header, load points and then call updateWaveWidget(true), which fills
 * the table and puts the focus at section 0, point 0.
 */
#include "appresources.h"
#include "datapagechecks.h"
#include "datatablewidget.h"
#include "filelistwidget.h"
#include "focusindex.h"
#include "heldrecords.h"
#include "hvranalysiscurvewidget.h"
#include "hvrcurvewidget.h"
#include "hvrpileinfowidget.h"
#include "hvrwavewidget.h"
#include "openfile.h"
#include "showhvrfileinfowidget.h"
#include "showhvrwavedatawidget.h"
#include "showhvrwavewidget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMetaMethod>
#include <QtTest>

namespace {

QStringList connectionWarnings;
// Receives what qInstallMessageHandler() returns and is used both to pass messages on and to
// restore the old handler.
QtMessageHandler previousHandler = nullptr;

// Connections by signature string fail only at run time, with a warning.
void recordConnectionWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("QObject::connect")))
        connectionWarnings.append(message);
    // Passes every message on, so normal test output and ignoreMessage() keep working while the
    // recorder is installed.
    previousHandler(type, context, message);
}

// One value per argument type of the page's signals.
QVariant sampleArgument(int type, int position)
{
    // Values depend on the position where a type occurs more than once in a signal, so swapped
    // arguments are noticed.
    switch (type) {
    case QMetaType::Bool:
        return position == 0;
    case QMetaType::Int:
        // Gives 7, -4, -15 for positions 0, 1, 2. The signature (int,int,float) is thus sent as 7,
        // -4, 2.5.
        return 7 - 11 * position;
    case QMetaType::Float:
        return 2.5f;
    case QMetaType::QString:
        return QStringLiteral("/data/p%1.tmu").arg(position);
    // A signal with another argument type needs its own case here, because an invalid variant
    // cannot be passed as an argument.
    default:
        return QVariant();
    }
}

// Emits the signal of the given signature from origin with sample arguments,
// which are returned.
QVariantList emitWithSampleArguments(QObject *origin, const QByteArray &signature)
{
    const QMetaObject *metaObject = origin->metaObject();
    // An unknown signature gives an invalid method that emits nothing, and the caller's count then
    // fails.
    const QMetaMethod signal = metaObject->method(metaObject->indexOfSignal(signature.constData()));
    QVariantList arguments;
    for (int i = 0; i < signal.parameterCount(); ++i)
        arguments.append(sampleArgument(signal.parameterType(i), i));
    // Room for three arguments, so a signal with more would write past the array. Entries left at
    // their default mark the end of the argument list.
    QGenericArgument generic[3];
    // The generic arguments only point into the variants, so they are made after the list is
    // complete; a later append could move the values.
    for (int i = 0; i < arguments.size(); ++i)
        generic[i] = QGenericArgument(arguments[i].typeName(), arguments[i].constData());
    // The direct connection type makes the receivers run before invoke() returns, so a spy can be
    // read at once.
    signal.invoke(origin, Qt::DirectConnection, generic[0], generic[1], generic[2]);
    return arguments;
}

// Points in file order, depth 1000 mm * (slot + 1).
constexpr int depthStep = 1000;

// Each point goes to the front, so the last one in the file comes first: three points are held
// with depths 3000, 2000, 1000.
void loadPoints(ShowHvrWaveDataWidget &page, int count)
{
    prependPoints(page, count, depthStep);
}

// The roads by which another section gets the focus: a click in its column of
// the Profiles view, a choice in the wave area (the focused waves of every
// section), a command, Next Profile and the panel's own section selector.
enum class SectionRoad { ProfileColumn, WaveArea, Command, NextProfile, PanelSelector };

// Moves the page's focus from section 0 to point 4 of section 2 by road.
void focusSectionTwo(ShowHvrWaveDataWidget &page, SectionRoad road)
{
    // Every road has to end at the same focus, section 2 and point 4, so that one set of checks
    // fits all of them.
    switch (road) {
    case SectionRoad::ProfileColumn:
        // This signal carries the point alone; the section follows from which curve widget sends
        // it.
        emit page.findChild<HvrCurveWidget *>()->curveWidget(2)->focusWaveIndexChanged(4);
        break;
    case SectionRoad::WaveArea:
        emit page.findChild<HvrWaveWidget *>()->focusWaveIndexChanged(focusIndexOf(2, 4));
        break;
    case SectionRoad::Command:
        page.setFocusWaveIndex(focusIndexOf(2, 4));
        break;
    case SectionRoad::NextProfile:
        // Next Profile keeps the point, so point 4 is focused first. Two steps through three
        // sections then lead from 0 over 1 to 2.
        page.setFocusWaveIndex(focusIndexOf(0, 4));
        page.switchToNextSection(3);
        page.switchToNextSection(3);
        break;
    case SectionRoad::PanelSelector:
        // The selector changes only the section, so the point has to be in place before.
        page.setFocusWaveIndex(focusIndexOf(0, 4));
        page.findChild<QComboBox *>(QStringLiteral("cBoxSection"))->setCurrentIndex(2);
        break;
    }
}

} // namespace

// Lets the enum travel through a test data column. The macro specialises a Qt template and so has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(SectionRoad)

class TestShowHvrWaveDataWidget : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the other tests, so the resources registered here are there for every page
    // built later.
    void initTestCase();
    void everySignalReachesThePageOnce_data();
    void everySignalReachesThePageOnce();
    void focusAndSectionChangesEndAtThePage();
    void operationsReachTheViewsAndThePanel();
    void pageShowsTheOpenFileItIsGiven();
    void focusStaysOnAPointOfTheOpenFile();
    void openFileEmitsSelectedFileThroughTheFileList();
    void isModifiedCombinesHeaderAndPointMarks_data();
    void isModifiedCombinesHeaderAndPointMarks();
    void listsHoldReverseFileOrder();
    void selectedRangeComesFromTheDataTable();
    void focusFollowsTableAndSection();
    void panelNamesTheFocusedSection_data();
    void panelNamesTheFocusedSection();
    void nextSectionWrapsAfterTheLast_data();
    void nextSectionWrapsAfterTheLast();
    void clearDataKeepsHeaderAndNames();
    void unknownViewTypeIsIgnored();
};

void TestShowHvrWaveDataWidget::initTestCase()
{
    initAppResources();
    previousHandler = qInstallMessageHandler(recordConnectionWarnings);
    // Building the page is enough, as the connections of its constructor are made while the
    // recorder listens.
    ShowHvrWaveDataWidget page;
    // Restored before the check, so the recorder sees only what the construction logs.
    qInstallMessageHandler(previousHandler);
    QVERIFY2(connectionWarnings.isEmpty(), qPrintable(connectionWarnings.join(QLatin1Char('\n'))));
}

void TestShowHvrWaveDataWidget::everySignalReachesThePageOnce_data()
{
    // The class name of the child that sends; the object itself does not exist until the test
    // builds its page.
    QTest::addColumn<QByteArray>("origin");
    QTest::addColumn<QByteArray>("signature");

    // Taken from the meta-object instead of typed as text, so a renamed class breaks the build and
    // not the search.
    const QByteArray fileList = FileListWidget::staticMetaObject.className();
    const QByteArray fileInfo = ShowHvrFileInfoWidget::staticMetaObject.className();
    const QByteArray pile = HvrPileInfoWidget::staticMetaObject.className();
    const QByteArray wave = ShowHvrWaveWidget::staticMetaObject.className();
    const QByteArray table = DataTableWidget::staticMetaObject.className();
    const QVector<QPair<QByteArray, const char *>> rows{
        {fileList, "selectedFile(QString,QString)"},
        {fileInfo, "projectNameChanged()"},
        {fileInfo, "detectUnitChanged()"},
        {fileInfo, "detectNameChanged()"},
        {fileInfo, "detectDataChanged()"},
        {pile, "pileNumChanged()"},
        {pile, "pileLengthChanged()"},
        {pile, "detectDepthChanged(int)"},
        {pile, "holeDistanceChanged()"},
        {pile, "pileDiameterChanged()"},
        {pile, "sectionShapeChanged()"},
        {pile, "integrityChanged()"},
        {pile, "stdTypeChanged()"},
        {pile, "pileNameChanged()"},
        {wave, "stretchScaleReset(bool,bool)"},
        {wave, "customFirstPoint(int,int)"},
        {wave, "firstLimenChanged()"},
        {wave, "menuCopyTriggered()"},
        {wave, "menuPasteTriggered()"},
        {wave, "menuSectionCopyTriggered()"},
        {wave, "menuSectionPasteTriggered()"},
        {wave, "menuInsertUpTriggered()"},
        {wave, "menuInsertDnTriggered()"},
        {wave, "menuClearTriggered()"},
        {wave, "menuDeleteUpTriggered()"},
        {wave, "menuDeleteDnTriggered()"},
        {wave, "menuZoomInTriggered()"},
        {wave, "menuZoomOutTriggered()"},
        {wave, "menuSpacerAddTriggered()"},
        {wave, "menuSpacerSubTriggered()"},
        {wave, "menuCurInterpretationTriggered()"},
        {wave, "menuAllInterpretationTriggered()"},
        {wave, "menuSingleWaveTriggered()"},
        {wave, "menuSingleFreqTriggered()"},
        {wave, "waveAnaDataChanged()"},
        {wave, "pileLeanPosChanged()"},
        {wave, "pileLeanAmendStart()"},
        {table, "measurePointDataChanged(int,int,float)"},
        {wave, "manualAssistChanged()"},
    };
    // The signature is also the row name, which identifies a broken relay in the test output.
    for (const auto &row : rows)
        QTest::newRow(row.second) << row.first << QByteArray(row.second);
}

// The page must declare a signal with the same signature as the child's; the relay is then checked
// for count and arguments.
void TestShowHvrWaveDataWidget::everySignalReachesThePageOnce()
{
    QFETCH(QByteArray, origin);
    QFETCH(QByteArray, signature);

    ShowHvrWaveDataWidget page;
    QObject *sender = nullptr;
    for (QObject *child : page.findChildren<QObject *>()) {
        // Compares the exact class name, so a derived class with a meta-object of its own is not
        // mistaken for the sender. With several matches the last one is used.
        if (origin == child->metaObject()->className())
            sender = child;
    }
    QVERIFY(sender);
    QVERIFY(page.metaObject()->indexOfSignal(signature.constData()) >= 0);
    QSignalSpy spy(&page, QByteArray(QByteArray::number(QSIGNAL_CODE) + signature).constData());

    const QVariantList arguments = emitWithSampleArguments(sender, signature);

    // A count of 2 would mean the signal reaches the page by two connections, which would run its
    // handlers twice.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0), arguments);
}

void TestShowHvrWaveDataWidget::focusAndSectionChangesEndAtThePage()
{
    ShowHvrWaveDataWidget page;
    page.setFileHeader(FileHeaderPtr::create());
    loadPoints(page, 10);
    page.updateWaveWidget(true);
    auto *table = page.findChild<DataTableWidget *>();
    auto *pile = page.findChild<HvrPileInfoWidget *>();
    auto *wave = page.findChild<ShowHvrWaveWidget *>();

    // The wave area sends section and point together, and the page takes both.
    emit wave->focusWaveIndexChanged(focusIndexOf(1, 7));
    QCOMPARE(page.focusWaveIndex(), focusIndexOf(1, 7));

    // The section selector moves the focus to the section, keeping the point,
    // and the views follow.
    emit pile->sectionChanged(4);
    QCOMPARE(page.focusWaveIndex(), focusIndexOf(4, 7));
    QCOMPARE(table->currentRow(), 7);
    // The table knows only rows, so the page combines row 2 with the section it already has: (4,
    // 7) becomes (4, 2).
    emit table->selectedChanged(2);
    QCOMPARE(page.focusWaveIndex(), focusIndexOf(4, 2));
}

// The settings are made through the page alone and then read from the child widgets.
void TestShowHvrWaveDataWidget::operationsReachTheViewsAndThePanel()
{
    ShowHvrWaveDataWidget page;
    auto *wave = page.findChild<ShowHvrWaveWidget *>();
    auto header = FileHeaderPtr::create();
    header->setProjectName(QStringLiteral("桥梁工程"));
    page.setFileHeader(header);
    loadPoints(page, 3);
    page.setWaveAmpScale(7.0f);
    page.setWaveSpaceScale(3.0f);
    page.setViewType(2);
    page.setWaveDispType(1);
    page.setAmpLineVisible(true);
    page.setThresholdLineVisible(true);
    page.setManualAssistLineVisible(true);
    page.updateWaveWidget(true);

    QCOMPARE(*wave->fileHeader(), header);
    QCOMPARE(page.findChild<HvrPileInfoWidget *>()->fileHeader(), header);
    // The elements are shared pointers, so equal lists mean that both hold the same records.
    QCOMPARE(*wave->waveData(), *page.waveData());
    QCOMPARE(wave->waveAmpScale(), 7.0f);
    QCOMPARE(wave->waveSpaceScale(), 3.0f);
    QCOMPARE(wave->viewType(), short(2));
    QCOMPARE(wave->waveDispType(), short(1));
    QVERIFY(wave->isAmpLineVisible() && wave->isThresholdLineVisible() && wave->isManualAssistLineVisible());
    auto *projectName = page.findChild<QLineEdit *>(QStringLiteral("lEditWorkName"));
    QCOMPARE(projectName->text(), QStringLiteral("桥梁工程"));

    // The panel does not watch the header; the new name appears only after updateInfoWidget().
    header->setProjectName(QStringLiteral("隧道工程"));
    page.updateInfoWidget();
    QCOMPARE(projectName->text(), QStringLiteral("隧道工程"));

    page.clearData();
    QVERIFY(wave->isEmpty());
    // Clearing empties and disables the project fields too, not just the wave views.
    QVERIFY(projectName->text().isEmpty() && !projectName->isEnabled());
}

// The page's operations work on the open file the window hands it, and what
// changes that file reaches the views; the file outlives the page.
void TestShowHvrWaveDataWidget::pageShowsTheOpenFileItIsGiven()
{
    // Declared outside the inner block, so it is still there when the page has been destroyed.
    OpenFile file(FileKind::CrossHole);
    auto header = FileHeaderPtr::create();
    header->setHeaderChanged(1);
    const QList<WaveAnalyzeInfoPtr> points{WaveAnalyzeInfoPtr::create(), WaveAnalyzeInfoPtr::create()};
    {
        ShowHvrWaveDataWidget page;
        auto *wave = page.findChild<ShowHvrWaveWidget *>();
        // The file is still empty here. The header and points set next must reach the views
        // without another call to the page.
        page.setOpenFile(&file);
        file.setHeader(header);
        file.setPoints(points);
        // The name is given to the page but has to arrive in the file, whose path is checked
        // below.
        page.setFileName(QStringLiteral("/data/p1.tmu"));

        QCOMPARE(*wave->fileHeader(), header);
        QCOMPARE(page.findChild<HvrPileInfoWidget *>()->fileHeader(), header);
        QCOMPARE(*wave->waveData(), points);
        QCOMPARE(page.waveCount(), 2);
        // Only the header carries a changed mark, so the points' bit must be absent.
        QCOMPARE(page.isModified(), int(DataPageWidget::HeaderModified));
        QCOMPARE(file.path(), QStringLiteral("/data/p1.tmu"));

        // Makes the records held outside the file too, which is the condition under which
        // detaching replaces them.
        const HeldList<WaveAnalyzeInfo> held(points);
        QVERIFY(file.detachHeldRecords(0, 1));
        // Compares pointers: the file now has a different record at this place, and the old one
        // stays with its holder.
        QVERIFY(file.pointAt(0) != points.at(0));
        // A view that kept the old list would go on showing the records the file no longer uses.
        QCOMPARE(*wave->waveData(), file.points());
    }
    // Changes the file after its page is gone; a connection that outlived the page would fail
    // here.
    file.setPoints({});
    QVERIFY(file.isEmpty());
}

void TestShowHvrWaveDataWidget::focusStaysOnAPointOfTheOpenFile()
{
    ShowHvrWaveDataWidget page;
    page.setFileHeader(FileHeaderPtr::create());
    loadPoints(page, 10);
    page.updateWaveWidget(true);
    auto *table = page.findChild<DataTableWidget *>();

    page.setFocusWaveIndex(focusIndexOf(2, 8));
    // Keeps rows 0 to 4, so the focused point 8 no longer exists and the focus has to move to the
    // last row, 4. The section stays at 2.
    QList<WaveAnalyzeInfoPtr> shorter = page.waveData()->mid(0, 5);
    page.setWaveData(shorter);
    page.updateWaveWidget(false);
    QCOMPARE(page.focusWaveIndex(), focusIndexOf(2, 4));
    QCOMPARE(table->currentRow(), 4);

    // Setting the same list again must not move a focus that is still valid.
    page.setWaveData(*page.waveData());
    QCOMPARE(page.focusWaveIndex(), focusIndexOf(2, 4));

    // Opening the next file starts on its first point before any refresh.
    page.clearData();
    // Index 0 is section 0, point 0.
    QCOMPARE(page.focusWaveIndex(), qint64(0));
}

void TestShowHvrWaveDataWidget::openFileEmitsSelectedFileThroughTheFileList()
{
    // The check is shared with other data pages and takes the page type as its template argument.
    checkOpenFileEmitsSelectedFile<ShowHvrWaveDataWidget>(QStringLiteral("p1.tmu"));
}

void TestShowHvrWaveDataWidget::isModifiedCombinesHeaderAndPointMarks_data()
{
    addPointPageModifiedColumns();

    // The last number is the expected bit set: 1 for points, 2 for the header, 3 for both. Without
    // a header the result is 0, even though a point is marked.
    QTest::newRow("no header") << false << 1 << 4 << 2 << 0;
    // A changed header alone does not count while there are no points.
    QTest::newRow("no points, header changed") << true << 1 << 0 << -1 << 0;
    QTest::newRow("nothing changed") << true << 0 << 4 << -1 << 0;
    QTest::newRow("header only") << true << 1 << 4 << -1 << 2;
    QTest::newRow("third point only") << true << 0 << 4 << 2 << 1;
    // Any mark other than 0 counts as changed: a header mark of 7 still adds just 2, and the point
    // adds 1.
    QTest::newRow("header and third point") << true << 7 << 4 << 2 << 3;
}

void TestShowHvrWaveDataWidget::isModifiedCombinesHeaderAndPointMarks()
{
    QFETCH(int, modifiedPoint);
    QFETCH(int, expected);

    ShowHvrWaveDataWidget page;
    fillPointPageForModifiedRow(page, depthStep);
    // The message is expected only when a point is marked and contains that point's index. An
    // expected message that never comes fails the test.
    if (expected & ShowHvrWaveDataWidget::PointsModified)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("波形数据被改变 ... %1").arg(modifiedPoint)));
    QCOMPARE(page.isModified(), expected);
}

void TestShowHvrWaveDataWidget::listsHoldReverseFileOrder()
{
    ShowHvrWaveDataWidget page;
    loadPoints(page, 3);

    QCOMPARE(page.waveCount(), 3);
    // Loading fills two lists, one of points and one of groups, which must agree in length and
    // order.
    QCOMPARE(page.waveGroupCount(), 3);
    QCOMPARE(page.waveDataAt(0)->depth, 3000);
    QCOMPARE(page.waveDataAt(2)->depth, 1000);
    QCOMPARE(page.waveGroupAt(0)->depth, 3000);
    // An index outside the list, on either side, gives a null pointer instead of an assertion.
    QVERIFY(page.waveDataAt(3).isNull());
    QVERIFY(page.waveGroupAt(-1).isNull());

    QList<WaveGroupPtr> held = *page.waveGroupList();
    page.setWaveGroupList(held);
    // The list is passed on without copying its elements: both QLists still refer to the same
    // data.
    QVERIFY(page.waveGroupList()->isSharedWith(held));
}

void TestShowHvrWaveDataWidget::selectedRangeComesFromTheDataTable()
{
    ShowHvrWaveDataWidget page;
    page.setFileHeader(FileHeaderPtr::create());
    loadPoints(page, 10);
    page.updateWaveWidget(true);
    auto *table = page.findChild<DataTableWidget *>();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 10);
    // Row 0 is the deepest point, 10 * 1000 mm, shown in metres.
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("10.00"));

    // A row still selected from the refresh would widen the range.
    table->clearSelection();
    table->setRangeSelected(QTableWidgetSelectionRange(3, 0, 7, 0), true);
    int first = -1;
    int last = -1;
    page.selectedRange(&first, &last);

    QCOMPARE(first, 3);
    QCOMPARE(last, 7);
    // Selecting the range also moves the current row to its end, and the page's focus follows it
    // to point 7.
    QCOMPARE(table->currentRow(), 7);
    QCOMPARE(page.focusWaveIndex(), focusIndexOf(0, 7));
}

void TestShowHvrWaveDataWidget::focusFollowsTableAndSection()
{
    ShowHvrWaveDataWidget page;
    page.setFileHeader(FileHeaderPtr::create());
    loadPoints(page, 10);
    page.updateWaveWidget(true);
    auto *table = page.findChild<DataTableWidget *>();

    page.setFocusWaveIndex(focusIndexOf(1, 7));
    QCOMPARE(table->currentRow(), 7);

    // Changes the section and keeps the point, so the table stays on its row.
    page.switchSection(3);
    QCOMPARE(page.focusWaveIndex(), focusIndexOf(3, 7));
    // Choosing the section that already has the focus changes nothing.
    page.switchSection(3);
    QCOMPARE(page.focusWaveIndex(), focusIndexOf(3, 7));

    // A newly opened file starts at section 0, point 0.
    page.updateWaveWidget(true);
    QCOMPARE(page.focusWaveIndex(), qint64(0));
}

void TestShowHvrWaveDataWidget::panelNamesTheFocusedSection_data()
{
    // The enum can be a column because it is declared as a metatype above.
    QTest::addColumn<SectionRoad>("road");
    QTest::newRow("click in a profile column") << SectionRoad::ProfileColumn;
    QTest::newRow("wave area") << SectionRoad::WaveArea;
    QTest::newRow("command") << SectionRoad::Command;
    QTest::newRow("next profile") << SectionRoad::NextProfile;
    QTest::newRow("section selector") << SectionRoad::PanelSelector;
}

// One focused section for the page, its views and its panel, by every road:
// the panel names the section and shows its spacing. A spacing typed for
// the section left and not yet taken is that section's: it is announced
// while the page still focuses it, so that its points follow.
void TestShowHvrWaveDataWidget::panelNamesTheFocusedSection()
{
    QFETCH(SectionRoad, road);
    ShowHvrWaveDataWidget page;
    auto header = FileHeaderPtr::create();
    header->setSectionCount(3);
    // Gives 700, 710 and 720, so the number shown in the panel tells which section it belongs to.
    for (int s = 0; s < 3; ++s)
        header->setHoleDistance(s, 700 + 10 * s);
    page.setFileHeader(header);
    loadPoints(page, 10);
    page.updateWaveWidget(true);
    auto *pile = page.findChild<HvrPileInfoWidget *>();
    auto *spacing = pile->findChild<QLineEdit *>(QStringLiteral("lEditHoleDistance"));
    QList<int> announcedIn;
    // Records the section that has the focus at the moment of the signal; read after the change,
    // it would be 2 in every case.
    connect(&page, &ShowHvrWaveDataWidget::holeDistanceChanged, &page,
            [&] { announcedIn << focusSection(page.focusWaveIndex()); });
    // Selecting first lets the typed text replace the old number. No Enter follows, so the edit is
    // still pending when the section changes.
    spacing->selectAll();
    QTest::keyClicks(spacing, QStringLiteral("555"));

    focusSectionTwo(page, road);

    QCOMPARE(page.focusWaveIndex(), focusIndexOf(2, 4));
    QCOMPARE(pile->currentSection(), 2);
    QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("cBoxSection"))->currentIndex(), 2);
    QCOMPARE(spacing->text(), QStringLiteral("720"));
    // The pending 555 goes to section 0, where it was typed, and not to the section that gets the
    // focus.
    QCOMPARE(header->holeDistance(0), 555);
    // Announced once only, also for Next Profile, which passes through section 1 on its way.
    QCOMPARE(announcedIn, QList<int>{0});
}

void TestShowHvrWaveDataWidget::nextSectionWrapsAfterTheLast_data()
{
    QTest::addColumn<int>("sectionCount");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("next");
    QTest::newRow("three sections, first") << 3 << 0 << 1;
    // The step after section 2 of 3 leads back to 0.
    QTest::newRow("three sections, last") << 3 << 2 << 0;
    QTest::newRow("six sections, third") << 6 << 2 << 3;
    QTest::newRow("six sections, last") << 6 << 5 << 0;
    QTest::newRow("one section stays") << 1 << 0 << 0;
    // With a count of 0 there is no next section, so the focus keeps its section, even one above
    // the count.
    QTest::newRow("no file stays") << 0 << 2 << 2;
}

void TestShowHvrWaveDataWidget::nextSectionWrapsAfterTheLast()
{
    QFETCH(int, sectionCount);
    QFETCH(int, section);
    QFETCH(int, next);
    ShowHvrWaveDataWidget page;
    page.setFileHeader(FileHeaderPtr::create());
    loadPoints(page, 10);
    page.updateWaveWidget(true);
    page.setFocusWaveIndex(focusIndexOf(section, 4));

    // The count comes from the caller, so the header here needs none.
    page.switchToNextSection(sectionCount);

    // Point 4 is kept in all rows, also when the section wraps.
    QCOMPARE(page.focusWaveIndex(), focusIndexOf(next, 4));
}

// Clearing removes the points and their groups, while the header object, the folder and the file
// name stay as they were.
void TestShowHvrWaveDataWidget::clearDataKeepsHeaderAndNames()
{
    ShowHvrWaveDataWidget page;
    auto header = FileHeaderPtr::create();
    page.setFileHeader(header);
    page.setFileDir(QStringLiteral("/data"));
    page.setFileName(QStringLiteral("/data/p1.tmu"));
    loadPoints(page, 2);

    page.clearData();

    QVERIFY(page.isEmpty());
    QCOMPARE(page.waveGroupCount(), 0);
    QCOMPARE(*page.fileHeader(), header);
    QCOMPARE(page.fileDir(), QStringLiteral("/data"));
    QCOMPARE(page.fileName(), QStringLiteral("/data/p1.tmu"));
}

void TestShowHvrWaveDataWidget::unknownViewTypeIsIgnored()
{
    ShowHvrWaveDataWidget page;
    // 4 is the highest type accepted. Setting it first shows that the ignored values leave the
    // last valid choice in place.
    page.setViewType(4);
    page.setViewType(5);
    page.setViewType(-1);
    QCOMPARE(page.viewType(), short(4));
}

QTEST_MAIN(TestShowHvrWaveDataWidget)
#include "tst_showhvrwavedatawidget.moc"
