#include "editingbench.h"
#include "liststate.h"

#include "focusindex.h"
#include "nametables.h"
#include "numberedpile.h"
#include "tmugenerator.h"
#include "undocmdhelper.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr int PointCount = 12;

} // namespace

// The list edits, picks and interpretations of raw generated files on the
// editing controllers: refusals, depth rules and what undo and redo give back.
class TestPointListEdits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void refusalChangesNothing_data();
    void refusalChangesNothing();
    void depthRules_data();
    void depthRules();
    void redoAfterLaterEditGivesItsOwnState();
    void undoStepsRestoreEverySection_data();
    void undoStepsRestoreEverySection();
    void sectionPasteReplacesTheDestinationWaves();
    void clearedPointsStayOutOfTheStatistics_data();
    void clearedPointsStayOutOfTheStatistics();

private:
    // A raw file: opening evaluates every point, so each stored result is one
    // that the recomputation after an undo gives again.
    QString generate(GeneratorOptions::Kind kind);
    void open(const QString &fileName, GeneratorOptions::Kind kind);
    ListState state() const { return ListState::of(*m_bench->file(), *m_bench->header); }
    void select(int top, int bottom) { m_bench->select(top, bottom); }
    // A cross-hole page keeps the focused point, a single-hole page goes to the first.
    void focusSection(int section);
    int undoCount() const { return m_bench->undoStack.count(); }
    void run(const QByteArray &edit);
    // A first-arrival (time) or amplitude marker of one point moved by hand.
    void pick(int section, int point, bool time, int shift);

    QTemporaryDir m_scratch;
    std::unique_ptr<EditingBench> m_bench;
    int m_fileNumber = 0;
};

void TestPointListEdits::initTestCase()
{
    QVERIFY(m_scratch.isValid());
}

void TestPointListEdits::cleanup()
{
    m_bench.reset();
}

QString TestPointListEdits::generate(GeneratorOptions::Kind kind)
{
    GeneratorOptions options;
    options.kind = kind;
    options.points = PointCount;
    return writeNumberedPile(m_scratch, options, ++m_fileNumber);
}

void TestPointListEdits::open(const QString &fileName, GeneratorOptions::Kind kind)
{
    m_bench = std::make_unique<EditingBench>(
        fileName, kind == GeneratorOptions::SingleHole ? FileKind::SingleHole : FileKind::CrossHole);
    QVERIFY(m_bench->opened);
}

void TestPointListEdits::focusSection(int section)
{
    if (isSingleHoleMode())
        m_bench->view.focus = focusIndexOf(section, 0);
    else
        m_bench->focusSection(section);
}

void TestPointListEdits::run(const QByteArray &edit)
{
    QVERIFY2(m_bench->run(edit), edit.constData());
}

void TestPointListEdits::refusalChangesNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("copyTop"); // -2: nothing copied, -1: whole-section copy
    QTest::addColumn<int>("copyBottom");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("top"); // -1: no selected and no current row
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("shrinkBy"); // points removed by a detect-depth change before the edit
    QTest::addColumn<QByteArray>("edit");

    const int crossHole = GeneratorOptions::CrossHole;
    const QByteArray paste("paste");
    QTest::newRow("paste without copy") << crossHole << -2 << -2 << 0 << 4 << 5 << 0 << paste;
    QTest::newRow("paste of a section copy") << crossHole << -1 << -1 << 0 << 4 << 5 << 0 << paste;
    QTest::newRow("paste onto the copied rows") << crossHole << 2 << 3 << 0 << 2 << 3 << 0 << paste;
    QTest::newRow("paste into another section") << crossHole << 2 << 3 << 1 << 6 << 7 << 0 << paste;
    QTest::newRow("paste without selection") << crossHole << 2 << 3 << 0 << -1 << -1 << 0 << paste;
    QTest::newRow("paste of rows no longer in the list") << crossHole << 9 << 11 << 0 << 2 << 3 << 4 << paste;
    QTest::newRow("section paste onto its own section")
        << crossHole << -1 << -1 << 0 << 0 << 0 << 0 << QByteArray("section paste");
    QTest::newRow("section paste of a row copy")
        << crossHole << 2 << 3 << 1 << 0 << 0 << 0 << QByteArray("section paste");
    QTest::newRow("insert without selection")
        << crossHole << 2 << 3 << 0 << -1 << -1 << 0 << QByteArray("insert up");
    QTest::newRow("insert of a section copy")
        << crossHole << -1 << -1 << 0 << 5 << 5 << 0 << QByteArray("insert down");
    QTest::newRow("delete without selection")
        << crossHole << -2 << -2 << 0 << -1 << -1 << 0 << QByteArray("delete up");
    QTest::newRow("clear without selection")
        << crossHole << -2 << -2 << 0 << -1 << -1 << 0 << QByteArray("clear");
    QTest::newRow("channel paste of a cross-hole file")
        << crossHole << 2 << 3 << 0 << 6 << 7 << 0 << QByteArray("paste channel 1");
    QTest::newRow("single-hole paste onto the copied rows") << int(GeneratorOptions::SingleHole) << 2 << 3 << 0 << 2
                                                            << 3 << 0 << QByteArray("paste channel 1");
}

