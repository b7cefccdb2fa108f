/*
 * Interprets the first arrivals of one section again and judges the outcome by comparing raw bytes
 * of that section's markers and results. One generated file serves the whole class, and init()
 * opens it in a new bench for each test, so no edit carries over. The focus in the view decides
 * which section is interpreted, so it has to be set before the call. Section 0 is the control that
 * must stay as it was in two of the tests.
 */
#include "editingbench.h"

#include "focusindex.h"
#include "tmugenerator.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr int Section = 2;
constexpr int Point = 4;

// The bytes of both markers and the section's results are strung together point by point, so a
// comparison is exact, without float tolerance, and also fails when the number of points differs.
QByteArray sectionPicks(const QList<WaveAnalyzeInfoPtr> &points, int section)
{
    QByteArray bytes;
    for (const WaveAnalyzeInfoPtr &point : points) {
        const qint32 picks[] = {point->timePos[section], point->ampPos[section]};
        bytes.append(reinterpret_cast<const char *>(picks), int(sizeof(picks)));
        bytes.append(reinterpret_cast<const char *>(point->sectionResult[section]),
                     int(sizeof(point->sectionResult[section])));
    }
    return bytes;
}

} // namespace

// The automatic first arrival run again on demand, through the editing
// controllers on a generated cross-hole file.
class TestPointInterpretation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void currentSectionDiscardsItsManualPicksOnly();
    void redoneListEditKeepsItsOwnState();
    void thresholdChangeInterpretsTheFocusedSection();

private:
    QByteArray picksOf(int section) const { return sectionPicks(m_bench->file()->points(), section); }
    const WaveAnalyzeInfo &point() const { return *m_bench->file()->pointAt(Point); }

    QTemporaryDir m_scratch;
    QString m_path;
    std::unique_ptr<EditingBench> m_bench;
};

void TestPointInterpretation::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    GeneratorOptions options;
    options.points = 16;
    options.sections = 3;
    m_path = m_scratch.filePath(QStringLiteral("interpretation.tmu"));
    QVERIFY(TmuGenerator(options).write(m_path));
}

void TestPointInterpretation::init()
{
    // The old bench is destroyed before its successor is built; assigning alone would have both
    // alive at once on the same file.
    m_bench.reset();
    m_bench = std::make_unique<EditingBench>(m_path, FileKind::CrossHole);
    QVERIFY(m_bench->opened);
    m_bench->view.focus = focusIndexOf(Section, Point);
}

void TestPointInterpretation::currentSectionDiscardsItsManualPicksOnly()
{
    // Taken before any pick by hand, so this is the state the interpretation has to reproduce.
    const QByteArray automatic = picksOf(Section);
    const int automaticAmp = point().ampPos[Section];
    m_bench->picks->pickCrossHole(NO_VALUE, automaticAmp + 4);
    m_bench->view.focus = focusIndexOf(0, Point);
    m_bench->picks->pickCrossHole(NO_VALUE, point().ampPos[0] + 4);
    const QByteArray pickedOther = picksOf(0);
    const QByteArray picked = picksOf(Section);

    // Point 0 is focused although point 4 was picked: the whole section is interpreted, not just
    // the focused point.
    m_bench->view.focus = focusIndexOf(Section, 0);
    m_bench->evaluation->interpretSection();
    QUndoStack &undoStack = m_bench->undoStack;
    QCOMPARE(undoStack.count(), 3);
    QCOMPARE(undoStack.text(2), QStringLiteral("剖面首波判读"));
    QCOMPARE(picksOf(Section), automatic);
    QCOMPARE(picksOf(0), pickedOther);

    undoStack.undo();
    QCOMPARE(picksOf(Section), picked);
    undoStack.redo();
    QCOMPARE(picksOf(Section), automatic);
}

// Undoing an interpretation and the list edit before it, then redoing the
// edit, gives the list as that edit left it.
void TestPointInterpretation::redoneListEditKeepsItsOwnState()
{
    m_bench->picks->pickCrossHole(NO_VALUE, point().ampPos[Section] + 4);
    m_bench->select(0, 0);
    m_bench->editing->deleteSelectedPoints(MoveUp);
    const QByteArray edited = picksOf(Section);
    m_bench->view.focus = focusIndexOf(Section, 0);
    m_bench->evaluation->interpretSection();
    // If the interpretation changed nothing, the final comparison could not tell its state from
    // that of the edit.
    QVERIFY(picksOf(Section) != edited);

    // The stack holds pick, delete and interpretation. Two undos leave the pick alone applied, and
    // the redo brings back the delete.
    m_bench->undoStack.undo();
    m_bench->undoStack.undo();
    m_bench->undoStack.redo();
    QCOMPARE(picksOf(Section), edited);
}

void TestPointInterpretation::thresholdChangeInterpretsTheFocusedSection()
{
    FileHeader *header = m_bench->header.data();
    header->setHeaderChanged(0);
    const QByteArray other = picksOf(0);
    const QByteArray focused = picksOf(Section);
    // The header gets the new value first, since thresholdChanged() takes no argument.
    header->setFirstArrivalThreshold(header->firstArrivalThreshold() * 3);
    m_bench->evaluation->thresholdChanged();
    QCOMPARE(header->headerChanged(), quint8(1));
    QCOMPARE(m_bench->undoStack.count(), 1);
    QCOMPARE(picksOf(0), other);
    QVERIFY(picksOf(Section) != focused);
}

QTEST_MAIN(TestPointInterpretation)
#include "tst_pointinterpretation.moc"
