/*
 * Checks, one data row for each way of changing a file, that what the page shows after the change
 * survives Save and reopening byte for byte, and that the sections a point does not skip agree
 * with the saved header. Each row generates a fresh file, has the program open and save it,
 * reopens it, applies the change through the window, then saves and reopens once more. open()
 * replaces the window, the page and the dialog script that the other methods work on, so it has to
 * run before apply() or header().
 */
#include "datapagewidget.h"
#include "hvrpileinfowidget.h"
#include "mainwindow.h"
#include "nametables.h"
#include "openfile.h"
#include "pointresults.h"
#include "recordbytes.h"
#include "scratchfolder.h"
#include "scriptedwindow.h"
#include "showdkwavedatawidget.h"
#include "showhvrwavedatawidget.h"
#include "tmugenerator.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

constexpr int PointCount = 16;
constexpr double MillimetresPerMetre = 1000.0;

// The roads on which a change rewrites values of the points.
enum class Road {
    PilePanelSpacing,
    SamplingZeroCalibration,
    TestParameterDepthAndSpacing,
    TestParameterZeroCalibration,
    TubeInclination,
    DigitalFilter,
    AmplitudePick
};

// The kind of file decides which dialog on_actionInfoSample_triggered() brings up, so the two
// test-parameter roads need a single-hole file, while the sampling road reaches its own dialog
// through the same action on a cross-hole file.
bool isSingleHoleRoad(Road road)
{
    return road == Road::TestParameterDepthAndSpacing || road == Road::TestParameterZeroCalibration;
}

void confirm(QDialog *dialog)
{
    dialog->findChild<QPushButton *>(QStringLiteral("btnConfirm"))->click();
}

void setField(QDialog *dialog, const char *name, const QString &text)
{
    dialog->findChild<QLineEdit *>(QLatin1String(name))->setText(text);
}

} // namespace

// QTest::addColumn and QFETCH carry the road through QVariant, which needs the metatype; the macro
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Road)

// A change that rewrites values of the points, then Save and opening the
// file again: the file holds what the page showed, and every point agrees
// with the header it was saved with.
class TestSavedCorrections : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void savedPointsFollowTheHeader_data();
    void savedPointsFollowTheHeader();

private:
    // A file as the instrument wrote it, opened, analysed and saved by the
    // program: it holds the program's own results.
    QString analysedFile(bool singleHole);
    void open(const QString &path);
    void apply(Road road);
    void typeTubeSpacing(qint32 spacing);
    // Refers into the file open at this moment, so fetch it again after open() instead of keeping
    // the reference.
    const FileHeader &header() const { return *m_page->openFile()->header(); }

    QTemporaryDir m_scratch;
    std::unique_ptr<MainWindow> m_window;
    ScriptedDialogs *m_dialogs = nullptr; // owned by m_window
    // Belongs to m_window as one of its children; after cleanup() it dangles until the next
    // open().
    DataPageWidget *m_page = nullptr;
};

void TestSavedCorrections::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
}

void TestSavedCorrections::cleanup()
{
    m_window.reset();
}

QString TestSavedCorrections::analysedFile(bool singleHole)
{
    GeneratorOptions options;
    options.kind = singleHole ? GeneratorOptions::SingleHole : GeneratorOptions::CrossHole;
    options.points = PointCount;
    options.sections = 3;
    options.samples = 512;
    const QString path = m_scratch.filePath(QStringLiteral("saved.tmu"));
    // All rows use the same name, so the file of the row before goes first; on the first row there
    // is none, which is why the result is not checked.
    QFile::remove(path);
    // QVERIFY returns without a value and cannot be used in a function that returns a QString, so
    // a failure ends the program here.
    if (!TmuGenerator(options).write(path))
        qFatal("the generator could not write %s", qPrintable(path));
    open(path);
    m_window->on_actionFileSave_triggered();
    return path;
}

void TestSavedCorrections::open(const QString &path)
{
    // The new window is built before the assignment destroys the old one, so both exist while the
    // file is being read.
    m_window = openScriptedWindow(path, &m_dialogs);
    m_page = nullptr;
    // The window holds several data pages; the one that is not empty is the one that took the
    // file.
    for (DataPageWidget *page : m_window->findChildren<DataPageWidget *>()) {
        if (!page->isEmpty())
            m_page = page;
    }
    QVERIFY(m_page);
}

// As the user does: the number typed into the pile panel, then Return.
void TestSavedCorrections::typeTubeSpacing(qint32 spacing)
{
    auto *edit = m_window->findChild<HvrPileInfoWidget *>()->findChild<QLineEdit *>(QStringLiteral("lEditHoleDistance"));
    QVERIFY(edit);
    edit->setText(QString::number(spacing));
    // setText() alone does not count as finished editing in a QLineEdit; the Return key is what
    // makes the panel take the number.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(header().holeDistance(0), spacing);
}

