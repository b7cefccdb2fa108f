#include "scratchfolder.h"
#include "scriptedprompts.h"

#include "appresources.h"
#include "applicationlanguage.h"
#include "datafolder.h"
#include "datatablewidget.h"
#include "focusindex.h"
#include "mainwindow.h"
#include "nametables.h"
#include "printeroperation.h"
#include "settings.h"
#include "showdkwavedatawidget.h"
#include "showhvrwavedatawidget.h"
#include "tmugenerator.h"
#include "undocmdhelper.h"
#include "viewstate.h"

#include <QAction>
#include <QHash>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

constexpr int PointCount = 12;
constexpr int SectionSettingsBegin = 788; // calibration .. time correction
constexpr int SectionSettingsEnd = 932;
constexpr int SectionSettingsFBegin = 1024; // reserved floats and tube distances
constexpr int SectionSettingsFEnd = 1072;
constexpr int StatisticsBegin = 1260;
constexpr int StatisticsEnd = 1260 + 6 * 196;

template <typename Record>
QByteArray bytesOf(const Record &record)
{
    return QByteArray(reinterpret_cast<const char *>(&record), int(sizeof(Record)));
}

// What an edit changes and its undo must give back; the change marks left out.
struct ListState
{
    QVector<QByteArray> points;
    QVector<QByteArray> groups;
    QByteArray sectionSettings;
    QByteArray statistics;
    QVector<float> headerDepths; // detect depth, end depth, pile length
};

void compareStates(const ListState &actual, const ListState &expected)
{
    QCOMPARE(actual.points.size(), expected.points.size());
    QCOMPARE(actual.groups.size(), expected.groups.size());
    for (int i = 0; i < expected.points.size(); ++i) {
        QVERIFY2(actual.points.at(i) == expected.points.at(i), qPrintable(QStringLiteral("point %1").arg(i)));
        QVERIFY2(actual.groups.at(i) == expected.groups.at(i), qPrintable(QStringLiteral("group %1").arg(i)));
    }
    QVERIFY(actual.sectionSettings == expected.sectionSettings);
    QVERIFY(actual.statistics == expected.statistics);
    QCOMPARE(actual.headerDepths, expected.headerDepths);
}

bool operator==(const ListState &a, const ListState &b)
{
    return a.points == b.points && a.groups == b.groups && a.sectionSettings == b.sectionSettings
           && a.statistics == b.statistics && a.headerDepths == b.headerDepths;
}

} // namespace

class TestListEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void editUndoRedoAndSave_data();
    void editUndoRedoAndSave();
    void refusalChangesNothing_data();
    void refusalChangesNothing();
    void depthRules_data();
    void depthRules();
    void redoAfterLaterEditGivesItsOwnState();
    void undoAfterASaveIsSavedToo_data();
    void undoAfterASaveIsSavedToo();
    void undoStepsRestoreEverySection_data();
    void undoStepsRestoreEverySection();
    void sectionPasteReplacesTheDestinationWaves();
    void helperCountStaysConstant();
    void commandsFollowWhatTheyActOn_data();
    void commandsFollowWhatTheyActOn();
    void insertShortcutWorksInTheDataTable_data();
    void insertShortcutWorksInTheDataTable();

private:
    QString generate(GeneratorOptions::Kind kind, int points = PointCount);
    DataPageWidget *page(MainWindow *window) const;
    DataTableWidget *table() const;
    ListState state(MainWindow *window) const;
    QList<WaveGroupPtr> groups() const;
    void select(int top, int bottom);
    void focusSection(int section);
    int undoCount() const;
    void run(const char *slot);
    QAction *action(const char *name) const;
    // A first-arrival (time) or amplitude marker of one point moved by hand.
    void pick(int section, int point, bool time, int shift);

    // A window on the file with the print controller it made, which holds its header.
    std::unique_ptr<MainWindow> open(const QString &fileName);

    QTemporaryDir m_scratch;
    QHash<const MainWindow *, PrinterOperation *> m_printers;
    std::unique_ptr<MainWindow> m_window;
    ScriptedPrompts *m_prompts = nullptr; // of the window opened last, which owns them
    int m_fileNumber = 0;
};

