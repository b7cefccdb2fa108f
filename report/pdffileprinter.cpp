/*
 * Builds a fresh QPrinter for one PDF file by copying the settings of chosen, which stays
 * unchanged, and pointing the output at fileName.
 */
#include "pdffileprinter.h"

#include <QPrinter>

std::unique_ptr<QPrinter> PdfFilePrinter::like(const QPrinter &chosen, const QString &fileName)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Set outright, so that the output is PDF even where fileName has another extension.
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(fileName);
    printer->setPdfVersion(chosen.pdfVersion());
    printer->setPageLayout(chosen.pageLayout());
    printer->setFullPage(chosen.fullPage());
    printer->setResolution(chosen.resolution());
    printer->setColorMode(chosen.colorMode());
    printer->setDocName(chosen.docName());
    printer->setCreator(chosen.creator());
    return printer;
}
