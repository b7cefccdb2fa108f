/*
 * Runs the split, merge and section repair on small generated files and compares what comes out,
 * field by field or byte by byte, with what went in. A typical test writes a source into a fresh
 * temporary folder, takes the output name from the tool, runs it, and reads the result back. The
 * refusal tests instead compare bytes and folder listings from before and after the run, so a
 * stray or half-written file shows up. The later tests turn to the writer underneath: owner and
 * mode of a rewritten file, leftover journals, and the question asked before an output is
 * replaced.
 */
#include "filesaver.h"
#include "filetoolfiles.h"
#include "recordfilewriter.h"
#include "restrictedchild.h"
#include "rollbackjournal.h"
#include "sectionremap.h"
#include "singleholemerge.h"
#include "singleholesplit.h"
#include "storedsingleholefile.h"
#include "valuerules.h"

#include <QtTest>

#include <cerrno>
#include <cstring>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

using namespace FileToolFiles;

namespace {

// Empty pieces are skipped, so an empty text gives an empty list; the row that expects no point in
// the range relies on this. A piece that is no number would silently become 0.
QVector<qint32> depthList(const QString &text)
{
    QVector<qint32> depths;
    for (const QString &depth : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        depths.append(depth.toInt());
    return depths;
}

// Compares one array element bit for bit. T may itself be an array, so the same template serves a
// single value per section and a whole row of samples. Both arrays must have the same length N,
// but the indexes are not checked against it.
template <typename T, size_t N>
bool sameSection(const T (&first)[N], int a, const T (&second)[N], int b)
{
    return std::memcmp(&first[a], &second[b], sizeof(T)) == 0;
}

// The counterpart of sameSection() for places that must hold nothing: the element is compared with
// a value-initialised one of its own type, built once per type and array length.
template <typename T, size_t N>
bool zeroSection(const T (&values)[N], int section)
{
    static const T zero{};
    return std::memcmp(&values[section], &zero, sizeof(T)) == 0;
}

// Here and in the helpers below, "to" indexes the copy and "from" the source, so that a remapped
// section can be compared with the one it was taken from.
bool sameHeaderSection(const FileHeader &copy, int to, const FileHeader &source, int from)
{
    // Held in locals because memcmp() below needs an address for each side.
    const SectionAnalysisInfo a = copy.sectionAnalysis(to);
    const SectionAnalysisInfo b = source.sectionAnalysis(from);
    return copy.calibZero(to) == source.calibZero(from) && copy.delay(to) == source.delay(from)
           && copy.gain(to) == source.gain(from) && copy.sectionExtra1(to) == source.sectionExtra1(from)
           && copy.sectionExtra2(to) == source.sectionExtra2(from) && copy.timeAmend(to) == source.timeAmend(from)
           && copy.sectionExtraF(to) == source.sectionExtraF(from)
           && copy.holeDistance(to) == source.holeDistance(from) && std::memcmp(&a, &b, sizeof a) == 0;
}

// Covers the arrays indexed by section. The depth and the section count belong to the whole record
// and are checked by the caller.
bool sameGroupSection(const WaveGroup &copy, int to, const WaveGroup &source, int from)
{
    return sameSection(copy.holeDistance, to, source.holeDistance, from)
           && sameSection(copy.timePos, to, source.timePos, from) && sameSection(copy.ampPos, to, source.ampPos, from)
           && sameSection(copy.pointDelay, to, source.pointDelay, from)
           && sameSection(copy.sectionExtra3, to, source.sectionExtra3, from)
           && sameSection(copy.wave, to, source.wave, from);
}

// States what a wave record must hold in the places past its section count: after a repair from 6
// to 3 sections, places 3 to 5 have to pass this.
bool zeroGroupSection(const WaveGroup &group, int section)
{
    return zeroSection(group.holeDistance, section) && zeroSection(group.timePos, section)
           && zeroSection(group.ampPos, section) && zeroSection(group.pointDelay, section)
           && zeroSection(group.sectionExtra3, section) && zeroSection(group.wave, section);
}

// Leaves out the fields set by markEdits(), which must differ from the source. It also serves to
// compare the unused places of a copy with a default-built record.
bool sameInfoSection(const WaveAnalyzeInfo &copy, int to, const WaveAnalyzeInfo &source, int from)
{
    return sameSection(copy.timeAmend, to, source.timeAmend, from)
           && sameSection(copy.calibZero, to, source.calibZero, from)
           && sameSection(copy.sectionExtra3, to, source.sectionExtra3, from)
           && sameSection(copy.holeDistance, to, source.holeDistance, from)
           && sameSection(copy.timePos, to, source.timePos, from) && sameSection(copy.ampPos, to, source.ampPos, from)
           && sameSection(copy.sectionResult, to, source.sectionResult, from)
           && sameSection(copy.wave, to, source.wave, from) && sameSection(copy.spectrum, to, source.spectrum, from)
           && sameSection(copy.flawType, to, source.flawType, from);
}

// Everything a copy does not carry over: set in the sources to prove it.
void markEdits(Records *records)
{
    // A raw source has no analysis records, so nothing is marked there.
    for (const WaveAnalyzeInfoPtr &info : records->infos) {
        info->modified = 1;
        // All places are marked, not just the measured sections, so an edit carried over from any
        // place is noticed.
        for (int section = 0; section < MAX_SECTIONS; ++section) {
            info->holeDistanceAmend[section] = 5;
            info->flawMark[section] = 1;
            info->sectionSkip[section] = 1;
            info->manualAmp[section] = 80.0f;
            info->assistPos[section] = 12;
        }
    }
}

// The question of a user who replaces every existing output.
FileToolGuard replacingGuard(const QString &openFile = QString())
{
    // The first member is the file open in the program, the second the question asked before an
    // existing output is replaced. Answering yes does not lift the ban on the open file, which the
    // refusal tests rely on.
    return {openFile, [](const QString &) { return true; }};
}

// Compares everything from the member "modified" to the end of the record with a default-built
// one. This depends on the order of members in WaveAnalyzeInfo: a field added behind "modified" is
// checked without a change here, one added before it is not.
bool editsDropped(const WaveAnalyzeInfo &info)
{
    static const WaveAnalyzeInfo fresh;
    const int tail = offsetof(WaveAnalyzeInfo, modified);
    return std::memcmp(reinterpret_cast<const char *>(&info) + tail, reinterpret_cast<const char *>(&fresh) + tail,
                       sizeof(WaveAnalyzeInfo) - tail)
           == 0;
}

} // namespace

// The split, merge and section remapping behind the file tools, on synthetic
// files; every output must open in the program's reader.
class TestFileTools : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // Qt Test runs a slot with the suffix _data to fill the table of the test it is named after;
    // it is not a test itself. The columns fetched with QFETCH must match the table in name and
    // type.
    void storedFileRead_data();
    void storedFileRead();
    void outputNamesKeepTheWholeSourceName_data();
    void outputNamesKeepTheWholeSourceName();
    void splitKeepsTheTypedRange_data();
    void splitKeepsTheTypedRange();
    void mergeJoinsSlotsInDepthOrder_data();
    void mergeJoinsSlotsInDepthOrder();
    void mergeRefusalsWriteNothing_data();
    void mergeRefusalsWriteNothing();
    void repairRemapsSections_data();
    void repairRemapsSections();
    void repairRefusalsWriteNothing_data();
    void repairRefusalsWriteNothing();
    void repairProgressRunsThroughBothPhases();
    void repairCopiesARawSourceToItsEnd();
    void damagedDepthIsRefused_data();
    void damagedDepthIsRefused();
    void writerReplacesOnlyRegularFiles();
    void writerSaysWhatKeepsItFromReplacingAFile_data();
    void writerSaysWhatKeepsItFromReplacingAFile();
    void rewriteKeepsOwnerGroupAndMode_data();
    void rewriteKeepsOwnerGroupAndMode();
    void replacedOutputLosesItsJournal_data();
    void replacedOutputLosesItsJournal();
    void existingOutputIsReplacedOnlyWhenAllowed_data();
    void existingOutputIsReplacedOnlyWhenAllowed();

private:
    // Writes a source for the tool ("split", "merge" or "repair") and returns
    // the name of its output.
    QString writeToolSource(const QString &tool, const QString &source);
    // The tool's run on that source: the split from 1 to 2 m, the merge of
    // the file alone, the repair that swaps 1-2 and 1-3.
    FileToolResult runTool(const QString &tool, const QString &source, const FileToolGuard &guard);
    // Only builds the name; nothing is created. It needs the folder that init() sets up.
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Held by pointer so that init() can exchange the folder between runs.
    QScopedPointer<QTemporaryDir> m_dir;
};

