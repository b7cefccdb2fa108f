#ifndef TST_HVR3DFIXTURE_H
#define TST_HVR3DFIXTURE_H

#include "hvrhistogramwidget.h"
#include "tmugenerator.h"

#include <QPair>
#include <QVector>

// A generated analysed cross-hole pile, points in page order (deepest first).
struct GeneratedPile
{
    FileHeaderPtr header;
    QList<WaveAnalyzeInfoPtr> points;
};

inline GeneratedPile generatePile(const QVector<QPair<double, double>> &flaws, int sections = 6)
{
    GeneratorOptions options;
    options.analysed = true;
    options.sections = sections;
    options.flaws = flaws;
    GeneratedPile pile;
    pile.header = FileHeaderPtr::create();
    QList<WaveGroupPtr> groups;
    TmuGenerator(options).build(pile.header.data(), &groups, &pile.points);
    return pile;
}

// Hands the pile to the page the way a file load does: point by point, last
// list element (file slot 0) first, then the page update.
inline void loadPile(HvrHistogramWidget *page, const GeneratedPile &pile)
{
    page->clearData();
    page->setFileHeader(pile.header);
    for (auto point = pile.points.crbegin(); point != pile.points.crend(); ++point)
        page->prependWaveData(*point);
    page->updateWaveWidget(true);
}

#endif // TST_HVR3DFIXTURE_H
