#ifndef PDFFILEPRINTER_H
#define PDFFILEPRINTER_H

#include <QString>

#include <memory>

class QPrinter;

// A printer for one PDF file, made from the printer the user set up and
// dropped with the file. Qt's PDF engine keeps the failed state of its
// output once a write failed (a full disk), and from then on drops every
// byte of every file its printer writes: each file gets a printer of its
// own, so that nothing of one print reaches the next.
class PdfFilePrinter
{
public:
    // A high-resolution printer that writes fileName as a PDF file, with the
    // paper, orientation, margins, resolution, colour mode and document name
    // of chosen.
    static std::unique_ptr<QPrinter> like(const QPrinter &chosen, const QString &fileName);
};

#endif // PDFFILEPRINTER_H