void TestListEdit::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
    installApplicationLanguage(QStringLiteral("zh_CN"));
}

void TestListEdit::cleanup()
{
    m_window.reset();
    m_printers.clear();
}

// A raw file: opening evaluates every point, so each stored result is one
// that the recomputation after an undo gives again.
QString TestListEdit::generate(GeneratorOptions::Kind kind, int points)
{
    GeneratorOptions options;
    options.kind = kind;
    options.points = points;
    options.sections = 3;
    options.samples = 512;
    options.seed = quint64(++m_fileNumber);
    const QString fileName = m_scratch.filePath(QStringLiteral("pile%1.tmu").arg(m_fileNumber));
    if (!TmuGenerator(options).write(fileName))
        qFatal("the generator could not write %s", qPrintable(fileName));
    return fileName;
}

std::unique_ptr<MainWindow> TestListEdit::open(const QString &fileName)
{
    const QList<QWidget *> known = QApplication::topLevelWidgets();
    auto prompts = std::make_unique<ScriptedPrompts>();
    m_prompts = prompts.get();
    auto window = std::make_unique<MainWindow>(fileName, std::move(prompts));
    for (QWidget *topLevel : QApplication::topLevelWidgets()) {
        auto *printer = qobject_cast<PrinterOperation *>(topLevel);
        if (printer && !known.contains(printer))
            m_printers.insert(window.get(), printer);
    }
    return window;
}

DataPageWidget *TestListEdit::page(MainWindow *window) const
{
    if (isSingleHoleMode())
        return window->findChild<ShowDkWaveDataWidget *>();
    return window->findChild<ShowHvrWaveDataWidget *>();
}

DataTableWidget *TestListEdit::table() const
{
    return page(m_window.get())->findChild<DataTableWidget *>();
}

ListState TestListEdit::state(MainWindow *window) const
{
    DataPageWidget *dataPage = page(window);
    ListState result;
    for (int i = 0; i < dataPage->waveCount(); ++i) {
        WaveAnalyzeInfo point = *dataPage->waveDataAt(i);
        point.modified = 0;
        result.points.append(bytesOf(point));
        result.groups.append(bytesOf(*dataPage->waveGroupAt(i)));
    }
    const FileHeader &header = *m_printers.value(window)->fileHeader();
    const QByteArray bytes(header.data(), FILE_HEAD_SIZE);
    result.sectionSettings = bytes.mid(SectionSettingsBegin, SectionSettingsEnd - SectionSettingsBegin)
                             + bytes.mid(SectionSettingsFBegin, SectionSettingsFEnd - SectionSettingsFBegin);
    result.statistics = bytes.mid(StatisticsBegin, StatisticsEnd - StatisticsBegin);
    result.headerDepths = {header.detectDepth(), header.endDepth(), header.pileLength()};
    return result;
}

void TestListEdit::select(int top, int bottom)
{
    DataTableWidget *rows = table();
    rows->clearSelection();
    if (top < 0) {
        rows->setCurrentCell(-1, -1);
        return;
    }
    rows->setRangeSelected(QTableWidgetSelectionRange(top, 0, bottom, 0), true);
}

void TestListEdit::focusSection(int section)
{
    if (auto *crossHole = qobject_cast<ShowHvrWaveDataWidget *>(page(m_window.get())))
        crossHole->switchSection(section);
    else
        qobject_cast<ShowDkWaveDataWidget *>(page(m_window.get()))->setFocusWaveIndex(focusIndexOf(section, 0));
}

int TestListEdit::undoCount() const
{
    return m_window->findChild<QUndoStack *>()->count();
}

