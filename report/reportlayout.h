#ifndef REPORTLAYOUT_H
#define REPORTLAYOUT_H

#include "tmuformat.h"

#include <QRectF>
#include <QStringList>
#include <QVector>

// What the layout steps of a report page work out for its painters: the
// depth range and tick, the time window of every section, the row of every
// point and the trace scale. Overwritten by every layout step.
struct ReportLayout
{
    float depthStart = 0.0f; // m, first point of the list
    float depthEnd = 0.0f;   // m, last point of the list
    float depthTick = 0.0f;  // m
    float timeStart[MAX_SECTIONS] = {};
    float timeEnd[MAX_SECTIONS] = {};
    // A sample s is drawn s * waveAmpFactor / 4000 above its row centre.
    float waveAmpFactor = 0.0f;
    QVector<QRectF> rowRects;    // one per point, in list order, cut to the plot
    QVector<double> rowCentres;  // one per point: its depth on the plot

    // The values of the curve pages, per point (list order) and section:
    // time in us, speed in km/s, amplitude in dB and PSD.
    QVector<QVector<float>> curveTimeValues;
    QVector<QVector<float>> curveSpeedValues;
    QVector<QVector<float>> curveAmpValues;
    QVector<QVector<float>> curvePsdValues;
    float speedAxisMin = 0.0f; // km/s
    float speedAxisMax = 0.0f;
    float ampAxisMin = 0.0f; // dB
    float ampAxisMax = 0.0f;
    float psdAxisMin[MAX_SECTIONS] = {};
    float psdAxisMax[MAX_SECTIONS] = {};
};

// The cell texts of the printed tables of one page.
struct ReportTableCells
{
    // The statistics rows: speed, amplitude, time and PSD entries.
    QStringList statMax;
    QStringList statMin;
    QStringList statMean;
    QStringList statSd;
    QStringList statCv;
    // One entry per row of the page.
    QStringList depth;
    QStringList speed;
    QStringList amp;
    QStringList time;
    QStringList psd;
    // The rows of the single-hole table, depth to Vp.
    QVector<QStringList> singleHoleRows;

    void clear() { *this = ReportTableCells(); }
};

#endif // REPORTLAYOUT_H
