/*
 * Names the cropped picture that goes with a data file; a relative path resolves against the
 * current directory.
 */
#include "screenshotpath.h"

#include <QFileInfo>

QString croppedScreenshotPath(const QString &dataFilePath)
{
    if (dataFilePath.isEmpty())
        return QString();
    const QFileInfo dataFile(dataFilePath);
    return dataFile.absolutePath() + QLatin1Char('/') + dataFile.completeBaseName()
            + QStringLiteral("_histogramCropped.png");
}
