#ifndef JOBFOLDER_H
#define JOBFOLDER_H

#include <QString>
#include <QTemporaryDir>

// A temporary folder of one export job, removed with everything in it when
// the object goes. Its name records the process that owns it:
// "<program>-<process id>-XXXXXX" in the system's temporary folder, so that
// the folders of a job that never ended (the program was killed) can be told
// from those of a program still running.
class JobFolder
{
public:
    JobFolder();

    bool isValid() const { return m_folder.isValid(); }
    QString path() const { return m_folder.path(); }
    QString errorString() const { return m_folder.errorString(); }

    // Removes, below tempFolder, the job folders of this program that belong
    // to this user and to a process that no longer runs. Folders of running
    // processes, links and anything else named otherwise stay. Returns how
    // many folders were removed.
    static int removeAbandoned(const QString &tempFolder);

private:
    QTemporaryDir m_folder;
};

#endif // JOBFOLDER_H
