#ifndef SECTIONCURVES_H
#define SECTIONCURVES_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QString>
#include <QVector>

// The values the depth curves of one section show, one per point in list order.
struct SectionCurves
{
    QVector<float> speed;     // km/s
    QVector<float> amplitude; // dB
    QVector<float> psd;
};

// Stored results of section; a point skipped in the section takes the
// section's mean speed and amplitude, so the curves show no dip there.
SectionCurves sectionCurves(const QList<WaveAnalyzeInfoPtr> &points, const FileHeader &header, int section);

// Mean over the sections of the file of the quantity's section means (every
// section counts, also one whose statistics are 0); 0 without sections.
double wholePileMean(const FileHeader &header, int quantity);

// Values above the integer part of ceiling replaced by that integer.
QVector<float> cappedValues(const QVector<float> &values, float ceiling);

// Flaw begin/end marks as stored in a point.
constexpr int FlawMarkNone = 0;
constexpr int FlawMarkBegin = 1;
constexpr int FlawMarkEnd = 2;

// The label of a marked flaw: depth (mm) in m with two decimals, two spaces,
// and the flaw's words (flawlabel.h).
QString flawText(qint32 depth, int type, int mark);

#endif // SECTIONCURVES_H
