#include "scratchfolder.h"
#include "scriptedwindow.h"
#include "liststate.h"

#include "datatablewidget.h"
#include "focusindex.h"
#include "hvranalysiscurvewidget.h"
#include "hvrpileleanamenddlg.h"
#include "openfile.h"
#include "showhvrwavedatawidget.h"
#include "showhvrwavewidget.h"
#include "tmugenerator.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

constexpr int PointCount = 12;
constexpr int Section = 0;
constexpr int ChangedPoint = 7; // one of the pasted rows

} // namespace

// An edit after a save shares with the undo state before it what it does
// not change, and no edit reaches a report job's snapshot; the other undo
// states are tested beside the controllers.
class TestUndoStates : public QObject
{
    Q_OBJECT

public:
    // The roads from TubeDistance to TubeInclination have no undo step of
    // their own.
    enum Road {
        TimePick,
        AmplitudePick,
        TableTime,
        TableAmplitude,
        TubeDistance,
        Filter,
        TimeShift,
        TubeInclination,
        FlawMark,
        UndoAllFlaws,
        Threshold,
        Save,
        Paste,
        Clear,
        Insert,
        Delete
    };
    Q_ENUM(Road)

private slots:
    void initTestCase();
    void cleanup();

    void editAfterASaveSharesWhatItLeaves();
    void editLeavesAJobSnapshotAsItWas_data();
    void editLeavesAJobSnapshotAsItWas();

private:
    void openFile(bool analysed = false);
    PageBytes bytes() const;
    void select(int top, int bottom);
    void copyRows(int top, int bottom);
    void run(const char *slot);
    void changeInPlace(Road road);

    QTemporaryDir m_scratch;
    std::unique_ptr<MainWindow> m_window;
    ScriptedDialogs *m_dialogs = nullptr; // owned by m_window
    ShowHvrWaveDataWidget *m_page = nullptr;
    int m_fileNumber = 0;
};

void TestUndoStates::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
}

void TestUndoStates::cleanup()
{
    m_window.reset();
}

void TestUndoStates::openFile(bool analysed)
{
    GeneratorOptions options;
    options.analysed = analysed;
    options.points = PointCount;
    options.sections = 3;
    options.samples = 512;
    options.seed = quint64(++m_fileNumber);
    const QString path = m_scratch.filePath(QStringLiteral("states%1.tmu").arg(m_fileNumber));
    QVERIFY(TmuGenerator(options).write(path));
    m_window = openScriptedWindow(path, &m_dialogs);
    m_page = m_window->findChild<ShowHvrWaveDataWidget *>();
    QCOMPARE(m_page->waveCount(), PointCount);
}

PageBytes TestUndoStates::bytes() const
{
    return PageBytes::of(*m_page->openFile(), **m_page->fileHeader());
}

void TestUndoStates::select(int top, int bottom)
{
    auto *table = m_page->findChild<DataTableWidget *>();
    table->clearSelection();
    table->setRangeSelected(QTableWidgetSelectionRange(top, 0, bottom, 0), true);
}

void TestUndoStates::copyRows(int top, int bottom)
{
    select(top, bottom);
    m_window->on_actionEditCopy_triggered();
}

void TestUndoStates::run(const char *slot)
{
    QVERIFY2(QMetaObject::invokeMethod(m_window.get(), slot), slot);
}

// After a save no point carries a change mark; the next edit copies and
// marks only the points whose values it changed, and every other point stays
// shared with the state before, as it was. (The first edit of the generated
// file evaluates the section's stored results anew.)
void TestUndoStates::editAfterASaveSharesWhatItLeaves()
{
    openFile(true);
    copyRows(2, 3);
    select(6, 7);
    run("on_actionEditPaste_triggered");
    m_window->on_actionFileSave_triggered();
    const QList<WaveAnalyzeInfoPtr> before = *m_page->waveData();
    const PageBytes bytesBefore = bytes();
    for (const WaveAnalyzeInfoPtr &point : before)
        QCOMPARE(point->modified, quint8(0));

    copyRows(2, 3);
    select(9, 10);
    run("on_actionEditPaste_triggered");
    int shared = 0;
    for (int i = 0; i < PointCount; ++i) {
        const WaveAnalyzeInfoPtr &point = m_page->waveDataAt(i);
        const bool kept = point == before.at(i);
        QCOMPARE(point->modified, quint8(kept ? 0 : 1));
        QCOMPARE(ListState::bytesOf(*before.at(i)), bytesBefore.points.at(i));
        shared += kept ? 1 : 0;
    }
    QVERIFY(m_page->waveDataAt(9) != before.at(9) && m_page->waveDataAt(10) != before.at(10));
    QVERIFY2(shared >= PointCount / 2, qPrintable(QString::number(shared)));
}