// Qt Test calls this before every test function and again for each row of its table. Replacing the
// pointer deletes the former folder with its files, so names can be reused and folder listings
// start out empty.
void TestFileTools::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestFileTools::storedFileRead_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("cutBytes");
    QTest::addColumn<int>("status");
    // The number of wave records expected in the list, 0 where the file is refused.
    QTest::addColumn<int>("records");
    const int read = StoredSingleHoleFile::Read;
    const int otherKind = StoredSingleHoleFile::OtherKind;
    QTest::newRow("stored file") << storedVersion() << 0 << read << 3;
    // Cutting 100 bytes damages the last of three records; the two whole ones are still read.
    QTest::newRow("trailing piece is dropped") << storedVersion() << 100 << read << 2;
    // This row and the next three show that the version text must match as a whole and in case: a
    // longer, a lower-case, an analysed and a shorter text all count as another kind of file.
    QTest::newRow("one more character") << storedVersion() + QLatin1Char('X') << 0 << otherKind << 0;
    QTest::newRow("lower case") << QStringLiteral("org_single_20230821") << 0 << otherKind << 0;
    QTest::newRow("analysed single-hole") << QStringLiteral("ANA_SINGLE_20230821") << 0 << otherKind << 0;
    QTest::newRow("older single-hole") << QStringLiteral("ORG_SINGLE") << 0 << otherKind << 0;
    // The cut takes the three wave records and one byte more, which leaves a header that is one
    // byte short.
    QTest::newRow("shorter than a header") << storedVersion() << 3 * WAVE_GROUP_SIZE + 1 << int(StoredSingleHoleFile::ShortHeader) << 0;
}

void TestFileTools::storedFileRead()
{
    QFETCH(QString, version);
    QFETCH(int, cutBytes);
    QFETCH(int, status);
    QFETCH(int, records);

    const QString fileName = path(QStringLiteral("hole.tmu"));
    QVERIFY(writeStoredSingleHole(fileName, {3000, 2000, 1000}, 1, version));
    QFile file(fileName);
    // With a cut of 0 the size stays the same, so uncut rows pass through here unchanged.
    QVERIFY(file.resize(file.size() - cutBytes));

    FileHeader header;
    // A count no file would give: if it is still there after a refusal, the reader has not touched
    // the caller's header.
    header.setWaveCount(-5);
    QList<WaveGroupPtr> groups;
    QCOMPARE(int(StoredSingleHoleFile::read(fileName, &header, &groups)), status);
    QCOMPARE(groups.size(), records);
    if (status != StoredSingleHoleFile::Read)
        QCOMPARE(header.waveCount(), -5); // a refused file leaves the buffers alone
}

// The rules behind the names: just the last suffix is split off, so "ZK12.1.tmu" keeps its ".1".
// Split and repair append to the whole remaining name. Merge first drops a depth range at the end,
// so "ZK_13_7-8" becomes "ZK_13", while the "_12" of "ZK_12" is no range and stays. Negative
// bounds count as a range too, as in "SH_-2--1". A name that is nothing but a range is kept, since
// dropping it would leave no name.
void TestFileTools::outputNamesKeepTheWholeSourceName_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("output");
    const struct
    {
        const char *source;
        const char *split;
        const char *merge;
        const char *repair;
    } names[] = {{"hole7.tmu", "hole7_1-2.tmu", "hole7_合并.tmu", "hole7_repair.tmu"},
                 {"ZK12.1.tmu", "ZK12.1_1-2.tmu", "ZK12.1_合并.tmu", "ZK12.1_repair.tmu"},
                 {"P3.2024-08-02.tmu", "P3.2024-08-02_1-2.tmu", "P3.2024-08-02_合并.tmu", "P3.2024-08-02_repair.tmu"},
                 {"ZK12.1_3-10.tmu", "ZK12.1_3-10_1-2.tmu", "ZK12.1_合并.tmu", "ZK12.1_3-10_repair.tmu"},
                 {"ZK_12.tmu", "ZK_12_1-2.tmu", "ZK_12_合并.tmu", "ZK_12_repair.tmu"},
                 {"ZK_13_7-8.tmu", "ZK_13_7-8_1-2.tmu", "ZK_13_合并.tmu", "ZK_13_7-8_repair.tmu"},
                 {"SH_-2--1.tmu", "SH_-2--1_1-2.tmu", "SH_合并.tmu", "SH_-2--1_repair.tmu"},
                 {"_3-10.tmu", "_3-10_1-2.tmu", "_3-10_合并.tmu", "_3-10_repair.tmu"}};
    // Eight names with three tools give 24 rows. Qt Test turns the character literals into QString
    // from UTF-8, which the Chinese part of the merge names depends on.
    for (const auto &name : names) {
        QTest::addRow("split %s", name.source) << "split" << name.source << name.split;
        QTest::addRow("merge %s", name.source) << "merge" << name.source << name.merge;
        QTest::addRow("repair %s", name.source) << "repair" << name.source << name.repair;
    }
}

