#include "applicationlanguage.h"
#include "cqalldatatablewidget.h"
#include "cqregiondatatablewidget.h"
#include "datatablewidget.h"
#include "fieldnote.h"
#include "focusindex.h"
#include "hvrpileinfowidget.h"
#include "hvranalysiscurvewidget.h"
#include "mainwindow.h"
#include "openfile.h"
#include "printeroperation.h"
#include "recordingprompts.h"
#include "scratchfolder.h"
#include "scriptedmenus.h"
#include "scriptedwindow.h"
#include "settings.h"
#include "showcqwavedatawidget.h"
#include "showcqwavewidget.h"
#include "showhvrwavedatawidget.h"
#include "tmugenerator.h"
#include "valuetext.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <memory>
#include <tuple>

namespace {

constexpr int PointCount = 8;
constexpr qint32 TypedSpacing = 650;
constexpr float TypedReading = 47.5f;
// The sound time is typed into this row of the data table, for section 0.
constexpr int TypedRow = 2;
constexpr int TimeColumn = 2;
constexpr float TypedTime = 181.2f;
constexpr float TypedDistance = 152.5f;

// Where a value is typed and left there without Return or Tab.
enum class Field { TubeSpacing, PileNumber, ReboundReading, SoundTime, MeasuringDistance };

// How the user goes on from a value typed into a table cell.
enum class Road { Tab, Return, Save, MenuCommand };

// What a sound time typed into a table meets in the point behind its cell:
// a time before its wave's first sample or beyond its last, the time of the
// first or the last sample, a point whose record has no sample interval, or a
// point without a wave in the section (skipped, or not measured).
enum class TimeCase { BeforeTheWave, BeyondTheWave, FirstSample, LastSample, NoInterval, NoWave };

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList &loggedMessages()
{
    static QStringList messages;
    return messages;
}

void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    loggedMessages().append(message);
}

// The entries of every menu of the menu bar, by object name or, for the
// language entries, which have none, by text.
QList<QAction *> menuEntries(const QMainWindow &window)
{
    QList<QAction *> entries;
    for (const QAction *menuAction : window.menuBar()->actions()) {
        for (QAction *entry : menuAction->menu()->actions()) {
            if (!entry->isSeparator() && !entry->menu())
                entries << entry;
        }
    }
    return entries;
}

QString entryName(const QAction *entry)
{
    return entry->objectName().isEmpty() ? entry->text() : entry->objectName();
}

} // namespace

Q_DECLARE_METATYPE(Field)
Q_DECLARE_METATYPE(Road)
Q_DECLARE_METATYPE(TimeCase)

// A value typed into a panel field or a table cell and not confirmed: every
// command takes it first, as Return would, and a value the field refuses
// keeps the command waiting.
class TestPendingEdits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void savedWithoutReturn_data();
    void savedWithoutReturn();
    void closingAsksAboutIt_data();
    void closingAsksAboutIt();
    void refusedValueKeepsTheCommandWaiting();
    void everyCommandTakesTheValueFirst_data();
    void everyCommandTakesTheValueFirst();
    void everyCommandWaitsForARefusedValue();
    void nextProfileKeepsTheValueWhereItWasTyped_data();
    void nextProfileKeepsTheValueWhereItWasTyped();
    void undoTakesBackOnlyWhatIsTyped_data();
    void undoTakesBackOnlyWhatIsTyped();
    void ctrlZInTheOpenEditorUndoesItsText();
    void lookingAtAMenuChangesNothing();
    void contextMenuTakesTheValueFirst_data();
    void contextMenuTakesTheValueFirst();
    void pageButtonWaitsForARefusedValue();
    void refusedCellValueKeepsItsEditor_data();
    void refusedCellValueKeepsItsEditor();
    void typedTimeTheWaveCannotHoldIsRefused_data();
    void typedTimeTheWaveCannotHoldIsRefused();

