#include "pageimagefile.h"

#include "atomicfilewrite.h"

#include <QBuffer>
#include <QImage>
#include <QtDebug>

bool PageImageFile::write(const QImage &page, const QString &path)
{
    QByteArray png;
    QBuffer buffer(&png);
    QString error;
    if (!buffer.open(QIODevice::WriteOnly) || !page.save(&buffer, "PNG")) {
        qDebug("页面图片编码失败 ... %s", qPrintable(path));
        return false;
    }
    if (!AtomicFileWrite::write(path, png, &error)) {
        qDebug("页面图片写入失败 ... %s, %s", qPrintable(path), qPrintable(error));
        return false;
    }
    return true;
}