void TestListEdit::run(const char *slot)
{
    QVERIFY2(QMetaObject::invokeMethod(m_window.get(), slot), slot);
}

QAction *TestListEdit::action(const char *name) const
{
    return m_window->findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

void TestListEdit::editUndoRedoAndSave_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("copySection");
    QTest::addColumn<int>("copyTop"); // -1: whole-section copy
    QTest::addColumn<int>("copyBottom");
    QTest::addColumn<int>("section"); // focus section of the edit
    QTest::addColumn<int>("top"); // selected rows of the edit
    QTest::addColumn<int>("bottom");
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("countChange");

    const int crossHole = GeneratorOptions::CrossHole;
    QTest::newRow("paste") << crossHole << 1 << 2 << 3 << 1 << 7 << 9 << QByteArray("on_actionEditPaste_triggered")
                           << 0;
    QTest::newRow("paste longer than the rows") << crossHole << 0 << 2 << 5 << 0 << 9 << 10
                                                << QByteArray("on_actionEditPaste_triggered") << 2;
    QTest::newRow("section paste") << crossHole << 0 << -1 << -1 << 2 << 0 << 0
                                   << QByteArray("on_actionEditSectionPaste_triggered") << 0;
    QTest::newRow("insert up") << crossHole << 0 << 3 << 4 << 0 << 8 << 8
                               << QByteArray("on_actionEditInsertUp_triggered") << 2;
    QTest::newRow("insert down") << crossHole << 1 << 3 << 5 << 1 << 0 << 0
                                 << QByteArray("on_actionEditInsertDn_triggered") << 3;
    QTest::newRow("delete up") << crossHole << 0 << 0 << 0 << 0 << 4 << 6
                               << QByteArray("on_actionEditDeleteUp_triggered") << -3;
    QTest::newRow("delete down at the end") << crossHole << 0 << 0 << 0 << 1 << 9 << 11
                                            << QByteArray("on_actionEditDeleteDn_triggered") << -3;
    QTest::newRow("clear") << crossHole << 0 << 0 << 0 << 2 << 2 << 3 << QByteArray("on_actionEditClear_triggered")
                           << 0;
    QTest::newRow("single-hole channel paste") << int(GeneratorOptions::SingleHole) << 0 << 1 << 2 << 0 << 6 << 7
                                               << QByteArray("on_actionEditPasteCh2_triggered") << 0;
    QTest::newRow("single-hole both channels") << int(GeneratorOptions::SingleHole) << 0 << 1 << 4 << 0 << 9 << 10
                                               << QByteArray("on_actionEditPasteCh12_triggered") << 2;
}

// Undo gives back what the edit started from and redo the edited state; a
// save after either writes a file that opens with that state.
void TestListEdit::editUndoRedoAndSave()
{
    QFETCH(int, kind);
    QFETCH(int, copySection);
    QFETCH(int, copyTop);
    QFETCH(int, copyBottom);
    QFETCH(int, section);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(QByteArray, slot);
    QFETCH(int, countChange);
    const QString fileName = generate(GeneratorOptions::Kind(kind));
    m_window = open(fileName);
    const ListState original = state(m_window.get());
    QCOMPARE(original.points.size(), PointCount);

    focusSection(copySection);
    if (copyTop < 0) {
        run("on_actionEditSectionCopy_triggered");
    } else {
        select(copyTop, copyBottom);
        run("on_actionEditCopy_triggered");
    }
    focusSection(section);
    select(top, bottom);
    run(slot.constData());

    const ListState edited = state(m_window.get());
    QCOMPARE(edited.points.size(), PointCount + countChange);
    QVERIFY(!(edited == original));
    QCOMPARE(undoCount(), 1);
    QCOMPARE(m_window->clipboardInfo().sectionIndex, NO_VALUE);

    auto saveAndReopen = [this, &fileName](const ListState &expected) {
        m_window->on_actionFileSave_triggered();
        const auto reopened = open(fileName);
        compareStates(state(reopened.get()), expected);
    };
    m_window->on_actionEditUndo_triggered();
    compareStates(state(m_window.get()), original);
    saveAndReopen(original);
    m_window->on_actionEditRedo_triggered();
    compareStates(state(m_window.get()), edited);
    saveAndReopen(edited);
}