private:
    QString generate(Field field);
    // wide: every tool button shown.
    void open(const QString &path, bool wide = false);
    // Types text into the field as a user does, after a click into it.
    void typeInto(Field field, const QString &text);
    void typeKeys(const QString &text);
    void clickCell(DataTableWidget *table, int row, int column);
    // A click into the middle of widget as the window receives it from the
    // screen.
    void click(QWidget *widget, Qt::MouseButton button = Qt::LeftButton);
    // The time typed into row, with Return.
    void typeTimeWithReturn(int row, float time);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QLineEdit *pileField(const char *name) const;
    DataTableWidget *reboundTable() const;
    DataTableWidget *regionTable() const;
    // The data table of the cross-hole page, shown.
    DataTableWidget *timeTable() const;
    // The row whose time is typed: TypedRow of the cross-hole table, or the
    // first strength region whose point 0 was measured.
    int timedRow(bool strength) const;
    // Its point: section 0 of the cross-hole point, or point 0 of the region.
    WaveAnalyzeInfo &timedPoint(bool strength) const;
    // The times of the first and the last sample of the point's wave, as a
    // time cell shows them.
    QPair<QString, QString> shownSampleTimes(const WaveAnalyzeInfo &point, bool strength) const;
    ShowHvrWaveDataWidget *crossHolePage() const;
    QAction *windowAction(const char *name) const;
    QAction *saveAction() const { return windowAction("actionFileSave"); }
    QToolButton *toolButton(const char *actionName) const;
    QMenu *menuNamed(const char *name) const;
    // Opens the menu as a click on its title does.
    void clickTitle(QMenu *menu);
    // The entry of the menu chosen with the mouse, or its tool button clicked.
    void runFromMenuOrToolBar(const char *menuName, const char *actionName, bool fromMenu);
    // Opens the menu with the mouse and closes it with Escape.
    void lookAt(QMenu *menu);
    void takeWordOfClosedMenu();
    QUndoStack *undoStack() const;
    // Whether the open file holds the typed value.
    bool holdsTypedValue(Field field) const;
    // The value of the open file that a table cell shows.
    float cellValue(Field field) const;
    // The key or the command by which the user goes on.
    void goOn(Road road);
    // Whether the file holds it, read by opening it again.
    bool savedTypedValue(Field field, const QString &path);
    // Whether the point of row holds the time typed, in section 0: a typed
    // time falls on the sample at or before it.
    bool holdsTime(int row, float time) const;
    // The entries of the menus that are enabled with a cross-hole file open.
    QStringList enabledEntries();
    QAction *entryNamed(const QString &name) const;
    // The report side asks the test, and nothing is printed or written.
    void answerReportsHere();
    // What a command leaves behind when it runs: its log lines, dialogs,
    // questions, check marks, levels, focus and undo steps.
    QStringList traces() const;

    QTemporaryDir m_scratch;
    std::unique_ptr<MainWindow> m_window;
    ScriptedDialogs *m_dialogs = nullptr; // owned by m_window
    ScriptedPrompts *m_prompts = nullptr; // owned by m_window
    RecordingPrompts *m_reportPrompts = nullptr; // owned by the print controller
};

void TestPendingEdits::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
}

void TestPendingEdits::cleanup()
{
    m_window.reset();
    if (getLanguage() != QLatin1String("zh_CN")) {
        setLanguage(QStringLiteral("zh_CN"));
        installApplicationLanguage(QStringLiteral("zh_CN"));
    }
    setManualAssistEnabled(true);
}

QString TestPendingEdits::generate(Field field)
{
    GeneratorOptions options;
    const bool strength = field == Field::ReboundReading || field == Field::MeasuringDistance;
    options.kind = strength ? GeneratorOptions::Strength : GeneratorOptions::CrossHole;
    options.analysed = true;
    options.points = PointCount;
    options.sections = 3;
    options.samples = 512;
    const QString path = m_scratch.filePath(QStringLiteral("pending-%1.tmu").arg(int(field)));
    QFile::remove(path);
    if (!TmuGenerator(options).write(path))
        qFatal("the generator could not write %s", qPrintable(path));
    return path;
}

