#ifndef TABLEINDEX_H
#define TABLEINDEX_H

#include <cstddef>

// Whether an index read from a file or typed by a user names an entry of a
// fixed table.
template <typename T, std::size_t N>
constexpr bool inTable(const T (&)[N], int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N;
}

#endif // TABLEINDEX_H