void TestSavedCorrections::apply(Road road)
{
    // A reference to the live header: the handlers below read it when the dialog is up, and the
    // amount they add makes the typed value differ from the stored one.
    const FileHeader &shown = header();
    switch (road) {
    case Road::PilePanelSpacing:
        typeTubeSpacing(650);
        break;
    case Road::SamplingZeroCalibration:
        // The answer is queued before the action is triggered, because it must be ready when the
        // dialog asks for it.
        m_dialogs->answers << [&shown](QDialog *dialog) {
            setField(dialog, "lEditCalibZeroCh12", QString::number(shown.calibZero(0) + 20));
            confirm(dialog);
        };
        m_window->on_actionInfoSample_triggered();
        break;
    case Road::TestParameterDepthAndSpacing:
        m_dialogs->answers << [&shown](QDialog *dialog) {
            // The step is in millimetres and the depth in metres: a step of 100 mm gives 0.1, so
            // the depth typed is 0.2 m greater.
            const double spacing = sampleStepFromCode(shown.sampleStep()) / MillimetresPerMetre;
            setField(dialog, "lEditDepth", QString::number(double(shown.detectDepth()) + 2.0 * spacing, 'f', 2));
            setField(dialog, "lEditDistanceCh1", QString::number(shown.holeDistance(0) + 40));
            confirm(dialog);
        };
        m_window->on_actionInfoSample_triggered();
        break;
    case Road::TestParameterZeroCalibration:
        m_dialogs->answers << [&shown](QDialog *dialog) {
            setField(dialog, "lEditZeroCh2", QString::number(shown.calibZero(1) + 20));
            confirm(dialog);
        };
        m_window->on_actionInfoSample_triggered();
        break;
    case Road::TubeInclination:
        m_page->openFile()->header()->setPileLeanBegin(0, 1);
        // With 16 points, numbered 0 to 15, the range runs from 1 to 14 and leaves out both ends.
        m_page->openFile()->header()->setPileLeanEnd(0, PointCount - 2);
        m_dialogs->accept();
        m_window->on_actionToolPileAmend_triggered();
        break;
    case Road::DigitalFilter:
        // This handler only ticks the boxes; unlike those put into answers it does not press the
        // confirm button itself.
        m_dialogs->accept([](QDialog *dialog) {
            dialog->findChild<QCheckBox *>(QStringLiteral("checkBoxHighPass"))->setChecked(true);
            dialog->findChild<QCheckBox *>(QStringLiteral("checkBoxLowPass"))->setChecked(true);
        });
        m_window->on_actionToolFilter_triggered();
        break;
    case Road::AmplitudePick:
        // Point 3 has to be the one the caller focused with setFocusWaveIndex(3), since the pick
        // carries no index; the 9 added moves it off the stored position.
        m_window->onCustomFirstPoint(NO_VALUE, m_page->waveDataAt(3)->ampPos[0] + 9);
        break;
    }
}

void TestSavedCorrections::savedPointsFollowTheHeader_data()
{
    QTest::addColumn<Road>("road");
    QTest::newRow("tube spacing typed into the pile panel") << Road::PilePanelSpacing;
    QTest::newRow("zero calibration of the sampling dialog") << Road::SamplingZeroCalibration;
    QTest::newRow("depth and spacing of the test-parameter dialog") << Road::TestParameterDepthAndSpacing;
    QTest::newRow("zero calibration of the test-parameter dialog") << Road::TestParameterZeroCalibration;
    QTest::newRow("tube inclination") << Road::TubeInclination;
    QTest::newRow("digital filter") << Road::DigitalFilter;
    QTest::newRow("amplitude picked by hand") << Road::AmplitudePick;
}

void TestSavedCorrections::savedPointsFollowTheHeader()
{
    QFETCH(Road, road);
    const QString path = analysedFile(isSingleHoleRoad(road));
    open(path);
    m_page->setFocusWaveIndex(3);
    const QByteArray before = recordBytes(*m_page->waveData());
    apply(road);
    const QByteArray shownRecords = recordBytes(*m_page->waveData());
    // Without this check a road that changed nothing would pass all the comparisons below.
    QVERIFY(shownRecords != before);

    m_window->on_actionFileSave_triggered();
    open(path);

    QCOMPARE(recordBytes(*m_page->waveData()), shownRecords);
    // A single-hole file is checked on its two channels, a cross-hole file on as many sections as
    // its header calls usable.
    const int sections = isSingleHoleRoad(road) ? 2 : header().usableSectionCount();
    for (int i = 0; i < m_page->waveCount(); ++i) {
        const WaveAnalyzeInfo &point = *m_page->waveDataAt(i);
        for (int s = 0; s < sections; ++s) {
            if (point.sectionSkip[s])
                continue;
            QCOMPARE(point.holeDistance[s], header().holeDistance(s));
            QCOMPARE(m_page->waveGroupAt(i)->holeDistance[s], header().holeDistance(s));
            // The results are worked out again on a copy with the zero calibration of the reopened
            // header; they match only if the stored ones were computed with that same value.
            WaveAnalyzeInfo computed = point;
            updatePointResults(&computed, s, header().calibZero(s));
            QCOMPARE(point.sectionResult[s][QuantityTime], computed.sectionResult[s][QuantityTime]);
            QCOMPARE(point.sectionResult[s][QuantitySpeed], computed.sectionResult[s][QuantitySpeed]);
        }
    }
    // The loop above relies on the program's own updatePointResults(), so the speed is also
    // computed here by hand: 650 * 1000 / time, which for a time of 162.5 gives 4000, with 0.4
    // allowed either way.
    if (road == Road::PilePanelSpacing) {
        for (int i = 0; i < m_page->waveCount(); ++i) {
            const WaveAnalyzeInfo &point = *m_page->waveDataAt(i);
            const float expected = 650.0f * 1000.0f / point.sectionResult[0][QuantityTime];
            QVERIFY(std::abs(point.sectionResult[0][QuantitySpeed] - expected) <= 1e-4f * expected);
        }
    }
}

QTEST_MAIN(TestSavedCorrections)
#include "tst_savedcorrections.moc"
