#include "readbenchmark.h"

#include "benchmarkclock.h"
#include "peakmemory.h"

#include "filecheck.h"
#include "fileoperation.h"
#include "recordmemory.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <malloc.h>
#include <sys/mman.h>

ReadBenchmark::ReadBenchmark(const QString &label, const QString &fileName)
    : m_label(label)
    , m_fileName(fileName)
{
}

void ReadBenchmark::readRecords(const QString &fileName)
{
    if (!FileCheck::isFileCorrect(fileName))
        qFatal("benchmark file is not valid: %s", qPrintable(fileName));
    FileOperation operation;
    FileHeader header;
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;
    if (!operation.openFile(fileName, FileOperation::ReadMode, FileOperation::RecordFileType, &header))
        qFatal("cannot open %s", qPrintable(fileName));
    operation.readAllRecords(&groups, &infos);
    const qint64 expected = header.waveCount();
    if (groups.size() != expected || (!operation.isOriginalFile() && infos.size() != expected))
        qFatal("read %d groups and %d analysis records of %lld", groups.size(), infos.size(), expected);
}

LoadedRecords ReadBenchmark::openCrossHoleFile(const QString &fileName, FileHeader *header)
{
    if (!FileCheck::isFileCorrect(fileName))
        qFatal("benchmark file is not valid: %s", qPrintable(fileName));
    FileOperation operation;
    if (!operation.openFile(fileName, FileOperation::ReadMode, FileOperation::RecordFileType, header))
        qFatal("cannot open %s", qPrintable(fileName));
    return readPointRecords(&operation, *header, false, false);
}

void ReadBenchmark::readIntoOneBuffer(const QString &fileName)
{
    // Pages mapped for this read alone: a buffer from the heap would reuse the
    // pages that the previous run already touched, and the read would then
    // cost no more than a copy.
    const qint64 size = QFileInfo(fileName).size();
    void *buffer = mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (buffer == MAP_FAILED)
        qFatal("no memory for %s", qPrintable(fileName));
    readWhole(fileName, static_cast<char *>(buffer), size);
    munmap(buffer, size_t(size));
}

void ReadBenchmark::readIntoOneRecordBlock(const QString &fileName)
{
    const qint64 size = QFileInfo(fileName).size();
    readWhole(fileName, static_cast<char *>(RecordMemory::allocate(size_t(size)).get()), size);
}

void ReadBenchmark::readWhole(const QString &fileName, char *buffer, qint64 size)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || file.read(buffer, size) != size)
        qFatal("cannot read %s whole", qPrintable(fileName));
}

void ReadBenchmark::catToNull() const
{
    QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("cat \"$0\" > /dev/null"), m_fileName});
}

qint64 ReadBenchmark::recordsSize() const
{
    return QFileInfo(m_fileName).size();
}

void ReadBenchmark::run()
{
    catToNull(); // warm the page cache
    // Freed records go back to the system after each run, so that every run
    // pays for touching new memory, as a program that opens a file does.
    const double records = BenchmarkClock::bestOfFive([this] {
        readRecords(m_fileName);
        malloc_trim(0);
    });
    const double oneBuffer = BenchmarkClock::bestOfFive([this] { readIntoOneBuffer(m_fileName); });
    const double oneBlock = BenchmarkClock::bestOfFive([this] { readIntoOneRecordBlock(m_fileName); });
    const double cat = BenchmarkClock::bestOfFive([this] { catToNull(); });
    const qint64 memory = PeakMemory::measureInChild({m_fileName});

    const QByteArray label = m_label.toUtf8();
    std::printf("%s: file size: %.1f MB\n", label.constData(), recordsSize() / 1e6);
    std::printf("%s: validate and read records: %.1f ms\n", label.constData(), records * 1e3);
    std::printf("%s: one read into a fresh buffer: %.1f ms\n", label.constData(), oneBuffer * 1e3);
    std::printf("%s: cat to /dev/null: %.1f ms\n", label.constData(), cat * 1e3);
    std::printf("%s: ratio to one-buffer read: %.2f (target <= 1.5)\n", label.constData(), records / oneBuffer);
    std::printf("%s: one read into a fresh block on huge pages: %.1f ms\n", label.constData(), oneBlock * 1e3);
    std::printf("%s: ratio to huge-page read: %.2f\n", label.constData(), records / oneBlock);
    std::printf("%s: ratio to cat: %.2f\n", label.constData(), records / cat);
    std::printf("%s: peak memory / records size: %.2f (target <= 1.5)\n", label.constData(),
                double(memory) / double(recordsSize()));
}
