#ifndef PDFFILECHECK_H
#define PDFFILECHECK_H

#include <QString>

// Whether a PDF file that a printer wrote is whole: it ends with its
// trailer, and the cross-reference table the trailer points at lies where it
// says. A write cut short (a full disk) leaves a file that fails this.
class PdfFileCheck
{
public:
    static bool isComplete(const QString &path);
};

#endif // PDFFILECHECK_H
