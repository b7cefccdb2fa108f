// Feeds arbitrary bytes to everything the program runs on a file it is about
// to load, and checks that saving what was read back in place, or as a whole
// new file, reproduces the file byte for byte.

#include "filecheck.h"
#include "fileoperation.h"
#include "fuzzworkspace.h"

#include <cstdint>

namespace {

// Pairs a FileHeader text getter with the largest number of characters it may return, so that load
// can test the fields in one loop.
struct TextField
{
    QString (FileHeader::*read)() const;
    int width;
};

// A getter left out of this table is not checked by load.
constexpr TextField HeaderTexts[] = {
    {&FileHeader::version, 64},          {&FileHeader::projectName, 64},     {&FileHeader::workName, 64},
    {&FileHeader::detectUnit, 64},       {&FileHeader::detectName, 32},      {&FileHeader::pileNum, 32},
    {&FileHeader::auditName, 96},        {&FileHeader::pourDate, 32},        {&FileHeader::detectDate, 32},
    {&FileHeader::designUnit, 64},       {&FileHeader::workUnit, 64},        {&FileHeader::buildUnit, 64},
    {&FileHeader::entrustUnit, 64},      {&FileHeader::supervisoryUnit, 64}, {&FileHeader::qualificationNum, 64},
    {&FileHeader::contractNum, 64},      {&FileHeader::machineName, 64},     {&FileHeader::printTitle, 128},
};

// Works for groups and analysis records alike. Both limits are inclusive, and 0 is accepted for a
// record with nothing usable in it.
template <typename Record>
void checkUsableCounts(const Record &record)
{
    const int sections = record.usableSectionCount();
    const int samples = record.usableSampleCount();
    fuzzCheck(sections >= 0 && sections <= MAX_SECTIONS, "usable section count out of range");
    fuzzCheck(samples >= 0 && samples <= MAX_WAVE_SAMPLES, "usable sample count out of range");
}

// Turns file order into the order rewriteAllData is given: checkRewrite passes reversed lists and
// still expects the original file back.
template <typename Record>
QList<QSharedPointer<Record>> reversed(const QList<QSharedPointer<Record>> &records)
{
    return QList<QSharedPointer<Record>>(records.crbegin(), records.crend());
}

// What the opening road has once it read a file; records in file order.
struct LoadedFile
{
    // Stays false, with both lists empty, when openFile refuses the file.
    bool opened = false;
    FileHeader header;
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;
};

// The answers are dropped, since arbitrary bytes have no expected kind; the calls are there to
// show that the tests survive the input.
void runKindTests(const QString &fileName)
{
    bool newerStorage = false;
    FileCheck::isSingleHoleFile(fileName, &newerStorage);
    FileCheck::isStrengthFile(fileName);
    FileCheck::isCrackDepthFile(fileName);
}

LoadedFile load(const QString &fileName)
{
    LoadedFile loaded;
    FileOperation file;
    loaded.opened = file.openFile(fileName, FileOperation::ReadMode, FileOperation::RecordFileType, &loaded.header);
    if (!loaded.opened)
        return loaded;
    for (const TextField &text : HeaderTexts)
        fuzzCheck((loaded.header.*text.read)().size() <= text.width, "a text runs past its field");
    file.readAllRecords(&loaded.groups, &loaded.infos);
    for (const WaveGroupPtr &group : qAsConst(loaded.groups))
        checkUsableCounts(*group);
    for (const WaveAnalyzeInfoPtr &info : qAsConst(loaded.infos))
        checkUsableCounts(*info);
    // This must hold for whatever was opened. The analysis count below has a condition: if a file
    // that is not original has a header counting 10 waves but gave 7 groups, that comparison is
    // skipped.
    fuzzCheck(loaded.groups.size() == file.getWaveGroupCount(), "the groups read disagree with getWaveGroupCount");
    // Once the groups fill their part, the analysis records start right after them.
    if (file.isOriginalFile() || loaded.groups.size() == loaded.header.waveCount())
        fuzzCheck(loaded.infos.size() == file.getWaveAnalyzeInfoCount(),
              "the analysis records read disagree with getWaveAnalyzeInfoCount");
    return loaded;
}

// Saving unchanged records in place must not change a byte.
void checkWriteBack(const QString &fileName, const LoadedFile &loaded, const QByteArray &input)
{
    FileOperation file;
    FileHeader header;
    fuzzCheck(file.openFile(fileName, FileOperation::UpdateMode, FileOperation::RecordFileType, &header),
          "a file that was read cannot be opened for update");
    // The index in the list serves as the slot because load keeps the records in file order.
    for (int slot = 0; slot < loaded.groups.size(); ++slot)
        fuzzCheck(file.writeWaveGroup(*loaded.groups.at(slot), slot), "a group that was read cannot be written back");
    for (int slot = 0; slot < loaded.infos.size(); ++slot)
        fuzzCheck(file.writeWaveAnalyzeInfo(*loaded.infos.at(slot), slot),
              "an analysis record that was read cannot be written back");
    fuzzCheck(file.writeFileHeader(loaded.header), "the header cannot be written back");
    // Closing comes before the comparison, so that writes still buffered have reached the file
    // when it is read back.
    fuzzCheck(file.closeFile(), "the update cannot be closed");
    fuzzCheck(FuzzWorkspace::contents(fileName) == input, "writing the records back changed the file");
}

// A file that is nothing but the records read from it is rebuilt exactly.
void checkRewrite(const QString &fileName, const LoadedFile &loaded, const QByteArray &input)
{
    // The sum is made in qint64, so that large record counts cannot overflow an int.
    const qint64 recordsSize = FILE_HEAD_SIZE + qint64(WAVE_GROUP_SIZE) * loaded.groups.size()
                               + qint64(WAVE_ANALYZE_INFO_SIZE) * loaded.infos.size();
    // Bytes after the last whole record make the file longer than this sum. A file rebuilt from
    // the records alone could not match it, so it is skipped.
    if (recordsSize != input.size())
        return;
    FileOperation file;
    FileHeader header;
    fuzzCheck(file.openFile(fileName, FileOperation::UpdateMode, FileOperation::RecordFileType, &header),
          "a file that was read cannot be opened for the rewrite");
    fuzzCheck(file.rewriteAllData(loaded.header, reversed(loaded.groups), reversed(loaded.infos)), "the rewrite failed");
    fuzzCheck(file.closeFile(), "the rewrite cannot be closed");
    fuzzCheck(FuzzWorkspace::contents(fileName) == input, "rewriting the records changed the file");
}

} // namespace

// Reading is tried on each input, even one that isFileCorrect turns down, while the write checks
// need a file that is both correct and opened. Write-back runs first and ends by proving the file
// unchanged, so the rewrite starts from the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The array borrows the fuzzer's buffer without copying it, which is enough as it is used
    // within this call.
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    const QString fileName = FuzzWorkspace::instance().write(QStringLiteral("input.tmu"), input);

    const bool correct = FileCheck::isFileCorrect(fileName);
    runKindTests(fileName);
    const LoadedFile loaded = load(fileName);
    if (correct && loaded.opened) {
        checkWriteBack(fileName, loaded, input);
        checkRewrite(fileName, loaded, input);
    }
    return 0;
}
