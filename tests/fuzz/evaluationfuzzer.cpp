// Feeds arbitrary bytes to the road a file takes once it is read, without
// the pages: the opening defaults, the conversion of raw points, the section
// evaluation of cross-hole and single-hole files and the strength pipeline,
// each on whatever records the file holds, then the edits that run them again.

#include "fileoperation.h"
#include "filekind.h"
#include "fuzzworkspace.h"
#include "loadedrecords.h"
#include "openingdefaults.h"
#include "sectionevaluation.h"
#include "strengthevaluation.h"
#include "strengthpipeline.h"
#include "versiontext.h"

#include <algorithm>
#include <cstdint>

namespace {

// Neither what reading gave nor the header's count names more points than
// the file has records.
void checkRecords(const FileOperation &file, const FileHeader &header, const LoadedRecords &records)
{
    fuzzCheck(records.groups.size() <= file.getWaveGroupCount(), "more groups than the file holds");
    fuzzCheck(records.points.size() <= std::max(file.getWaveGroupCount(), file.getWaveAnalyzeInfoCount()),
              "more points than the file holds");
    fuzzCheck(header.waveCount() >= 0 && header.waveCount() <= file.getWaveGroupCount(),
              "the header counts more points than the file holds");
}

void evaluatePoints(FileOperation *file, FileHeader header, bool singleHole, bool manualAssist)
{
    const bool raw = file->isOriginalFile();
    if (raw)
        applyRawFileDefaults(&header, QStringLiteral("Report"), manualAssist);
    else
        applyAnalysedFileDefaults(&header);
    applyMachineName(&header, singleHole);
    const bool newerStorage = singleHole && VersionText::isNewerStorage(header.version());
    const LoadedRecords records = readPointRecords(file, header, singleHole, newerStorage);
    checkRecords(*file, header, records);

    SectionEvaluation evaluation(&header, records.points, records.groups,
                                 singleHole ? SectionEvaluation::SingleHoleMode : SectionEvaluation::CrossHoleMode,
                                 manualAssist);
    evaluation.setThreadCount(1);
    if (raw) {
        evaluation.calcAllProfileParams(false);
    } else {
        evaluation.modifiedFileVersion2Newest();
        evaluation.markEmptySections();
    }
    // The edits of a shown file: one section again, then everything.
    evaluation.calcSectionFirstArrival(0, false);
    evaluation.calcSectionCriticalValues(-1, header.checkStandard(), false);
    evaluation.calcAllProfileParams(false);
    fuzzCheck(evaluation.points().size() == records.points.size(), "the evaluation changed the point count");
}

void evaluateRegions(FileOperation *file, FileHeader header)
{
    const bool raw = file->isOriginalFile();
    if (raw) {
        applyRawStrengthDefaults(&header);
        float a = 0.0f;
        float b = 0.0f;
        float c = 0.0f;
        getStrengthCoeffs(header.checkStandard(), header.aggregateType(), &a, &b, &c);
        header.setStrengthCoeffA(a);
        header.setStrengthCoeffB(b);
        header.setStrengthCoeffC(c);
    } else {
        applyAnalysedStrengthDefaults(&header);
    }
    header.setSiteCoeff(getSiteCoeff(header.testMethod(), header.testSide()));
    const LoadedRecords records = readStrengthRecords(file, header);
    checkRecords(*file, header, records);

    StrengthPipeline pipeline(&header, records.points, records.groups);
    if (raw)
        pipeline.calcStrAllProfileParams(false);
    // The edits of a shown file, each followed by the stages it starts.
    pipeline.setRebound(0, 0, 35.0f);
    pipeline.updateRegionRebound(0, false);
    pipeline.setMeasureDistance(0, -1, 150.0f);
    pipeline.setSonicTime(0, 1, 40.0f);
    pipeline.setCustomFirstPoint(0, 2, 50, NO_VALUE);
    pipeline.updateRegionSpeed(-1, false);
    pipeline.applyPlanarSpeedCoeff(1.1f);
    pipeline.updateStrengthResults();
    pipeline.calcStrAllProfileParams(false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    const QString fileName = FuzzWorkspace::instance().write(QStringLiteral("input.tmu"), input);

    const FileCheck::Head head = FileCheck::readHead(fileName);
    bool newerStorage = false;
    const FileKind kind = classifyFile(head, &newerStorage);
    if (kind == FileKind::CrackDepth || !FileCheck::isFileCorrect(head))
        return 0;
    FileOperation file;
    if (!file.openFile(fileName, FileOperation::ReadMode, FileOperation::RecordFileType, nullptr))
        return 0;
    if (kind == FileKind::Strength)
        evaluateRegions(&file, file.loadedHeader());
    else
        evaluatePoints(&file, file.loadedHeader(), kind == FileKind::SingleHole, size % 2 == 1);
    return 0;
}
