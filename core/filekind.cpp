/*
 * Names a file's kind by the first test its head passes; newerStorage gets its false before any
 * early return.
 */
#include "filekind.h"

FileKind classifyFile(const FileCheck::Head &head, bool *newerStorage)
{
    *newerStorage = false;
    if (FileCheck::isCrackDepthFile(head))
        return FileKind::CrackDepth;
    if (FileCheck::isSingleHoleFile(head, newerStorage))
        return FileKind::SingleHole;
    if (FileCheck::isStrengthFile(head))
        return FileKind::Strength;
    return FileKind::CrossHole;
}
