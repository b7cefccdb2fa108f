#ifndef RECORDBYTES_H
#define RECORDBYTES_H

#include <cstring>

// Typed access to a value at a byte offset of a fixed-layout record, for the
// fields that one record kind stores where another keeps a different type.
class RecordBytes
{
public:
    template <typename T, typename Record>
    static T read(const Record &record, int offset)
    {
        T value;
        std::memcpy(&value, reinterpret_cast<const char *>(&record) + offset, sizeof(T));
        return value;
    }

    template <typename T, typename Record>
    static void write(Record &record, int offset, T value)
    {
        std::memcpy(reinterpret_cast<char *>(&record) + offset, &value, sizeof(T));
    }
};

#endif // RECORDBYTES_H
