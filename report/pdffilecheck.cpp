#include "pdffilecheck.h"

#include <QFile>
#include <QRegularExpression>

namespace {

constexpr qint64 TrailerBytes = 1024;

} // namespace

bool PdfFileCheck::isComplete(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (!file.seek(qMax<qint64>(0, size - TrailerBytes)))
        return false;
    static const QRegularExpression trailer(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
    // The tail can hold binary stream bytes, NULs included: the byte array's
    // own fromLatin1 would stop at the first of them.
    const QByteArray tail = file.readAll();
    const QRegularExpressionMatch match = trailer.match(QString::fromLatin1(tail.constData(), tail.size()));
    if (!match.hasMatch())
        return false;
    bool valid = false;
    const qint64 table = match.captured(1).toLongLong(&valid);
    return valid && table < size && file.seek(table) && file.read(4) == "xref";
}
