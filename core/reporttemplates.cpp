/*
 * Builds the path of the strength report template: the standard picks the file name and the
 * running program's location picks the folder. The path is returned without a look at whether the
 * template file exists.
 */
#include "reporttemplates.h"

#include "strengthtables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr char cecs2005ReportTemplate[] = "hvr_strength_CECS2005.dot";
constexpr char cecs2020ReportTemplate[] = "hvr_strength_CECS2020.dot";

} // namespace

QString reportTemplateFolder(const QString &programFolder)
{
    const QString installed =
            QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(TEMPLATE_FOLDER_FROM_PROGRAM)));
    // A missing installed folder, or a plain file of that name, gives the program's own folder.
    return QFileInfo(installed).isDir() ? installed : programFolder;
}

QString strengthReportTemplate(int standard)
{
    const char *name = isCecs2020(standard) ? cecs2020ReportTemplate : cecs2005ReportTemplate;
    return QDir(reportTemplateFolder(QCoreApplication::applicationDirPath())).filePath(QLatin1String(name));
}
