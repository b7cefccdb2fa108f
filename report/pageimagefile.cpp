#include "pageimagefile.h"

#include "atomicfilewrite.h"
#include "pngwriter.h"
#include "stagedfileset.h"
#include "writefailure.h"

#include <QImage>
#include <QtDebug>

#include <functional>

namespace {

// The page as 8-bit gray when every pixel is a shade of gray, which holds a
// third of the bytes to compress; a null image as soon as a pixel has a colour.
QImage grayCopy(const QImage &rgb)
{
    QImage gray(rgb.size(), QImage::Format_Grayscale8);
    gray.setDotsPerMeterX(rgb.dotsPerMeterX());
    gray.setDotsPerMeterY(rgb.dotsPerMeterY());
    const int width = rgb.width();
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar *pixel = rgb.constScanLine(y);
        uchar *shade = gray.scanLine(y);
        for (int x = 0; x < width; ++x, pixel += 3) {
            if (pixel[0] != pixel[1] || pixel[0] != pixel[2])
                return QImage();
            shade[x] = pixel[0];
        }
    }
    return gray;
}

// Writes the bytes of the PNG file and says why where it cannot.
using PngWrite = std::function<bool(const QByteArray &png, QString *error)>;

bool encodeAndWrite(const QImage &page, const QString &path, QString *writeError, const PngWrite &write)
{
    const QImage rgb = page.format() == QImage::Format_RGB888 ? page : page.convertToFormat(QImage::Format_RGB888);
    const QImage gray = grayCopy(rgb);
    const QByteArray png = PngWriter::encode(gray.isNull() ? rgb : gray);
    QString error;
    if (png.isEmpty()) {
        qDebug("页面图片编码失败 ... %s", qPrintable(path));
        return false;
    }
    if (!write(png, &error)) {
        qDebug("页面图片写入失败 ... %s, %s", qPrintable(path), qPrintable(error));
        if (writeError)
            *writeError = WriteFailure::replacementFailure(path, error);
        return false;
    }
    return true;
}

} // namespace

bool PageImageFile::write(const QImage &page, const QString &path, QString *writeError)
{
    return encodeAndWrite(page, path, writeError, [&path](const QByteArray &png, QString *error) {
        return AtomicFileWrite::write(path, png, error);
    });
}

bool PageImageFile::write(const QImage &page, const QString &path, StagedFileSet *pages, QString *writeError)
{
    return encodeAndWrite(page, path, writeError, [&path, pages](const QByteArray &png, QString *error) {
        return pages->write(path, png, error);
    });
}