void TestPendingEdits::open(const QString &path, bool wide)
{
    m_window.reset();
    m_window = openScriptedWindow(path, &m_dialogs, &m_prompts);
    if (wide)
        m_window->resize(1600, 1000);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestPendingEdits::answerReportsHere()
{
    auto prompts = std::make_unique<RecordingPrompts>();
    m_reportPrompts = prompts.get();
    m_window->printController()->setPrompts(std::move(prompts));
}

QLineEdit *TestPendingEdits::pileField(const char *name) const
{
    return m_window->findChild<HvrPileInfoWidget *>()->findChild<QLineEdit *>(QLatin1String(name));
}

DataTableWidget *TestPendingEdits::reboundTable() const
{
    return m_window->findChild<ShowCqWaveDataWidget *>()->waveWidget()->reboundTable()->table();
}

DataTableWidget *TestPendingEdits::regionTable() const
{
    return m_window->findChild<ShowCqWaveDataWidget *>()->waveWidget()->regionTable()->table();
}

int TestPendingEdits::timedRow(bool strength) const
{
    if (!strength)
        return TypedRow;
    const OpenFile *file = m_window->findChild<ShowCqWaveDataWidget *>()->openFile();
    int row = 0;
    while (row < file->pointCount() - 1 && file->pointAt(row)->pointPresent(0) != 1)
        ++row;
    return row;
}

WaveAnalyzeInfo &TestPendingEdits::timedPoint(bool strength) const
{
    const OpenFile *file =
        strength ? m_window->findChild<ShowCqWaveDataWidget *>()->openFile() : crossHolePage()->openFile();
    return *file->pointAt(timedRow(strength));
}

QPair<QString, QString> TestPendingEdits::shownSampleTimes(const WaveAnalyzeInfo &point, bool strength) const
{
    const float delay = point.sectionResult[0][QuantityDelay];
    const float first =
        strength ? delay - point.calibZero[0]
                 : delay - float(crossHolePage()->openFile()->header()->calibZero(0)) - point.timeAmend[0];
    const float last = first + float(point.sampleCount - 1) * point.sampleInterval;
    return {QString::number(double(first), 'f', 1), QString::number(double(last), 'f', 1)};
}

ShowHvrWaveDataWidget *TestPendingEdits::crossHolePage() const
{
    return m_window->findChild<ShowHvrWaveDataWidget *>();
}

DataTableWidget *TestPendingEdits::timeTable() const
{
    m_window->setViewType(2);
    // The page shown gets its size when the layouts run.
    QCoreApplication::processEvents();
    for (DataTableWidget *table : crossHolePage()->findChildren<DataTableWidget *>()) {
        if (table->isVisible())
            return table;
    }
    return nullptr;
}

QAction *TestPendingEdits::windowAction(const char *name) const
{
    return m_window->findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

QToolButton *TestPendingEdits::toolButton(const char *actionName) const
{
    for (QToolButton *button : m_window->findChildren<QToolButton *>()) {
        if (button->defaultAction() == windowAction(actionName))
            return button;
    }
    return nullptr;
}

QMenu *TestPendingEdits::menuNamed(const char *name) const
{
    return m_window->findChild<QMenu *>(QLatin1String(name));
}

void TestPendingEdits::clickTitle(QMenu *menu)
{
    QMenuBar *bar = m_window->menuBar();
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      bar->mapTo(m_window.get(), bar->actionGeometry(menu->menuAction()).center()));
    QCOMPARE(QApplication::activePopupWidget(), menu);
}

void TestPendingEdits::runFromMenuOrToolBar(const char *menuName, const char *actionName, bool fromMenu)
{
    if (!fromMenu) {
        click(toolButton(actionName));
        return;
    }
    QMenu *menu = menuNamed(menuName);
    clickTitle(menu);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(windowAction(actionName)).center());
    takeWordOfClosedMenu();
}

void TestPendingEdits::lookAt(QMenu *menu)
{
    clickTitle(menu);
    QTest::keyClick(menu, Qt::Key_Escape);
    takeWordOfClosedMenu();
}

// The window system's word on a closed menu arrives later; taken now, it
// cannot reach a window that a failed test has already closed.
void TestPendingEdits::takeWordOfClosedMenu()
{
    QCoreApplication::processEvents();
}

QUndoStack *TestPendingEdits::undoStack() const
{
    return m_window->findChild<QUndoStack *>();
}

void TestPendingEdits::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window->windowHandle(), key, modifiers);
}

void TestPendingEdits::typeKeys(const QString &text)
{
    for (const QChar character : text)
        QTest::keyClick(m_window->windowHandle(), character.toLatin1());
}

void TestPendingEdits::clickCell(DataTableWidget *table, int row, int column)
{
    QTableWidgetItem *cell = table->item(row, column);
    table->scrollToItem(cell);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(cell).center());
}

void TestPendingEdits::click(QWidget *widget, Qt::MouseButton button)
{
    QVERIFY(widget);
    QTest::mouseClick(m_window->windowHandle(), button, Qt::NoModifier,
                      widget->mapTo(m_window.get(), widget->rect().center()));
}

void TestPendingEdits::typeInto(Field field, const QString &text)
{
    if (field == Field::MeasuringDistance) {
        clickCell(regionTable(), 0, 0);
    } else if (field == Field::ReboundReading || field == Field::SoundTime) {
        DataTableWidget *table = field == Field::SoundTime ? timeTable() : reboundTable();
        QVERIFY(table);
        const int row = field == Field::SoundTime ? TypedRow : 0;
        const int column = field == Field::SoundTime ? TimeColumn : 1;
        clickCell(table, row, column);
    } else {
        QLineEdit *edit = pileField(field == Field::TubeSpacing ? "lEditHoleDistance" : "lEditPileNum");
        QTest::mouseClick(edit, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit));
        pressKey(Qt::Key_A, Qt::ControlModifier);
    }
    typeKeys(text);
    QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
}

void TestPendingEdits::typeTimeWithReturn(int row, float time)
{
    DataTableWidget *table = timeTable();
    QVERIFY(table);
    clickCell(table, row, TimeColumn);
    typeKeys(QString::number(double(time)));
    pressKey(Qt::Key_Return);
    QVERIFY(holdsTime(row, time));
}

bool TestPendingEdits::savedTypedValue(Field field, const QString &path)
{
    open(path);
    return holdsTypedValue(field);
}

