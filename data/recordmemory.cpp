#include "recordmemory.h"

#include <cstdint>
#include <new>
#include <sys/mman.h>

namespace {

constexpr std::size_t HugePage = std::size_t(2) << 20;

std::shared_ptr<void> fromHeap(std::size_t bytes)
{
    return std::shared_ptr<void>(::operator new(bytes), [](void *memory) { ::operator delete(memory); });
}

std::size_t roundedUp(std::size_t bytes)
{
    return (bytes + HugePage - 1) / HugePage * HugePage;
}

} // namespace

std::shared_ptr<void> RecordMemory::allocate(std::size_t bytes)
{
    if (bytes < HugePage)
        return fromHeap(bytes);
    // One huge page more than asked for, so that the block can start on a
    // huge page's boundary wherever the mapping lies.
    const std::size_t mapped = roundedUp(bytes) + HugePage;
    void *mapping = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED)
        return fromHeap(bytes);
    const auto start = (reinterpret_cast<std::uintptr_t>(mapping) + HugePage - 1) / HugePage * HugePage;
    void *block = reinterpret_cast<void *>(start);
    madvise(block, roundedUp(bytes), MADV_HUGEPAGE);
    return std::shared_ptr<void>(block, [mapping, mapped](void *) { munmap(mapping, mapped); });
}
