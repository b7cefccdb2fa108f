/*
 * Sorts a file into one of four kinds by asking the checks in turn; a file that none of them
 * claims counts as cross-hole.
 */
#include "filekind.h"

#include "filecheck.h"

FileKind classifyFile(const QString &fileName, bool *newerStorage)
{
    *newerStorage = false;
    if (FileCheck::isCrackDepthFile(fileName))
        return FileKind::CrackDepth;
    if (FileCheck::isSingleHoleFile(fileName, newerStorage))
        return FileKind::SingleHole;
    if (FileCheck::isStrengthFile(fileName))
        return FileKind::Strength;
    return FileKind::CrossHole;
}
