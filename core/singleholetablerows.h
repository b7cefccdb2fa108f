#ifndef SINGLEHOLETABLEROWS_H
#define SINGLEHOLETABLEROWS_H

#include "waveanalyzeinfo.h"

#include <QList>
#include <QStringList>
#include <QVector>

// The seven cell texts of one single-hole point: depth (m), L1 (mm), T1
// (us), L2 (mm), T2 (us), their time difference T (us) and the speed Vp
// between the receivers (km/s), as the data table, its report pages and the
// workbook show them. A value not computed, or one of a channel the point
// was cleared in, is an empty text.
QStringList singleHoleRow(const WaveAnalyzeInfo &point);

// |T1 - T2| in us, or the no-value mark when either time holds it or either
// channel was cleared.
float singleHoleTimeDifference(const WaveAnalyzeInfo &point);

// Vp between the receivers in m/s, or the no-value mark when either channel
// was cleared.
float singleHoleReceiverSpeed(const WaveAnalyzeInfo &point);

// One row per point in list order.
QVector<QStringList> singleHoleRows(const QList<WaveAnalyzeInfoPtr> &points);

#endif // SINGLEHOLETABLEROWS_H