void TestPointListEdits::refusalChangesNothing()
{
    QFETCH(int, kind);
    QFETCH(int, copyTop);
    QFETCH(int, copyBottom);
    QFETCH(int, section);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(int, shrinkBy);
    QFETCH(QByteArray, edit);
    open(generate(GeneratorOptions::Kind(kind)), GeneratorOptions::Kind(kind));
    focusSection(0);
    if (copyTop == -1) {
        m_bench->editing->copySection();
    } else if (copyTop >= 0) {
        select(copyTop, copyBottom);
        m_bench->editing->copyRows();
    }
    if (shrinkBy > 0)
        m_bench->editing->changeDetectDepth(-shrinkBy);
    const ClipboardInfo copied = m_bench->editing->clipboardInfo();
    const ListState before = state();
    focusSection(section);
    select(top, bottom);

    run(edit);

    compareStates(state(), before);
    QCOMPARE(undoCount(), 0);
    const QStringList refusal{QStringLiteral("提示|无效粘贴，错误代码 2!")};
    QCOMPARE(m_bench->notices, isSingleHoleMode() ? refusal : QStringList());
    // Outside single-hole mode a channel paste leaves the copy alone.
    const bool keepsCopy = edit.contains("channel") && !isSingleHoleMode();
    QCOMPARE(m_bench->editing->clipboardInfo().sectionIndex, keepsCopy ? copied.sectionIndex : NO_VALUE);
}

void TestPointListEdits::depthRules_data()
{
    QTest::addColumn<QByteArray>("edit"); // empty: detect-depth change by countChange
    QTest::addColumn<int>("copyTop");
    QTest::addColumn<int>("copyBottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("countChange");
    QTest::addColumn<int>("firstShift"); // in point spacings
    QTest::addColumn<int>("lastShift");

    const QByteArray insertUp("insert up");
    const QByteArray insertDown("insert down");
    const QByteArray deleteUp("delete up");
    const QByteArray deleteDown("delete down");
    QTest::newRow("insert up") << insertUp << 3 << 4 << 6 << 6 << 2 << -2 << 0;
    QTest::newRow("insert up at row 0") << insertUp << 3 << 5 << 0 << 0 << 3 << -3 << 0;
    QTest::newRow("insert down") << insertDown << 3 << 4 << 6 << 6 << 2 << 0 << 2;
    QTest::newRow("insert down at the last row") << insertDown << 0 << 1 << 11 << 11 << 2 << 0 << 2;
    QTest::newRow("delete up") << deleteUp << 0 << 0 << 4 << 6 << -3 << 0 << -3;
    QTest::newRow("delete up from row 0") << deleteUp << 0 << 0 << 0 << 1 << -2 << 0 << -2;
    QTest::newRow("delete down") << deleteDown << 0 << 0 << 4 << 6 << -3 << 3 << 0;
    QTest::newRow("delete down from row 0") << deleteDown << 0 << 0 << 0 << 1 << -2 << 2 << 0;
    QTest::newRow("detect depth +2") << QByteArray() << 0 << 0 << 0 << 0 << 2 << 0 << 2;
    QTest::newRow("detect depth -3") << QByteArray() << 0 << 0 << 0 << 0 << -3 << 0 << -3;
    QTest::newRow("detect depth, a copy of every point")
        << QByteArray() << 0 << 0 << 0 << 0 << PointCount << 0 << PointCount;
}

// The points stay one spacing apart; the end on the side that does not move
// keeps its depth, and the header follows the first and last depths.
void TestPointListEdits::depthRules()
{
    QFETCH(QByteArray, edit);
    QFETCH(int, copyTop);
    QFETCH(int, copyBottom);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(int, countChange);
    QFETCH(int, firstShift);
    QFETCH(int, lastShift);
    open(generate(GeneratorOptions::CrossHole), GeneratorOptions::CrossHole);
    const OpenFile *file = m_bench->file();
    const FileHeader &header = *m_bench->header;
    const int spacing = sampleStepFromCode(header.sampleStep());
    const qint32 first = file->groupAt(0)->depth;
    const qint32 last = file->groupAt(PointCount - 1)->depth;
    for (int i = 1; i < PointCount; ++i)
        QCOMPARE(file->groupAt(i)->depth - file->groupAt(i - 1)->depth, spacing);

    if (edit.isEmpty()) {
        m_bench->editing->changeDetectDepth(countChange);
    } else {
        select(copyTop, copyBottom);
        m_bench->editing->copyRows();
        select(top, bottom);
        run(edit);
    }

    const int count = file->pointCount();
    QCOMPARE(count, PointCount + countChange);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(file->pointAt(i)->depth, file->groupAt(i)->depth);
        if (i > 0)
            QCOMPARE(file->groupAt(i)->depth - file->groupAt(i - 1)->depth, spacing);
    }
    QCOMPARE(file->groupAt(0)->depth, first + firstShift * spacing);
    QCOMPARE(file->groupAt(count - 1)->depth, last + lastShift * spacing);
    QCOMPARE(header.endDepth(), float(file->groupAt(0)->depth / 1000.0));
    QCOMPARE(header.detectDepth(), float(file->groupAt(count - 1)->depth / 1000.0));
    QCOMPARE(header.pileLength(), header.detectDepth());
}