void TestListEdit::refusalChangesNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("copyTop"); // -2: nothing copied, -1: whole-section copy
    QTest::addColumn<int>("copyBottom");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("top"); // -1: no selected and no current row
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("shrinkBy"); // points removed by a detect-depth change before the edit
    QTest::addColumn<QByteArray>("slot");

    const int crossHole = GeneratorOptions::CrossHole;
    const QByteArray paste("on_actionEditPaste_triggered");
    QTest::newRow("paste without copy") << crossHole << -2 << -2 << 0 << 4 << 5 << 0 << paste;
    QTest::newRow("paste of a section copy") << crossHole << -1 << -1 << 0 << 4 << 5 << 0 << paste;
    QTest::newRow("paste onto the copied rows") << crossHole << 2 << 3 << 0 << 2 << 3 << 0 << paste;
    QTest::newRow("paste into another section") << crossHole << 2 << 3 << 1 << 6 << 7 << 0 << paste;
    QTest::newRow("paste without selection") << crossHole << 2 << 3 << 0 << -1 << -1 << 0 << paste;
    QTest::newRow("paste of rows no longer in the list") << crossHole << 9 << 11 << 0 << 2 << 3 << 4 << paste;
    QTest::newRow("section paste onto its own section")
        << crossHole << -1 << -1 << 0 << 0 << 0 << 0 << QByteArray("on_actionEditSectionPaste_triggered");
    QTest::newRow("section paste of a row copy")
        << crossHole << 2 << 3 << 1 << 0 << 0 << 0 << QByteArray("on_actionEditSectionPaste_triggered");
    QTest::newRow("insert without selection")
        << crossHole << 2 << 3 << 0 << -1 << -1 << 0 << QByteArray("on_actionEditInsertUp_triggered");
    QTest::newRow("insert of a section copy")
        << crossHole << -1 << -1 << 0 << 5 << 5 << 0 << QByteArray("on_actionEditInsertDn_triggered");
    QTest::newRow("delete without selection")
        << crossHole << -2 << -2 << 0 << -1 << -1 << 0 << QByteArray("on_actionEditDeleteUp_triggered");
    QTest::newRow("clear without selection")
        << crossHole << -2 << -2 << 0 << -1 << -1 << 0 << QByteArray("on_actionEditClear_triggered");
    QTest::newRow("channel paste of a cross-hole file")
        << crossHole << 2 << 3 << 0 << 6 << 7 << 0 << QByteArray("on_actionEditPasteCh1_triggered");
    QTest::newRow("single-hole paste onto the copied rows") << int(GeneratorOptions::SingleHole) << 2 << 3 << 0 << 2
                                                            << 3 << 0 << QByteArray("on_actionEditPasteCh1_triggered");
}

void TestListEdit::refusalChangesNothing()
{
    QFETCH(int, kind);
    QFETCH(int, copyTop);
    QFETCH(int, copyBottom);
    QFETCH(int, section);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(int, shrinkBy);
    QFETCH(QByteArray, slot);
    m_window = open(generate(GeneratorOptions::Kind(kind)));
    focusSection(0);
    if (copyTop == -1) {
        run("on_actionEditSectionCopy_triggered");
    } else if (copyTop >= 0) {
        select(copyTop, copyBottom);
        run("on_actionEditCopy_triggered");
    }
    if (shrinkBy > 0)
        m_window->onDetectDepthChanged(-shrinkBy);
    const ClipboardInfo copied = m_window->clipboardInfo();
    const ListState before = state(m_window.get());
    focusSection(section);
    select(top, bottom);

    run(slot.constData());

    compareStates(state(m_window.get()), before);
    QCOMPARE(undoCount(), 0);
    const QStringList refusal{QStringLiteral("提示|无效粘贴，错误代码 2!")};
    QCOMPARE(m_prompts->boxes, isSingleHoleMode() ? refusal : QStringList());
    // Outside single-hole mode a channel paste leaves the copy alone.
    const bool keepsCopy = slot.contains("PasteCh") && !isSingleHoleMode();
    QCOMPARE(m_window->clipboardInfo().sectionIndex, keepsCopy ? copied.sectionIndex : NO_VALUE);
}

