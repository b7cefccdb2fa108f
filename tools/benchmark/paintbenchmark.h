#ifndef PAINTBENCHMARK_H
#define PAINTBENCHMARK_H

#include "fileheader.h"
#include "generatoroptions.h"
#include "waveanalyzeinfo.h"

#include <QList>

// Paint times of the wave list and of the gray image of a generated pile of
// 250 and of 4000 points and of a generated single-hole file of 2000 points
// (1024 samples) in a 1600 x 1000 view (each column of the single-hole page)
// at stretch level 1 and amplitude level 5: the first paint, and the median
// repaint after a focus change and after a mouse move. Needs a QApplication.
class PaintBenchmark
{
public:
    // Before the QApplication: paint off screen unless a platform was chosen.
    static void selectOffscreenPlatform();

    void run();

private:
    struct Pile
    {
        FileHeaderPtr header;
        QList<WaveAnalyzeInfoPtr> points;
    };

    struct ViewFigures
    {
        double firstPaint = 0.0;   // s
        double focusRepaint = 0.0; // s
        double mouseRepaint = 0.0; // s
    };

    static Pile generate(int pointCount, GeneratorOptions::Kind kind = GeneratorOptions::CrossHole);
    // columns: painted views side by side in the page, the first one measured.
    template <class Page>
    static ViewFigures measure(const Pile &pile, int columns = 1);
    static void print(const char *view, int pointCount, const ViewFigures &figures);
    static void printRatios(const char *view, const ViewFigures &few, const ViewFigures &many);
    static void printRepaintRatios(const char *view, const ViewFigures &figures);
};

#endif // PAINTBENCHMARK_H