// An edit after another works on records of its own: redoing the first edit
// after both were undone gives the state of the first edit alone.
void TestPointListEdits::redoAfterLaterEditGivesItsOwnState()
{
    open(generate(GeneratorOptions::CrossHole), GeneratorOptions::CrossHole);
    select(1, 2);
    m_bench->editing->copyRows();
    select(6, 7);
    m_bench->editing->pasteRows();
    const ListState firstEdit = state();
    select(8, 8);
    m_bench->editing->clearSelectedPoints();
    QCOMPARE(undoCount(), 2);

    m_bench->undoStack.undo();
    m_bench->undoStack.undo();
    m_bench->undoStack.redo();
    compareStates(state(), firstEdit);
}

void TestPointListEdits::pick(int section, int point, bool time, int shift)
{
    const OpenFile *file = m_bench->file();
    m_bench->view.focus = focusIndexOf(section, point);
    const WaveAnalyzeInfo &record = *file->pointAt(point);
    if (time)
        m_bench->picks->pickCrossHole(record.timePos[section] + shift, NO_VALUE);
    else
        m_bench->picks->pickCrossHole(NO_VALUE, record.ampPos[section] + shift);
}

void TestPointListEdits::undoStepsRestoreEverySection_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("edit"); // "time" or "amplitude": a pick by hand
    QTest::addColumn<int>("copyTop"); // -1: whole-section copy of section 0, -2: no copy
    QTest::addColumn<int>("copyBottom");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<bool>("picksFirst"); // picks by hand in section 0 before the edit

    QTest::newRow("0 time pick") << int(UNDO_TIME_POS_MOVE) << QByteArray("time") << -2 << -2 << 1 << 5 << 5 << false;
    QTest::newRow("1 amplitude pick") << int(UNDO_AMP_POS_MOVE) << QByteArray("amplitude") << -2 << -2 << 1 << 5 << 5 << false;
    QTest::newRow("3 all sections") << int(UNDO_INTERPRETATION)
                                    << QByteArray("interpret all") << -2 << -2 << 1 << 0
                                    << 0 << true;
    QTest::newRow("3 current section") << int(UNDO_INTERPRETATION)
                                       << QByteArray("interpret section") << -2 << -2 << 0
                                       << 0 << 0 << true;
    QTest::newRow("4 paste") << int(UNDO_PASTE) << QByteArray("paste") << 2 << 4 << 1 << 7
                             << 9 << false;
    QTest::newRow("5 section paste") << int(UNDO_SECTION_PASTE) << QByteArray("section paste")
                                     << -1 << -1 << 2 << 0 << 0 << false;
    QTest::newRow("6 clear") << int(UNDO_EMPTY) << QByteArray("clear") << -2 << -2 << 2 << 2
                             << 3 << false;
    QTest::newRow("7 insert up") << int(UNDO_INSERT_UP) << QByteArray("insert up") << 3 << 4
                                 << 1 << 8 << 8 << false;
    QTest::newRow("8 insert down") << int(UNDO_INSERT_DOWN) << QByteArray("insert down") << 3
                                   << 5 << 1 << 0 << 0 << false;
    QTest::newRow("9 delete up") << int(UNDO_DELETE_UP) << QByteArray("delete up") << -2 << -2
                                 << 1 << 4 << 6 << false;
    QTest::newRow("10 delete down") << int(UNDO_DELETE_DOWN) << QByteArray("delete down") << -2
                                    << -2 << 1 << 9 << 11 << false;
}

