#ifndef FILEKIND_H
#define FILEKIND_H

#include "filecheck.h"

// What a .tmu file holds, told by its version text.
enum class FileKind { CrossHole, SingleHole, Strength, CrackDepth };

// Runs the kind tests in the order the opening road asks them: crack depth,
// single-hole, strength; any other file, one whose header cannot be read
// included, counts as cross-hole. *newerStorage tells for a single-hole file
// whether its points are stored in the newer way, and is false otherwise.
FileKind classifyFile(const FileCheck::Head &head, bool *newerStorage);

#endif // FILEKIND_H
