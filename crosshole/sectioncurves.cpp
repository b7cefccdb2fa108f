/*
 * Prepares values and label text for the depth curves from the stored results of the points and
 * the section statistics in the header. These functions keep no state between calls and leave
 * their inputs unchanged.
 */
#include "sectioncurves.h"

#include "flawlabel.h"

#include <cmath>

SectionCurves sectionCurves(const QList<WaveAnalyzeInfoPtr> &points, const FileHeader &header, int section)
{
    SectionCurves curves;
    // An unknown section gives three empty curves, as the index is used below on arrays of fixed
    // size.
    if (section < 0 || section >= MAX_SECTIONS)
        return curves;
    const float meanSpeed = header.quantityStats(section, QuantitySpeed).mean;
    const float meanAmplitude = header.quantityStats(section, QuantityAmplitude).mean;
    for (const WaveAnalyzeInfoPtr &point : points) {
        const float *results = point->sectionResult[section];
        const bool skipped = point->sectionSkip[section] != 0;
        // Only the stored result is divided by 1000; the mean goes in undivided. PSD has no
        // substitute and keeps its stored value for skipped points too.
        curves.speed.append(skipped ? meanSpeed : results[QuantitySpeed] / 1000.0f);
        curves.amplitude.append(skipped ? meanAmplitude : results[QuantityAmplitude]);
        curves.psd.append(results[QuantityPsd]);
    }
    return curves;
}

double wholePileMean(const FileHeader &header, int quantity)
{
    const int count = header.usableSectionCount();
    if (count == 0)
        return 0.0;
    double sum = 0.0;
    for (int section = 0; section < count; ++section)
        sum += header.quantityStats(section, quantity).mean;
    return sum / count;
}

// With a ceiling of 5.8 the cap is 5, so 5.3 becomes 5 and 4.9 stays.
QVector<float> cappedValues(const QVector<float> &values, float ceiling)
{
    const float cap = std::trunc(ceiling);
    QVector<float> capped = values;
    for (float &value : capped) {
        if (value > cap)
            value = cap;
    }
    return capped;
}

QString flawText(qint32 depth, int type, int mark)
{
    return QString::number(depth / 1000.0, 'f', 2) + QStringLiteral("m  ") + flawLabel(type, mark);
}
