#ifndef RESERVEDBYTES_H
#define RESERVEDBYTES_H

class FileHeader;
class RandomSource;
struct WaveAnalyzeInfo;

// The byte ranges that the program carries without reading them, filled with
// noise so that a round trip shows whether they survive.
class ReservedBytes
{
public:
    static void fillHeader(bool strength, RandomSource *random, FileHeader *header);
    static void fillAnalysisTail(bool strength, RandomSource *random, WaveAnalyzeInfo *info);

private:
    static void fill(char *bytes, int size, RandomSource *random);
};

#endif // RESERVEDBYTES_H