bool TestPendingEdits::holdsTime(int row, float time) const
{
    const WaveAnalyzeInfoPtr point = crossHolePage()->openFile()->pointAt(row);
    const float earlier = time - point->sectionResult[0][QuantityTime];
    return earlier > -1e-3f && earlier < point->sampleInterval * 0.999f;
}

bool TestPendingEdits::holdsTypedValue(Field field) const
{
    switch (field) {
    case Field::TubeSpacing: {
        const OpenFile *file = crossHolePage()->openFile();
        bool every = file->header()->holeDistance(0) == TypedSpacing && file->pointCount() == PointCount;
        for (int i = 0; i < file->pointCount(); ++i) {
            every = every && file->pointAt(i)->holeDistance[0] == TypedSpacing
                    && file->groupAt(i)->holeDistance[0] == TypedSpacing;
        }
        return every;
    }
    case Field::PileNumber:
        return crossHolePage()->openFile()->header()->pileNum() == QStringLiteral("P-17");
    case Field::SoundTime:
        return holdsTime(TypedRow, TypedTime);
    case Field::ReboundReading:
    case Field::MeasuringDistance:
        break;
    }
    return field == Field::ReboundReading ? cellValue(field) == TypedReading : cellValue(field) == TypedDistance;
}

float TestPendingEdits::cellValue(Field field) const
{
    if (field == Field::SoundTime)
        return crossHolePage()->openFile()->pointAt(TypedRow)->sectionResult[0][QuantityTime];
    const WaveAnalyzeInfoPtr region = m_window->findChild<ShowCqWaveDataWidget *>()->openFile()->pointAt(0);
    return field == Field::ReboundReading ? region->rebound(0) : region->measureDistance(0);
}

void TestPendingEdits::goOn(Road road)
{
    switch (road) {
    case Road::Tab:
        pressKey(Qt::Key_Tab);
        break;
    case Road::Return:
        pressKey(Qt::Key_Return);
        break;
    case Road::Save:
        pressKey(Qt::Key_S, Qt::ControlModifier);
        break;
    case Road::MenuCommand:
        windowAction("activeViewAmpInterpretation")->trigger();
        break;
    }
}

QStringList TestPendingEdits::enabledEntries()
{
    open(generate(Field::TubeSpacing));
    QStringList names;
    for (const QAction *entry : menuEntries(*m_window)) {
        if (entry->isEnabled())
            names << entryName(entry);
    }
    m_window.reset();
    return names;
}

QAction *TestPendingEdits::entryNamed(const QString &name) const
{
    for (QAction *entry : menuEntries(*m_window)) {
        if (entryName(entry) == name)
            return entry;
    }
    return nullptr;
}

QStringList TestPendingEdits::traces() const
{
    QStringList seen = loggedMessages();
    seen << m_dialogs->shown << m_prompts->boxes << m_prompts->openCaptions << m_prompts->saveCaptions
         << m_reportPrompts->requests();
    for (const QAction *entry : menuEntries(*m_window))
        seen << entryName(entry) + (entry->isChecked() ? " checked" : "");
    seen << QString::number(crossHolePage()->focusWaveIndex()) << QString::number(undoStack()->count())
         << QString::number(double(getWaveAmpScale())) << QString::number(double(getWaveSpacingScale()))
         << QString::number(isCurveSmooth()) << QString::number(isManualAssist());
    return seen;
}

void TestPendingEdits::savedWithoutReturn_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("typed");
    QTest::newRow("tube spacing") << Field::TubeSpacing << QString::number(TypedSpacing);
    QTest::newRow("pile number") << Field::PileNumber << QStringLiteral("P-17");
    QTest::newRow("rebound reading") << Field::ReboundReading << QString::number(double(TypedReading));
    QTest::newRow("sound time") << Field::SoundTime << QString::number(double(TypedTime));
}

// Ctrl+S right after typing: Save is offered and writes the value shown.
void TestPendingEdits::savedWithoutReturn()
{
    QFETCH(Field, field);
    QFETCH(QString, typed);
    const QString path = generate(field);
    open(path);
    QVERIFY(!saveAction()->isEnabled());
    QVERIFY(!holdsTypedValue(field));

    typeInto(field, typed);
    QVERIFY(saveAction()->isEnabled());
    pressKey(Qt::Key_S, Qt::ControlModifier);

    QVERIFY(m_prompts->boxes.isEmpty());
    QVERIFY(!saveAction()->isEnabled());
    QVERIFY(savedTypedValue(field, path));
}

void TestPendingEdits::closingAsksAboutIt_data()
{
    savedWithoutReturn_data();
}

// Closing the window with the value still in its editor asks whether to
// save it; saving writes it.
void TestPendingEdits::closingAsksAboutIt()
{
    QFETCH(Field, field);
    QFETCH(QString, typed);
    const QString path = generate(field);
    open(path);
    typeInto(field, typed);

    m_prompts->saveAnswers << UserPrompts::SaveAnswer::Save;
    QVERIFY(m_window->close());

    QCOMPARE(m_prompts->boxes.size(), 1);
    QVERIFY(savedTypedValue(field, path));
}

