/*
 * Holds the roads that read a file and the comparison that measures them. The static readers run
 * inside fresh child processes, chosen by road name; run and againstHugePageRead stay in the
 * parent, start those children and print their figures. The file is read once beforehand so that
 * it comes from the page cache, and the times then show the cost of memory and of the program's
 * code rather than of the disk. A reader that fails ends its process through qFatal, so no figure
 * is printed for a partial read.
 */
#include "readbenchmark.h"

#include "benchmarkclock.h"

#include "filecheck.h"
#include "fileoperation.h"
#include "recordmemory.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <sys/mman.h>

ReadBenchmark::ReadBenchmark(const QString &label, const QString &fileName)
    : m_label(label)
    , m_fileName(fileName)
{
}

StoredRecords ReadBenchmark::readRecords(const QString &fileName)
{
    if (!FileCheck::isFileCorrect(fileName))
        qFatal("benchmark file is not valid: %s", qPrintable(fileName));
    FileOperation operation;
    FileHeader header;
    StoredRecords records;
    if (!operation.openFile(fileName, FileOperation::ReadMode, FileOperation::RecordFileType, &header))
        qFatal("cannot open %s", qPrintable(fileName));
    operation.readAllRecords(&records.groups, &records.infos);
    const qint64 expected = header.waveCount();
    // The counts are compared with the header, so that a short read cannot pass for a fast one. An
    // original file is excused from the second test, as it need not have analysis records.
    if (records.groups.size() != expected || (!operation.isOriginalFile() && records.infos.size() != expected))
        qFatal("read %d groups and %d analysis records of %lld", records.groups.size(), records.infos.size(),
               expected);
    return records;
}

// Fills header as well as returning the records; header must not be null, since it is dereferenced
// once the file is open.
LoadedRecords ReadBenchmark::openCrossHoleFile(const QString &fileName, FileHeader *header)
{
    if (!FileCheck::isFileCorrect(fileName))
        qFatal("benchmark file is not valid: %s", qPrintable(fileName));
    FileOperation operation;
    if (!operation.openFile(fileName, FileOperation::ReadMode, FileOperation::RecordFileType, header))
        qFatal("cannot open %s", qPrintable(fileName));
    return readPointRecords(&operation, *header, false, false);
}

std::shared_ptr<void> ReadBenchmark::readIntoOneBuffer(const QString &fileName)
{
    // Pages mapped for this read alone: a buffer from the heap could reuse
    // pages touched before, and the read would then cost no more than a copy.
    const size_t size = size_t(QFileInfo(fileName).size());
    // The mapping has no memory behind it yet; the pages are supplied as the read first writes to
    // them, and that cost is part of the measurement.
    void *mapping = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED)
        qFatal("no memory for %s", qPrintable(fileName));
    // munmap needs the length as well as the address, so the deleter carries the size along.
    std::shared_ptr<void> buffer(mapping, [size](void *pages) { munmap(pages, size); });
    readWhole(fileName, static_cast<char *>(buffer.get()), qint64(size));
    return buffer;
}

// Differs from readIntoOneBuffer in where the memory comes from; the read itself is the same, so
// the gap between the two times is down to the memory.
std::shared_ptr<void> ReadBenchmark::readIntoOneRecordBlock(const QString &fileName)
{
    const qint64 size = QFileInfo(fileName).size();
    std::shared_ptr<void> block = RecordMemory::allocate(size_t(size));
    readWhole(fileName, static_cast<char *>(block.get()), size);
    return block;
}

void ReadBenchmark::readWhole(const QString &fileName, char *buffer, qint64 size)
{
    QFile file(fileName);
    // Unbuffered, so that the bytes go straight into the given memory without a copy through
    // QFile's own buffer. Fewer bytes than expected are an error too.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || file.read(buffer, size) != size)
        qFatal("cannot read %s whole", qPrintable(fileName));
}

void ReadBenchmark::catToNull() const
{
    // The shell receives the file name as its argument $0 instead of as part of the command text,
    // so spaces or quotes in a path are not interpreted.
    QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("cat \"$0\" > /dev/null"), m_fileName});
}

FreshProcess::Figures ReadBenchmark::againstHugePageRead(const QString &label, const char *what, const char *road,
                                                        const QString &fileName, double target)
{
    // The road and its yardstick are measured one after the other in the same way, with the
    // default number of runs. For example, 30 ms against 20 ms prints a ratio of 1.50.
    const FreshProcess::Figures figures = FreshProcess::measure(QLatin1String(road), fileName);
    const FreshProcess::Figures hugePages = FreshProcess::measure(QLatin1String(HugePageRoad), fileName);
    const QByteArray name = label.toUtf8();
    std::printf("%s: %s, fresh process: %.1f ms\n", name.constData(), what, figures.seconds * 1e3);
    std::printf("%s: one read into fresh memory on huge pages, fresh process: %.1f ms\n", name.constData(),
                hugePages.seconds * 1e3);
    std::printf("%s: ratio to the huge-page read: %.2f (target <= %g)\n", name.constData(),
                figures.seconds / hugePages.seconds, target);
    return figures;
}

void ReadBenchmark::run()
{
    catToNull(); // warm the page cache
    const qint64 size = QFileInfo(m_fileName).size();
    const QByteArray label = m_label.toUtf8();
    std::printf("%s: file size: %.1f MB\n", label.constData(), size / 1e6);
    const FreshProcess::Figures records =
        againstHugePageRead(m_label, "validate and read records", RecordsRoad, m_fileName, 2.0);
    const FreshProcess::Figures smallPages = FreshProcess::measure(QLatin1String(SmallPageRoad), m_fileName);
    // Timed from this process, so the figure includes starting the shell and cat.
    const double cat = BenchmarkClock::bestOfFive([this] { catToNull(); });
    std::printf("%s: one read into fresh small pages, fresh process: %.1f ms\n", label.constData(),
                smallPages.seconds * 1e3);
    std::printf("%s: cat to /dev/null: %.1f ms\n", label.constData(), cat * 1e3);
    // The growth of the peak over the size of the file: 150 MB for a file of 100 MB gives 1.50,
    // just on the target.
    std::printf("%s: peak memory / records size: %.2f (target <= 1.5)\n", label.constData(),
                double(records.peakBytes) / double(size));
}