void TestFileTools::outputNamesKeepTheWholeSourceName()
{
    QFETCH(QString, tool);
    QFETCH(QString, source);
    QFETCH(QString, output);

    // No file is written in this test, so the names have to follow from the text of the path
    // alone.
    const QString sourcePath = path(source);
    // The split gets 1000 and 2000 mm, hence "_1-2". The merge gets its source behind an empty
    // slot, so the name must come from the first slot that is filled, not from the first slot.
    const QString named = tool == QLatin1String("split")   ? SingleHoleSplit::outputName(sourcePath, 1000, 2000)
                          : tool == QLatin1String("merge") ? SingleHoleMerge::targetName({QString(), sourcePath})
                                                           : SectionRemap::outputName(sourcePath);
    QCOMPARE(named, path(output));
}

// Bounds are typed in metres and compared in millimetres, both inclusive, while the name shows
// them rounded to whole metres. The name can therefore look narrower or wider than the range that
// was kept.
void TestFileTools::splitKeepsTheTypedRange_data()
{
    QTest::addColumn<QString>("depths");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("name");
    // A begin that came out one millimetre too high would lose the point at 8100. Both bounds
    // round to 8 m, hence "8-8".
    QTest::newRow("8.1 keeps the point at 8100 mm") << "8200,8100,8000" << "8.1" << "8.2" << "8200,8100" << "hole7_8-8.tmu";
    // The same trap at the other end: an end cut down to 8029 mm would lose the point at 8030.
    QTest::newRow("8.03 keeps the point at 8030 mm") << "8100,8030,8000" << "8" << "8.03" << "8030,8000" << "hole7_8-8.tmu";
    // The begin of 2500 mm keeps the point at 2500 and drops the one at 2000, although the name
    // says 3. With 2.4 in the next row the same points are kept under a name that says 2.
    QTest::newRow("2.5 m is named 3") << "10000,5000,2500,2000" << "2.5" << "10" << "10000,5000,2500" << "hole7_3-10.tmu";
    QTest::newRow("2.4 m is named 2") << "10000,5000,2500,2000" << "2.4" << "10" << "10000,5000,2500" << "hole7_2-10.tmu";
    QTest::newRow("equal bounds") << "3000,2000,1000" << "2" << "2" << "2000" << "hole7_2-2.tmu";
    // Depth 0 is an ordinary depth and a bound of 0 an ordinary bound, not a missing one: the
    // point at 1000 mm is dropped.
    QTest::newRow("0.0 and 0 keep depth 0") << "1000,0" << "0.0" << "0" << "0" << "hole7_0-0.tmu";
    // An empty range is no failure: the output is written with its header and a record count of 0.
    QTest::newRow("no point in the range") << "3000,2000" << "5" << "6" << "" << "hole7_5-6.tmu";
    // With the begin read as 0, the range is 0 to 1000 mm; the points at 1000 and 0 stay, the one
    // at 2000 goes.
    QTest::newRow("text that is no number reads 0") << "2000,1000,0" << "abc" << "1" << "1000,0" << "hole7_0-1.tmu";
    // The name shows a limit of 1000000000 m, that is 10^12 mm. This does not fit into 32 bits, so
    // the bounds have to stay qint64 all the way.
    QTest::newRow("huge end is limited") << "2000,1000" << "1" << "1e30" << "2000,1000" << "hole7_1-1000000000.tmu";
}

void TestFileTools::splitKeepsTheTypedRange()
{
    QFETCH(QString, depths);
    QFETCH(QString, begin);
    QFETCH(QString, end);
    QFETCH(QString, kept);
    QFETCH(QString, name);

    const QString source = path(QStringLiteral("hole7.tmu"));
    QVERIFY(writeStoredSingleHole(source, depthList(depths)));
    // Kept to show at the end that the split leaves its source as it was.
    const QByteArray sourceBytes = contents(source);
    FileHeader header;
    QList<WaveGroupPtr> groups;
    // The split works on a header and records already in memory, so the caller reads the source
    // first and passes both on.
    QCOMPARE(StoredSingleHoleFile::read(source, &header, &groups), StoredSingleHoleFile::Read);

    const qint64 beginMm = SingleHoleSplit::depthMm(begin);
    const qint64 endMm = SingleHoleSplit::depthMm(end);
    // The name is asked for separately and must agree with the file that write() reports below.
    QCOMPARE(SingleHoleSplit::outputName(source, beginMm, endMm), path(name));
    const FileToolResult result = SingleHoleSplit::write(source, header, groups, beginMm, endMm, FileToolGuard());
    QVERIFY(result.ok());
    QCOMPARE(result.file, path(name));

    Records piece;
    QVERIFY(readBack(path(name), &piece));
    QCOMPARE(depthsOf(piece), depthList(kept));
    // The header is the source's, but counts the records this file holds.
    QCOMPARE(piece.header.waveCount(), depthList(kept).size());
    // Starting from the source's header and changing the count alone makes the comparison cover
    // all header bytes, including those without an accessor.
    FileHeader expected = header;
    expected.setWaveCount(depthList(kept).size());
    QCOMPARE(QByteArray(piece.header.data(), FILE_HEAD_SIZE), QByteArray(expected.data(), FILE_HEAD_SIZE));
    QCOMPARE(contents(source), sourceBytes);
}