// A tube spacing of 0 is no spacing: Save and closing say what the field
// takes and wait, with the typed text and the focus left in the field.
void TestPendingEdits::refusedValueKeepsTheCommandWaiting()
{
    const QString path = generate(Field::TubeSpacing);
    const QByteArray stored = fileBytes(path);
    open(path);
    typeInto(Field::TubeSpacing, QStringLiteral("0"));
    QLineEdit *edit = pileField("lEditHoleDistance");

    pressKey(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(FieldNote::of(edit) && FieldNote::of(edit)->isVisible());
    QCOMPARE(edit->text(), QStringLiteral("0"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit));

    QVERIFY(!m_window->close());
    QVERIFY(m_window->isVisible());
    QVERIFY(m_prompts->boxes.isEmpty());
    QCOMPARE(fileBytes(path), stored);
}

void TestPendingEdits::everyCommandTakesTheValueFirst_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Field>("field");
    const QStringList entries = enabledEntries();
    QVERIFY(entries.contains(QStringLiteral("actionViewSectionSwitch")));
    for (const Field field : {Field::TubeSpacing, Field::SoundTime}) {
        for (const QString &entry : entries) {
            QTest::addRow("%s, %s", qPrintable(entry), field == Field::SoundTime ? "table cell" : "panel field")
                << entry << field;
        }
    }
}

// Each command of the menus and the tool bar, with a tube spacing typed into
// the pile panel or a sound time into the data table: the value lands on the
// section and point shown when it was typed, before the command works on
// them.
void TestPendingEdits::everyCommandTakesTheValueFirst()
{
    QFETCH(QString, entry);
    QFETCH(Field, field);
    open(generate(field));
    answerReportsHere();
    typeInto(field, field == Field::SoundTime ? QString::number(double(TypedTime)) : QString::number(TypedSpacing));
    bool landed = false;
    QObject receiver;
    // Connected after the window, so that the window has taken the value.
    connect(crossHolePage(), &ShowHvrWaveDataWidget::holeDistanceChanged, &receiver,
            [&] { landed = holdsTypedValue(Field::TubeSpacing); });
    connect(crossHolePage(), &ShowHvrWaveDataWidget::measurePointDataChanged, &receiver,
            [&](int row, int column) {
                landed = row == TypedRow && column == TimeColumn && holdsTime(row, TypedTime);
            });

    QAction *command = entryNamed(entry);
    QVERIFY(command);
    command->trigger();

    QVERIFY(landed);
    if (field == Field::TubeSpacing)
        QCOMPARE(crossHolePage()->openFile()->header()->holeDistance(0), TypedSpacing);
}

// A tube spacing of 0 left in the pile panel: no command of the menus runs;
// each says what the field takes, with the typed text and the focus left in
// it, and its entry keeps its check mark.
void TestPendingEdits::everyCommandWaitsForARefusedValue()
{
    const QString path = generate(Field::TubeSpacing);
    const QByteArray stored = fileBytes(path);
    open(path);
    answerReportsHere();
    typeInto(Field::TubeSpacing, QStringLiteral("0"));
    QLineEdit *edit = pileField("lEditHoleDistance");
    loggedMessages().clear();
    const QStringList before = traces();

    for (QAction *command : menuEntries(*m_window)) {
        if (!command->isEnabled())
            continue;
        const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
        command->trigger();
        qInstallMessageHandler(previous);
        const QByteArray name = entryName(command).toUtf8();
        QVERIFY2(traces() == before, name.constData());
        QVERIFY2(FieldNote::of(edit) && FieldNote::of(edit)->isVisible(), name.constData());
        QVERIFY2(edit->text() == QStringLiteral("0"), name.constData());
        QVERIFY2(QApplication::focusWidget() == edit, name.constData());
    }
    QCOMPARE(fileBytes(path), stored);
}

void TestPendingEdits::nextProfileKeepsTheValueWhereItWasTyped_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("typed");
    QTest::newRow("tube spacing") << Field::TubeSpacing << QString::number(TypedSpacing);
    QTest::newRow("sound time") << Field::SoundTime << QString::number(double(TypedTime));
}

// The tool bar's Next Profile right after typing, then Ctrl+S: the value is
// saved on the section it was typed for, and the next section is shown.
void TestPendingEdits::nextProfileKeepsTheValueWhereItWasTyped()
{
    QFETCH(Field, field);
    QFETCH(QString, typed);
    const QString path = generate(field);
    open(path, true);
    const qint32 nextSpacing = crossHolePage()->openFile()->header()->holeDistance(1);
    typeInto(field, typed);

    click(toolButton("actionViewSectionSwitch"));
    QCOMPARE(focusSection(crossHolePage()->focusWaveIndex()), 1);
    QCOMPARE(pileField("lEditHoleDistance")->text(), QString::number(nextSpacing));
    pressKey(Qt::Key_S, Qt::ControlModifier);

    QVERIFY(!saveAction()->isEnabled());
    QVERIFY(savedTypedValue(field, path));
    QCOMPARE(crossHolePage()->openFile()->header()->holeDistance(1), nextSpacing);
}

