/*
 * Writes a harness's input into one temporary folder per process and reads files back, with
 * fuzzCheck turning a failed step into an abort that names it on stderr.
 */
#include "fuzzworkspace.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

void discardMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

FuzzWorkspace::FuzzWorkspace()
{
    fuzzCheck(m_folder.isValid(), "no temporary folder");
    qInstallMessageHandler(discardMessage);
}

const FuzzWorkspace &FuzzWorkspace::instance()
{
    // Built on the first call and destroyed at normal exit, which removes the folder; abort() runs
    // no destructors, so a failed check leaves the folder behind.
    static const FuzzWorkspace workspace;
    return workspace;
}

QString FuzzWorkspace::filePath(const QString &name) const
{
    return m_folder.filePath(name);
}

QString FuzzWorkspace::write(const QString &name, const QByteArray &bytes) const
{
    const QString fileName = filePath(name);
    QFile file(fileName);
    fuzzCheck(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "input file cannot be written");
    return fileName;
}

QByteArray FuzzWorkspace::contents(const QString &fileName)
{
    QFile file(fileName);
    fuzzCheck(file.open(QIODevice::ReadOnly), "a written file cannot be read back");
    return file.readAll();
}

void fuzzCheck(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}
