#ifndef SCREENSHOTPATH_H
#define SCREENSHOTPATH_H

#include <QString>

// The 3D view's screenshot beside a data file: its folder + "/" + the file
// name up to its extension + "_histogramCropped.png"; empty without a data file.
QString croppedScreenshotPath(const QString &dataFilePath);

#endif // SCREENSHOTPATH_H