void TestPendingEdits::undoTakesBackOnlyWhatIsTyped_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("fromMenu");
    for (const bool fromMenu : {false, true}) {
        const char *road = fromMenu ? "Edit menu" : "tool bar";
        QTest::addRow("sound time, %s", road) << Field::SoundTime << QStringLiteral("180") << fromMenu;
        QTest::addRow("pile number, %s", road) << Field::PileNumber << QStringLiteral("P-17") << fromMenu;
    }
}

// 175.6 with Return on one point, then a value typed and left in its editor,
// then Undo from the tool bar or chosen with the mouse in the Edit menu: only
// the typed value is taken back; the time typed into the table comes back
// with Redo.
void TestPendingEdits::undoTakesBackOnlyWhatIsTyped()
{
    QFETCH(Field, field);
    QFETCH(QString, typed);
    QFETCH(bool, fromMenu);
    open(generate(field), true);
    const float earlierTime = crossHolePage()->openFile()->pointAt(TypedRow)->sectionResult[0][QuantityTime];
    const QString pileNumber = crossHolePage()->openFile()->header()->pileNum();
    typeTimeWithReturn(TypedRow - 1, 175.6f);
    typeInto(field, typed);

    runFromMenuOrToolBar("menuEdit", "actionEditUndo", fromMenu);

    QVERIFY(holdsTime(TypedRow - 1, 175.6f));
    QCOMPARE(crossHolePage()->openFile()->pointAt(TypedRow)->sectionResult[0][QuantityTime], earlierTime);
    QCOMPARE(crossHolePage()->openFile()->header()->pileNum(), pileNumber);
    QCOMPARE(pileField("lEditPileNum")->text(), pileNumber);
    if (field != Field::SoundTime)
        return;
    QCOMPARE(timeTable()->item(TypedRow, TimeColumn)->text(), QString::number(double(earlierTime), 'f', 1));

    runFromMenuOrToolBar("menuEdit", "actionEditRedo", fromMenu);
    QVERIFY(holdsTime(TypedRow, 180.0f));
    QVERIFY(holdsTime(TypedRow - 1, 175.6f));
}

// Ctrl+Z while the cell's editor is open takes back what was typed into the
// editor, and leaves the edits of the file alone.
void TestPendingEdits::ctrlZInTheOpenEditorUndoesItsText()
{
    open(generate(Field::SoundTime));
    typeTimeWithReturn(TypedRow - 1, 175.6f);
    const QString shown = timeTable()->item(TypedRow, TimeColumn)->text();
    typeInto(Field::SoundTime, QStringLiteral("180"));

    pressKey(Qt::Key_Z, Qt::ControlModifier);

    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text(), shown);
    QCOMPARE(undoStack()->count(), 1);
    QCOMPARE(undoStack()->index(), 1);
    QVERIFY(holdsTime(TypedRow - 1, 175.6f));
}

// 175.6 with Return on one point, a tube spacing typed into the pile panel,
// the View menu opened with the mouse and closed with Escape: nothing is
// taken, and the keys stay with the menu bar. The tool bar's Undo then takes
// back the spacing, and the file saved holds the time and not the spacing.
void TestPendingEdits::lookingAtAMenuChangesNothing()
{
    const QString path = generate(Field::TubeSpacing);
    open(path, true);
    const qint32 spacing = crossHolePage()->openFile()->header()->holeDistance(0);
    typeTimeWithReturn(TypedRow - 1, 175.6f);
    typeInto(Field::TubeSpacing, QString::number(TypedSpacing));
    lookAt(menuNamed("menuView"));

    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_window->menuBar()));
    QCOMPARE(pileField("lEditHoleDistance")->text(), QString::number(TypedSpacing));
    QCOMPARE(crossHolePage()->openFile()->header()->holeDistance(0), spacing);
    QCOMPARE(undoStack()->count(), 1);
    QCOMPARE(undoStack()->index(), 1);

    click(toolButton("actionEditUndo"));
    QCOMPARE(pileField("lEditHoleDistance")->text(), QString::number(spacing));
    pressKey(Qt::Key_S, Qt::ControlModifier);

    open(path);
    QCOMPARE(crossHolePage()->openFile()->header()->holeDistance(0), spacing);
    QVERIFY(holdsTime(TypedRow - 1, 175.6f));
}