void TestListEdit::depthRules_data()
{
    QTest::addColumn<QByteArray>("slot"); // empty: detect-depth change by countChange
    QTest::addColumn<int>("copyTop");
    QTest::addColumn<int>("copyBottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("countChange");
    QTest::addColumn<int>("firstShift"); // in point spacings
    QTest::addColumn<int>("lastShift");

    const QByteArray insertUp("on_actionEditInsertUp_triggered");
    const QByteArray insertDown("on_actionEditInsertDn_triggered");
    const QByteArray deleteUp("on_actionEditDeleteUp_triggered");
    const QByteArray deleteDown("on_actionEditDeleteDn_triggered");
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
    QTest::newRow("detect depth beyond the points") << QByteArray() << 0 << 0 << 0 << 0 << 40 << 0 << PointCount;
}

// The points stay one spacing apart; the end on the side that does not move
// keeps its depth, and the header follows the first and last depths.
void TestListEdit::depthRules()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, copyTop);
    QFETCH(int, copyBottom);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(int, countChange);
    QFETCH(int, firstShift);
    QFETCH(int, lastShift);
    m_window = open(generate(GeneratorOptions::CrossHole));
    DataPageWidget *dataPage = page(m_window.get());
    const FileHeader &header = *m_printers.value(m_window.get())->fileHeader();
    const int spacing = sampleStepFromCode(header.sampleStep());
    const qint32 first = dataPage->waveGroupAt(0)->depth;
    const qint32 last = dataPage->waveGroupAt(PointCount - 1)->depth;
    for (int i = 1; i < PointCount; ++i)
        QCOMPARE(dataPage->waveGroupAt(i)->depth - dataPage->waveGroupAt(i - 1)->depth, spacing);

    if (slot.isEmpty()) {
        m_window->onDetectDepthChanged(countChange);
        countChange = qMin(countChange, PointCount);
    } else {
        select(copyTop, copyBottom);
        run("on_actionEditCopy_triggered");
        select(top, bottom);
        run(slot.constData());
    }

    const int count = dataPage->waveCount();
    QCOMPARE(count, PointCount + countChange);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(dataPage->waveDataAt(i)->depth, dataPage->waveGroupAt(i)->depth);
        if (i > 0)
            QCOMPARE(dataPage->waveGroupAt(i)->depth - dataPage->waveGroupAt(i - 1)->depth, spacing);
    }
    QCOMPARE(dataPage->waveGroupAt(0)->depth, first + firstShift * spacing);
    QCOMPARE(dataPage->waveGroupAt(count - 1)->depth, last + lastShift * spacing);
    QCOMPARE(header.endDepth(), float(dataPage->waveGroupAt(0)->depth / 1000.0));
    QCOMPARE(header.detectDepth(), float(dataPage->waveGroupAt(count - 1)->depth / 1000.0));
    QCOMPARE(header.pileLength(), header.detectDepth());
}

