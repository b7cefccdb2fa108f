// Draws the program's icons into the folder given on the command line:
//   icondrawer <folder>
#include "icondrawings.h"

#include <QDir>
#include <QCoreApplication>
#include <QTextStream>

// Returns 2 for a wrong argument count, 1 if the folder can't be made or a picture can't be
// written, and 0 otherwise.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        err << "usage: icondrawer <output folder>\n";
        return 2;
    }
    const QDir folder(arguments.at(1));
    // Creates the folder itself with any missing parents; an existing folder counts as success.
    if (!folder.mkpath(QStringLiteral("."))) {
        err << "cannot create " << folder.path() << '\n';
        return 1;
    }
    // Failures are counted without leaving the loop, so one run names each unwritable picture.
    int failures = 0;
    for (const IconDrawing &drawing : iconDrawings()) {
        const QString path = folder.filePath(QString::fromLatin1(drawing.fileName));
        if (!renderIcon(drawing).save(path, "PNG")) {
            err << "cannot write " << path << '\n';
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
