/*
 * Tests the open document: how its modified bits arise from the header's change bytes and the
 * marks on the points, when listeners are told, and how records held elsewhere are protected from
 * later changes. Most tests set a header, fill in points and groups, attach signal spies and then
 * compare both the resulting state and the number and arguments of the signals. Points and groups
 * are shared pointers, so comparing two pointers tells whether a record was kept or copied. A
 * record held by an undo state or a snapshot must be detached before it is written to.
 */
#include "heldrecords.h"
#include "openfile.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// What isModified() reports once a restored state may differ from the file on disk: the three bits
// joined.
constexpr int AllBits = OpenFile::PointsModified | OpenFile::HeaderModified | OpenFile::AllModified;

// count points, point i at depth 100 * i mm, with a group of the same depth.
void fill(OpenFile *file, int count)
{
    QList<WaveAnalyzeInfoPtr> points;
    QList<WaveGroupPtr> groups;
    for (int i = 0; i < count; ++i) {
        points.append(WaveAnalyzeInfoPtr::create());
        points.last()->depth = 100 * i;
        groups.append(WaveGroupPtr::create());
        groups.last()->depth = 100 * i;
    }
    // Both lists have the same length and matching depths, so groupAt(i) belongs to pointAt(i).
    file->setGroups(groups);
    file->setPoints(points);
}

} // namespace

class TestOpenFile : public QObject
{
    Q_OBJECT

private slots:
    void modifiedBitsFollowTheKindsChangeByte_data();
    void modifiedBitsFollowTheKindsChangeByte();
    void restoredStateAfterASaveMarksEverything();
    void heldRecordsAreDetachedBeforeAChange();
    void pointMarksTouchOnlyDifferingPoints();
    void rawFileIsMarkedAnalysed_data();
    void rawFileIsMarkedAnalysed();
    void snapshotSeesNoLaterChange();
    void marksInPlaceAreTold();
    void addedRecordsAreHeard();
    void headerClaimEnds_data();
    void headerClaimEnds();
};

// Each kind listens to one change byte of the header: strength files to the strength byte,
// cross-hole and single-hole files to the other. Rows set the byte of the wrong kind as well, to
// show that it is ignored.
void TestOpenFile::modifiedBitsFollowTheKindsChangeByte_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withHeader");
    QTest::addColumn<int>("pointChangeByte");
    QTest::addColumn<int>("strengthChangeByte");
    QTest::addColumn<int>("pointCount");
    QTest::addColumn<int>("markedPoint"); // -1: none
    QTest::addColumn<int>("expected");

    // Kinds travel as int, which Qt knows already, so this file needs no meta-type declaration for
    // the enum.
    const int crossHole = int(FileKind::CrossHole);
    const int singleHole = int(FileKind::SingleHole);
    const int strength = int(FileKind::Strength);
    QTest::newRow("nothing changed") << crossHole << true << 0 << 0 << 3 << -1 << 0;
    QTest::newRow("cross-hole header") << crossHole << true << 1 << 0 << 3 << -1 << OpenFile::HeaderModified;
    QTest::newRow("cross-hole ignores the strength byte") << crossHole << true << 0 << 1 << 3 << -1 << 0;
    QTest::newRow("single-hole header and point")
        << singleHole << true << 1 << 0 << 3 << 2 << (OpenFile::HeaderModified | OpenFile::PointsModified);
    QTest::newRow("strength header") << strength << true << 0 << 1 << 3 << -1 << OpenFile::HeaderModified;
    QTest::newRow("strength ignores the point-file byte") << strength << true << 1 << 0 << 3 << 1
                                                          << OpenFile::PointsModified;
    // Without a header nothing counts as modified, not even the marked point 0.
    QTest::newRow("no header") << crossHole << false << 1 << 1 << 3 << 0 << 0;
    // Without points the header's change bytes do not count either, although both are set.
    QTest::newRow("no points") << crossHole << true << 1 << 1 << 0 << -1 << 0;
}