void TestFileTools::mergeJoinsSlotsInDepthOrder_data()
{
    // Slots separated by "|", an empty entry is a free slot.
    QTest::addColumn<QString>("slotDepths");
    QTest::addColumn<QString>("written");
    // Counted from 1: the slot whose header the merged file takes over. In all rows it is the slot
    // whose points are written first.
    QTest::addColumn<int>("headerSlot");
    // Depths that fall within a file make the merge go from the last slot to the first: slot 2
    // gives 4000 and 3000, then slot 1 gives 2000 and 1000.
    QTest::newRow("two files") << "2000,1000|4000,3000" << "4000,3000,2000,1000" << 2;
    // The 2000 of slot 1 follows the 2000 of slot 2 and is written as well; a point is left out
    // for being deeper than the last one written, not for being equal.
    QTest::newRow("equal depths are kept") << "2000,1000|3000,2000" << "3000,2000,2000,1000" << 2;
    // After 3000 and 2000 from slot 2, the 5000 of slot 1 would lead back down and is dropped; the
    // 1000 behind it is still taken.
    QTest::newRow("a deeper point is left out") << "5000,1000|3000,2000" << "3000,2000,1000" << 2;
    // After the 0 of slot 2, the 2000 of slot 1 is deeper and would be dropped by the rule above,
    // yet it is written: a last depth of 0 sets no limit.
    QTest::newRow("a written depth 0 restarts the rule") << "2000,1000|3000,0" << "3000,0,2000,1000" << 2;
    // Free slots before and between the chosen ones are passed over, and the header comes from
    // slot 5, not from the second file.
    QTest::newRow("slots 2 and 5 only") << "|2000,1000|||4000,3000" << "4000,3000,2000,1000" << 5;
    // Slot 1 alone has two points to show a direction, 1 then 0; the other nine files hold one
    // point each and follow it.
    QTest::newRow("ten files") << "1,0|2|3|4|5|6|7|8|9|10" << "10,9,8,7,6,5,4,3,2,1,0" << 10;
    // Depths that rise within a file turn the order round: the merge goes from the first slot to
    // the last and takes the first slot's header.
    QTest::newRow("top-down, from the first slot") << "1000,2000|3000,4000" << "1000,2000,3000,4000" << 1;
    // The mirrored rule: 1500 after 3000 would lead back up and is dropped, while 4000 is kept.
    QTest::newRow("top-down, a shallower point is left out")
        << "1000,2000|3000,1500,4000" << "1000,2000,3000,4000" << 1;
    // Here the depth 0 comes first in a rising file; the points after it are still taken in order.
    QTest::newRow("top-down, slots 2 and 5 only") << "|0,1000|||2000,3000" << "0,1000,2000,3000" << 2;
    QTest::newRow("top-down pieces of two points")
        << "0,100|200,300|400,500" << "0,100,200,300,400,500" << 1;
}

void TestFileTools::mergeJoinsSlotsInDepthOrder()
{
    QFETCH(QString, slotDepths);
    QFETCH(QString, written);
    QFETCH(int, headerSlot);

    QStringList slotFiles;
    const QStringList entries = slotDepths.split(QLatin1Char('|'));
    // All slots are filled, as value() gives an empty text for places past the end of the row's
    // list.
    for (int slot = 0; slot < SingleHoleMerge::SlotCount; ++slot) {
        const QString depths = entries.value(slot);
        // The range "_0-10" in the name must be gone from the merged file's name, which the target
        // check below depends on.
        slotFiles.append(depths.isEmpty() ? QString() : path(QStringLiteral("hole%1_0-10.tmu").arg(slot + 1)));
        if (!depths.isEmpty())
            QVERIFY(writeStoredSingleHole(slotFiles.last(), depthList(depths), quint64(slot + 1)));
    }
    // Finds the first entry that is not empty. For files in slots 2 and 5 this is index 1, and the
    // target must be named after "hole2".
    const int firstChosen = slotFiles.indexOf(QRegularExpression(QStringLiteral(".+")));
    const QString target = SingleHoleMerge::targetName(slotFiles);
    QCOMPARE(target, path(QStringLiteral("hole%1_合并.tmu").arg(firstChosen + 1)));

    QVERIFY(SingleHoleMerge::merge(slotFiles, target, FileToolGuard()).ok());
    Records merged;
    QVERIFY(readBack(target, &merged));
    QCOMPARE(depthsOf(merged), depthList(written));
    QCOMPARE(merged.header.waveCount(), depthList(written).size());
    // The expected header is built from the raw bytes of the chosen slot's file with just the
    // count replaced, so a header taken from another slot shows up.
    FileHeader expected;
    std::memcpy(expected.data(), contents(slotFiles.at(headerSlot - 1)).constData(), FILE_HEAD_SIZE);
    expected.setWaveCount(depthList(written).size());
    QCOMPARE(contents(target).left(FILE_HEAD_SIZE), QByteArray(expected.data(), FILE_HEAD_SIZE));
}

void TestFileTools::mergeRefusalsWriteNothing_data()
{
    QTest::addColumn<QString>("slot2Name");
    QTest::addColumn<bool>("targetIsOpen");
    QTest::addColumn<int>("slot2Cut");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("culprit"); // 2: slot 2, 0: the target
    // Slot 1 is "hole_2-1.tmu", so the merge would write to "hole_合并.tmu", which is the file
    // chosen in slot 2. Writing it would destroy one of its own sources.
    QTest::newRow("target is a chosen file") << "hole_合并.tmu" << false << 0 << int(FileToolResult::TargetIsSource) << 2;
    QTest::newRow("target is the open file") << "hole_4-3.tmu" << true << 0 << int(FileToolResult::TargetIsOpenFile) << 0;
    // The file has two records; cutting both and one byte more leaves a header one byte short.
    QTest::newRow("chosen file without a whole header")
        << "hole_4-3.tmu" << false << 2 * WAVE_GROUP_SIZE + 1 << int(FileToolResult::SourceUnreadable) << 2;
}

