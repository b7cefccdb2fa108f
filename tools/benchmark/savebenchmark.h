#ifndef SAVEBENCHMARK_H
#define SAVEBENCHMARK_H

#include <QString>

// Saving changes back to a file. One changed point of an analysed file is
// written in place, so a long file must cost no more than a short one. The
// first save of a raw file writes the whole analysed file, against cp of
// the file it wrote.
class SaveBenchmark
{
public:
    // shortFile and longFile are analysed cross-hole files, rawFile a raw
    // one; the saves of the raw file go to copies in workFolder.
    SaveBenchmark(const QString &shortFile, const QString &longFile, const QString &rawFile,
                  const QString &workFolder);
    void run();

private:
    // Seconds per save; *pointCount receives the file's point count.
    static double changedPointSave(const QString &fileName, int *pointCount);
    void runChangedPointSaves();
    void runFirstSave();

    QString m_shortFile;
    QString m_longFile;
    QString m_rawFile;
    QString m_workFolder;
};

#endif // SAVEBENCHMARK_H