void TestOpenFile::modifiedBitsFollowTheKindsChangeByte()
{
    QFETCH(int, kind);
    QFETCH(bool, withHeader);
    QFETCH(int, pointChangeByte);
    QFETCH(int, strengthChangeByte);
    QFETCH(int, pointCount);
    QFETCH(int, markedPoint);
    QFETCH(int, expected);

    OpenFile file(static_cast<FileKind>(kind));
    if (withHeader) {
        auto header = FileHeaderPtr::create();
        header->setHeaderChanged(quint8(pointChangeByte));
        header->setStrengthHeaderChanged(quint8(strengthChangeByte));
        file.setHeader(header);
    }
    fill(&file, pointCount);
    // The mark is written straight into the record, and isModified() below must still see it.
    if (markedPoint >= 0)
        file.pointAt(markedPoint)->modified = 1;

    QCOMPARE(file.isModified(), expected);
}

// Undo or redo before the first save leave the marks as they are; after a
// save they may put back what the file on disk no longer holds. A new path
// starts from the marks again.
void TestOpenFile::restoredStateAfterASaveMarksEverything()
{
    OpenFile file(FileKind::CrossHole);
    file.setHeader(FileHeaderPtr::create());
    fill(&file, 2);
    QSignalSpy modified(&file, &OpenFile::modifiedChanged);

    // Nothing has been saved yet, so the restored state adds no mark of its own.
    file.markStateRestored();
    QCOMPARE(file.isModified(), 0);
    file.markSaved();
    QCOMPARE(file.isModified(), 0);
    file.markStateRestored();
    QCOMPARE(file.isModified(), AllBits);
    // One signal after four calls: those that left the value at 0 were silent.
    QCOMPARE(modified.count(), 1);
    QCOMPARE(modified.at(0).at(0).toInt(), AllBits);

    file.markSaved();
    QCOMPARE(file.isModified(), 0);
    file.markStateRestored();
    // The new path forgets the earlier save, so the bits drop back to 0 and the next restore marks
    // nothing.
    file.setPath(QStringLiteral("/data/other.tmu"));
    QCOMPARE(file.isModified(), 0);
    file.markStateRestored();
    QCOMPARE(file.isModified(), 0);
    // The first signal came from the restore above; then the save goes to 0, the restore to all
    // bits, and the new path to 0 again. The last restore changes nothing and stays silent.
    QCOMPARE(modified.count(), 4);
}

// Points 1..3 are asked for while an undo state holds points 2 and 3: those
// two are replaced by equal copies, raw and analysed, the state keeps the
// originals, and the listeners hear of the range asked for within the list.
void TestOpenFile::heldRecordsAreDetachedBeforeAChange()
{
    OpenFile file(FileKind::SingleHole);
    fill(&file, 4);
    // These plain lists share the records too, yet they do not count as holding them: point 1 is
    // in the list and is still not copied. Only a HeldList makes a record held.
    const QList<WaveAnalyzeInfoPtr> before = file.points();
    const QList<WaveGroupPtr> groupsBefore = file.groups();
    const HeldList<WaveAnalyzeInfo> heldPoints(before.mid(2));
    const HeldList<WaveGroup> heldGroups(groupsBefore.mid(2));
    QSignalSpy replaced(&file, &OpenFile::pointsReplaced);

    QVERIFY(!file.detachHeldRecords(0, 1));
    QCOMPARE(replaced.count(), 0);
    // The range asked for runs past the end of the four points and is cut to the list, so the
    // signal below names 1 to 3.
    QVERIFY(file.detachHeldRecords(1, 7));

    QCOMPARE(replaced.count(), 1);
    // The extra parentheses keep the preprocessor from taking the comma inside the braces as one
    // between macro arguments.
    QCOMPARE(replaced.at(0), (QVariantList{1, 3}));
    QCOMPARE(file.pointAt(1), before.at(1));
    QCOMPARE(file.groupAt(1), groupsBefore.at(1));
    for (int i = 2; i < 4; ++i) {
        // Different pointers with equal depths: a copy has taken the place of the original, which
        // the undo state still holds.
        QVERIFY(file.pointAt(i) != before.at(i));
        QVERIFY(file.groupAt(i) != groupsBefore.at(i));
        QCOMPARE(file.pointAt(i)->depth, before.at(i)->depth);
        QCOMPARE(file.groupAt(i)->depth, groupsBefore.at(i)->depth);
    }
    // The copies made above are held by nobody, so a second request over the whole list finds
    // nothing to detach.
    QVERIFY(!file.detachHeldRecords(0, 3));
}