// An edit, then undo and redo with the focus on section 0, which most edits do
// not touch and whose statistics are not evaluated again: the points and the statistics of every section are those of the
// state returned to, and the command reports its code. Before an
// interpretation, picks by hand in section 0 give its statistics values that
// the interpretation replaces.
void TestPointListEdits::undoStepsRestoreEverySection()
{
    QFETCH(int, code);
    QFETCH(QByteArray, edit);
    QFETCH(int, copyTop);
    QFETCH(int, copyBottom);
    QFETCH(int, section);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(bool, picksFirst);
    open(generate(GeneratorOptions::CrossHole), GeneratorOptions::CrossHole);
    if (picksFirst) {
        pick(0, 3, true, 6);
        pick(0, 4, false, 5);
    }
    focusSection(section);
    const ListState before = state();
    QSignalSpy reports(&m_bench->helper, &UndocmdHelper::sigUpdateWiget);

    if (copyTop == -1) {
        focusSection(0);
        m_bench->editing->copySection();
    } else if (copyTop >= 0) {
        select(copyTop, copyBottom);
        m_bench->editing->copyRows();
    }
    focusSection(section);
    select(top, bottom);
    if (edit == "time" || edit == "amplitude")
        pick(section, top, edit == "time", 4);
    else
        run(edit);
    const ListState after = state();
    QVERIFY(!(after == before));
    QCOMPARE(undoCount(), picksFirst ? 3 : 1);
    QVERIFY(!reports.isEmpty());
    QCOMPARE(int(reports.last().at(0).value<UndoCommandType>()), code);

    // Clear, insert and delete change every section, and the edit evaluates
    // only the focused one again; their undo steps run with it focused. The
    // undo of an interpretation runs away from the picked section.
    const int undoFocus = code >= UNDO_EMPTY ? section : code == UNDO_INTERPRETATION ? 2 : 0;
    focusSection(undoFocus);
    m_bench->undoStack.undo();
    compareStates(state(), before);
    focusSection(undoFocus);
    m_bench->undoStack.redo();
    compareStates(state(), after);
}

// The waves of the copied section arrive in every point of the destination.
void TestPointListEdits::sectionPasteReplacesTheDestinationWaves()
{
    open(generate(GeneratorOptions::CrossHole), GeneratorOptions::CrossHole);
    const OpenFile *file = m_bench->file();
    auto wavesOf = [file](int section) {
        QVector<QByteArray> waves;
        for (int i = 0; i < file->pointCount(); ++i)
            waves << ListState::bytesOf(file->pointAt(i)->wave[section]) + ListState::bytesOf(file->groupAt(i)->wave[section]);
        return waves;
    };
    const QVector<QByteArray> source = wavesOf(0);
    const QVector<QByteArray> destination = wavesOf(2);
    QVERIFY(source != destination);
    focusSection(0);
    m_bench->editing->copySection();
    focusSection(2);
    m_bench->editing->pasteSection();
    QCOMPARE(wavesOf(2), source);
    m_bench->undoStack.undo();
    QCOMPARE(wavesOf(2), destination);
    m_bench->undoStack.redo();
    QCOMPARE(wavesOf(2), source);
    QCOMPARE(wavesOf(0), source);
}

void TestPointListEdits::clearedPointsStayOutOfTheStatistics_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("cross-hole") << int(GeneratorOptions::CrossHole);
    QTest::newRow("single-hole") << int(GeneratorOptions::SingleHole);
}

// Cleared points take no part in any section: speed, time, amplitude and
// frequency statistics are those of the file without them, the point after
// them has no PSD, and the cleared points keep the zeros Clear stores.
void TestPointListEdits::clearedPointsStayOutOfTheStatistics()
{
    QFETCH(int, kind);
    const QString fileName = generate(GeneratorOptions::Kind(kind));
    open(fileName, GeneratorOptions::Kind(kind));
    select(3, 5);
    run("delete up");
    const FileHeader withoutThem = *m_bench->header;
    open(fileName, GeneratorOptions::Kind(kind));
    select(3, 5);
    run("clear");

    const FileHeader &header = *m_bench->header;
    const int sections = kind == GeneratorOptions::SingleHole ? 2 : header.sectionCount();
    for (int s = 0; s < sections; ++s) {
        for (int q : {QuantitySpeed, QuantityTime, QuantityAmplitude, QuantityFrequency}) {
            const QuantityStats cleared = header.quantityStats(s, q);
            const QuantityStats deleted = withoutThem.quantityStats(s, q);
            const QString where = QStringLiteral("section %1, quantity %2").arg(s).arg(q);
            QVERIFY2(cleared.mean == deleted.mean && cleared.critical == deleted.critical
                         && cleared.sd == deleted.sd && cleared.min == deleted.min && cleared.max == deleted.max,
                     qPrintable(where));
        }
        QCOMPARE(m_bench->file()->pointAt(6)->sectionResult[s][QuantityPsd], 0.0f);
        for (int i = 3; i <= 5; ++i) {
            const WaveAnalyzeInfo &point = *m_bench->file()->pointAt(i);
            QCOMPARE(point.sectionSkip[s], quint8(1));
            for (float value : point.sectionResult[s])
                QCOMPARE(value, 0.0f);
        }
    }
}

QTEST_MAIN(TestPointListEdits)
#include "tst_pointlistedits.moc"