void TestUndoStates::changeInPlace(Road road)
{
    m_page->setFocusWaveIndex(focusIndexOf(Section, ChangedPoint));
    const WaveAnalyzeInfo &point = *m_page->waveDataAt(ChangedPoint);
    FileHeader *header = m_page->fileHeader()->data();
    switch (road) {
    case TimePick:
        m_window->onCustomFirstPoint(point.timePos[Section] + 6, NO_VALUE);
        break;
    case AmplitudePick:
        m_window->onCustomFirstPoint(NO_VALUE, point.ampPos[Section] + 5);
        break;
    case TableTime:
        m_window->onMeasurePointDataChanged(ChangedPoint, 2, point.sectionResult[Section][QuantityTime] + 20.0f);
        break;
    case TableAmplitude:
        m_window->onMeasurePointDataChanged(ChangedPoint, 4, 99.5f);
        break;
    case TubeDistance:
        header->setHoleDistance(Section, header->holeDistance(Section) + 100);
        m_window->onHoleDistanceChanged();
        break;
    case Filter:
        m_dialogs->accept([](QDialog *dialog) {
            dialog->findChild<QCheckBox *>(QStringLiteral("checkBoxHighPass"))->setChecked(true);
            dialog->findChild<QCheckBox *>(QStringLiteral("checkBoxLowPass"))->setChecked(true);
        });
        m_window->on_actionToolFilter_triggered();
        break;
    case TimeShift:
        m_dialogs->accept([](QDialog *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("lEditTimeAmendCh12"))->setText(QStringLiteral("2.0"));
        });
        m_window->on_actionToolTimeAmend_triggered();
        break;
    case TubeInclination:
        m_dialogs->accept([](QDialog *dialog) {
            HvrAnalysisCurveWidget *curves = qobject_cast<HvrPileLeanAmendDlg *>(dialog)->curveWidget();
            emit curves->pileLeanBeginTriggered(Section, 3);
            emit curves->pileLeanEndTriggered(Section, 10);
        });
        m_window->on_actionToolPileAmend_triggered();
        break;
    case FlawMark:
        // The page asks its flaw question through a runner of its own.
        m_page->findChild<ShowHvrWaveWidget *>()->setDialogRunner(m_dialogs);
        m_dialogs->accept([](QDialog *) {});
        emit m_page->findChild<HvrAnalysisCurveWidget *>()->flawTypeTriggered(Section, ChangedPoint);
        break;
    case UndoAllFlaws:
        emit m_page->findChild<HvrAnalysisCurveWidget *>()->undoAllFlawTriggered(Section);
        break;
    case Threshold:
        header->setFirstArrivalThreshold(header->firstArrivalThreshold() * 3);
        m_window->onFirstLimenChanged();
        break;
    case Save:
        m_window->on_actionFileSave_triggered();
        break;
    case Paste:
        copyRows(2, 4);
        select(6, 8);
        run("on_actionEditPaste_triggered");
        break;
    case Clear:
        select(3, 4);
        run("on_actionEditClear_triggered");
        break;
    case Insert:
        copyRows(3, 4);
        select(8, 8);
        run("on_actionEditInsertUp_triggered");
        break;
    case Delete:
        select(4, 6);
        run("on_actionEditDeleteDn_triggered");
        break;
    }
}

void TestUndoStates::editLeavesAJobSnapshotAsItWas_data()
{
    QTest::addColumn<Road>("road");
    const QMetaEnum roads = QMetaEnum::fromType<Road>();
    for (int i = 0; i < roads.keyCount(); ++i)
        QTest::newRow(roads.key(i)) << Road(roads.value(i));
}

// A report job's snapshot shares the records of the file; whatever the user
// changes while the job runs goes into copies, so the job reads every record
// as it was when it started.
void TestUndoStates::editLeavesAJobSnapshotAsItWas()
{
    QFETCH(Road, road);
    openFile();
    OpenFile *file = m_page->openFile();
    if (road == UndoAllFlaws)
        changeInPlace(FlawMark);
    // The correction computes every speed again, also above its marks.
    if (road == TubeInclination) {
        file->detachHeldRecords(1, 1);
        file->pointAt(1)->sectionResult[Section][QuantitySpeed] += 0.5f;
    }
    const OpenFile::Snapshot snapshot = file->snapshot();
    QVector<QByteArray> held;
    for (const WaveAnalyzeInfoPtr &point : snapshot.points.records())
        held << ListState::bytesOf(*point);
    const PageBytes before = bytes();

    changeInPlace(road);
    QVERIFY(!(bytes().points == before.points));
    for (int i = 0; i < held.size(); ++i)
        QCOMPARE(ListState::bytesOf(*snapshot.points.records().at(i)), held.at(i));
}

QTEST_MAIN(TestUndoStates)

#include "tst_undostates.moc"