// A held point whose mark already is the one asked for is not copied; a held
// point whose mark changes is, and the state keeps its mark.
void TestOpenFile::pointMarksTouchOnlyDifferingPoints()
{
    OpenFile file(FileKind::CrossHole);
    file.setHeader(FileHeaderPtr::create());
    fill(&file, 4);
    file.pointAt(0)->modified = 1;
    const QList<WaveAnalyzeInfoPtr> before = file.points();
    // Point 0 is held and already marked, point 3 is held and unmarked: one case for each side of
    // the rule.
    const HeldList<WaveAnalyzeInfo> held(QList<WaveAnalyzeInfoPtr>{before.at(0), before.at(3)});
    QSignalSpy replaced(&file, &OpenFile::pointsReplaced);
    QSignalSpy modified(&file, &OpenFile::modifiedChanged);

    file.setPointsModified(1);

    QCOMPARE(file.pointAt(0), before.at(0));
    QVERIFY(file.pointAt(3) != before.at(3));
    QCOMPARE(before.at(3)->modified, quint8(0));
    QCOMPARE(replaced.count(), 1);
    // The range runs from the first to the last point whose mark differs. Points 1 and 2 are not
    // held and need no copy, but they lie inside it.
    QCOMPARE(replaced.at(0), (QVariantList{1, 3}));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(file.pointAt(i)->modified, quint8(1));
    QCOMPARE(modified.count(), 0); // point 0 was marked already

    file.setPointsModified(0);
    QCOMPARE(file.isModified(), 0);
    QCOMPARE(modified.count(), 1);
    // Clearing the marks does change the modified bits, so this time the listeners hear, with the
    // value 0.
    QCOMPARE(modified.at(0).at(0).toInt(), 0);
}

// The columns give the change byte expected for each kind; the other byte has to stay 0.
void TestOpenFile::rawFileIsMarkedAnalysed_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("pointChangeByte");
    QTest::addColumn<int>("strengthChangeByte");

    QTest::newRow("cross-hole") << int(FileKind::CrossHole) << 1 << 0;
    QTest::newRow("single-hole") << int(FileKind::SingleHole) << 1 << 0;
    QTest::newRow("strength") << int(FileKind::Strength) << 0 << 1;
}

void TestOpenFile::rawFileIsMarkedAnalysed()
{
    QFETCH(int, kind);
    QFETCH(int, pointChangeByte);
    QFETCH(int, strengthChangeByte);

    OpenFile file(static_cast<FileKind>(kind));
    auto header = FileHeaderPtr::create();
    header->overwriteVersion(QStringLiteral("HX-RD30 ORG 2.1"));
    file.setHeader(header);
    fill(&file, 3);
    QSignalSpy modified(&file, &OpenFile::modifiedChanged);

    file.markAnalysed();

    // Only the middle word of the version changes, from ORG to ANA; the text around it is kept.
    // The test's own pointer sees this because the document works on the same header object.
    QCOMPARE(header->version(), QStringLiteral("HX-RD30 ANA 2.1"));
    QCOMPARE(int(header->headerChanged()), pointChangeByte);
    QCOMPARE(int(header->strengthHeaderChanged()), strengthChangeByte);
    for (const WaveAnalyzeInfoPtr &point : file.points())
        QCOMPARE(point->modified, quint8(1));
    // The header and three points are marked, yet listeners get a single signal with both bits,
    // not one for each step.
    QCOMPARE(modified.count(), 1);
    QCOMPARE(modified.at(0).at(0).toInt(), OpenFile::HeaderModified | OpenFile::PointsModified);
}