// An edit after another works on records of its own: redoing the first edit
// after both were undone gives the state of the first edit alone.
void TestListEdit::redoAfterLaterEditGivesItsOwnState()
{
    m_window = open(generate(GeneratorOptions::CrossHole));
    select(1, 2);
    run("on_actionEditCopy_triggered");
    select(6, 7);
    run("on_actionEditPaste_triggered");
    const ListState firstEdit = state(m_window.get());
    select(8, 8);
    run("on_actionEditClear_triggered");
    QCOMPARE(undoCount(), 2);

    m_window->on_actionEditUndo_triggered();
    m_window->on_actionEditUndo_triggered();
    m_window->on_actionEditRedo_triggered();
    compareStates(state(m_window.get()), firstEdit);
}

void TestListEdit::undoAfterASaveIsSavedToo_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::newRow("paste") << QByteArray("on_actionEditPaste_triggered");
    QTest::newRow("clear") << QByteArray("on_actionEditClear_triggered");
}

// The records an undo puts back carry the change marks of their own time,
// which say nothing of what the last save wrote.
void TestListEdit::undoAfterASaveIsSavedToo()
{
    QFETCH(QByteArray, slot);
    const QString fileName = generate(GeneratorOptions::CrossHole);
    m_window = open(fileName);
    m_window->on_actionFileSave_triggered();
    const ListState saved = state(m_window.get());
    select(1, 2);
    run("on_actionEditCopy_triggered");
    select(6, 7);
    run(slot.constData());
    m_window->on_actionFileSave_triggered();
    QCOMPARE(page(m_window.get())->isModified(), 0);

    m_window->on_actionEditUndo_triggered();
    QVERIFY(page(m_window.get())->isModified() != 0);
    m_window->on_actionFileSave_triggered();
    QCOMPARE(page(m_window.get())->isModified(), 0);
    const auto reopened = open(fileName);
    compareStates(state(reopened.get()), saved);
}

void TestListEdit::pick(int section, int point, bool time, int shift)
{
    DataPageWidget *dataPage = page(m_window.get());
    dataPage->setFocusWaveIndex(focusIndexOf(section, point));
    const WaveAnalyzeInfo &record = *dataPage->waveDataAt(point);
    if (time)
        m_window->onCustomFirstPoint(record.timePos[section] + shift, NO_VALUE);
    else
        m_window->onCustomFirstPoint(NO_VALUE, record.ampPos[section] + shift);
}

void TestListEdit::undoStepsRestoreEverySection_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("slot"); // "time" or "amplitude": a pick by hand
    QTest::addColumn<int>("copyTop"); // -1: whole-section copy of section 0, -2: no copy
    QTest::addColumn<int>("copyBottom");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<bool>("picksFirst"); // picks by hand in section 0 before the edit

    QTest::newRow("0 time pick") << int(UNDO_TIME_POS_MOVE) << QByteArray("time") << -2 << -2 << 1 << 5 << 5 << false;
    QTest::newRow("1 amplitude pick") << int(UNDO_AMP_POS_MOVE) << QByteArray("amplitude") << -2 << -2 << 1 << 5 << 5 << false;
    QTest::newRow("3 all sections") << int(UNDO_INTERPRETATION)
                                    << QByteArray("on_actionEditAllInterpretation_triggered") << -2 << -2 << 1 << 0
                                    << 0 << true;
    QTest::newRow("3 current section") << int(UNDO_INTERPRETATION)
                                       << QByteArray("on_actionEditCurInterpretation_triggered") << -2 << -2 << 0
                                       << 0 << 0 << true;
    QTest::newRow("4 paste") << int(UNDO_PASTE) << QByteArray("on_actionEditPaste_triggered") << 2 << 4 << 1 << 7
                             << 9 << false;
    QTest::newRow("5 section paste") << int(UNDO_SECTION_PASTE) << QByteArray("on_actionEditSectionPaste_triggered")
                                     << -1 << -1 << 2 << 0 << 0 << false;
    QTest::newRow("6 clear") << int(UNDO_EMPTY) << QByteArray("on_actionEditClear_triggered") << -2 << -2 << 2 << 2
                             << 3 << false;
    QTest::newRow("7 insert up") << int(UNDO_INSERT_UP) << QByteArray("on_actionEditInsertUp_triggered") << 3 << 4
                                 << 1 << 8 << 8 << false;
    QTest::newRow("8 insert down") << int(UNDO_INSERT_DOWN) << QByteArray("on_actionEditInsertDn_triggered") << 3
                                   << 5 << 1 << 0 << 0 << false;
    QTest::newRow("9 delete up") << int(UNDO_DELETE_UP) << QByteArray("on_actionEditDeleteUp_triggered") << -2 << -2
                                 << 1 << 4 << 6 << false;
    QTest::newRow("10 delete down") << int(UNDO_DELETE_DOWN) << QByteArray("on_actionEditDeleteDn_triggered") << -2
                                    << -2 << 1 << 9 << 11 << false;
}

