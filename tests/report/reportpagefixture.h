#ifndef REPORTPAGEFIXTURE_H
#define REPORTPAGEFIXTURE_H

#include "hvrwordoperation.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>

// A point at depthMm whose every section holds samples copies of sample.
inline WaveAnalyzeInfoPtr pointAt(int depthMm, qint16 sample = 0, int samples = 2048)
{
    auto point = WaveAnalyzeInfoPtr::create();
    point->depth = depthMm;
    point->sampleCount = samples;
    for (int s = 0; s < MAX_SECTIONS; ++s)
        std::fill(point->wave[s], point->wave[s] + MAX_WAVE_SAMPLES, sample);
    return point;
}

inline bool isBlack(const QImage &image, double x, double y)
{
    return image.pixelColor(int(x), int(y)) == QColor(Qt::black);
}

// A white page of the engine's size with a painter prepared on it.
struct Page
{
    QImage image;
    QPainter painter;
    explicit Page(HvrWordOperation *engine)
        : image(engine->pageWidth(), engine->pageHeight(), QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        painter.begin(&image);
        engine->preparePage(&painter);
    }
};

#endif // REPORTPAGEFIXTURE_H