void TestFileTools::mergeRefusalsWriteNothing()
{
    QFETCH(QString, slot2Name);
    QFETCH(bool, targetIsOpen);
    QFETCH(int, slot2Cut);
    QFETCH(int, code);
    QFETCH(int, culprit);

    QStringList slotFiles{path(QStringLiteral("hole_2-1.tmu")), path(slot2Name)};
    // The merge is given a full set of slots, the free ones as empty names.
    while (slotFiles.size() < SingleHoleMerge::SlotCount)
        slotFiles.append(QString());
    QVERIFY(writeStoredSingleHole(slotFiles[0], {2000, 1000}, 1));
    QVERIFY(writeStoredSingleHole(slotFiles[1], {4000, 3000}, 2));
    QFile cut(slotFiles[1]);
    QVERIFY(cut.resize(cut.size() - slot2Cut));
    const QString target = SingleHoleMerge::targetName(slotFiles);
    if (targetIsOpen)
        QVERIFY(writeStoredSingleHole(target, {1}, 3));
    const QByteArray before = contents(target);
    const QStringList filesBefore = QDir(m_dir->path()).entryList(QDir::Files);

    // The guard agrees to any replacement, so a refusal here cannot come from a user who said no.
    const FileToolResult result =
        SingleHoleMerge::merge(slotFiles, target, replacingGuard(targetIsOpen ? target : QString()));
    QCOMPARE(int(result.code), code);
    // The culprit is counted from 1, as slots are, and 0 stands for the target, hence the step
    // down by one.
    QCOMPARE(result.file, culprit == 0 ? target : slotFiles.at(culprit - 1));
    QCOMPARE(contents(target), before);
    // The listing catches what the byte comparison cannot: a target or helper file that did not
    // exist before.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), filesBefore);
}

void TestFileTools::repairRemapsSections_data()
{
    QTest::addColumn<int>("sections");
    QTest::addColumn<bool>("analysed");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("newCount");
    // The place in the map is the section of the copy, the value the section of the source, both
    // counted from 0. {1, 0, 2, ...} thus swaps the first two sections. Values at or past newCount
    // are not used.
    QTest::addColumn<QVector<int>>("map");
    const QVector<int> identity{0, 1, 2, 3, 4, 5};
    const QVector<int> threeTwice{0, 1, 2, 0, 1, 2};
    QTest::newRow("3 to 6, raw") << 3 << false << QString() << 6 << threeTwice;
    QTest::newRow("3 to 6, analysed") << 3 << true << QString() << 6 << threeTwice;
    QTest::newRow("6 to 3, raw") << 6 << false << QString() << 3 << identity;
    QTest::newRow("6 to 3, analysed") << 6 << true << QString() << 3 << identity;
    QTest::newRow("swap 1-2 and 1-3, raw") << 3 << false << QString() << 3 << QVector<int>{1, 0, 2, 3, 4, 5};
    QTest::newRow("swap 1-2 and 1-3, analysed") << 3 << true << QString() << 3 << QVector<int>{1, 0, 2, 3, 4, 5};
    QTest::newRow("six sections reordered") << 6 << true << QString() << 6 << QVector<int>{5, 4, 3, 2, 1, 0};
    // One measured section is copied into three places, so a source section may be used more than
    // once.
    QTest::newRow("two tubes to 3, analysed") << 1 << true << QString() << 3 << QVector<int>{0, 0, 0, 3, 4, 5};
    // The lower-case "org" must not turn the file into a raw one: the analysis records are
    // expected in the copy.
    QTest::newRow("org in lower case is an analysed file")
        << 3 << true << QStringLiteral("hvr_org_2018") << 6 << threeTwice;
}

void TestFileTools::repairRemapsSections()
{
    QFETCH(int, sections);
    QFETCH(bool, analysed);
    QFETCH(QString, version);
    QFETCH(int, newCount);
    QFETCH(QVector<int>, map);

    Records source = crossHole(sections, analysed, 5, version);
    markEdits(&source);
    // This count and the two values below are not tied to a section being remapped; the checks
    // after the repair expect them in the copy exactly as set here.
    source.header.setSoundPipeCount(sections == 3 ? 1 : 2);
    source.header.setCurveMax(4, 0, 12.5f);
    source.header.setPileLeanBegin(4, 3);
    const QString sourceName = path(QStringLiteral("P12.x.tmu"));
    QVERIFY(write(sourceName, source));
    const QByteArray sourceBytes = contents(sourceName);

    SectionRemap::SectionMap sectionMap;
    // std::copy() does not check the room in the target: a row's map may not have more entries
    // than SectionMap has places.
    std::copy(map.cbegin(), map.cend(), sectionMap.begin());
    const SectionRemap remap(newCount, sectionMap);
    QVERIFY(remap.isValid());
    QList<int> progress;
    const FileToolResult result = remap.repair(sourceName, FileToolGuard(), [&progress](int value) { progress.append(value); });
    QVERIFY(result.ok());
    QCOMPARE(result.file, path(QStringLiteral("P12.x_repair.tmu")));
    QCOMPARE(progress.last(), 100);
    QCOMPARE(contents(sourceName), sourceBytes);

    Records copy;
    QVERIFY(readBack(result.file, &copy));
    const qint64 recordSize = WAVE_GROUP_SIZE + (analysed ? WAVE_ANALYZE_INFO_SIZE : 0);
    // An exact size, so leftover bytes behind the last record would be noticed. A raw file has one
    // record per point, an analysed one has two.
    QCOMPARE(QFileInfo(result.file).size(), FILE_HEAD_SIZE + 5 * recordSize);
    QCOMPARE(copy.header.sectionCount(), newCount);
    QCOMPARE(copy.header.waveCount(), source.header.waveCount());
    QCOMPARE(copy.header.version(), source.header.version());
    QCOMPARE(copy.header.soundPipeCount(), source.header.soundPipeCount());
    QCOMPARE(copy.header.curveMax(4, 0), 12.5f);
    QCOMPARE(copy.header.pileLeanBegin(4), qint16(3));
    for (int section = 0; section < MAX_SECTIONS; ++section) {
        // Past the new count the header keeps the source's own values: after 6 to 3, header places
        // 3 to 5 still match the source. The wave records below differ, as their unused places
        // must be zero.
        const int from = section < newCount ? map.at(section) : section;
        QVERIFY2(sameHeaderSection(copy.header, section, source.header, from), qPrintable(QString::number(section)));
    }
    // Every section of the copy was measured, so the copy opens.
    const RuledFile ruled{copy.header, CrossHoleValues, !analysed, MAX_WAVE_SAMPLES, copy.groups, copy.infos};
    QVERIFY2(!firstImplausibleValue(ruled).found(), qPrintable(firstImplausibleValue(ruled).text()));
    QCOMPARE(copy.groups.size(), source.groups.size());
    QCOMPARE(copy.infos.size(), source.infos.size());
    for (int point = 0; point < copy.groups.size(); ++point) {
        const WaveGroup &group = *copy.groups.at(point);
        QCOMPARE(group.depth, source.groups.at(point)->depth);
        QCOMPARE(group.sectionCount, newCount);
        for (int section = 0; section < MAX_SECTIONS; ++section) {
            QVERIFY(section < newCount ? sameGroupSection(group, section, *source.groups.at(point), map.at(section))
                                       : zeroGroupSection(group, section));
        }
    }
    // Unused places of an analysis record are compared with a default-built record, not with zero
    // as in the wave records.
    static const WaveAnalyzeInfo fresh;
    for (int point = 0; point < copy.infos.size(); ++point) {
        const WaveAnalyzeInfo &info = *copy.infos.at(point);
        QCOMPARE(info.depth, source.infos.at(point)->depth);
        QCOMPARE(info.sectionCount, newCount);
        // Checked over all places at once, because a repaired copy starts without the manual edits
        // that markEdits() put into the source.
        QVERIFY(editsDropped(info));
        for (int section = 0; section < MAX_SECTIONS; ++section) {
            QVERIFY(section < newCount ? sameInfoSection(info, section, *source.infos.at(point), map.at(section))
                                       : sameInfoSection(info, section, fresh, section));
        }
    }
}

