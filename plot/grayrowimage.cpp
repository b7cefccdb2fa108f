/*
 * Turns waves into gray pixels in one image that is reused from call to call. For each point, fill
 * passes the usable samples to writeRow, which takes their grays from grayOfSample, and whitenRow
 * then covers the columns left over. The image is never cleared as a whole, so rows below the end
 * of a shorter list keep what they held.
 */
#include "grayrowimage.h"

#include "tmuformat.h"
#include "waveplotscale.h"

#include <QtDebug>

#include <cstring>

namespace {

constexpr int ImageRows = 4000;
constexpr int BytesPerPixel = 3;
constexpr uchar White = 255;

} // namespace

GrayRowImage::GrayRowImage()
    : m_image(MAX_WAVE_SAMPLES, ImageRows, QImage::Format_RGB888)
{
}

uchar GrayRowImage::grayOfSample(int sample)
{
    if (sample >= -400 && sample <= 400)
        return White;
    // The division truncates: sample 1000 gives 159, 739 gives 200 and stays gray, 738 gives 201
    // and becomes white.
    const int gray = (WaveFullScale - qAbs(sample)) * 255 / 1600;
    if (gray < 0)
        return 0;
    return gray > 200 ? White : uchar(gray);
}

void GrayRowImage::writeRow(int row, const qint16 *samples, int count)
{
    if (row < 0 || row >= m_image.height())
        return;
    uchar *pixel = m_image.scanLine(row);
    const int columns = qMin(count, m_image.width());
    for (int j = 0; j < columns; ++j) {
        const uchar gray = grayOfSample(samples[j]);
        *pixel++ = gray;
        *pixel++ = gray;
        *pixel++ = gray;
    }
}

void GrayRowImage::fill(const QList<WaveAnalyzeInfoPtr> &points, int section, int columns)
{
    if (points.size() > m_image.height())
        m_image = QImage(MAX_WAVE_SAMPLES, points.size(), QImage::Format_RGB888);
    columns = qBound(0, columns, m_image.width());
    for (int i = 0; i < points.size(); ++i) {
        const WaveAnalyzeInfo &point = *points.at(i);
        int written = 0;
        if (section >= 0 && section < MAX_SECTIONS && !point.sectionSkip[section]) {
            if (point.sampleCount == 0)
                qDebug("没有数据");
            written = point.usableSampleCount();
            writeRow(i, point.wave[section], written);
        }
        // Without this, the row would show pixels of an earlier fill or the uninitialised memory
        // of a new image.
        whitenRow(i, written, columns);
    }
}

void GrayRowImage::whitenRow(int row, int fromColumn, int toColumn)
{
    if (fromColumn >= toColumn)
        return;
    std::memset(m_image.scanLine(row) + fromColumn * BytesPerPixel, White,
                size_t(toColumn - fromColumn) * BytesPerPixel);
}