// A report job reads its snapshot on another thread while the GUI goes on
// changing the open file: the snapshot shares the records as they are, and
// a record is copied before it changes.
void TestOpenFile::snapshotSeesNoLaterChange()
{
    OpenFile file(FileKind::Strength);
    file.setFolder(QStringLiteral("/data"));
    file.setPath(QStringLiteral("/data/c1.tmu"));
    auto header = FileHeaderPtr::create();
    header->setProjectName(QStringLiteral("bridge"));
    file.setHeader(header);
    fill(&file, 2);
    // A null entry with no group beside it: taking a snapshot must cope with it and keep its place
    // in the list.
    file.appendPoint(WaveAnalyzeInfoPtr());

    const WaveAnalyzeInfoPtr changed = file.pointAt(1);
    const OpenFile::Snapshot snapshot = file.snapshot();
    // Taking the snapshot copies no point; it holds the very record the document has.
    QCOMPARE(snapshot.points.records().at(1), changed);
    header->setProjectName(QStringLiteral("changed"));
    // Detaching has to come before the write on the next line. It returns true because the
    // snapshot holds the record; without it the depth of 999 would show up in the snapshot too.
    QVERIFY(file.detachHeldRecords(1, 1));
    file.pointAt(1)->depth = 999;
    // Drops the first point, so the changed one moves from index 1 to 0 in the document, while the
    // snapshot keeps its three entries.
    file.setPoints(file.points().mid(1));

    QCOMPARE(snapshot.kind, FileKind::Strength);
    QCOMPARE(snapshot.folder, QStringLiteral("/data"));
    QCOMPARE(snapshot.path, QStringLiteral("/data/c1.tmu"));
    // Unlike the points, the header is copied when the snapshot is taken, which is why it can be
    // changed in place without detaching.
    QVERIFY(snapshot.header != header);
    QCOMPARE(snapshot.header->projectName(), QStringLiteral("bridge"));
    const QList<WaveAnalyzeInfoPtr> &points = snapshot.points.records();
    QCOMPARE(points.size(), 3);
    QCOMPARE(points.at(1)->depth, 100);
    QCOMPARE(file.pointAt(0)->depth, 999);
    QVERIFY(points.at(2).isNull());
    // A document that has no header yields a snapshot with a null one, so a reader has to check
    // for it.
    QVERIFY(OpenFile(FileKind::CrossHole).snapshot().header.isNull());
}

// Marks set in place are heard once they are told, each state once; the
// header mark is the kind's change byte.
void TestOpenFile::marksInPlaceAreTold()
{
    OpenFile file(FileKind::Strength);
    auto header = FileHeaderPtr::create();
    file.setHeader(header);
    fill(&file, 2);
    QSignalSpy modified(&file, &OpenFile::modifiedChanged);

    // Writing the mark directly emits nothing; the document speaks up when tellModified() is
    // called.
    file.pointAt(1)->modified = 1;
    file.tellModified();
    file.tellModified();
    file.markHeaderChanged();
    file.markHeaderChanged();

    QCOMPARE(header->strengthHeaderChanged(), quint8(1));
    QCOMPARE(header->headerChanged(), quint8(0));
    // Four calls, two signals: the repeated call in each pair finds the same bits as before and is
    // silent.
    QCOMPARE(modified.count(), 2);
    QCOMPARE(modified.at(0).at(0).toInt(), OpenFile::PointsModified);
    QCOMPARE(modified.at(1).at(0).toInt(), OpenFile::PointsModified | OpenFile::HeaderModified);
}