void TestFileTools::repairRefusalsWriteNothing_data()
{
    QTest::addColumn<bool>("analysed");
    QTest::addColumn<int>("cutBytes");
    // The first entry of the section map; 0 keeps the map valid so that another cause is tested.
    QTest::addColumn<int>("mapEntry");
    QTest::addColumn<bool>("outputIsOpen");
    QTest::addColumn<int>("code");
    // Three points need three analysis records; with the last one cut off, the file ends on a
    // record boundary and is still refused as incomplete.
    QTest::newRow("analysed source one record short")
        << true << WAVE_ANALYZE_INFO_SIZE << 0 << false << int(FileToolResult::SourceIncomplete);
    QTest::newRow("raw source with a partial record") << false << 10 << 0 << false << int(FileToolResult::SourceIncomplete);
    QTest::newRow("source without a whole header")
        << false << 3 * WAVE_GROUP_SIZE + 1 << 0 << false << int(FileToolResult::SourceUnreadable);
    // Places run from 0 to 5, so 6 lies outside any file. The 3 in the next row is a possible
    // section, but the source has just 0 to 2.
    QTest::newRow("section beyond 3-4") << true << 0 << 6 << false << int(FileToolResult::InvalidSections);
    QTest::newRow("section the source lacks") << true << 0 << 3 << false << int(FileToolResult::InvalidSections);
    QTest::newRow("no section") << true << 0 << -1 << false << int(FileToolResult::InvalidSections);
    QTest::newRow("output is the open file") << true << 0 << 0 << true << int(FileToolResult::TargetIsOpenFile);
}

void TestFileTools::repairRefusalsWriteNothing()
{
    QFETCH(bool, analysed);
    QFETCH(int, cutBytes);
    QFETCH(int, mapEntry);
    QFETCH(bool, outputIsOpen);
    QFETCH(int, code);

    const QString sourceName = path(QStringLiteral("P12.tmu"));
    QVERIFY(write(sourceName, crossHole(3, analysed, 3)));
    QFile cut(sourceName);
    QVERIFY(cut.resize(cut.size() - cutBytes));
    const QByteArray sourceBytes = contents(sourceName);
    const QString output = SectionRemap::outputName(sourceName);
    // With an output already there and a guard that allows replacing it, unchanged bytes show that
    // the refusal came before the earlier copy was given up.
    QVERIFY(writeStoredSingleHole(output, {1000})); // an earlier copy
    const QByteArray outputBytes = contents(output);

    const SectionRemap remap(3, {mapEntry, 1, 2, 3, 4, 5});
    QList<int> progress;
    const FileToolResult result =
        remap.repair(sourceName, replacingGuard(outputIsOpen ? output : QString()),
                     [&progress](int value) { progress.append(value); });
    QCOMPARE(int(result.code), code);
    // A refused repair must have reported progress and must end on 0, so that a progress display
    // does not stop halfway. last() needs a list that is not empty.
    QCOMPARE(progress.last(), 0);
    QCOMPARE(contents(output), outputBytes);
    QCOMPARE(contents(sourceName), sourceBytes);
    // The source and the earlier copy; a third file would be a leftover of the attempt.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 2);
}

void TestFileTools::repairProgressRunsThroughBothPhases()
{
    const QString sourceName = path(QStringLiteral("P12.tmu"));
    QVERIFY(write(sourceName, crossHole(3, true, 5)));
    QList<int> progress;
    QVERIFY(SectionRemap(3, {0, 1, 2, 3, 4, 5}).repair(sourceName, FileToolGuard(), [&progress](int value) {
        progress.append(value);
    }).ok());
    // Five wave and five analysis records make ten steps over the 80 percent left after 20, which
    // gives 8 per step: 28, 36 and so on up to 100. The value 20 comes twice before the first
    // record counts.
    QCOMPARE(progress, (QList<int>{20, 20, 28, 36, 44, 52, 60, 68, 76, 84, 92, 100}));
}

// The program reads every record of a raw file, whatever its header counts.
void TestFileTools::repairCopiesARawSourceToItsEnd()
{
    Records source = crossHole(3, false, 5);
    // The header counts 2 points while the file holds 5. The copy must keep the 2 as it stands and
    // still carry all five records.
    source.header.setWaveCount(2);
    const QString sourceName = path(QStringLiteral("P12.tmu"));
    QVERIFY(write(sourceName, source));
    QVERIFY(SectionRemap(6, {0, 1, 2, 0, 1, 2}).repair(sourceName, FileToolGuard(), [](int) {}).ok());
    Records copy;
    QVERIFY(readBack(path(QStringLiteral("P12_repair.tmu")), &copy));
    QCOMPARE(copy.header.waveCount(), 2);
    QCOMPARE(depthsOf(copy), depthsOf(source));
}

void TestFileTools::damagedDepthIsRefused_data()
{
    QTest::addColumn<QString>("tool"); // "split", "merge" or "repair"
    QTest::addColumn<bool>("analysisRecord"); // else the wave record
    QTest::newRow("split") << "split" << false;
    QTest::newRow("merge") << "merge" << false;
    QTest::newRow("repair, wave record") << "repair" << false;
    QTest::newRow("repair, analysis record") << "repair" << true;
}

