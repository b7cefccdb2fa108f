#ifndef ROLLBACKJOURNAL_H
#define ROLLBACKJOURNAL_H

#include <QString>
#include <QVector>

// Makes an update in place all or nothing. Before a byte of the file is
// overwritten, the old bytes of every range that will change go, with their
// offsets, to "<file>.journal" beside it; the journal ends with a mark that
// it is complete and is flushed to disk. The caller then writes in place,
// flushes the file to disk and finishes the journal, which removes it.
//
// A complete journal found beside a file tells that an update did not end:
// recover() puts the old bytes back, so the file is always either as it was
// before the update or as the update left it. A journal without its end mark
// was cut before the file was touched and is only removed.
class RollbackJournal
{
public:
    struct Range
    {
        qint64 offset;
        qint64 size;
    };
    enum Recovery { NoJournal, Recovered, Discarded, RecoveryFailed };

    explicit RollbackJournal(const QString &fileName);

    static QString journalName(const QString &fileName);

    // Writes the old bytes of the ranges to the journal and flushes it to
    // disk; false, with no journal left, when that fails.
    bool begin(const QVector<Range> &ranges);
    // Removes the journal: the new bytes are on disk.
    bool finish();
    // Puts the old bytes back now, after a failed write.
    bool rollBack();

    // Restores the file from a journal beside it, if there is one, and
    // removes the journal; says so in the log. RecoveryFailed leaves the
    // journal for a later attempt.
    static Recovery recover(const QString &fileName);

private:
    QString m_fileName;
};

#endif // ROLLBACKJOURNAL_H