// A record added one by one reaches the listeners, with its mark.
void TestOpenFile::addedRecordsAreHeard()
{
    OpenFile file(FileKind::CrossHole);
    file.setHeader(FileHeaderPtr::create());
    QSignalSpy replaced(&file, &OpenFile::pointsReplaced);
    QSignalSpy modified(&file, &OpenFile::modifiedChanged);
    auto marked = WaveAnalyzeInfoPtr::create();
    marked->modified = 1;

    file.prependGroup(WaveGroupPtr::create());
    file.prependPoint(WaveAnalyzeInfoPtr::create());
    file.appendGroup(WaveGroupPtr::create());
    file.appendPoint(marked);

    QCOMPARE(file.pointCount(), 2);
    QCOMPARE(file.groupCount(), 2);
    QCOMPARE(file.pointAt(1), marked);
    // Four records were added but the groups send no pointsReplaced, so the two signals belong to
    // the two points, at index 0 and then 1.
    QCOMPARE(replaced.count(), 2);
    QCOMPARE(replaced.at(0), (QVariantList{0, 0}));
    QCOMPARE(replaced.at(1), (QVariantList{1, 1}));
    // The first point carries no mark and leaves the bits at 0; the second one sets the points
    // bit.
    QCOMPARE(modified.count(), 1);
    QCOMPARE(modified.at(0).at(0).toInt(), OpenFile::PointsModified);
}

// The event text selects the branch in the test below, and kept says whether the first document
// still names its path as the header's source.
void TestOpenFile::headerClaimEnds_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("kept");
    QTest::newRow("nothing") << "nothing" << true;
    QTest::newRow("the header object read into again") << "read again" << true;
    QTest::newRow("another document reads into the object") << "other document" << false;
    QTest::newRow("that document goes again") << "other document gone" << false;
    QTest::newRow("another header object") << "other object" << false;
    QTest::newRow("another path") << "other path" << false;
    QTest::newRow("closed") << "closed" << false;
}

// The cross-hole and single-hole documents share one header object: only the
// last of them to read a file into it holds the file's header, until another
// event ends its claim.
void TestOpenFile::headerClaimEnds()
{
    QFETCH(QString, event);
    QFETCH(bool, kept);
    const auto header = FileHeaderPtr::create();
    OpenFile crossHole(FileKind::CrossHole);
    crossHole.setPath(QStringLiteral("/piles/a.tmu"));
    crossHole.setHeader(header);
    // The claim follows setPath and setHeader, since it ties the current path to the current
    // header object.
    crossHole.claimHeader(FileStamp());
    fill(&crossHole, 2);
    // Held by a pointer so that one of the events can destroy this document in the middle of the
    // test.
    auto singleHole = std::make_unique<OpenFile>(FileKind::SingleHole);

    if (event == QLatin1String("read again")) {
        crossHole.setHeader(header);
        crossHole.claimHeader(FileStamp());
    } else if (event.startsWith(QLatin1String("other document"))) {
        // This branch serves two rows, told apart by the ending "gone". Destroying the second
        // document does not hand the claim back to the first.
        singleHole->setPath(QStringLiteral("/piles/s.tmu"));
        singleHole->setHeader(header);
        singleHole->claimHeader(FileStamp());
        QCOMPARE(singleHole->headerSource(), QStringLiteral("/piles/s.tmu"));
        if (event.endsWith(QLatin1String("gone")))
            singleHole.reset();
    } else if (event == QLatin1String("other object")) {
        // The copy has equal contents but is another object, and the claim belongs to the object.
        crossHole.setHeader(FileHeaderPtr::create(*header));
    } else if (event == QLatin1String("other path")) {
        crossHole.setPath(QStringLiteral("/piles/b.tmu"));
    } else if (event == QLatin1String("closed")) {
        crossHole.close();
        QVERIFY(crossHole.isEmpty());
        QVERIFY(crossHole.path().isEmpty());
    }

    // A lost claim shows as an empty source, not as the path of the document that took over.
    QCOMPARE(crossHole.headerSource(), kept ? QStringLiteral("/piles/a.tmu") : QString());
}

QTEST_GUILESS_MAIN(TestOpenFile)
#include "tst_openfile.moc"
