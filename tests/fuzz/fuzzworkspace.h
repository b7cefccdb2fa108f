#ifndef FUZZWORKSPACE_H
#define FUZZWORKSPACE_H

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// The folder a harness writes its inputs and outputs to. It lives as long as
// the process; the program's log is silenced while it does.
class FuzzWorkspace
{
public:
    static const FuzzWorkspace &instance();

    QString filePath(const QString &name) const;
    // Writes the bytes to a file of the folder and returns its path.
    QString write(const QString &name, const QByteArray &bytes) const;

    static QByteArray contents(const QString &fileName);

private:
    FuzzWorkspace();

    QTemporaryDir m_folder;
};

// Ends the process with the message unless the condition holds, so that the
// fuzzer keeps the input.
void fuzzCheck(bool condition, const char *what);

#endif // FUZZWORKSPACE_H
