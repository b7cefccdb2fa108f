#include "openbenchmark.h"

#include "benchmarkclock.h"
#include "peakmemory.h"
#include "readbenchmark.h"

#include <QFileInfo>

#include <cstdio>
#include <malloc.h>

OpenBenchmark::OpenBenchmark(const QString &label, const QString &fileName)
    : m_label(label)
    , m_fileName(fileName)
{
}

void OpenBenchmark::run()
{
    ReadBenchmark::readIntoOneBuffer(m_fileName); // warm the page cache
    // Each run opens into memory it has not touched before, as the program
    // does the first time.
    LoadedRecords opened;
    const double open = BenchmarkClock::bestOfFive(
        [&opened] {
            opened = LoadedRecords();
            malloc_trim(0);
        },
        [this, &opened] {
            FileHeader header;
            opened = ReadBenchmark::openCrossHoleFile(m_fileName, &header);
        });
    opened = LoadedRecords();
    malloc_trim(0);
    const double oneBuffer = BenchmarkClock::bestOfFive([this] { ReadBenchmark::readIntoOneBuffer(m_fileName); });
    const double oneBlock = BenchmarkClock::bestOfFive([this] { ReadBenchmark::readIntoOneRecordBlock(m_fileName); });
    const qint64 memory = PeakMemory::measureInChild({m_fileName, QLatin1String(ChildRoad)});
    const qint64 records = QFileInfo(m_fileName).size();

    const QByteArray label = m_label.toUtf8();
    std::printf("%s: open (check, read, hand over): %.1f ms\n", label.constData(), open * 1e3);
    std::printf("%s: one read into a fresh buffer: %.1f ms\n", label.constData(), oneBuffer * 1e3);
    std::printf("%s: open / one read: %.2f (target <= 1.3)\n", label.constData(), open / oneBuffer);
    std::printf("%s: one read into a fresh block on huge pages: %.1f ms\n", label.constData(), oneBlock * 1e3);
    std::printf("%s: open / one huge-page read: %.2f\n", label.constData(), open / oneBlock);
    std::printf("%s: peak memory / records: %.3f (target <= 1.05)\n", label.constData(),
                double(memory) / double(records));
}
