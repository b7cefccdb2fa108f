/*
 * Builds a PNG file in memory from an 8-bit gray or RGB image. The rows go from top to bottom
 * through a RowDeflater, which filters each against the one before and packs them all into a
 * single zlib stream. That stream must be finished before its data is used; the signature and the
 * chunks are then put together around it.
 */
#include "pngwriter.h"

#include <QImage>
#include <QtEndian>

#include <zlib.h>

#include <vector>

namespace {

constexpr char Signature[] = "\x89PNG\r\n\x1a\n";
constexpr int GrayColour = 0;
constexpr int RgbColour = 2;
constexpr unsigned char UpFilter = 2;
constexpr int OutputStep = 1 << 16;

void appendNumber(QByteArray *bytes, quint32 value)
{
    const quint32 stored = qToBigEndian(value);
    bytes->append(reinterpret_cast<const char *>(&stored), sizeof stored);
}

void appendChunk(QByteArray *png, const char type[4], const QByteArray &data)
{
    appendNumber(png, quint32(data.size()));
    // The checksum covers the type and the data but not the length, so the start is taken after
    // the length was appended.
    const int start = png->size();
    png->append(type, 4).append(data);
    const auto *typed = reinterpret_cast<const Bytef *>(png->constData() + start);
    appendNumber(png, quint32(crc32(crc32(0, nullptr, 0), typed, uInt(4 + data.size()))));
}

QByteArray header(const QImage &image, int colour)
{
    QByteArray data;
    appendNumber(&data, quint32(image.width()));
    appendNumber(&data, quint32(image.height()));
    // Bit depth 8, the colour type, deflate, adaptive filtering, no interlace.
    data.append(char(8)).append(char(colour)).append(3, char(0));
    return data;
}

// Pixels per metre; a unit byte of 1 says metres.
QByteArray resolution(const QImage &image)
{
    QByteArray data;
    appendNumber(&data, quint32(image.dotsPerMeterX()));
    appendNumber(&data, quint32(image.dotsPerMeterY()));
    data.append(char(1));
    return data;
}

// Each row as "up" filter: the byte minus the byte above it.
class RowDeflater
{
public:
    // The row buffer has one byte more than the pixels, for the filter type in front. The row
    // above starts as zeros, so the first row is stored unchanged.
    explicit RowDeflater(int rowBytes)
        : m_row(size_t(rowBytes) + 1)
        , m_above(size_t(rowBytes), 0)
    {
        m_row[0] = UpFilter;
        m_ready = deflateInit(&m_stream, Z_BEST_SPEED) == Z_OK;
    }
    ~RowDeflater() { deflateEnd(&m_stream); }
    RowDeflater(const RowDeflater &) = delete;
    RowDeflater &operator=(const RowDeflater &) = delete;

    bool add(const uchar *pixels)
    {
        for (size_t i = 0; i < m_above.size(); ++i) {
            // The difference wraps modulo 256, which a decoder undoes: 10 under a 12 is stored as
            // 254.
            m_row[i + 1] = uchar(pixels[i] - m_above[i]);
            m_above[i] = pixels[i];
        }
        return feed(m_row.data(), m_row.size(), Z_NO_FLUSH);
    }
    bool finish() { return feed(nullptr, 0, Z_FINISH); }
    const QByteArray &data() const { return m_data; }

private:
    bool feed(uchar *input, size_t size, int flush)
    {
        if (!m_ready)
            return false;
        m_stream.next_in = input;
        m_stream.avail_in = uInt(size);
        int result = Z_OK;
        do {
            const int used = m_data.size();
            m_data.resize(used + OutputStep);
            m_stream.next_out = reinterpret_cast<Bytef *>(m_data.data() + used);
            m_stream.avail_out = OutputStep;
            result = deflate(&m_stream, flush);
            // Cuts off the unused room: with 65000 of the 65536 bytes left over, 536 are kept.
            m_data.resize(used + OutputStep - int(m_stream.avail_out));
        } while (result == Z_OK && (m_stream.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END)));
        // Z_BUF_ERROR is no failure between rows: the round before filled the buffer exactly and
        // left nothing to do.
        return flush == Z_FINISH ? result == Z_STREAM_END : result == Z_OK || result == Z_BUF_ERROR;
    }

    z_stream m_stream{};
    bool m_ready = false;
    std::vector<uchar> m_row;
    std::vector<uchar> m_above;
    QByteArray m_data;
};

} // namespace

QByteArray PngWriter::encode(const QImage &image)
{
    const bool gray = image.format() == QImage::Format_Grayscale8;
    if ((!gray && image.format() != QImage::Format_RGB888) || image.isNull())
        return QByteArray();
    // Scan lines may be padded, so the row length comes from the width: 5 RGB pixels are 15 bytes
    // of a 16-byte line.
    RowDeflater rows(image.width() * (gray ? 1 : 3));
    for (int y = 0; y < image.height(); ++y) {
        if (!rows.add(image.constScanLine(y)))
            return QByteArray();
    }
    if (!rows.finish())
        return QByteArray();
    QByteArray png(Signature, sizeof Signature - 1);
    appendChunk(&png, "IHDR", header(image, gray ? GrayColour : RgbColour));
    // PNG wants the resolution ahead of the pixel data.
    appendChunk(&png, "pHYs", resolution(image));
    appendChunk(&png, "IDAT", rows.data());
    appendChunk(&png, "IEND", QByteArray());
    return png;
}
