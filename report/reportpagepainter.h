#ifndef REPORTPAGEPAINTER_H
#define REPORTPAGEPAINTER_H

#include "reportpage.h"
#include "reportpagerenderer.h"

class HvrWordOperation;
class QPainter;

// The one table from page kind to the engine's page composer, for print,
// preview, page images and the 3D page of a Word report. A kind has its
// composer of all sections, of one section and of a single-hole file;
// one it lacks falls back to the composer of all sections.
class ReportPagePainter
{
public:
    static void paint(HvrWordOperation &engine, QPainter *painter, const ReportPage &page, bool singleHole);
    // The same as a page of ReportPageRenderer.
    static ReportPageRenderer::Page of(const ReportPage &page, bool singleHole);
};

#endif // REPORTPAGEPAINTER_H
