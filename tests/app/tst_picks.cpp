#include "datatablewidget.h"
#include "focusindex.h"
#include "mainwindow.h"
#include "recordbytes.h"
#include "scratchfolder.h"
#include "showhvrwavedatawidget.h"
#include "tmugenerator.h"
#include "viewstate.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

constexpr int PickedPoint = 5;
constexpr int PickedSection = 1;

} // namespace

// A value typed into the data table of the window reaches the picks; the
// picks themselves are tested beside their controller.
class TestPicks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void timeTypedAfterAPickIsUndoneAlone();
    void valuesTypedOnInTheTableAreSaved_data();
    void valuesTypedOnInTheTableAreSaved();

private:
    // Shows the window with the data table and clicks the cell once; the
    // table then has the focus.
    DataTableWidget *clickTableCell(int row, int column);
    // Keys go to the window, which hands each to the widget that has the
    // focus when it arrives.
    void typeKeys(const QString &text);
    // The records, and the header without its change mark.
    QByteArray state() const;
    WaveAnalyzeInfo &picked() const { return *m_hvrPage->waveDataAt(PickedPoint); }

    QTemporaryDir m_scratch;
    std::unique_ptr<MainWindow> m_window;
    ShowHvrWaveDataWidget *m_hvrPage = nullptr;
};

void TestPicks::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
    GeneratorOptions options;
    options.points = 20;
    options.sections = 3;
    const QString path = m_scratch.filePath(QStringLiteral("picks.tmu"));
    QVERIFY(TmuGenerator(options).write(path));
    setSingleHoleMode(false);
    setStrengthMode(false);
    m_window = std::make_unique<MainWindow>(path);
    m_hvrPage = m_window->findChild<ShowHvrWaveDataWidget *>();
    m_hvrPage->setFocusWaveIndex(focusIndexOf(PickedSection, PickedPoint));
    QCOMPARE(m_hvrPage->waveCount(), 20);
}

QByteArray TestPicks::state() const
{
    FileHeader header = **m_hvrPage->fileHeader();
    header.setHeaderChanged(0);
    return recordBytes(*m_hvrPage->waveData()) + QByteArray(reinterpret_cast<const char *>(&header), int(sizeof(header)));
}

DataTableWidget *TestPicks::clickTableCell(int row, int column)
{
    m_window->setViewType(2);
    m_window->show();
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        return nullptr;
    DataTableWidget *table = nullptr;
    for (DataTableWidget *candidate : m_hvrPage->findChildren<DataTableWidget *>()) {
        if (candidate->isVisible())
            table = candidate;
    }
    if (!table)
        return nullptr;
    QTableWidgetItem *cell = table->item(row, column);
    table->scrollToItem(cell);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(cell).center());
    return QApplication::focusWidget() == table ? table : nullptr;
}

void TestPicks::typeKeys(const QString &text)
{
    for (const QChar character : text)
        QTest::keyClick(m_window->windowHandle(), character.toLatin1());
}

// A first arrival picked with the mouse, then a time typed into the data
// table for that point: undo takes back the typed time alone, redo brings it
// back as it was.
void TestPicks::timeTypedAfterAPickIsUndoneAlone()
{
    m_window->onCustomFirstPoint(picked().timePos[PickedSection] - 5, NO_VALUE);
    const QByteArray afterPick = state();
    QVERIFY(clickTableCell(PickedPoint, 2));
    const float typed = picked().sectionResult[PickedSection][QuantityTime] + 30.0f;
    typeKeys(QString::number(double(typed), 'f', 0));
    QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    QTest::keyClick(m_window->windowHandle(), Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(m_window->findChild<QUndoStack *>()->count(), 2);
    const QByteArray afterTyping = state();
    QVERIFY(afterTyping != afterPick);

    m_window->on_actionEditUndo_triggered();
    QVERIFY(state() == afterPick);
    m_window->on_actionEditRedo_triggered();
    QVERIFY(state() == afterTyping);
}

using Cells = QList<QPoint>; // x column, y row

void TestPicks::valuesTypedOnInTheTableAreSaved_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QPoint>("currentAtEnd");

    QTest::newRow("Return") << Qt::Key_Return << Cells{{2, 0}, {2, 1}, {2, 2}} << QStringList{"180", "181.5", "182"}
                            << QPoint(2, 3);
    QTest::newRow("Tab") << Qt::Key_Tab << Cells{{2, 0}, {4, 0}, {2, 1}} << QStringList{"180", "95.5", "181"}
                         << QPoint(4, 1);
}

// A single click on the first point's sound time in the table of an analysed
// file, then the values of the field sheet, each followed by the key: each
// value reaches its point in the saved file; the sound times of the other
// points stay.
void TestPicks::valuesTypedOnInTheTableAreSaved()
{
    QFETCH(Qt::Key, key);
    QFETCH(Cells, cells);
    QFETCH(QStringList, typed);
    QFETCH(QPoint, currentAtEnd);

    GeneratorOptions options;
    options.points = 20;
    options.sections = 3;
    options.analysed = true;
    const QString path = m_scratch.filePath(QStringLiteral("sheet.tmu"));
    QVERIFY(TmuGenerator(options).write(path));
    const auto openWindow = [&] {
        m_window = std::make_unique<MainWindow>(path);
        m_hvrPage = m_window->findChild<ShowHvrWaveDataWidget *>();
        QCOMPARE(m_hvrPage->waveCount(), 20);
    };
    const auto sectionValues = [this](int quantity) {
        QVector<float> values;
        for (int row = 0; row < m_hvrPage->waveCount(); ++row)
            values.append(m_hvrPage->waveDataAt(row)->sectionResult[0][quantity]);
        return values;
    };
    m_window.reset();
    openWindow();
    QVector<float> times = sectionValues(QuantityTime);
    QVector<float> amplitudes = sectionValues(QuantityAmplitude);
    QVector<bool> typedAmplitude(amplitudes.size(), false);
    // A typed time falls on the sample at or before it: less than one
    // interval before it, and on the time itself where that is a sample.
    const float interval = m_hvrPage->waveDataAt(0)->sampleInterval;

    DataTableWidget *table = clickTableCell(cells.first().y(), cells.first().x());
    QVERIFY(table);
    for (int i = 0; i < typed.size(); ++i) {
        typeKeys(typed.at(i));
        QTest::keyClick(m_window->windowHandle(), key);
        const QPoint cell = cells.at(i);
        if (cell.x() == 2) {
            times[cell.y()] = typed.at(i).toFloat();
        } else {
            amplitudes[cell.y()] = typed.at(i).toFloat();
            typedAmplitude[cell.y()] = true;
        }
    }
    QCOMPARE(QPoint(table->currentColumn(), table->currentRow()), currentAtEnd);
    m_window->on_actionFileSave_triggered();
    openWindow();

    const QVector<float> savedTimes = sectionValues(QuantityTime);
    const QVector<float> savedAmplitudes = sectionValues(QuantityAmplitude);
    for (int row = 0; row < times.size(); ++row) {
        const float earlier = times.at(row) - savedTimes.at(row);
        QVERIFY2(earlier > -1e-3f && earlier < interval * 0.999f,
                 qPrintable(QStringLiteral("point %1: %2 != %3").arg(row).arg(savedTimes.at(row)).arg(times.at(row))));
        if (typedAmplitude.at(row))
            QCOMPARE(savedAmplitudes.at(row), amplitudes.at(row));
    }
}

QTEST_MAIN(TestPicks)
#include "tst_picks.moc"