void TestPendingEdits::contextMenuTakesTheValueFirst_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::newRow("tube spacing") << QString::number(TypedSpacing) << true;
    QTest::newRow("refused tube spacing") << QStringLiteral("0") << false;
}

// A right click on the profile curves, which take no focus, with a tube
// spacing typed: the value is taken before the menu is shown; while the
// field refuses it, no menu is shown.
void TestPendingEdits::contextMenuTakesTheValueFirst()
{
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    open(generate(Field::TubeSpacing));
    m_window->setViewType(3);
    QCoreApplication::processEvents();
    HvrAnalysisCurveWidget *curves = nullptr;
    for (HvrAnalysisCurveWidget *column : crossHolePage()->findChildren<HvrAnalysisCurveWidget *>()) {
        if (column->isVisible())
            curves = column;
    }
    QVERIFY(curves);
    ScriptedMenus menus;
    curves->setMenuRunner(&menus);
    typeInto(Field::TubeSpacing, typed);

    click(curves, Qt::RightButton);

    QCOMPARE(menus.shown.size(), taken ? 1 : 0);
    QCOMPARE(holdsTypedValue(Field::TubeSpacing), taken);
    QCOMPARE(pileField("lEditHoleDistance")->text(), typed);
}

// ">>" of the pile panel with a tube spacing of 0 typed: the section stays,
// and the field says what it takes.
void TestPendingEdits::pageButtonWaitsForARefusedValue()
{
    open(generate(Field::TubeSpacing), true);
    typeInto(Field::TubeSpacing, QStringLiteral("0"));
    QLineEdit *edit = pileField("lEditHoleDistance");

    click(m_window->findChild<QPushButton *>(QStringLiteral("btnSection")));

    QCOMPARE(m_window->findChild<HvrPileInfoWidget *>()->currentSection(), 0);
    QVERIFY(FieldNote::of(edit) && FieldNote::of(edit)->isVisible());
    QCOMPARE(edit->text(), QStringLiteral("0"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit));
}

void TestPendingEdits::refusedCellValueKeepsItsEditor_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Road>("road");
    const QStringList refusedTexts = {"12a", "1.2.3", "-", "4.5x"};
    const QVector<QPair<Road, const char *>> roads = {
        {Road::Tab, "Tab"}, {Road::Return, "Return"}, {Road::Save, "Ctrl+S"}, {Road::MenuCommand, "menu"}};
    const QVector<std::tuple<Field, const char *, float>> tables = {
        {Field::SoundTime, "cross-hole time", TypedTime},
        {Field::ReboundReading, "rebound reading", TypedReading},
        {Field::MeasuringDistance, "measuring distance", TypedDistance}};
    int row = 0;
    for (const auto &[field, table, typed] : tables) {
        for (const auto &[road, roadName] : roads) {
            const QString refused = refusedTexts.at(row++ % refusedTexts.size());
            QTest::addRow("%s, %s, %s", table, roadName, qPrintable(refused))
                << field << refused << QString::number(double(typed)) << road;
        }
    }
}

// A text that is not a number left in a cell of a table that takes typing:
// the key or the command waits, the cell says what it takes, and its editor
// stays open on the text typed, to be corrected; a number typed over it is
// then taken on the same road.
void TestPendingEdits::refusedCellValueKeepsItsEditor()
{
    QFETCH(Field, field);
    QFETCH(QString, refused);
    QFETCH(QString, typed);
    QFETCH(Road, road);
    const QString path = generate(field);
    const QByteArray stored = fileBytes(path);
    open(path, true);
    const float before = cellValue(field);
    QAction *ampLine = windowAction("activeViewAmpInterpretation");
    const bool checked = ampLine->isChecked();
    typeInto(field, refused);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());

    goOn(road);

    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));
    QCOMPARE(editor->text(), refused);
    QVERIFY(FieldNote::of(editor) && FieldNote::of(editor)->isVisible());
    if (field == Field::SoundTime) {
        const auto [first, last] = shownSampleTimes(timedPoint(false), false);
        QCOMPARE(FieldNote::of(editor)->text(), QStringLiteral("可输入 %1 至 %2 μs 的声时").arg(first, last));
    } else if (field == Field::MeasuringDistance) {
        QCOMPARE(FieldNote::of(editor)->text(), QStringLiteral("可输入 0 至 100000 mm 的测距"));
    } else {
        QCOMPARE(FieldNote::of(editor)->text(), QStringLiteral("可输入数字"));
    }
    QCOMPARE(cellValue(field), before);
    QCOMPARE(ampLine->isChecked(), checked);
    QCOMPARE(fileBytes(path), stored);

    typeKeys(typed);
    goOn(road);

    QVERIFY(holdsTypedValue(field));
    QCOMPARE(ampLine->isChecked(), road == Road::MenuCommand ? !checked : checked);
    if (road == Road::Save)
        QVERIFY(savedTypedValue(field, path));
}

