#ifndef REPORTPROMPTS_H
#define REPORTPROMPTS_H

#include "dialogrunner.h"
#include "prompts.h"

class QPrinter;
class QUrl;

// What the report side asks of the user and of the desktop besides the
// shared questions: the print dialog, the print setup and preview windows
// (run as dialogs) and opening a finished document.
class ReportPrompts : public virtual Prompts, public virtual DialogRunner
{
public:
    // True when the user accepted the print dialog of printer.
    virtual bool acceptPrint(QPrinter *printer) = 0;
    // Opens url with the desktop's application; false when nothing answered.
    virtual bool openUrl(const QUrl &url) = 0;
};

#endif // REPORTPROMPTS_H
