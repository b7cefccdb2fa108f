#ifndef PROJECTTEXTS_H
#define PROJECTTEXTS_H

#include "generatoroptions.h"

class FileHeader;
class RandomSource;

// Project, party and date texts of a header, as a testing engineer would
// type them into the instrument, drawn from small tables.
class ProjectTexts
{
public:
    static void fill(GeneratorOptions::Kind kind, RandomSource *random, FileHeader *header);
};

#endif // PROJECTTEXTS_H
