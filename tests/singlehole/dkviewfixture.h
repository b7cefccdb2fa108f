#ifndef DKVIEWFIXTURE_H
#define DKVIEWFIXTURE_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QList>
#include <QWidget>

#include <cmath>

// Single-hole test data: a header with 500 mm point spacing, delay 25 us,
// zero calibration 5 us and a 0.4 us sampling interval.
inline FileHeaderPtr singleHoleHeader()
{
    auto header = FileHeaderPtr::create();
    header->setSampleStep(6);
    header->setSampleInterval(4);
    for (int channel = 0; channel < 2; ++channel) {
        header->setDelay(channel, 250);
        header->setCalibZero(channel, 5);
    }
    header->setFirstArrivalThreshold(200);
    return header;
}

// A point at depthMm with flat waves of samples samples in both channels.
inline WaveAnalyzeInfoPtr singleHolePoint(int depthMm, int samples)
{
    auto point = WaveAnalyzeInfoPtr::create();
    point->depth = depthMm;
    point->sectionCount = 2;
    point->sampleCount = samples;
    point->sampleInterval = 0.4f;
    for (int channel = 0; channel < 2; ++channel) {
        for (int j = 0; j < samples; ++j)
            point->wave[channel][j] = 0;
    }
    return point;
}

// count points from firstMm on in steps of stepMm, each with a burst whose
// onset moves with the depth and picks on it, in both channels.
inline QList<WaveAnalyzeInfoPtr> burstPoints(int count, int firstMm, int stepMm, int samples)
{
    QList<WaveAnalyzeInfoPtr> points;
    for (int i = 0; i < count; ++i) {
        WaveAnalyzeInfoPtr point = singleHolePoint(firstMm + i * stepMm, samples);
        for (int channel = 0; channel < 2; ++channel) {
            const int onset = samples / 8 + (i * 7 + channel * 40) % (samples / 4);
            for (int j = onset; j < samples; ++j) {
                const double decay = std::exp(-(j - onset) / 120.0);
                point->wave[channel][j] = qint16(1900.0 * decay * std::sin((j - onset) * 0.2));
            }
            point->timePos[channel] = onset;
            point->ampPos[channel] = onset + 8;
            point->assistPos[channel] = qint16(onset + 20);
            point->sectionResult[channel][2] = float(onset) * 0.4f;
        }
        points.append(point);
    }
    return points;
}

// A mouse move without buttons, delivered also to widgets not on screen.
inline void moveMouse(QWidget *widget, const QPoint &position)
{
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

inline QImage grabbed(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

#endif // DKVIEWFIXTURE_H
