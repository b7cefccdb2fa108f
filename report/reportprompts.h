#ifndef REPORTPROMPTS_H
#define REPORTPROMPTS_H

#include <QString>

class QDialog;
class QPrinter;
class QUrl;
class QWidget;

// Everything the report side asks of the user and of the desktop: the file
// an output goes to, the print dialog, the print setup and preview windows,
// and opening a finished document. The program asks through dialogs; tests
// answer through an implementation of their own.
class ReportPrompts
{
public:
    virtual ~ReportPrompts() = default;

    // An empty name when the user chose none.
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &proposed,
                                 const QString &filter) = 0;
    // True when the user accepted the print dialog of printer.
    virtual bool acceptPrint(QPrinter *printer, QWidget *parent) = 0;
    // Runs a dialog until the user closes it.
    virtual int runDialog(QDialog *dialog) = 0;
    // Opens url with the desktop's application; false when nothing answered.
    virtual bool openUrl(const QUrl &url) = 0;

protected:
    ReportPrompts() = default;
    ReportPrompts(const ReportPrompts &) = default;
    ReportPrompts &operator=(const ReportPrompts &) = default;
};

#endif // REPORTPROMPTS_H