// An edit, then undo and redo with the focus on section 0, which most edits do
// not touch and whose statistics are not evaluated again: the points and the statistics of every section are those of the
// state returned to, and the command reports its code. Before an
// interpretation, picks by hand in section 0 give its statistics values that
// the interpretation replaces.
void TestListEdit::undoStepsRestoreEverySection()
{
    QFETCH(int, code);
    QFETCH(QByteArray, slot);
    QFETCH(int, copyTop);
    QFETCH(int, copyBottom);
    QFETCH(int, section);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(bool, picksFirst);
    m_window = open(generate(GeneratorOptions::CrossHole));
    if (picksFirst) {
        pick(0, 3, true, 6);
        pick(0, 4, false, 5);
    }
    focusSection(section);
    const ListState before = state(m_window.get());
    QSignalSpy reports(m_window->findChild<UndocmdHelper *>(), &UndocmdHelper::sigUpdateWiget);

    if (copyTop == -1) {
        focusSection(0);
        run("on_actionEditSectionCopy_triggered");
    } else if (copyTop >= 0) {
        select(copyTop, copyBottom);
        run("on_actionEditCopy_triggered");
    }
    focusSection(section);
    select(top, bottom);
    if (slot == "time" || slot == "amplitude")
        pick(section, top, slot == "time", 4);
    else
        run(slot.constData());
    const ListState after = state(m_window.get());
    QVERIFY(!(after == before));
    QCOMPARE(undoCount(), picksFirst ? 3 : 1);
    QVERIFY(!reports.isEmpty());
    QCOMPARE(int(reports.last().at(0).value<UndoCommandType>()), code);

    // Clear, insert and delete change every section, and the edit evaluates
    // only the focused one again; their undo steps run with it focused. The
    // undo of an interpretation runs away from the picked section.
    const int undoFocus = code >= UNDO_EMPTY ? section : code == UNDO_INTERPRETATION ? 2 : 0;
    focusSection(undoFocus);
    m_window->on_actionEditUndo_triggered();
    compareStates(state(m_window.get()), before);
    focusSection(undoFocus);
    m_window->on_actionEditRedo_triggered();
    compareStates(state(m_window.get()), after);
}

// The waves of the copied section arrive in every point of the destination.
void TestListEdit::sectionPasteReplacesTheDestinationWaves()
{
    m_window = open(generate(GeneratorOptions::CrossHole));
    DataPageWidget *dataPage = page(m_window.get());
    auto wavesOf = [dataPage](int section) {
        QVector<QByteArray> waves;
        for (int i = 0; i < dataPage->waveCount(); ++i)
            waves << bytesOf(dataPage->waveDataAt(i)->wave[section]) + bytesOf(dataPage->waveGroupAt(i)->wave[section]);
        return waves;
    };
    const QVector<QByteArray> source = wavesOf(0);
    const QVector<QByteArray> destination = wavesOf(2);
    QVERIFY(source != destination);
    focusSection(0);
    run("on_actionEditSectionCopy_triggered");
    focusSection(2);
    run("on_actionEditSectionPaste_triggered");
    QCOMPARE(wavesOf(2), source);
    m_window->on_actionEditUndo_triggered();
    QCOMPARE(wavesOf(2), destination);
    m_window->on_actionEditRedo_triggered();
    QCOMPARE(wavesOf(2), source);
    QCOMPARE(wavesOf(0), source);
}

