#ifndef REPORTTEMPLATES_H
#define REPORTTEMPLATES_H

#include <QString>

// The folder of the strength report templates for a program in programFolder:
// the program's share folder of an installed program (P/share/<program>/templates
// for P/bin/<program>) when there is one, else the program's own folder, where
// the build puts them.
QString reportTemplateFolder(const QString &programFolder);
// The template of a strength file's standard for the running program.
QString strengthReportTemplate(int standard);

#endif // REPORTTEMPLATES_H
