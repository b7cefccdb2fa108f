#include "datatablewidget.h"
#include "fieldnote.h"
#include "hvrpileinfowidget.h"
#include "mainwindow.h"
#include "openfile.h"
#include "scratchfolder.h"
#include "scriptedwindow.h"
#include "showcqwavedatawidget.h"
#include "showcqwavewidget.h"
#include "showhvrwavedatawidget.h"
#include "cqalldatatablewidget.h"
#include "tmugenerator.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr int PointCount = 8;
constexpr qint32 TypedSpacing = 650;
constexpr float TypedReading = 47.5f;

// Where a value is typed and left there without Return or Tab.
enum class Field { TubeSpacing, PileNumber, ReboundReading };

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(Field)

// A value typed into a panel field or a table cell and not confirmed: Save
// and closing see it as they see any other change, and a value the field
// refuses keeps the command waiting.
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

private:
    QString generate(Field field);
    void open(const QString &path);
    // Types text into the field as a user does, after a click into it.
    void typeInto(Field field, const QString &text);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QLineEdit *pileField(const char *name) const;
    DataTableWidget *reboundTable() const;
    QAction *saveAction() const;
    // Whether the open file holds the typed value.
    bool holdsTypedValue(Field field) const;
    // Whether the file holds it, read by opening it again.
    bool savedTypedValue(Field field, const QString &path);

    QTemporaryDir m_scratch;
    std::unique_ptr<MainWindow> m_window;
    ScriptedDialogs *m_dialogs = nullptr; // owned by m_window
    ScriptedPrompts *m_prompts = nullptr; // owned by m_window
};

void TestPendingEdits::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
}

void TestPendingEdits::cleanup()
{
    m_window.reset();
}

QString TestPendingEdits::generate(Field field)
{
    GeneratorOptions options;
    options.kind = field == Field::ReboundReading ? GeneratorOptions::Strength : GeneratorOptions::CrossHole;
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

void TestPendingEdits::open(const QString &path)
{
    m_window.reset();
    m_window = openScriptedWindow(path, &m_dialogs, &m_prompts);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

QLineEdit *TestPendingEdits::pileField(const char *name) const
{
    return m_window->findChild<HvrPileInfoWidget *>()->findChild<QLineEdit *>(QLatin1String(name));
}

DataTableWidget *TestPendingEdits::reboundTable() const
{
    return m_window->findChild<ShowCqWaveDataWidget *>()->waveWidget()->reboundTable()->table();
}

QAction *TestPendingEdits::saveAction() const
{
    return m_window->findChild<QAction *>(QStringLiteral("actionFileSave"), Qt::FindDirectChildrenOnly);
}

void TestPendingEdits::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window->windowHandle(), key, modifiers);
}

void TestPendingEdits::typeInto(Field field, const QString &text)
{
    if (field == Field::ReboundReading) {
        DataTableWidget *table = reboundTable();
        const QRect cell = table->visualItemRect(table->item(0, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    } else {
        QLineEdit *edit = pileField(field == Field::TubeSpacing ? "lEditHoleDistance" : "lEditPileNum");
        QTest::mouseClick(edit, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit));
        pressKey(Qt::Key_A, Qt::ControlModifier);
    }
    for (const QChar character : text)
        QTest::keyClick(m_window->windowHandle(), character.toLatin1());
    QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
}

bool TestPendingEdits::savedTypedValue(Field field, const QString &path)
{
    open(path);
    return holdsTypedValue(field);
}

bool TestPendingEdits::holdsTypedValue(Field field) const
{
    switch (field) {
    case Field::TubeSpacing: {
        const OpenFile *file = m_window->findChild<ShowHvrWaveDataWidget *>()->openFile();
        bool every = file->header()->holeDistance(0) == TypedSpacing && file->pointCount() == PointCount;
        for (int i = 0; i < file->pointCount(); ++i) {
            every = every && file->pointAt(i)->holeDistance[0] == TypedSpacing
                    && file->groupAt(i)->holeDistance[0] == TypedSpacing;
        }
        return every;
    }
    case Field::PileNumber:
        return m_window->findChild<ShowHvrWaveDataWidget *>()->openFile()->header()->pileNum()
               == QStringLiteral("P-17");
    case Field::ReboundReading:
        break;
    }
    return m_window->findChild<ShowCqWaveDataWidget *>()->openFile()->pointAt(0)->rebound(0) == TypedReading;
}

void TestPendingEdits::savedWithoutReturn_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("typed");
    QTest::newRow("tube spacing") << Field::TubeSpacing << QString::number(TypedSpacing);
    QTest::newRow("pile number") << Field::PileNumber << QStringLiteral("P-17");
    QTest::newRow("rebound reading") << Field::ReboundReading << QString::number(double(TypedReading));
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

QTEST_MAIN(TestPendingEdits)
#include "tst_pendingedits.moc"