// The second point of a source has a depth no hole has: the tool names it and
// writes nothing, rather than copy the damage into a new file.
void TestFileTools::damagedDepthIsRefused()
{
    QFETCH(QString, tool);
    QFETCH(bool, analysisRecord);
    // Depths are stored in millimetres, so this value appears in the message as -2147483.648 m.
    const qint32 damaged = std::numeric_limits<qint32>::min();
    const QString source = path(QStringLiteral("hole_a.tmu"));
    if (tool == QLatin1String("repair")) {
        Records records = crossHole(3, true, 3);
        // Damaging one record of the pair at a time shows that the repair checks both kinds.
        if (analysisRecord)
            records.infos[1]->depth = damaged;
        else
            records.groups[1]->depth = damaged;
        QVERIFY(write(source, records));
    } else {
        QVERIFY(writeStoredSingleHole(source, {3000, damaged, 1000}, 1));
        QVERIFY(writeStoredSingleHole(path(QStringLiteral("hole_b.tmu")), {6000, 5000}, 2));
    }
    const QStringList filesBefore = QDir(m_dir->path()).entryList(QDir::Files);

    FileToolResult result;
    if (tool == QLatin1String("split")) {
        FileHeader header;
        QList<WaveGroupPtr> groups;
        DepthDamage damage;
        QCOMPARE(StoredSingleHoleFile::read(source, &header, &groups, &damage), StoredSingleHoleFile::ImplausibleDepth);
        // The first point was sound, yet no record is handed out: a refused file gives nothing to
        // go on with.
        QVERIFY(groups.isEmpty());
        // The split gets its records from the caller, so the caller has to turn the damage found
        // while reading into a result; merge and repair read their sources themselves.
        result = FileToolResult::implausibleDepth(source, damage);
    } else if (tool == QLatin1String("merge")) {
        QStringList slotFiles{source, path(QStringLiteral("hole_b.tmu"))};
        while (slotFiles.size() < SingleHoleMerge::SlotCount)
            slotFiles.append(QString());
        result = SingleHoleMerge::merge(slotFiles, SingleHoleMerge::targetName(slotFiles), FileToolGuard());
    } else {
        result = SectionRemap(6, {0, 1, 2, 0, 1, 2}).repair(source, FileToolGuard(), [](int) {});
    }

    QCOMPARE(int(result.code), int(FileToolResult::ImplausibleDepth));
    QCOMPARE(result.file, source);
    // The message counts points from 1, so the record at index 1 is named as the second.
    QCOMPARE(result.reason, QStringLiteral("第 2 个测点的深度 -2147483.648 m 不合理（应在 -1000 m 到 1000 m 之间）"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), filesBefore);
}

void TestFileTools::rewriteKeepsOwnerGroupAndMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("ownedByAnother");
    QTest::newRow("0640") << 0640 << false;
    // Leaves out the group but lets others read, a mode that a newly created file would hardly get
    // by itself.
    QTest::newRow("0604, unlike the usual umask") << 0604 << false;
    QTest::newRow("0640 of another owner") << 0640 << true;
}

// A save that writes the whole file (here: a new version text) replaces it by
// a new file: the new file is the old one's owner's, with its group and mode,
// also when root saves another user's file.
void TestFileTools::rewriteKeepsOwnerGroupAndMode()
{
    QFETCH(int, mode);
    QFETCH(bool, ownedByAnother);
    if (ownedByAnother && geteuid() != 0)
        QSKIP("needs root to give the file to another user");
    const QString fileName = path(QStringLiteral("P12.tmu"));
    Records records = crossHole(3, true, 3);
    QVERIFY(write(fileName, records));
    const QByteArray name = QFile::encodeName(fileName);
    // chown() takes plain numbers, so these ids need no entry in the user database. Giving a file
    // away takes root, hence the skip above; the other rows use the test's own ids.
    const uid_t owner = ownedByAnother ? 4242 : geteuid();
    const gid_t group = ownedByAnother ? 4243 : getegid();
    QCOMPARE(chown(name.constData(), owner, group), 0);
    QCOMPARE(chmod(name.constData(), mode_t(mode)), 0);

    // Changing the version text is what makes the saver write a whole new file; the expected
    // outcome Rewritten makes sure this path is really the one tested.
    records.header.setVersion(records.header.version() + QStringLiteral("_2"));
    FileSaver saver(fileName, FileSaver::SlotOrder::FileOrder);
    QCOMPARE(saver.save(FileSaver::AllRecordsChanged | FileSaver::HeaderChanged, &records.header, records.groups,
                        records.infos),
             FileSaver::Outcome::Rewritten);

    struct stat saved;
    QCOMPARE(stat(name.constData(), &saved), 0);
    QCOMPARE(saved.st_uid, owner);
    QCOMPARE(saved.st_gid, group);
    // The mask removes the file type that st_mode carries beside the permission bits.
    QCOMPARE(int(saved.st_mode & 07777), mode);
}

void TestFileTools::writerReplacesOnlyRegularFiles()
{
    const QString folder = path(QStringLiteral("folder.tmu"));
    QVERIFY(QDir().mkdir(folder));
    RecordFileWriter intoFolder(folder);
    // A folder at the target's name is refused on opening, before anything is written.
    QCOMPARE(intoFolder.open(), RecordFileWriter::TargetNotRegular);

    const QString existing = path(QStringLiteral("old.tmu"));
    QVERIFY(writeStoredSingleHole(existing, {1000}));
    const QByteArray before = contents(existing);
    {
        // The block matters: the writer is destroyed at its end without having been told to
        // finish, and the checks after it show that this drops the new content and leaves no file
        // behind.
        RecordFileWriter cancelled(existing);
        QCOMPARE(cancelled.open(), RecordFileWriter::Opened);
        QVERIFY(cancelled.write(FileHeader()));
    }
    QCOMPARE(contents(existing), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("old.tmu")});
}

void TestFileTools::writerSaysWhatKeepsItFromReplacingAFile_data()
{
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<int>("folderMode");
    // The file itself may be written, but the replacement cannot be created beside it.
    QTest::newRow("folder that takes no new file") << 0666 << 0555;
    // A folder open to all would let a new file take the old one's name whatever the old one's
    // mode is. The writer has to respect the file's own mode and refuse.
    QTest::newRow("file the user may not write") << 0444 << 0777;
}

