#ifndef VERSIONTEXT_H
#define VERSIONTEXT_H

#include <QString>

// What the version text of a header says about a file. Every test is a
// case-sensitive search for a marker anywhere in the text.
class VersionText
{
public:
    // An instrument file as recorded, without analysis records. The container
    // code and the opening road both decide by this one test.
    static bool isRaw(const QString &version) { return version.contains(QLatin1String("ORG")); }
    static bool isSingleHole(const QString &version) { return version.contains(QLatin1String("SINGLE")); }
    // Single-hole files of the newer storage, whose points are filtered by depth when loaded.
    static bool isNewerStorage(const QString &version) { return version.contains(QLatin1String("2023")); }
    static bool isStrength(const QString &version) { return version.contains(QLatin1String("STRENGTH")); }
    static bool isCrackDepth(const QString &version) { return version.contains(QLatin1String("GAPDEEP")); }
};

#endif // VERSIONTEXT_H
