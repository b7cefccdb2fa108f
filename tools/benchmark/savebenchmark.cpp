/*
 * Times two kinds of save: one changed point written into an analysed file, and the first save of
 * a raw file. Records are read once, marked as changed through flags on the points, and handed to
 * the saver again in each repetition. The changed point goes straight into the file that was
 * given, while the first save works on a copy in the work folder. The cp and the plain write that
 * follow use the file the first save left, so that save has to run before them.
 */
#include "savebenchmark.h"

#include "benchmarkclock.h"
#include "readbenchmark.h"

#include "filesaver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Saves per timed run: one save of a single point takes well under a millisecond.
constexpr int SavesPerRun = 20;

// Keeps the header and the record lists of one file together, so that a save can be repeated
// without reading the file again. The lists hold pointers: a change made through an element is
// made to the record itself.
struct Records
{
    FileHeader header;
    QList<WaveGroupPtr> groups; // page order: the last element is file slot 0
    QList<WaveAnalyzeInfoPtr> points;
};

// The records as the opening road leaves them, in page order; nothing counts
// as changed.
Records readAsOpened(const QString &fileName)
{
    Records records;
    const LoadedRecords loaded = ReadBenchmark::openCrossHoleFile(fileName, &records.header);
    records.groups = loaded.groups;
    records.points = loaded.points;
    return records;
}

// What opening a raw file leaves before its first save: converted records,
// all of them changed, and the version text of an analysed file.
Records readRaw(const QString &fileName)
{
    Records records = readAsOpened(fileName);
    // The reference is const but the point behind it is not, so the flag lands in the record that
    // is saved later.
    for (const WaveAnalyzeInfoPtr &point : records.points)
        point->modified = 1;
    // A version text without ORG is written back as it was.
    records.header.overwriteVersion(records.header.version().replace(QLatin1String("ORG"), QLatin1String("ANA")));
    return records;
}

// Takes a combination of FileSaver change flags. The reverse slot order matches the page order of
// Records, where the last group is slot 0. A saver is made for each call, so its construction is
// part of the measured time.
void save(const QString &fileName, int changes, Records *records)
{
    FileSaver saver(fileName, FileSaver::SlotOrder::ReverseFileOrder);
    if (saver.save(changes, &records->header, records->groups, records->points) == FileSaver::Outcome::Failed)
        qFatal("cannot save %s", qPrintable(fileName));
}

// QFile::copy refuses to overwrite, so an old destination has to go first. The result of remove is
// not looked at, because on the first round there may be nothing to remove.
void replaceBy(const QString &source, const QString &destination)
{
    QFile::remove(destination);
    if (!QFile::copy(source, destination))
        qFatal("cannot copy %s", qPrintable(source));
}

void cp(const QString &source, const QString &destination)
{
    // The first argument after the script becomes $0 and the second $1; the quotes keep paths with
    // spaces whole. The call waits for the shell to end, so the measured time includes starting sh
    // and cp.
    QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("cp \"$0\" \"$1\""), source, destination});
}

// The least a save of these bytes must do: one write to a new file and
// fdatasync, as a save that survives a power cut does.
void writeAndSync(const QByteArray &bytes, const QString &fileName)
{
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The tests run in order and stop at the first failure: no write without a descriptor, no sync
    // after a short write. The descriptor is closed below in either case, before qFatal can end
    // the program.
    const bool written = fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size()
                         && ::fdatasync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!written)
        qFatal("cannot write %s", qPrintable(fileName));
}

QByteArray contentsOf(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(fileName));
    return file.readAll();
}

double megabytes(const QString &fileName)
{
    // Decimal megabytes: 2,500,000 bytes give 2.5.
    return QFileInfo(fileName).size() / 1e6;
}

} // namespace

SaveBenchmark::SaveBenchmark(const QString &shortFile, const QString &longFile, const QString &rawFile,
                             const QString &workFolder)
    : m_shortFile(shortFile)
    , m_longFile(longFile)
    , m_rawFile(rawFile)
    , m_workFolder(workFolder)
{
}

// The point of list index 0, file slot N - 1, changed and saved in place.
double SaveBenchmark::changedPointSave(const QString &fileName, int *pointCount)
{
    Records records = readAsOpened(fileName);
    *pointCount = records.points.size();
    // Calling first() needs a file with at least one point.
    records.points.first()->modified = 1;
    // The best run is divided by its number of saves: 0.010 s for 20 saves is 0.0005 s each. The
    // save in the loop is written with :: because the counter of the same name hides the function.
    return BenchmarkClock::bestOfFive([&fileName, &records] {
               for (int save = 0; save < SavesPerRun; ++save)
                   ::save(fileName, FileSaver::RecordsChanged, &records);
           })
           / SavesPerRun;
}

void SaveBenchmark::runChangedPointSaves()
{
    int shortCount = 0;
    int longCount = 0;
    const double shortSave = changedPointSave(m_shortFile, &shortCount);
    const double longSave = changedPointSave(m_longFile, &longCount);
    std::printf("save one changed point, %d points: %.3f ms\n", shortCount, shortSave * 1e3);
    std::printf("save one changed point, %d points: %.3f ms\n", longCount, longSave * 1e3);
    std::printf("save one changed point: ratio %d to %d points: %.2f (target <= 1.5)\n", longCount, shortCount,
                longSave / shortSave);
}

void SaveBenchmark::runFirstSave()
{
    Records records = readRaw(m_rawFile);
    const QString saved = QDir(m_workFolder).filePath(QStringLiteral("firstsave.tmu"));
    const QString copied = QDir(m_workFolder).filePath(QStringLiteral("copied.tmu"));
    // The raw file is copied back over the saved one before a save, since saving turns that copy
    // into an analysed file and a further save would no longer be a first one.
    const double firstSave = BenchmarkClock::bestOfFive([this, &saved] { replaceBy(m_rawFile, saved); },
                                                        [&saved, &records] {
                                                            save(saved, FileSaver::RecordsChanged | FileSaver::HeaderChanged,
                                                                 &records);
                                                        });
    // The old copy is removed beforehand, so that cp creates a file instead of overwriting one.
    const double copy = BenchmarkClock::bestOfFive([&copied] { QFile::remove(copied); },
                                                   [&saved, &copied] { cp(saved, copied); });
    // Read after the last save, so the plain write below handles exactly the bytes that save
    // produced.
    const QByteArray bytes = contentsOf(saved);
    const double synced = BenchmarkClock::bestOfFive([&copied] { QFile::remove(copied); },
                                                     [&bytes, &copied] { writeAndSync(bytes, copied); });
    std::printf("first save of a raw file, %d points: %.1f MB read, %.1f MB written\n", records.points.size(),
                megabytes(m_rawFile), megabytes(saved));
    std::printf("first save of a raw file: %.1f ms\n", firstSave * 1e3);
    std::printf("cp of the saved file: %.1f ms\n", copy * 1e3);
    std::printf("first save: ratio to cp: %.2f\n", firstSave / copy);
    std::printf("one write and fdatasync of the same bytes: %.1f ms\n", synced * 1e3);
    std::printf("first save: ratio to one write and fdatasync: %.2f\n", firstSave / synced);
}

void SaveBenchmark::run()
{
    runChangedPointSaves();
    runFirstSave();
}