// Every command reports through the one helper of the window.
void TestListEdit::helperCountStaysConstant()
{
    m_window = open(generate(GeneratorOptions::CrossHole));
    const int helpers = m_window->findChildren<UndocmdHelper *>().size();
    QCOMPARE(helpers, 1);
    for (int i = 0; i < 40; ++i)
        pick(0, i % PointCount, i % 2 == 0, i % 2 == 0 ? 3 : 2);
    QCOMPARE(undoCount(), 10);
    QCOMPARE(m_window->findChildren<UndocmdHelper *>().size(), helpers);
}

void TestListEdit::commandsFollowWhatTheyActOn_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("cross-hole") << int(GeneratorOptions::CrossHole);
    QTest::newRow("single-hole") << int(GeneratorOptions::SingleHole);
}

// Undo and Redo follow the undo stack, the two Insert commands the copy
// buffer: each is enabled exactly while it has something to act on.
void TestListEdit::commandsFollowWhatTheyActOn()
{
    QFETCH(int, kind);
    m_window = open(generate(GeneratorOptions::Kind(kind)));
    QAction *undo = action("actionEditUndo");
    QAction *redo = action("actionEditRedo");
    QAction *insertUp = action("actionEditInsertUp");
    QAction *insertDown = action("actionEditInsertDn");
    const auto states = [&] {
        return QVector<bool>{undo->isEnabled(), redo->isEnabled(), insertUp->isEnabled(), insertDown->isEnabled()};
    };
    QCOMPARE(states(), QVector<bool>({false, false, false, false}));

    select(2, 3);
    action("actionEditCopy")->trigger();
    QCOMPARE(states(), QVector<bool>({false, false, true, true}));

    select(6, 6);
    insertUp->trigger();
    QCOMPARE(undoCount(), 1);
    QCOMPARE(states(), QVector<bool>({true, false, false, false}));

    undo->trigger();
    QCOMPARE(states(), QVector<bool>({false, true, false, false}));
    redo->trigger();
    QCOMPARE(states(), QVector<bool>({true, false, false, false}));

    // A whole-section copy holds no rows to insert.
    if (kind == GeneratorOptions::CrossHole) {
        action("actionEditSectionCopy")->trigger();
        QCOMPARE(states(), QVector<bool>({true, false, false, false}));
    }

    // Another file starts with an empty stack.
    select(2, 3);
    action("actionEditCopy")->trigger();
    m_prompts->saveAnswers << UserPrompts::SaveAnswer::Discard;
    page(m_window.get())->openFile(generate(GeneratorOptions::Kind(kind)));
    QCOMPARE(states(), QVector<bool>({false, false, true, true}));
}

void TestListEdit::insertShortcutWorksInTheDataTable_data()
{
    commandsFollowWhatTheyActOn_data();
}

// The menu's shortcut, pressed while the data table has the focus.
void TestListEdit::insertShortcutWorksInTheDataTable()
{
    QFETCH(int, kind);
    m_window = open(generate(GeneratorOptions::Kind(kind)));
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    select(2, 3);
    action("actionEditCopy")->trigger();
    select(6, 6);
    DataTableWidget *rows = table();
    rows->setFocus();
    QVERIFY(rows->hasFocus());
    const int count = page(m_window.get())->waveCount();

    QTest::keyClick(rows, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);

    QCOMPARE(undoCount(), 1);
    QCOMPARE(page(m_window.get())->waveCount(), count + 2);
}

QTEST_MAIN(TestListEdit)
#include "tst_listedit.moc"