// The file may not be replaced by a user who is not root: the writer says
// what the system says of it, as a save in place would.
void TestFileTools::writerSaysWhatKeepsItFromReplacingAFile()
{
    QFETCH(int, fileMode);
    QFETCH(int, folderMode);
    const QString folder = path(QStringLiteral("closed"));
    QVERIFY(QDir().mkdir(folder));
    const QString existing = folder + QStringLiteral("/old.tmu");
    QVERIFY(writeStoredSingleHole(existing, {1000}));
    // A temporary folder is closed to other users when created; without 0755 the child would fail
    // on the way in, not at the place under test.
    QVERIFY(RestrictedChild::setMode(m_dir->path(), 0755) && RestrictedChild::setMode(existing, mode_t(fileMode))
            && RestrictedChild::setMode(folder, mode_t(folderMode)));

    // The child hands its findings back as one text, the code and then the message, since a check
    // made inside it would not reach this process's test report.
    const QByteArray said = RestrictedChild::run([&existing] {
        RecordFileWriter writer(existing);
        const int opened = writer.open();
        return QByteArray::number(opened) + ' ' + writer.errorString().toUtf8();
    });

    // Reopened before the comparison, because a failed comparison leaves the function at once and
    // a folder without write permission could not be emptied afterwards.
    QVERIFY(RestrictedChild::setMode(folder, 0755));
    QCOMPARE(QString::fromUtf8(said),
             QStringLiteral("%1 %2").arg(int(RecordFileWriter::CannotCreate)).arg(qt_error_string(EACCES)));
}

void TestFileTools::replacedOutputLosesItsJournal_data()
{
    QTest::addColumn<QString>("tool");
    QTest::newRow("split") << "split";
    QTest::newRow("merge") << "merge";
    QTest::newRow("repair") << "repair";
}

// An unfinished save in place of the file the output replaces left a
// journal: it goes with that file, so that it cannot act on the output.
void TestFileTools::replacedOutputLosesItsJournal()
{
    QFETCH(QString, tool);
    const QString source = path(QStringLiteral("hole1_a.tmu"));
    const QString output = writeToolSource(tool, source);
    QVERIFY(writeStoredSingleHole(output, {3000}));
    {
        // The journal is begun and then goes out of scope without being finished, which leaves its
        // file on disk as a cut save would.
        RollbackJournal journal(output);
        QVERIFY(journal.begin({{0, QByteArray(FILE_HEAD_SIZE, 'x')}}));
    }
    // Without this check the test would pass even if no journal had been there to remove.
    QVERIFY(QFile::exists(RollbackJournal::journalName(output)));

    const FileToolResult result = runTool(tool, source, replacingGuard());

    QVERIFY(result.ok());
    QCOMPARE(result.file, output);
    QVERIFY(!QFile::exists(RollbackJournal::journalName(output)));
    QVERIFY(!QFile::exists(RollbackJournal::staleName(output)));
}

void TestFileTools::existingOutputIsReplacedOnlyWhenAllowed_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("earlier"); // "none", "kept" or "replaced"
    // Three tools with three states of the output give nine rows.
    for (const char *tool : {"split", "merge", "repair"}) {
        for (const char *earlier : {"none", "kept", "replaced"})
            QTest::addRow("%s, %s", tool, earlier) << tool << earlier;
    }
}

// A tool run a second time onto the same name asks, with that name, before
// it writes anything; kept, the earlier output keeps every byte and nothing
// else is left beside it.
void TestFileTools::existingOutputIsReplacedOnlyWhenAllowed()
{
    QFETCH(QString, tool);
    QFETCH(QString, earlier);
    const QString source = path(QStringLiteral("SH.1.tmu"));
    const QString output = writeToolSource(tool, source);
    if (earlier != QLatin1String("none"))
        QVERIFY(writeStoredSingleHole(output, {3000}, 9));
    const QByteArray earlierBytes = contents(output);
    // Hidden files are listed too, so that a temporary file with a leading dot would not go
    // unnoticed.
    const QStringList filesBefore = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
    QStringList asked;
    // Records each name it is asked about; the answer is yes only in the "replaced" rows.
    const FileToolGuard guard{QString(), [&asked, &earlier](const QString &fileName) {
                                  asked << fileName;
                                  return earlier == QLatin1String("replaced");
                              }};

    const FileToolResult result = runTool(tool, source, guard);

    // With no earlier output there is no question at all, otherwise exactly one, with the full
    // path of the output.
    QCOMPARE(asked, earlier == QLatin1String("none") ? QStringList() : QStringList{output});
    QCOMPARE(result.file, output);
    // Keeping the earlier output has its own result code, and the result still names that file.
    // The checks after this block are for outputs that were written.
    if (earlier == QLatin1String("kept")) {
        QCOMPARE(int(result.code), int(FileToolResult::Kept));
        QCOMPARE(contents(output), earlierBytes);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
        return;
    }
    QVERIFY(result.ok());
    Records written;
    QVERIFY(readBack(output, &written));
    QVERIFY(contents(output) != earlierBytes);
}

// Returns an empty name if the source could not be written. The range of 1000 to 2000 mm must stay
// the same as in runTool(), otherwise the name returned here is not the file the split writes.
QString TestFileTools::writeToolSource(const QString &tool, const QString &source)
{
    if (tool == QLatin1String("repair")) {
        if (!write(source, crossHole(3, true, 5)))
            return QString();
        return SectionRemap::outputName(source);
    }
    // Both points lie within the split's inclusive range, so all three tools have records to
    // write.
    if (!writeStoredSingleHole(source, {2000, 1000}))
        return QString();
    return tool == QLatin1String("split") ? SingleHoleSplit::outputName(source, 1000, 2000)
                                          : SingleHoleMerge::targetName({source});
}

// Each tool is called with fixed arguments, leaving the guard as the one thing a test varies.
FileToolResult TestFileTools::runTool(const QString &tool, const QString &source, const FileToolGuard &guard)
{
    if (tool == QLatin1String("split")) {
        FileHeader header;
        QList<WaveGroupPtr> groups;
        // The split alone needs its source read beforehand; a failure is passed on as a result so
        // that callers can treat the three tools alike.
        if (StoredSingleHoleFile::read(source, &header, &groups) != StoredSingleHoleFile::Read)
            return FileToolResult::failed(FileToolResult::SourceUnreadable, source);
        return SingleHoleSplit::write(source, header, groups, 1000, 2000, guard);
    }
    if (tool == QLatin1String("merge"))
        return SingleHoleMerge::merge({source}, SingleHoleMerge::targetName({source}), guard);
    return SectionRemap(3, {1, 0, 2, 3, 4, 5}).repair(source, guard, [](int) {});
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included after
// it because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestFileTools)
#include "tst_filetools.moc"