void TestPendingEdits::typedTimeTheWaveCannotHoldIsRefused_data()
{
    QTest::addColumn<bool>("strength");
    QTest::addColumn<TimeCase>("timeCase");
    QTest::addColumn<QString>("language");
    // What the cell says; %1 and %2 stand for the times of the first and the
    // last sample.
    QTest::addColumn<QString>("said");
    const QString range = QStringLiteral("可输入 %1 至 %2 μs 的声时");
    const QString noInterval = QStringLiteral("该测点的采样间隔或采样点数无效，不能输入声时");
    const QVector<std::tuple<bool, const char *, QString>> tables = {
        {false, "cross-hole", QStringLiteral("该测点在此剖面已跳过，不取数值")},
        {true, "strength", QStringLiteral("该测点未测，不能输入声时")}};
    for (const auto &[strength, table, noWave] : tables) {
        QTest::addRow("%s, before the wave", table) << strength << TimeCase::BeforeTheWave << "zh_CN" << range;
        QTest::addRow("%s, beyond the wave", table) << strength << TimeCase::BeyondTheWave << "zh_CN" << range;
        QTest::addRow("%s, first sample", table) << strength << TimeCase::FirstSample << "zh_CN" << QString();
        QTest::addRow("%s, last sample", table) << strength << TimeCase::LastSample << "zh_CN" << QString();
        QTest::addRow("%s, no interval", table) << strength << TimeCase::NoInterval << "zh_CN" << noInterval;
        QTest::addRow("%s, no wave", table) << strength << TimeCase::NoWave << "zh_CN" << noWave;
    }
    QTest::newRow("cross-hole, beyond the wave, English")
        << false << TimeCase::BeyondTheWave << "en_US" << "Takes a sound time from %1 to %2 μs";
    QTest::newRow("cross-hole, no wave, English")
        << false << TimeCase::NoWave << "en_US" << "This point is skipped in this profile and takes no value";
    QTest::newRow("strength, no interval, English")
        << true << TimeCase::NoInterval << "en_US"
        << "The sample interval or sample count of this point is not valid: it takes no sound time";
}

// A time is stored as the sample it falls on: a time outside the wave is
// refused as a text that is no number is, with the times the cell takes, and
// a point that can take no time says why at the first key; the record keeps
// its time and the cell shows it. The times of the wave's first and last
// samples are taken.
void TestPendingEdits::typedTimeTheWaveCannotHoldIsRefused()
{
    QFETCH(bool, strength);
    QFETCH(TimeCase, timeCase);
    QFETCH(QString, language);
    QFETCH(QString, said);
    setLanguage(language);
    installApplicationLanguage(language);
    open(generate(strength ? Field::MeasuringDistance : Field::SoundTime), true);
    const int row = timedRow(strength);
    WaveAnalyzeInfo &point = timedPoint(strength);
    if (timeCase == TimeCase::NoInterval)
        point.sampleInterval = 0.0f;
    if (timeCase == TimeCase::NoWave && strength)
        point.setPointPresent(0, 0);
    if (timeCase == TimeCase::NoWave && !strength)
        point.sectionSkip[0] = 1;
    const auto [firstText, lastText] = shownSampleTimes(point, strength);
    const QMap<TimeCase, QString> typed = {
        {TimeCase::BeforeTheWave, QString::number(firstText.toDouble() - 5.0, 'f', 1)},
        {TimeCase::BeyondTheWave, QStringLiteral("5000")},
        {TimeCase::FirstSample, firstText},
        {TimeCase::LastSample, lastText}};
    const int timePos = point.timePos[0];
    const float time = point.sectionResult[0][QuantityTime];
    DataTableWidget *table = strength ? regionTable() : timeTable();
    const int column = strength ? 1 : TimeColumn;
    clickCell(table, row, column);
    typeKeys(typed.value(timeCase, QStringLiteral("181.2")));

    pressKey(Qt::Key_Return);

    const FieldNote *note = FieldNote::of(table);
    if (timeCase == TimeCase::FirstSample || timeCase == TimeCase::LastSample) {
        QCOMPARE(point.timePos[0], timeCase == TimeCase::FirstSample ? 0 : point.sampleCount - 1);
        QVERIFY(!note || !note->isVisible());
        return;
    }
    const bool outside = timeCase == TimeCase::BeforeTheWave || timeCase == TimeCase::BeyondTheWave;
    QVERIFY(note && note->isVisible());
    QCOMPARE(note->text(), outside ? said.arg(firstText, lastText) : said);
    QCOMPARE(point.timePos[0], timePos);
    QCOMPARE(point.sectionResult[0][QuantityTime], time);
    if (outside) {
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), typed.value(timeCase));
    } else {
        QCOMPARE(table->item(row, column)->text(), valueText(time, 1));
    }
}

QTEST_MAIN(TestPendingEdits)
#include "tst_pendingedits.moc"
