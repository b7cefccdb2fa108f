/*
 * Times the opening road in fresh processes beside a plain huge-page read of the same file, then
 * sets the largest growth of peak memory against the size of the file.
 */
#include "openbenchmark.h"

#include "readbenchmark.h"

#include <QFileInfo>

#include <cstdio>

OpenBenchmark::OpenBenchmark(const QString &label, const QString &fileName)
    : m_label(label)
    , m_fileName(fileName)
{
}

void OpenBenchmark::run()
{
    // The returned buffer is dropped at once.
    ReadBenchmark::readIntoOneBuffer(m_fileName); // warm the page cache
    const FreshProcess::Figures open =
        ReadBenchmark::againstHugePageRead(m_label, "open (check, read, hand over)", OpenRoad, m_fileName, 2.0);
    const qint64 records = QFileInfo(m_fileName).size();
    const QByteArray label = m_label.toUtf8();
    std::printf("%s: peak memory / records: %.3f (target <= 1.05)\n", label.constData(),
                double(open.peakBytes) / double(records));
}
