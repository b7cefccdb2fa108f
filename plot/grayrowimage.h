#ifndef GRAYROWIMAGE_H
#define GRAYROWIMAGE_H

#include "waveanalyzeinfo.h"

#include <QImage>
#include <QList>

// The gray picture of the waves of one section (or channel): one image row
// per point and one column per sample, white where the wave is near zero and
// darker the larger its magnitude. 2048 columns and at least 4000 rows; it
// grows for longer lists.
class GrayRowImage
{
public:
    GrayRowImage();

    // Gray of one converted sample (full scale +-2000): white up to 400 and
    // wherever the ramp would give more than 200, falling to black at 2000.
    static uchar grayOfSample(int sample);

    const QImage &image() const { return m_image; }

    // Writes image row `row` from `count` samples; rows or samples outside
    // the image are not written.
    void writeRow(int row, const qint16 *samples, int count);
    // One row per point in list order, columns 0..columns - 1; a point skipped
    // in the section, and the samples a point lacks, stay white.
    void fill(const QList<WaveAnalyzeInfoPtr> &points, int section, int columns);

private:
    void whitenRow(int row, int fromColumn, int toColumn);

    QImage m_image;
};

#endif // GRAYROWIMAGE_H
