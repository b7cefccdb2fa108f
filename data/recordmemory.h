#ifndef RECORDMEMORY_H
#define RECORDMEMORY_H

#include <cstddef>
#include <memory>

// Memory for many records at once. A pile's records take hundreds of
// megabytes that are written once right after they are taken; touched a
// small page at a time, the first touch of the pages cost more than reading
// and converting what goes into them. Blocks from two megabytes up are
// therefore mapped on their own and asked for the system's huge pages; a
// system without them gives small pages, as the heap would.
class RecordMemory
{
public:
    // Zero-filled or not, as the system gives it; freed with the last copy
    // of the pointer.
    static std::shared_ptr<void> allocate(std::size_t bytes);
};

#endif // RECORDMEMORY_H
